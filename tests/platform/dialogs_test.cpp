#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_fixture.h"

using namespace platform;

namespace {
using Dialogs = PlatformTest;
}  // namespace

TEST_F(Dialogs, ResponderAnswersAQueuedYesAndRecordsTheQuestion) {
  ASSERT_TRUE(responder_active());  // the test harness switches it on
  queue_reply(box_reply::yes);
  EXPECT_EQ(message_box("是否要保存新的运行结果?", box_buttons::yes_no), box_reply::yes);
  ASSERT_EQ(questions_asked().size(), 1u);
  EXPECT_EQ(questions_asked()[0].text, "是否要保存新的运行结果?");
  EXPECT_EQ(questions_asked()[0].buttons, box_buttons::yes_no);
  EXPECT_EQ(questions_asked()[0].kind, question_kind::message);
}

TEST_F(Dialogs, RepliesAreUsedInTurnThenTheFirstButton) {
  queue_reply(box_reply::no);
  queue_reply(box_reply::retry);
  EXPECT_EQ(message_box("a", box_buttons::yes_no), box_reply::no);
  EXPECT_EQ(message_box("b", box_buttons::abort_retry_ignore, "标题"), box_reply::retry);
  EXPECT_EQ(message_box("c", box_buttons::abort_retry_ignore), box_reply::abort);
  EXPECT_EQ(message_box("d", box_buttons::yes_no), box_reply::yes);
  EXPECT_EQ(message_box("e"), box_reply::ok);
  ASSERT_EQ(questions_asked().size(), 5u);
  EXPECT_EQ(questions_asked()[1].title, "标题");
}

TEST_F(Dialogs, InputBoxTakesQueuedTextOrIsCancelled) {
  queue_input_reply("12");
  queue_input_reply(std::nullopt);
  EXPECT_EQ(input_box("比值="), "12");
  EXPECT_EQ(input_box("比值="), std::nullopt);
  EXPECT_EQ(input_box("比值="), std::nullopt);
  ASSERT_EQ(questions_asked().size(), 3u);
  EXPECT_EQ(questions_asked()[0].kind, question_kind::input);
  EXPECT_EQ(questions_asked()[0].text, "比值=");
}

TEST_F(Dialogs, BeepsAreCounted) {
  beep();
  beep();
  EXPECT_EQ(beeps_count(), 2);
}

TEST_F(Dialogs, FileBoxesTakeQueuedPathsOrAreCancelled) {
  queue_file_reply("/tmp/a.tvk");
  queue_file_reply("");
  EXPECT_EQ(open_file_box("打开", "问题文件 (*.tvk)"), "/tmp/a.tvk");
  EXPECT_EQ(save_file_box("保存", "问题文件 (*.tvk)"), "");
  EXPECT_EQ(save_file_box("保存", "问题文件 (*.tvk)"), "");
  ASSERT_EQ(questions_asked().size(), 3u);
  EXPECT_EQ(questions_asked()[0].kind, question_kind::open_file);
  EXPECT_EQ(questions_asked()[1].kind, question_kind::save_file);
}

namespace {

// What the user sees in the dialog that opens next, closed again at once.
struct seen_dialog_rec {
  QStringList buttons;
  QStringList labels;
};

void look_at_next_dialog(seen_dialog_rec& seen) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    for (auto* button : dialog->findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->text().isEmpty()) seen.buttons << button->text();
    for (auto* label : dialog->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty()) seen.labels << label->text();
    seen.buttons.sort();
    seen.labels.sort();
    dialog->reject();
  });
  timer->start(20);
}

}  // namespace

// With Qt's Chinese translations loaded, as the program does at start, the
// buttons of its message boxes and the file dialog's labels are Chinese.
TEST_F(Dialogs, MessageBoxesAndFileDialogsShowChineseTexts) {
  ASSERT_TRUE(use_chinese_dialog_texts()) << "Debian's qt6-translations-l10n";
  EXPECT_TRUE(use_chinese_dialog_texts()) << "a second call keeps the one translator";
  use_responder(false);
  seen_dialog_rec ok, question, save, file;
  look_at_next_dialog(ok);
  message_box("已保存");
  look_at_next_dialog(question);
  message_box("是否要删除例题", box_buttons::yes_no);
  look_at_next_dialog(save);
  EXPECT_EQ(message_box("是否要保存新问题?", box_buttons::save_discard_cancel), box_reply::cancel);
  look_at_next_dialog(file);
  EXPECT_EQ(open_file_box("打开", "问题文件 (*.tvk)"), "");
  use_responder(true);
  auto* translator = QCoreApplication::instance()->findChild<QTranslator*>("qtbase_zh_CN");
  QCoreApplication::removeTranslator(translator);
  delete translator;

  const auto sorted = [](QStringList texts) {
    texts.sort();
    return texts;
  };
  EXPECT_EQ(ok.buttons, QStringList{"确定"});
  EXPECT_EQ(question.buttons, sorted({"是(&Y)", "否(&N)"}));
  EXPECT_EQ(save.buttons, sorted({"保存", "丢弃", "取消"}));
  EXPECT_EQ(file.buttons, sorted({"打开(&O)", "取消"}));
  EXPECT_EQ(file.labels, sorted({"查找范围：", "文件名称(&N)：", "文件类型："}));
  // The kind of a file as the dialog's list names it.
  EXPECT_EQ(QMimeDatabase().mimeTypeForName("text/plain").comment(), "纯文本文档");
  QLocale::setDefault(QLocale::c());
}

