// Message boxes and the input box on Qt dialogs, or the responder.
#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QTreeView>
#include <memory>

#include "platform/dialogs.h"
#include "platform/tables_qt.h"

namespace platform {

namespace {

// An empty title gives the program's name, so every box and input box carries a title bar text.
QString title_or_default(const std::string& title) {
  return title.empty() ? QStringLiteral("Corvane") : QString::fromStdString(title);
}

// The reply a responder gives when no reply is queued: the first button of each set, in the order
// OK, Yes, Abort, Save. The return after the switch covers a value outside the enum.
box_reply first_button(box_buttons buttons) {
  switch (buttons) {
    case box_buttons::ok: return box_reply::ok;
    case box_buttons::yes_no: return box_reply::yes;
    case box_buttons::abort_retry_ignore: return box_reply::abort;
    case box_buttons::save_discard_cancel: return box_reply::save;
  }
  return box_reply::ok;
}

// Shows a modal box over the active window and maps the pressed standard button back to a
// box_reply; a set with one button shows an information icon, the others a question icon, which
// the two three-button sets then replace with a warning icon.
box_reply show_box(const std::string& text, box_buttons buttons, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title_or_default(title));
  box.setText(QString::fromStdString(text));
  box.setIcon(buttons == box_buttons::ok ? QMessageBox::Information : QMessageBox::Question);
  switch (buttons) {
    case box_buttons::ok: box.setStandardButtons(QMessageBox::Ok); break;
    case box_buttons::yes_no:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Escape answers No, so closing a yes/no box never counts as Yes.
      box.setEscapeButton(QMessageBox::No);
      break;
    case box_buttons::abort_retry_ignore:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
      box.setEscapeButton(QMessageBox::Abort);
      break;
    case box_buttons::save_discard_cancel:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      // Enter saves, Escape cancels.
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return box_reply::yes;
    case QMessageBox::No: return box_reply::no;
    case QMessageBox::Abort: return box_reply::abort;
    case QMessageBox::Retry: return box_reply::retry;
    case QMessageBox::Ignore: return box_reply::ignore;
    case QMessageBox::Save: return box_reply::save;
    case QMessageBox::Discard: return box_reply::discard;
    case QMessageBox::Cancel: return box_reply::cancel;
    // A box closed without a button keeps everything when it offered Cancel.
    default: return buttons == box_buttons::save_discard_cancel ? box_reply::cancel : box_reply::ok;
  }
}

}  // namespace

bool responder_active() { return under_test(); }
void use_responder(bool on) { tables().responder_forced = on; }

// Under the responder every call is recorded in the asked list before a reply is taken, even when
// the queue is empty. Replies come off the front of one queue shared by all message boxes, and a
// queued reply is returned as it stands, even when the box did not offer that button.
box_reply message_box(const std::string& text, box_buttons buttons, const std::string& title) {
  auto& t = tables();
  if (!responder_active()) return show_box(text, buttons, title);
  t.asked.push_back({question_kind::message, text, title, buttons});
  if (t.replies.empty()) return first_button(buttons);
  box_reply reply = t.replies.front();
  t.replies.pop_front();
  return reply;
}

// The responder records the prompt and title but not `initial`. An empty input queue cancels, and
// so does a queued empty optional. In the real dialog OK with an empty field gives an empty
// string, which is a value, unlike a cancel.
std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                     const std::string& initial) {
  auto& t = tables();
  if (responder_active()) {
    t.asked.push_back({question_kind::input, prompt, title});
    if (t.input_replies.empty()) return std::nullopt;
    std::optional<std::string> reply = t.input_replies.front();
    t.input_replies.pop_front();
    return reply;
  }
  bool accepted = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), title_or_default(title),
                                       QString::fromStdString(prompt), QLineEdit::Normal,
                                       QString::fromStdString(initial), &accepted);
  if (!accepted) return std::nullopt;
  return text.toStdString();
}

