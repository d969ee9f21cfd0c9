// Timers by name ("MDIForm1.Timer1"): an interval in milliseconds, enabled
// or not, and the handler that each tick runs. A timer ticks only while it
// is enabled with an interval above 0. Setting the interval or enabling the
// timer starts its count anew.
#pragma once
#include <functional>
#include <string>

namespace platform {

void set_timer_handler(const std::string& name, std::function<void()> handler);
void set_timer_interval(const std::string& name, int milliseconds);
void set_timer_enabled(const std::string& name, bool enabled);
int timer_interval(const std::string& name);
bool timer_enabled(const std::string& name);
bool timer_running(const std::string& name);  // enabled with an interval above 0

// Runs the timer's handler now as a tick would, when it is running.
// Returns whether it ran (tests use it instead of waiting).
bool fire_timer(const std::string& name);

}  // namespace platform
