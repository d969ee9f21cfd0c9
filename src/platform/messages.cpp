// The message pump and waits.
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "platform/messages.h"
#include "platform/tables_qt.h"

namespace platform {

namespace {

bool deliver_scripted_event() {
  auto& script = tables().script;
  if (script.empty()) return false;
  // Taken off the queue first: the receiver may pump again.
  auto [window, event] = script.front();
  script.pop_front();
  deliver_input(window, event);
  return true;
}

bool any_timer_running() {
  const auto& timers = tables().timers;
  return std::any_of(timers.begin(), timers.end(), [](const auto& entry) {
    return entry.second.enabled && entry.second.interval > 0;
  });
}

// Counts a wait for as long as it pumps.
struct open_wait {
  open_wait() { ++tables().waits_open; }
  // A test may start the platform afresh while a wait is open.
  ~open_wait() {
    if (tables().waits_open > 0) --tables().waits_open;
  }
};

void run_commands_after_waits() {
  auto& t = tables();
  if (t.after_waits.empty()) return;
  if (t.waits_open > 0) {
    // Still inside a handler's wait: once more from the event loop.
    QTimer::singleShot(0, QCoreApplication::instance(), run_commands_after_waits);
    return;
  }
  const auto commands = std::move(t.after_waits);
  t.after_waits.clear();
  t.reset_pending = false;
  for (const auto& command : commands) command();
}

}  // namespace

void pump_messages() {
  deliver_scripted_event();
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool wait_until(const std::function<bool()>& done) {
  auto& t = tables();
  const open_wait counted;
  for (;;) {
    if (done()) return true;
    if (t.quitting || t.reset_pending) return false;
    if (t.scripted) {
      if (t.script.empty()) return false;  // the test has nothing more to say
      pump_messages();
      continue;
    }
    // Without a user, only a running timer can still change anything.
    if (!QCoreApplication::instance() || (under_test() && !any_timer_running())) return false;
    // Sleeps until an event arrives instead of spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

void run_after_waits(std::function<void()> command) {
  auto& t = tables();
  if (t.waits_open == 0 || !QCoreApplication::instance()) {
    command();
    return;
  }
  t.reset_pending = true;
  t.after_waits.push_back(std::move(command));
  if (t.after_waits.size() == 1)
    QTimer::singleShot(0, QCoreApplication::instance(), run_commands_after_waits);
}

bool waits_open() { return tables().waits_open > 0; }

void request_quit() { tables().quitting = true; }
bool quit_requested() { return tables().quitting; }
void request_reset() { tables().reset_pending = true; }
bool reset_requested() { return tables().reset_pending; }
void clear_reset_request() { tables().reset_pending = false; }

void note_key_state(int key, bool down) {
  auto& state = tables().keys[key];
  state.held = down;
  if (down) state.pressed_since_query = true;
}

int query_key_state(int key) {
  auto& state = tables().keys[key];
  const int result = state.pressed_since_query && !state.held ? 1 : 0;
  state.pressed_since_query = false;
  return result;
}

void set_input_receiver(const std::string& window, input_receiver receiver) {
  tables().receivers[window] = std::move(receiver);
}

void deliver_input(const std::string& window, const input_event& event) {
  auto& receivers = tables().receivers;
  auto found = receivers.find(window);
  if (found == receivers.end() || !found->second) return;
  // A copy: the receiver may replace itself.
  input_receiver receiver = found->second;
  receiver(event);
}

void script_input(const std::string& window, const input_event& event) {
  tables().script.emplace_back(window, event);
  tables().scripted = true;
}

bool script_active() { return tables().scripted; }
int scripted_events_left() { return int(tables().script.size()); }

void drop_scripted_input(const std::string& window) {
  auto& script = tables().script;
  script.erase(std::remove_if(script.begin(), script.end(), [&window](const auto& queued) { return queued.first == window; }),
               script.end());
}

}  // namespace platform
