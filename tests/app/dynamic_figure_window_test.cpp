// Dragging a free point through the real main window: the dynamic-figure
// items of the drawing menu choose the tool, and mouse events on the board
// widget carry the figure with the point.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/example_library.h"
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
    open_window();
  }
  void open_window() {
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
  // The circle through A, B and D: centre (235.71, 235.71), radius 150.17.
  EXPECT_EQ(moved.radius, 150);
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

// The library the build makes, in the program's folder as the main window
// opens.
class ExampleDragWindow : public DynamicFigureWindow {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(EXAMPLE_LIBRARY, folder / "example.qel");
    open_window();
  }
  // Loads the example whose title ends with `title`, as a double click on
  // the list does, and drags its points by hand.
  void load(const std::string& title) {
    const auto& titles = app::shell.example_titles;
    const auto found = std::find_if(titles.begin(), titles.end(), [&](std::string t) {
      t.erase(t.find_last_not_of(' ') + 1);
      return t.ends_with(title);
    });
    ASSERT_NE(found, titles.end()) << title;
    app::example_list_double_click(static_cast<int>(found - titles.begin()));
    QAction* by_hand = menu_path({"作图", "作动态图", "设置操作方式", "手动"});
    ASSERT_NE(by_hand, nullptr);
    by_hand->trigger();
  }
  void drag(place from, place to) {
    mouse(QEvent::MouseButtonPress, from.x, from.y, Qt::LeftButton);
    mouse(QEvent::MouseMove, (from.x + to.x) / 2, (from.y + to.y) / 2, Qt::LeftButton);
    mouse(QEvent::MouseMove, to.x, to.y, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to.x, to.y, Qt::NoButton);
  }
  static int named(const char* name) { return figure::find_point_by_letter(name); }
  static double distance(int p, int q) {
    const place a = place_of(p), b = place_of(q);
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
  }
};

// CA ⊥ CB with D the midpoint of AB: B was clicked, so it drags, A (put on
// the perpendicular) and D follow; A slides on its line; D is constructed
// and stays where it is.
TEST_F(ExampleDragWindow, ALoadedExamplesPointsDragAsTypedOnesDo) {
  load("斜边上的中线");
  const int a = named("A"), b = named("B"), c = named("C"), d = named("D");
  const auto right_angle_at_c = [&] {
    const place pa = place_of(a), pb = place_of(b), pc = place_of(c);
    const double dot = double(pa.x - pc.x) * (pb.x - pc.x) + double(pa.y - pc.y) * (pb.y - pc.y);
    return std::abs(dot) / (distance(a, c) * distance(b, c)) < 0.02;
  };
  const auto d_halves_ab = [&] {
    const place pa = place_of(a), pb = place_of(b), pd = place_of(d);
    return std::abs(2 * pd.x - pa.x - pb.x) <= 1 && std::abs(2 * pd.y - pa.y - pb.y) <= 1;
  };
  const place b0 = place_of(b), c0 = place_of(c), d0 = place_of(d), a0 = place_of(a);
  drag(b0, {b0.x - 40, b0.y + 30});
  EXPECT_EQ(place_of(b), (place{b0.x - 40, b0.y + 30}));
  EXPECT_EQ(place_of(c), c0);
  EXPECT_NE(place_of(a), a0);
  EXPECT_NE(place_of(d), d0);
  EXPECT_TRUE(right_angle_at_c());
  EXPECT_TRUE(d_halves_ab());
  const auto after_drag = pixels();
  EXPECT_EQ(after_drag, fresh_drawing());

  const place a1 = place_of(a);
  drag(a1, {a1.x + 30, a1.y + 20});
  EXPECT_NE(place_of(a), a1);
  EXPECT_TRUE(right_angle_at_c());
  EXPECT_TRUE(d_halves_ab());

  const place d2 = place_of(d), a2 = place_of(a), b2 = place_of(b);
  drag(d2, {d2.x - 40, d2.y + 25});
  EXPECT_EQ(place_of(d), d2);
  EXPECT_EQ(place_of(a), a2);
  EXPECT_EQ(place_of(b), b2);
}

// The polygon record an example does not keep is made again as it loads:
// dragging a given vertex of the regular hexagon carries the other four
// with it, on the side they stood.
TEST_F(ExampleDragWindow, ALoadedRegularHexagonStaysRegularAsAGivenVertexIsDragged) {
  load("正六边形的内角");
  const char* names[] = {"A", "B", "C", "D", "E", "F"};
  const int a = named("A"), b = named("B"), c = named("C");
  const auto turn = [&] {
    const place pa = place_of(a), pb = place_of(b), pc = place_of(c);
    return (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x) > 0;
  };
  const bool turn0 = turn();
  const place b0 = place_of(b), c0 = place_of(c);
  drag(b0, {b0.x + 24, b0.y - 18});
  EXPECT_EQ(place_of(b), (place{b0.x + 24, b0.y - 18}));
  EXPECT_NE(place_of(c), c0);
  const double ab = distance(a, b);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(distance(named(names[i]), named(names[(i + 1) % 6])), ab, 2.0) << names[i];
  EXPECT_NEAR(distance(a, named("D")), 2 * ab, 2.0);
  EXPECT_EQ(turn(), turn0);

  // A vertex the row computes does not move by hand.
  const place c1 = place_of(c);
  drag(c1, {c1.x + 30, c1.y + 30});
  EXPECT_EQ(place_of(c), c1);
}

}  // namespace
