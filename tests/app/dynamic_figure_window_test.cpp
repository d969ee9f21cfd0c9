// Dragging a free point through the real main window: the dynamic-figure
// items of the drawing menu choose the tool, and mouse events on the board
// widget carry the figure with the point.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include <algorithm>

#include "construct/move_figure.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "shell_fixture.h"
#include "statement/sentences.h"

namespace {
// The next statement row: `kind` with its slots in order, then the slots
// given by number.
void add_row(int kind, std::initializer_list<int> values, std::initializer_list<std::pair<int, int>> more = {}) {
  auto& st = statement::statement_data;
  auto& row = st.sentences[figure::table_counts.problem_rows_count++];
  row = statement::sentence_rec{};
  row.kind = kind;
  int k = 0;
  for (int v : values) row.slots[k++] = v;
  for (auto [slot, value] : more) row.slots[slot] = value;
}
}  // namespace

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "app/windows/main_window.h"
#include "platform/canvas.h"
#include "platform/ui.h"

namespace {

using figure::place;

class DynamicFigureWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<app::main_window>("");
    for (QWidget* widget : window->findChildren<QWidget*>("Draw_form"))
      if (widget->parentWidget() && widget->parentWidget()->objectName() == "Draw_form") board = widget;
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    window.reset();
    ShellTest::TearDown();
  }

  // The item of `menu` whose caption, without its access key, starts with
  // `caption`.
  static QAction* item_of(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions) {
      QString text = action->text();
      text.remove('&');
      if (text.startsWith(caption)) return action;
    }
    return nullptr;
  }
  QAction* menu_path(std::initializer_list<const char*> captions) {
    QList<QAction*> actions = window->menuBar()->actions();
    QAction* found = nullptr;
    for (const char* caption : captions) {
      found = item_of(actions, QString::fromUtf8(caption));
      if (found == nullptr) return nullptr;
      if (found->menu() != nullptr) actions = found->menu()->actions();
    }
    return found;
  }
  void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    const QPointF at(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, board->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
  }

  static int add_point(const char* name, int x, int y, std::uint8_t freedom) {
    const int p = figure::append_point();
    auto& layer = figure::point_at(p);
    layer.name = name;
    layer.x = x;
    layer.y = y;
    layer.freedom = freedom;
    return p;
  }
  static place place_of(int p) { return figure::place_of(p); }
  static std::vector<platform::colour> pixels() {
    auto& canvas = figure::board();
    std::vector<platform::colour> all;
    for (int y = 0; y < platform::canvas_height(canvas); ++y)
      for (int x = 0; x < platform::canvas_width(canvas); ++x) all.push_back(platform::pixel(canvas, x, y));
    return all;
  }
  static std::vector<platform::colour> fresh_drawing() {
    platform::clear_canvas(figure::board());
    construct::redraw_whole_figure(figure::board());
    return pixels();
  }

  std::unique_ptr<app::main_window> window;
  QWidget* board = nullptr;
};

TEST_F(DynamicFigureWindow, TheDrawingMenuDragsAFreePointAndTheFigureFollows) {
  const int a = add_point("A", 100, 100, figure::freedom_free), b = add_point("B", 300, 100, figure::freedom_free);
  const int c = add_point("C", 300, 300, figure::freedom_free), d = add_point("D", 100, 300, figure::freedom_free);
  const int e = add_point("E", 200, 200, figure::freedom_constructed);
  const int m = add_point("M", 200, 100, figure::freedom_constructed);
  const int o = add_point("O", 200, 200, figure::freedom_constructed);
  for (int p = a; p <= o; ++p) figure::point_at(p).drawn = 2;
  int pa = 0, pb = 0;
  for (auto [u, v] : {std::pair{a, c}, {b, d}, {a, b}})
    figure::line_at(figure::add_line_record(u, v, pa, pb, 1, -1, 0)).line_kind = figure::line_kind_on;
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer = figure::circle_layer_rec{};
  layer.centre = o;
  layer.cx = layer.cy = 200;
  layer.radius = 141;
  for (int p : {a, b, d}) layer.points_on.append(p);
  layer.colour_kind = figure::circle_condition;
  layer.drawn = 2;
  add_row(0, {a, b, c, d});
  add_row(9, {a, c, b, d, e});
  add_row(5, {a, b, m});
  add_row(8, {a, b, d, o}, {{12, circle}});
  fresh_drawing();

  QAction* by_hand = menu_path({"作图", "作动态图", "设置操作方式", "手动"});
  ASSERT_NE(by_hand, nullptr);
  by_hand->trigger();
  EXPECT_EQ(platform::status_text(1), "请用鼠标拖动一自由点");

  mouse(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
  mouse(QEvent::MouseMove, 110, 120, Qt::LeftButton);
  mouse(QEvent::MouseMove, 120, 140, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 120, 140, Qt::NoButton);

  EXPECT_EQ(place_of(a), (place{120, 140}));
  EXPECT_EQ(place_of(e), (place{194, 206}));
  EXPECT_EQ(place_of(m), (place{210, 120}));
  const auto& moved = figure::circle_at(circle);
  EXPECT_EQ((place{moved.cx, moved.cy}), (place{236, 236}));
  EXPECT_EQ(moved.radius, 151);
  for (int p = 1; p <= figure::table_counts.points_count; ++p) EXPECT_NE(figure::point_at(p).changed, 15) << p;
  const auto after_drag = pixels();
  EXPECT_NE(std::count(after_drag.begin(), after_drag.end(), platform::colour(0xFFFFFF)), std::ptrdiff_t(after_drag.size()));
  EXPECT_EQ(after_drag, fresh_drawing());

  // The midpoint is fixed by its construction: nothing moves.
  mouse(QEvent::MouseButtonPress, 210, 120, Qt::LeftButton);
  mouse(QEvent::MouseMove, 250, 250, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 250, 250, Qt::NoButton);
  EXPECT_EQ(place_of(m), (place{210, 120}));
  EXPECT_EQ(place_of(a), (place{120, 140}));
  EXPECT_EQ(pixels(), fresh_drawing());
}

TEST_F(DynamicFigureWindow, ObservedPointsArePickedOnTheCoverOverTheBoard) {
  const int a = add_point("A", 100, 100, figure::freedom_free);
  const int e = add_point("E", 200, 200, figure::freedom_constructed);
  for (int p : {a, e}) figure::point_at(p).drawn = 2;
  fresh_drawing();
  QAction* observe = menu_path({"作图", "作动态图", "设置观察点"});
  ASSERT_NE(observe, nullptr);
  observe->trigger();
  EXPECT_EQ(platform::status_text(1), "请用鼠标选择观察点");
  QWidget* cover = nullptr;
  for (QWidget* widget : window->findChildren<QWidget*>("Draw_form.Picture1")) cover = widget;
  ASSERT_NE(cover, nullptr);
  EXPECT_FALSE(cover->isHidden());
  const QPointF at(200, 200);
  QMouseEvent press(QEvent::MouseButtonPress, at, cover->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(cover, &press);
  EXPECT_EQ(figure::table_counts.moving_points_count, 1);
  // By hand then goes on on the cover; another tool takes the cover away.
  QAction* by_hand = menu_path({"作图", "作动态图", "设置操作方式", "手动"});
  ASSERT_NE(by_hand, nullptr);
  by_hand->trigger();
  EXPECT_FALSE(cover->isHidden());
  figure::set_board_mode("");
  EXPECT_TRUE(cover->isHidden());
}

}  // namespace
