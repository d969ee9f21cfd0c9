#include <QGuiApplication>

#include "platform/platform_state.h"

#include <string>
#include "platform/tables_qt.h"

namespace platform {

platform_tables& tables() {
  static platform_tables instance;
  return instance;
}

bool under_test() {
  if (tables().responder_forced) return true;
  // Without a GUI application no dialog could be shown or answered.
  return !qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

void reset_platform() {
  const bool forced = tables().responder_forced;
  const std::string folder = tables().program_folder;
  tables() = platform_tables{};
  tables().responder_forced = forced;
  tables().program_folder = folder;
}

}  // namespace platform
