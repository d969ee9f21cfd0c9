#include "markpen/marker_pen_main.h"

#include <QApplication>
#include <QLockFile>
#include <QStandardPaths>

#include "markpen/controlfrm.h"
#include "markpen/pen_state.h"
#include "markpen/scr_top.h"

namespace markpen {

int marker_pen_main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Windows cannot be found by caption here, so a lock file in the user's
  // runtime folder marks the running marker pen. A lock whose owner died is
  // taken over; a running owner keeps it however long it runs.
  QLockFile lock(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                 QStringLiteral("/corvane-mark.lock"));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0)) return 0;
  show_control_window();
  int status = application.exec();
  windows = {};
  return status;
}

}  // namespace markpen
