// The transformation tool on a painted triangle: picking it, moving, turning
// and flipping its copy with the board's mouse, and undoing it all.
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "board/board_input.h"
#include "board/transformations.h"
#include "construct/construct_fixture.h"
#include "construct/move_figure.h"
#include "figure/data/tool_state.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "platform/ui.h"

namespace board {
namespace {

using figure::place;

// Each test starts on a 400×400 board showing the right triangle A(100,100), B(200,100),
// C(100,200) with its three sides drawn. The fixture keeps that board's pixels so later checks can
// tell whether a change was drawn or later erased.
class TransformationToolTest : public construct::testing::ConstructTest {
 protected:
  // The base SetUp runs first so the figure tables exist before points and lines are added. The
  // snapshot is taken only after the whole-figure redraw, so it matches a fresh drawing of the
  // triangle.
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 400, 400);
    platform::clear_canvas(*picture);
    a = point("A", 100, 100);
    b = point("B", 200, 100);
    c = point("C", 100, 200);
    int pa = 0, pb = 0;
    // Adds the sides AB, BC and CA in turn. Each new line record gets line_kind_on so the redraw
    // below paints it.
    for (auto [u, v] : {std::pair{a, b}, {b, c}, {c, a}})
      figure::line_at(figure::add_line_record(u, v, pa, pb, 1, -1, 0)).line_kind = figure::line_kind_on;
    construct::redraw_whole_figure(*picture);
    fresh = snapshot();
  }
  // Builds one left-button event at board coordinates and hands it to the form named "Draw_form",
  // the same way real mouse input reaches the board. Every other mouse helper here goes through
  // this one.
  static void mouse(platform::input_kind kind, int x, int y) {
    platform::input_event event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = left_button;
    platform::deliver_input("Draw_form", event);
  }
  // A press and a release at the same spot, with no move between them.
  static void click_at(int x, int y) {
    mouse(platform::input_kind::mouse_down, x, y);
    mouse(platform::input_kind::mouse_up, x, y);
  }
  // A single move goes straight from the press to the release point, so a tool that follows motion
  // sees one step covering the whole distance.
  static void drag(place from, place to) {
    mouse(platform::input_kind::mouse_down, from.x, from.y);
    mouse(platform::input_kind::mouse_move, to.x, to.y);
    mouse(platform::input_kind::mouse_up, to.x, to.y);
  }
  // Picks the triangle as a polygon by clicking its vertices in order and then clicking A again.
  // The first test checks that the polygon is the picked figure afterwards.
  void pick_triangle() {
    app::menu_item_clicked("set_polygon_for_change");
    for (place at : {place{100, 100}, {200, 100}, {100, 200}, {100, 100}}) click_at(at.x, at.y);
  }
  // Reads the transformed copy's vertices from the tool state in vertex order, so a test can
  // compare the whole polygon at once.
  static std::vector<place> copies() {
    const auto& shape = figure::tool_state.transform_polygon.shape;
    std::vector<place> out;
    for (int i = 0; i < shape.vertex_count; ++i) out.push_back({shape.xs[i], shape.ys[i]});
    return out;
  }

  // Point handles that point() returned for A, B and C.
  int a = 0, b = 0, c = 0;
  // Board pixels just after SetUp. An undo is expected to bring the board back to exactly this.
  std::vector<platform::colour> fresh;
};

