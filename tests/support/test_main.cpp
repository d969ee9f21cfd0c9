// Every test executable runs inside a Qt application on the offscreen platform,
// so canvas, font and window tests behave as they do in the program; the
// platform's responder answers every dialog.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Dialogs are answered from the queued replies and programs only recorded.
  platform::use_responder(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
