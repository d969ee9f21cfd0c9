// The message pump and the waits built on it. Long loops and waits for the
// user call these so that the windows keep handling input between steps; the
// handlers that run meanwhile talk to the waiting code through state words.
#pragma once
#include <functional>
#include <string>

namespace platform {

// Handles the window events that are pending and returns; does nothing
// without a running application. Safe to call from inside an event handler.
// Under a test script it also delivers the next scripted input event.
void pump_messages();

// Pumps, sleeping while no event arrives, until `done` holds. Ends early,
// giving false, when the program is quitting, a reset is requested, or a
// test script has run out of events; true when `done` held.
bool wait_until(const std::function<bool()>& done);

// The program is closing: every wait ends.
void request_quit();
bool quit_requested();
// A new problem is being started: waits end so that their handlers unwind.
// The reset clears the request once the handlers have returned.
void request_reset();
bool reset_requested();
void clear_reset_request();

// A command that replaces the problem runs at once when nothing waits for
// the user. While waits are open (a construction waiting for a click, a
// sentence being typed), it ends them as a reset request does and runs once
// their handlers have returned to the event loop, so that nothing of the
// old problem's handlers runs on in the new problem.
void run_after_waits(std::function<void()> command);
bool waits_open();

// Mouse and key input as handlers receive it, in picture pixels.
enum class input_kind { mouse_down, mouse_move, mouse_up, key_down, key_press };
struct input_event {
  input_kind kind = input_kind::mouse_down;
  int x = 0;
  int y = 0;
  int button = 1;  // 1 left, 2 right
  int shift = 0;
  int key = 0;  // key code, or the character code of a key press
};
using input_receiver = std::function<void(const input_event&)>;

// The asynchronous key-state query: the window code notes each press and
// release of a key (by its virtual key code); the query gives 1 when the key
// was pressed since the previous query and is not held now, 0 otherwise,
// and starts the count again.
constexpr int key_right_arrow = 0x27;
void note_key_state(int key, bool down);
int query_key_state(int key);

// A window's input handlers, reachable by the window's name.
void set_input_receiver(const std::string& window, input_receiver receiver);
// Hands the event to the window's receiver at once (nothing when none).
void deliver_input(const std::string& window, const input_event& event);

// Test hook: queue an event for a window; each pump delivers one queued
// event. While a script is set, a wait whose script is used up ends.
void script_input(const std::string& window, const input_event& event);
bool script_active();
int scripted_events_left();
// Drops the queued events for a window that no wait has taken.
void drop_scripted_input(const std::string& window);

}  // namespace platform
