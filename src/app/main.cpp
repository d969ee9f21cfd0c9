#include <QApplication>
#include <QStringList>

#include "app/windows/splash.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "resources/string_table.h"

int main(int argc, char** argv) {
  platform::use_chinese_system_locale();
  QApplication app(argc, argv);
  app.setApplicationName(QString::fromStdString(resources::string_text(284)));
  // Without Qt's translations the dialogs keep their English buttons.
  platform::use_chinese_dialog_texts();
  // Waits for the user run their own loops; closing the last window must end them.
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] { platform::request_quit(); });
  // The whole command line is the path of one document.
  QStringList words = app.arguments().mid(1);
  app::splash_window splash(words.join(' ').toStdString());
  splash.show();
  return app.exec();
}