TEST_F(TransformationToolTest, APickedTriangleIsMovedTurnedFlippedAndTheUndoLeavesAFreshDrawing) {
  pick_triangle();
  EXPECT_EQ(figure::tool_state.picked_figure_kind, figure::transform_polygon_kind);
  EXPECT_EQ(figure::tool_picks.transform_figure_kind, figure::transform_polygon_kind);
  const auto& shape = figure::tool_state.transform_polygon.shape;
  // The centre is the vertex mean cut down to an integer: (100+200+100)/3 = 133.33 gives 133 on
  // both axes.
  EXPECT_EQ((place{shape.centre_x, shape.centre_y}), (place{133, 133}));
  EXPECT_EQ(platform::status_text(1), "图形变换，请选择变换方式");
  // While a figure is picked, the change-type menu is enabled and picking another picture is
  // disabled.
  EXPECT_TRUE(platform::is_enabled("set_change_type"));
  EXPECT_FALSE(platform::is_enabled("set_picture_for_change"));

  app::menu_item_clicked("move_part");
  // The drag is (+30,+10), so A moves to (130,110), B to (230,110) and C to (130,210).
  drag({150, 150}, {180, 160});
  EXPECT_EQ(copies(), (std::vector<place>{{130, 110}, {230, 110}, {130, 210}}));
  // The copy is drawn hatched over the figure: the board has changed.
  EXPECT_NE(snapshot(), fresh);

  app::menu_item_clicked("turn_part");
  drag({263, 143}, {263, 153});
  // The copy turns slightly about its centre (163,143), and each vertex shifts by about one pixel.
  const std::vector<place> turned{{131, 109}, {231, 111}, {129, 209}};
  EXPECT_EQ(copies(), turned);
  // The points themselves never move.
  EXPECT_EQ(place_of(a), (place{100, 100}));

  app::menu_item_clicked("turn_over");
  drag({200, 200}, {240, 200});  // about the vertical line x = 220
  EXPECT_EQ(figure::tool_state.transform_colour_toggle, -1);
  // Mirroring in x = 220 maps x to 440 − x: (131,109) goes to (309,109), (231,111) to (209,111)
  // and (129,209) to (311,209). The toggle at −1 marks the copy as mirrored.
  const std::vector<place> flipped{{309, 109}, {209, 111}, {311, 209}};
  EXPECT_EQ(copies(), flipped);
  // A translation by nothing computes the copy again from the mirrored
  // figure, the recovered angle and the moved centre: the same copy.
  app::menu_item_clicked("move_part");
  drag({300, 300}, {300, 300});
  const auto again = copies();
  // A tolerance of one pixel allows for rounding when the copy is rebuilt from the angle and
  // centre.
  for (std::size_t i = 0; i < flipped.size(); ++i) {
    EXPECT_NEAR(again[i].x, flipped[i].x, 1) << i;
    EXPECT_NEAR(again[i].y, flipped[i].y, 1) << i;
  }
  app::menu_item_clicked("turn_over");
  drag({200, 200}, {240, 200});
  // A second flip sets the toggle back to 1. The recovered angle stays small, within [0, 0.04].
  EXPECT_EQ(figure::tool_state.transform_colour_toggle, 1);
  EXPECT_NEAR(figure::tool_state.transform_polygon.motion.angle, 0.02f, 0.02f);

  // The undo restores both menu states, clears the picked figure kind and erases the copy, so the
  // board equals the snapshot taken at SetUp.
  app::menu_item_clicked("delete_picture_change");
  EXPECT_TRUE(platform::is_enabled("set_picture_for_change"));
  EXPECT_FALSE(platform::is_enabled("set_change_type"));
  EXPECT_EQ(figure::tool_state.picked_figure_kind, 0);
  EXPECT_EQ(snapshot(), fresh);
}

