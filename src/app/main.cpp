#include <QApplication>
#include <QMainWindow>

#include "platform/messages.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Waits for the user run their own loops; closing the last window must end them.
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] { platform::request_quit(); });
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Corvane"));
  window.showMaximized();
  return app.exec();
}
