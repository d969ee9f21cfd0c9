// The example list, theorem choice and password windows as real widgets in
// the main window.
#include "app/problem_source.h"
#include "board_scale.h"
#include "statement/example_record.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "support/ink.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/windows/main_window.h"
#include "main_window_fixture.h"

namespace {

// Runs the main window with the example library in place. Widgets are looked up by object name.
class DocumentWindows : public ExampleLibraryWindowTest {
 protected:
  template <typename T>
  T* child(const char* name) {
    // Gives nullptr when no child has that name and type, which the tests' ASSERT_TRUE catches.
    return window->findChild<T*>(name);
  }
};

TEST_F(DocumentWindows, TheExampleMenuListsTheLibraryAndADoubleClickLoads) {
  auto* form = child<QWidget>("exam_form");
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->isVisible());
  // The example window stays hidden until the examples menu is opened.
  app::menu_opened("examp");
  EXPECT_TRUE(form->isVisible());
  auto* list = child<QListWidget>("exam_form.List1");
  // The list has exactly one item per example title the shell read.
  ASSERT_EQ(list->count(), static_cast<int>(app::shell.example_titles.size()));
  ASSERT_GE(list->count(), 25);
  // Items keep the trailing spaces of their stored titles.
  EXPECT_EQ(list->item(2)->text().toStdString(), "平行线：拐点处的角  ");
  // Emitting the signal stands for a user's double click and loads the first example.
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(statement::display_row(3).text, "∠AGH=∠GHD.");
}

// Examples the prover proves and ones whose quantity it finds, each opened
// from the list and solved with the toolbar's Solve: each comes out as its
// problem file says.
TEST_F(DocumentWindows, ExamplesOpenedFromTheListSolveAsTheirFilesSay) {
  app::menu_opened("examp");
  auto* list = child<QListWidget>("exam_form.List1");
  // Each example file is paired with the outcome it names. The check below keeps this table in
  // step with the files.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"3-isosceles-01.txt", "proved"}, {"2-congruence-02.txt", "∠ACB=70°"}, {"4-right-01.txt", "proved"},
      {"1-parallels-11.txt", "proved"}, {"9-computations-05.txt", "AC=4√2"}};
  for (const auto& [name, outcome] : cases) {
    SCOPED_TRACE(name);
    const app::read_result read = app::read_problem_source(std::string(PROBLEM_COLLECTION) + "/" + name);
    ASSERT_TRUE(read.source) << read.error;
    const app::problem_source& source = *read.source;
    ASSERT_EQ(source.expected, outcome);
    // A list item reads chapter tag, full-width colon, then the title. Items are padded with
    // spaces, so they are matched by prefix.
    const std::string title = app::chapters[app::chapter_index(source.chapter)].tag + std::string("：") + source.title;
    const auto items = list->findItems(QString::fromStdString(title), Qt::MatchStartsWith);
    ASSERT_EQ(items.size(), 1);
    emit list->itemDoubleClicked(items[0]);
    EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—" + title + "(自动解题)");
    EXPECT_EQ(app_test::example_board_faults(), "");

    window->toolbar_button("run")->click();
    EXPECT_EQ(app::shown_outcome(source), outcome);
    // A proof is written under the statement and ends with "(证毕)"; an
    // open problem gets its diagnosis and no proof rows.
    const bool proof_shown = figure::table_counts.problem_rows_count > figure::table_counts.statement_rows_count &&
                             statement::display_row(figure::table_counts.problem_rows_count - 1).text == "(证毕)";
    EXPECT_EQ(proof_shown, outcome != "open");
    // The next example replaces the solved problem only once it is let go.
    platform::queue_reply(platform::box_reply::discard);
  }
}

TEST_F(DocumentWindows, AnAreaExampleIsSolvedUnderTheHeaderOfASolution) {
  // 求△ABC的面积 after the three sides: the solution is headed "解:".
  app::menu_opened("examp");
  auto* list = child<QListWidget>("exam_form.List1");
  const auto items = list->findItems(QStringLiteral("计算：等腰三角形面积"), Qt::MatchStartsWith);
  ASSERT_EQ(items.size(), 1);
  emit list->itemDoubleClicked(items[0]);
  window->toolbar_button("run")->click();
  const platform::canvas& picture = statement::problem_picture();
  // With the first conclusion on row 4, the header "解:" is looked for in row 4 + 3 = 7.
  const int y = (statement::statement_data.first_conclusion_row + 3) * statement::row_height;
  EXPECT_EQ(statement::statement_data.first_conclusion_row, 4);
  EXPECT_TRUE(test_support::shows_text(picture, 0, y, platform::canvas_width(picture), y + statement::row_height, 0, y,
                                       "解:", platform::palette_colour(0), statement::row_font_size));
  EXPECT_GT(figure::table_counts.problem_rows_count, figure::table_counts.statement_rows_count) << "solved";
}

TEST_F(DocumentWindows, ThePasswordEntryEchoesAsAPasswordAndFeedsTheWindow) {
  auto* entry = child<QLineEdit>("password.Text1");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
  platform::set_visible("set_form", true);
  app::set_settings_check(app::settings_guardian, true);
  EXPECT_TRUE(child<QWidget>("password")->isVisible());
  EXPECT_EQ(entry->text().toStdString(), "*****");
  // setText does not emit textEdited in Qt, so the edit is signalled by hand, as typing would.
  entry->setText("");
  entry->textEdited("abcde");
  EXPECT_EQ(platform::caption_of("password.Text1"), "abcde");
}

TEST_F(DocumentWindows, TheTheoremChoiceWindowShowsItsLists) {
  // The theorem choice and learning progress are reset, so the list's size does not depend on
  // earlier tests.
  app::theorem_choice = {};
  statement::stored_settings.learning_progress = 0;
  app::menu_item_clicked("chose_law");
  auto* form = child<QWidget>("ch_ruler");
  ASSERT_TRUE(form->isVisible());
  EXPECT_EQ(child<QListWidget>("ch_ruler.List2")->count(), 162);
  EXPECT_EQ(child<QListWidget>("ch_ruler.List2")->item(0)->text().toStdString(), "美奈劳斯定理");
}

}  // namespace