// The file dialog's list names a file's size in the system's language, which
// the program makes Chinese before its application starts, as the tests'
// start does.
TEST_F(Dialogs, TheFileDialogNamesSizesInChinese) {
  const QTemporaryDir folder;
  QFile file(folder.filePath("a.tvk"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("RVK_TAVO\r\n");
  file.close();
  QFileSystemModel model;
  const QModelIndex root = model.setRootPath(folder.path());
  while (model.rowCount(root) == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(model.index(0, 1, root).data().toString(), "10 字节");
}

// The file dialog's list of a folder as the user reads it: the kind of a
// text file and the day it was written in Chinese, each column wide
// enough for its texts and all of them in sight as the dialog opens.
TEST_F(Dialogs, TheFileDialogListsKindsAndDatesInChineseInFull) {
  ASSERT_TRUE(use_chinese_dialog_texts());
  const QTemporaryDir folder;
  QFile file(folder.filePath("a.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(1500, 'x'));
  file.close();
  ASSERT_TRUE(QDir(folder.path()).mkdir("题目"));
  // Enough files that the list scrolls, as a pupil's folder does.
  for (int n = 0; n < 40; ++n) QFile(folder.filePath(QString("题%1.txt").arg(n))).open(QIODevice::WriteOnly);

  QStringList cells;
  QString folder_kind;
  bool listed = false;
  std::vector<std::pair<int, int>> widths;  // each column's width, and what its texts need
  int list_end = 0, list_width = 0;         // where the last column ends, and the list's visible width
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
    if (!list) return;
    // The user goes to the folder; the dialog opens where it was last.
    if (dialog->directory() != QDir(folder.path())) dialog->setDirectory(folder.path());
    const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
    const auto row_of = [&](const QString& name) {
      return first.isValid() ? list->model()->match(first, Qt::DisplayRole, name) : QModelIndexList{};
    };
    const QModelIndexList found = row_of("a.txt"), sub = row_of("题目");
    if (found.isEmpty() || sub.isEmpty()) return;  // the folder is still being read
    // The columns follow the texts that came in at the list's next layout,
    // before the next tick.
    if (!listed) {
      listed = true;
      return;
    }
    folder_kind = sub.first().sibling(sub.first().row(), 2).data().toString();
    timer->stop();
    timer->deleteLater();
    for (int column = 1; column < list->header()->count(); ++column) {
      const QModelIndex cell = found.first().sibling(found.first().row(), column);
      cells << cell.data().toString();
      widths.emplace_back(list->header()->sectionSize(column), list->sizeHintForIndex(cell).width());
    }
    const int last = list->header()->count() - 1;
    list_end = list->header()->sectionPosition(last) + list->header()->sectionSize(last);
    list_width = list->viewport()->width();
    dialog->reject();
  });
  timer->start(20);
  use_responder(false);
  EXPECT_EQ(open_file_box("打开", "文本文件 (*.txt)"), "");
  use_responder(true);
  auto* translator = QCoreApplication::instance()->findChild<QTranslator*>("qtbase_zh_CN");
  QCoreApplication::removeTranslator(translator);
  delete translator;
  QLocale::setDefault(QLocale::c());

  ASSERT_EQ(cells.size(), 3) << "size, kind, date";
  EXPECT_EQ(cells[0], "1.46 KiB");
  EXPECT_EQ(cells[1], "纯文本文档");
  EXPECT_EQ(folder_kind, "文件夹");
  EXPECT_TRUE(QRegularExpression("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$").match(cells[2]).hasMatch()) << cells[2].toStdString();
  for (const auto& [width, needed] : widths) EXPECT_GE(width, needed);
  EXPECT_LE(list_end, list_width) << "the date is seen without scrolling, at the dialog's opening width";
}
