// The example list, theorem choice and password windows as real widgets in
// the main window.
#include "shell_fixture.h"
#include "statement/example_record.h"
#include "statement/sentences.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "app/windows/main_window.h"

namespace {

class DocumentWindows : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(EXAMPLE_LIBRARY, folder / "example.qel");
    window = std::make_unique<app::main_window>("");
    platform::use_responder(true);
  }
  void TearDown() override {
    window.reset();
    ShellTest::TearDown();
  }
  template <typename T>
  T* child(const char* name) {
    return window->findChild<T*>(name);
  }
  std::unique_ptr<app::main_window> window;
};

TEST_F(DocumentWindows, TheExampleMenuListsTheLibraryAndADoubleClickLoads) {
  auto* form = child<QWidget>("exam_form");
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->isVisible());
  app::menu_opened("examp");
  EXPECT_TRUE(form->isVisible());
  auto* list = child<QListWidget>("exam_form.List1");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text().toStdString(), "三角形的中位线      ");
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(statement::display_row(1).text, "∠ABC=∠ACB.");
}

TEST_F(DocumentWindows, ThePasswordEntryEchoesAsAPasswordAndFeedsTheWindow) {
  auto* entry = child<QLineEdit>("password.Text1");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
  platform::set_visible("set_form", true);
  app::set_settings_check(app::settings_guardian, true);
  EXPECT_TRUE(child<QWidget>("password")->isVisible());
  EXPECT_EQ(entry->text().toStdString(), "*****");
  entry->setText("");
  entry->textEdited("abcde");
  EXPECT_EQ(platform::caption_of("password.Text1"), "abcde");
}

TEST_F(DocumentWindows, TheTheoremChoiceWindowShowsItsLists) {
  app::theorem_choice = {};
  app::stored_settings.learning_progress = 0;
  app::menu_item_clicked("chose_law");
  auto* form = child<QWidget>("ch_ruler");
  ASSERT_TRUE(form->isVisible());
  EXPECT_EQ(child<QListWidget>("ch_ruler.List2")->count(), 162);
  EXPECT_EQ(child<QListWidget>("ch_ruler.List2")->item(0)->text().toStdString(), "美奈劳斯定理");
}

}  // namespace
