// A shape sentence chosen from the conditions menu of the real main window,
// typed into the problem window and drawn by presses on the board.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "figure/data/tables.h"
#include "figure/polygon_tables.h"
#include "shell_fixture.h"
#include "statement/sentences.h"

namespace {
int slot_of(int row, int i) { return statement::statement_data.sentences[row].slots[i]; }
}  // namespace

#include <QAction>
#include <QMenu>

#include "main_window_fixture.h"
#include "statement/entry_state.h"

namespace {

class ShapeSentence : public MainWindowTest {
 protected:
  QAction* item(const std::string& name) { return window->findChild<QAction*>(QString::fromStdString(name)); }

  static void queue_keys(const std::string& keys) {
    for (char c : keys) {
      platform::input_event e{platform::input_kind::key_press};
      e.key = c;
      platform::script_input("Wenti_form.Picture1", e);
    }
  }
  static void queue_board(platform::input_kind kind, int x, int y) {
    platform::input_event e{kind};
    e.x = x;
    e.y = y;
    platform::script_input("Draw_form", e);
  }

};

TEST_F(ShapeSentence, RegularHexagonFromTheConditionsMenu) {
  window->menu("Inputcond")->aboutToShow();
  ASSERT_EQ(window->menu("S6")->title().toStdString(), "多边形");
  window->menu("S6")->aboutToShow();
  queue_keys("abcdef");
  queue_board(platform::input_kind::mouse_down, 100, 100);
  queue_board(platform::input_kind::mouse_up, 100, 100);
  queue_board(platform::input_kind::mouse_down, 140, 100);
  queue_board(platform::input_kind::mouse_up, 140, 100);
  queue_board(platform::input_kind::mouse_down, 120, 150);
  QAction* hexagon = item("S6D");
  ASSERT_NE(hexagon, nullptr);
  EXPECT_EQ(hexagon->text().toStdString(), "□□□□□□是正六边形");

  hexagon->trigger();

  const auto& row = statement::statement_data.sentences[0];
  EXPECT_EQ(row.kind, -8);
  // The exact far side lies at 169.28.
  const figure::place expected[] = {{160, 135}, {140, 169}, {100, 169}, {80, 135}};
  for (int i = 0; i < 4; ++i) {
    const int p = slot_of(0, i + 2);
    ASSERT_TRUE(figure::valid_point(p)) << i;
    EXPECT_EQ(figure::point_at(p).name, std::string(1, char('C' + i)));
    EXPECT_EQ((figure::place{figure::point_at(p).x, figure::point_at(p).y}), expected[i]) << i;
  }
  EXPECT_EQ(slot_of(0, 10), 1);
  EXPECT_EQ(figure::polygon_table.polygons[1].orientation, -1);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
}

}  // namespace
