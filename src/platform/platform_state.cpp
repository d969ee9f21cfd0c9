#include <QGuiApplication>

#include "platform/platform_state.h"
#include "platform/tables_qt.h"

namespace platform {

platform_tables& tables() {
  static platform_tables instance;
  return instance;
}

bool under_test() {
  if (tables().responder_forced) return true;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

void reset_platform() { tables() = platform_tables{}; }

}  // namespace platform
