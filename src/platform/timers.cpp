// Timers by name on QTimer; without an application only their state is kept.
#include <QCoreApplication>
#include <algorithm>

#include "platform/tables_qt.h"
#include "platform/timers.h"

namespace platform {

namespace {

void run_handler(const std::string& name) {
  auto& timers = tables().timers;
  auto found = timers.find(name);
  if (found == timers.end() || !found->second.handler) return;
  // A copy: the handler may set a new one or reset the tables.
  std::function<void()> handler = found->second.handler;
  handler();
}

// Brings the QTimer in line with the recorded state and starts its count anew.
void restart(const std::string& name, timer_rec& rec) {
  if (!QCoreApplication::instance()) return;
  if (!rec.timer) {
    rec.timer = std::make_unique<QTimer>();
    QObject::connect(rec.timer.get(), &QTimer::timeout, [name] { run_handler(name); });
  }
  rec.timer->stop();
  if (rec.enabled && rec.interval > 0) rec.timer->start(rec.interval);
}

timer_rec* find(const std::string& name) {
  auto& timers = tables().timers;
  auto found = timers.find(name);
  return found == timers.end() ? nullptr : &found->second;
}

}  // namespace

void set_timer_handler(const std::string& name, std::function<void()> handler) {
  tables().timers[name].handler = std::move(handler);
}

void set_timer_interval(const std::string& name, int milliseconds) {
  timer_rec& rec = tables().timers[name];
  rec.interval = std::max(milliseconds, 0);
  restart(name, rec);
}

void set_timer_enabled(const std::string& name, bool enabled) {
  timer_rec& rec = tables().timers[name];
  rec.enabled = enabled;
  restart(name, rec);
}

int timer_interval(const std::string& name) {
  timer_rec* rec = find(name);
  return rec ? rec->interval : 0;
}

bool timer_enabled(const std::string& name) {
  timer_rec* rec = find(name);
  return rec ? rec->enabled : true;
}

bool timer_running(const std::string& name) {
  timer_rec* rec = find(name);
  return rec && rec->enabled && rec->interval > 0;
}

bool fire_timer(const std::string& name) {
  if (!timer_running(name)) return false;
  run_handler(name);
  return true;
}

}  // namespace platform