namespace {

// Qt's Chinese texts leave the kind of a folder in English.
class chinese_file_kinds : public QFileIconProvider {
 public:
  // Folders get a Chinese kind name; every other entry keeps the kind the base provider gives.
  QString type(const QFileInfo& info) const override {
    return info.isDir() ? QStringLiteral("文件夹") : QFileIconProvider::type(info);
  }
};

// Under the responder the title is recorded as both the question's text and its title, and an
// empty file queue gives "", the same as a cancelled dialog.
std::string file_box(question_kind kind, const std::string& title, const std::string& filter) {
  auto& t = tables();
  if (responder_active()) {
    t.asked.push_back({kind, title, title});
    if (t.file_replies.empty()) return "";
    std::string reply = t.file_replies.front();
    t.file_replies.pop_front();
    return reply;
  }
  const bool open = kind == question_kind::open_file;
  // Declared before the dialog, so it is destroyed after it: the dialog holds only a pointer to it
  // for as long as it runs.
  chinese_file_kinds kinds;
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title), QString(),
                     QString::fromStdString(filter));
  // Qt's own dialog, in the program's language; a desktop's dialog would
  // speak the desktop's.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&kinds);
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Without this the dialog would ask about overwriting as well as the caller.
  if (!open) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // The list's columns are sized for English words: "纯文本文档" and a
  // Chinese date would be cut short. The name takes what the others leave,
  // so that the date stays in sight when a long folder adds a scroll bar.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    // The list is found by its object name in the non-native dialog; when no such child exists the
    // columns stay as Qt sizes them.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < list->header()->count(); ++column)
      list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // A cancel, or an accept with nothing selected, gives an empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().first().toStdString();
}
}  // namespace

std::string open_file_box(const std::string& title, const std::string& filter) {
  return file_box(question_kind::open_file, title, filter);
}

std::string save_file_box(const std::string& title, const std::string& filter) {
  return file_box(question_kind::save_file, title, filter);
}

// Every call is counted, in tests and outside them; the sound is made only outside tests.
void beep() {
  ++tables().beeps;
  if (!under_test()) QApplication::beep();
}

// A translator already installed is found by its object name, so calling this again installs
// nothing twice. The translator is loaded from Qt's translations folder; after release() the
// application owns it as its parent. The default locale is changed only once the translator is in
// place.
bool use_chinese_dialog_texts() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return false;
  const QString name = QStringLiteral("qtbase_zh_CN");
  if (application->findChild<QTranslator*>(name)) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  translator->setObjectName(name);
  translator->setParent(application);
  if (!QCoreApplication::installTranslator(translator.release())) return false;
  // The file dialog names the kinds of files from the locale's own texts:
  // "纯文本文档", not "plain text document".
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  return true;
}

// The environment must be set before the application reads it. LC_ALL is copied into each listed
// category and then removed, so that the LC_MESSAGES set below takes effect.
void use_chinese_system_locale() {
  // LC_ALL would win over the language of messages: what it says of every
  // other category is kept, category by category.
  const QByteArray all = qgetenv("LC_ALL");
  if (!all.isEmpty()) {
    for (const char* category : {"LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_PAPER",
                                 "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
      qputenv(category, all);
    qunsetenv("LC_ALL");
  }
  // LC_TIME is set after the copying, so it wins over a value copied from LC_ALL.
  qputenv("LC_MESSAGES", "zh_CN.UTF-8");
  // Qt writes the dates of the file dialog's list by the time category.
  qputenv("LC_TIME", "zh_CN.UTF-8");
}

// Each queue is first in, first out: replies are appended here and taken from the front.
void queue_reply(box_reply reply) { tables().replies.push_back(reply); }
void queue_input_reply(std::optional<std::string> text) {
  tables().input_replies.push_back(std::move(text));
}
void queue_file_reply(const std::string& path) { tables().file_replies.push_back(path); }
// The live record, which keeps growing with later questions.
const std::vector<question>& questions_asked() { return tables().asked; }
int beeps_count() { return tables().beeps; }

}  // namespace platform