// A release only (3,2) away from the press counts as no flip. The copy, the mirror toggle, the
// board and the operation step all stay as they were.
TEST_F(TransformationToolTest, AFlipReleasedWhereItWasPressedChangesNothing) {
  pick_triangle();
  app::menu_item_clicked("move_part");
  drag({150, 150}, {180, 160});
  const auto before = copies();
  app::menu_item_clicked("turn_over");
  // Taken after the menu click, so that only the drag's own effect on the board is compared.
  const auto board_after_menu = snapshot();
  drag({200, 200}, {203, 202});
  EXPECT_EQ(copies(), before);
  EXPECT_EQ(figure::tool_state.transform_colour_toggle, 1);
  EXPECT_EQ(snapshot(), board_after_menu);
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

TEST_F(TransformationToolTest, APickStartsUnmirroredAndTakesAtMostSixteenVertices) {
  // Set by hand to show that starting a new pick resets the toggle to 1.
  figure::tool_state.transform_colour_toggle = -1;  // left mirrored by an earlier figure
  app::menu_item_clicked("set_polygon_for_change");
  std::vector<int> points;
  // Seventeen points named D onwards, 20 apart in x and zigzagging between y = 300 and y = 340.
  // None of them repeats the first one.
  for (int i = 0; i < 17; ++i) points.push_back(point(std::string(1, char('D' + i)), 20 + 20 * i, 300 + (i % 2) * 40));
  for (int i = 0; i < 17; ++i) click_at(20 + 20 * i, 300 + (i % 2) * 40);
  EXPECT_EQ(figure::tool_state.transform_colour_toggle, 1);
  // Only sixteen vertices are kept. The sixteenth click's point fills slot 15, so the seventeenth
  // click is the one dropped.
  EXPECT_EQ(figure::tool_state.transform_polygon.shape.vertex_count, 16);
  EXPECT_EQ(figure::tool_state.transform_polygon.shape.vertices[15], points[15]);
}

TEST_F(TransformationToolTest, TheUndoTakesOutALineThatASegmentPickMade) {
  const int d = point("D", 300, 300), e = point("E", 350, 320);
  const int lines_before = figure::table_counts.lines_count;
  app::menu_item_clicked("set_change_line");
  EXPECT_EQ(platform::status_text(1), "图形变换,设置变换直线。");
  click_at(300, 300);
  click_at(350, 320);
  EXPECT_EQ(figure::tool_state.picked_figure_kind, figure::transform_segment_kind);
  // Picking a segment between two bare points adds the line DE to the figure.
  EXPECT_EQ(figure::table_counts.lines_count, lines_before + 1);
  app::menu_item_clicked("move_part");
  drag({320, 310}, {340, 340});
  // The drag is (+20,+30): D(300,300) goes to (320,330) and E(350,320) to (370,350).
  EXPECT_EQ(figure::tool_state.transform_segment.copy_end1, (place{320, 330}));
  EXPECT_EQ(figure::tool_state.transform_segment.copy_end2, (place{370, 350}));

  app::menu_item_clicked("delete_picture_change");
  // The undo removes the added line again. Neither D nor E is left with any line through it.
  EXPECT_EQ(figure::table_counts.lines_count, lines_before);
  for (int p : {d, e}) EXPECT_EQ(figure::point_at(p).lines_through.count, 0) << p;
  // The board shows the figure as a fresh drawing of it, without DE.
  const auto after_undo = snapshot();
  // The board is redrawn from scratch, and its pixels must match what the undo left.
  platform::clear_canvas(*picture);
  construct::redraw_whole_figure(*picture);
  EXPECT_EQ(after_undo, snapshot());
}

TEST_F(TransformationToolTest, SymmetriesMirrorThePickedTriangle) {
  pick_triangle();
  // Opening the change-type menu sets transform_menu_drawn and draws the picked triangle with its
  // copy.
  app::menu_opened("set_change_type");
  EXPECT_TRUE(figure::tool_state.transform_menu_drawn);
  EXPECT_NE(snapshot(), fresh);  // the picked triangle and its copy are shown

  app::menu_item_clicked("zhouduicheng");
  drag({300, 0}, {300, 400});  // the axis x = 300
  // Mirroring in x = 300 maps x to 600 − x: A goes to (500,100), B to (400,100) and C to
  // (500,200). After this the operation step is 2.
  EXPECT_EQ(copies(), (std::vector<place>{{500, 100}, {400, 100}, {500, 200}}));
  EXPECT_EQ(figure::tool_state.operation_step, 2);

  app::menu_item_clicked("zhongxinduichen");
  click_at(200, 200);
  // The central image through (200,200) is taken of the picked triangle, not of the axial copy: A
  // goes to (300,300), B(200,100) to (200,300) and C(100,200) to (300,200).
  EXPECT_EQ(copies(), (std::vector<place>{{300, 300}, {200, 300}, {300, 200}}));
  const auto& motion = figure::tool_state.transform_polygon.motion;
  // The shift moves the integer centre through (200,200): 2·200 − 133 = 267, and 267 − 133 = 134
  // on each axis.
  EXPECT_EQ(motion.dx, 134);
  EXPECT_EQ(motion.dy, 134);
  EXPECT_NEAR(motion.angle, -3.14159f, 1e-4);
  // A translation goes on from the image: turned by half a turn about its
  // centre, which is where the central image lies.
  app::menu_item_clicked("move_part");
  drag({10, 10}, {10, 10});
  // Turning by −π about the centre maps A's offset (−33,−33) to (33,33). Adding 133 + 134 then
  // gives (300,300) again.
  EXPECT_EQ(copies(), (std::vector<place>{{300, 300}, {200, 300}, {300, 200}}));
}

TEST_F(TransformationToolTest, APickedCircleIsMovedWithItsPoints) {
  const int o = point("O", 300, 300), q = point("Q", 350, 300);
  // The circle record is filled in by hand: centre O at (300,300), radius 50, Q on it, and drawn
  // set to 2.
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer = figure::circle_layer_rec{};
  layer.centre = o;
  layer.cx = layer.cy = 300;
  layer.radius = 50;
  layer.points_on.append(q);
  layer.colour_kind = figure::circle_condition;
  layer.drawn = 2;
  app::menu_item_clicked("set_circle_for_change");
  EXPECT_EQ(platform::status_text(1), "图形变换,设置变换圆。");
  click_at(300, 300);
  EXPECT_EQ(figure::tool_state.picked_figure_kind, figure::transform_circle_kind);
  app::menu_item_clicked("move_part");
  EXPECT_EQ(platform::status_text(1), "图形变换,平移圆。");
  // The drag is (+20,+10): the copy's centre goes to (320,310) and its radius stays 50.
  drag({300, 300}, {320, 310});
  const auto& record = figure::tool_state.transform_circle;
  EXPECT_EQ(record.copy_centre, (place{320, 310}));
  EXPECT_EQ(record.copy_radius, 50);
  // The copy of Q at (350,300) lands at (370,310), while Q itself stays where it was.
  EXPECT_EQ((place{record.xs[0], record.ys[0]}), (place{370, 310}));
  EXPECT_EQ(place_of(q), (place{350, 300}));
}

TEST_F(TransformationToolTest, AFlippedSegmentLandsMirroredAndIsDrawnOverTheBoard) {
  point("D", 300, 300);
  point("E", 350, 320);
  app::menu_item_clicked("set_change_line");
  click_at(300, 300);
  click_at(350, 320);
  const auto picked = snapshot();
  app::menu_item_clicked("turn_over");
  EXPECT_EQ(platform::status_text(1), "翻转选取图形");
  drag({200, 200}, {240, 200});  // about x = 220
  const auto& seg = figure::tool_state.transform_segment;
  // Mirroring in x = 220 maps D(300,300) to (140,300) and E(350,320) to (90,320).
  EXPECT_EQ(seg.copy_end1, (place{140, 300}));
  EXPECT_EQ(seg.copy_end2, (place{90, 320}));
  EXPECT_EQ(figure::tool_state.transform_colour_toggle, -1);
  EXPECT_NE(snapshot(), picked);
}

TEST_F(TransformationToolTest, ScalingShrinksTowardsTheCentreAndGrowsAway) {
  pick_triangle();
  app::menu_item_clicked("fd_sx_p");
  // The press point is the reference for every following move.
  mouse(platform::input_kind::mouse_down, 200, 200);
  // Every move towards the copy's centre, judged from the press, takes 0.01.
  for (int i = 0; i < 10; ++i) mouse(platform::input_kind::mouse_move, 190, 190);
  // Ten steps of 0.01 give a factor of 0.9 about the centre (133,133). A: 133 − 33·0.9 = 103.3,
  // cut to 103. B: 133 + 67·0.9 = 193.3, cut to 193.
  EXPECT_EQ(copies(), (std::vector<place>{{103, 103}, {193, 103}, {103, 193}}));
  // Ten moves away from the centre take the factor back to 1, so the copy returns to the
  // triangle's own vertices.
  for (int i = 0; i < 10; ++i) mouse(platform::input_kind::mouse_move, 210, 210);
  mouse(platform::input_kind::mouse_up, 210, 210);
  EXPECT_EQ(copies(), (std::vector<place>{{100, 100}, {200, 100}, {100, 200}}));
}

}  // namespace
}  // namespace board
