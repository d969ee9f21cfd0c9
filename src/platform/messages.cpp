// The message pump and waits.
#include <QCoreApplication>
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

}  // namespace

void pump_messages() {
  deliver_scripted_event();
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool wait_until(const std::function<bool()>& done) {
  auto& t = tables();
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
