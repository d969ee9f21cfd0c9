// A corner of a triangle, a quadrilateral or a circle through three points
// clicked on the line of two others is refused with its reason and clicked
// again; a thin triangle that is no line stands.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "construct/collinear_corners.h"
#include "construct/draw_sentence.h"
#include "construct/quad_preview.h"
#include "construct_fixture.h"
#include "platform/dialogs.h"

namespace construct::testing {
namespace {

class CollinearCornersTest : public ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 400, 320);
    platform::clear_canvas(*picture);
    platform::use_responder(true);
  }
  // A point the user clicked earlier.
  int clicked_point(const std::string& name, int x, int y) {
    const int p = point(name, x, y);
    figure::point_at(p).freedom = figure::freedom_free;
    return p;
  }
  // The messages shown since the `from`th.
  static std::vector<std::string> messages(std::size_t from = 0) {
    std::vector<std::string> texts;
    const auto& asked = platform::questions_asked();
    for (std::size_t i = from; i < asked.size(); ++i) texts.push_back(asked[i].text);
    return texts;
  }
};

TEST_F(CollinearCornersTest, ACornerClickedOnTheLineOfTwoOthersIsRefusedAndClickedAgain) {
  // A (100,100) and B (200,100) stand; the next corner is clicked first at
  // (300,101), a hundredth off line AB as seen from B, then at (150,200).
  struct {
    const char* what;
    int kind;
    const char32_t* letters;
    int corner_field;
    const char* refusal;
  } const cases[] = {
      {"任意△ABC", -20, U"ABC", 2, collinear_triangle_text},
      {"circumcentre", 19, U"OABC", 3, collinear_triangle_text},
      {"circle through three points", 8, U"ABCO", 2, collinear_circle_text},
      {"any quadrilateral", -19, U"ABCD", 2, collinear_quadrilateral_text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    figure::reset_for_new_problem();
    statement::statement_data = {};
    platform::drop_scripted_input("Draw_form");  // the quadrilateral's D of the case before
    const std::size_t asked = platform::questions_asked().size();
    clicked_point("A", 100, 100);
    clicked_point("B", 200, 100);
    const int row = sentence(c.kind, c.letters);
    click(300, 101);
    click(150, 200);
    click(60, 220);  // D of the quadrilateral

    draw_condition_step(row, 0);

    EXPECT_EQ(messages(asked), std::vector<std::string>{c.refusal});
    EXPECT_EQ(statement::statement_data.clash_message, c.refusal);
    const int corner = slot(row, c.corner_field);
    ASSERT_TRUE(figure::valid_point(corner));
    EXPECT_EQ(place_of(corner), (figure::place{150, 200})) << "placed by the second click";
    EXPECT_EQ(figure::find_point_by_letter("C"), corner) << "the refused one is gone";
  }
}

TEST_F(CollinearCornersTest, ARefusedCornerLeavesTheBoardAndTheRowAsTheyWere) {
  clicked_point("A", 100, 100);
  clicked_point("B", 200, 100);
  const int row = sentence(-20, U"ABC");
  const auto before = snapshot();
  click(300, 100);  // and no other click comes

  draw_condition_step(row, 0);

  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(points_count(), 2);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(row_of(row).kind, -20);
  EXPECT_EQ(row_of(row).letters[2], U'C');
}

TEST_F(CollinearCornersTest, AThinTriangleClickedByEyeStands) {
  // Six hundredths off line AB as seen from B: a triangle the board shows
  // as one.
  clicked_point("A", 100, 100);
  clicked_point("B", 200, 100);
  const int row = sentence(-20, U"ABC");
  click(300, 106);

  draw_condition_step(row, 0);

  EXPECT_TRUE(platform::questions_asked().empty());
  EXPECT_EQ(place_of(slot(row, 2)), (figure::place{300, 106}));
}

TEST_F(CollinearCornersTest, OnlyPlacesAClickCouldHaveMissedByAPixelAreTakenAsOnOneLine) {
  // Three constructed points off one line by less than a pixel are a
  // triangle; with one of them clicked they are taken as on the line.
  const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 300, 101);
  figure::keep_exact_place(c, {300, 100.5});
  EXPECT_FALSE(points_on_one_line(a, b, c));
  figure::point_at(a).freedom = figure::freedom_free;
  EXPECT_TRUE(points_on_one_line(a, b, c));
  figure::keep_exact_place(c, {300, 100});
  figure::point_at(a).freedom = figure::freedom_constructed;
  EXPECT_TRUE(points_on_one_line(a, b, c)) << "on the line exactly";
}

TEST_F(CollinearCornersTest, ARectanglePressedOnTheLineOfItsSideIsPressedAgain) {
  clicked_point("A", 100, 100);
  clicked_point("B", 200, 100);
  const int row = sentence(-13, U"ABCD");
  move(150, 100);
  press(150, 100);
  move(210, 40);
  press(210, 40);

  draw_condition_step(row, 0);

  EXPECT_EQ(messages(), std::vector<std::string>{collinear_quadrilateral_text});
  ASSERT_TRUE(figure::valid_point(slot(row, 2)) && figure::valid_point(slot(row, 3)));
  EXPECT_EQ(place_of(slot(row, 2)), (figure::place{200, 40}));
  EXPECT_EQ(place_of(slot(row, 3)), (figure::place{100, 40}));
  EXPECT_EQ(points_count(), 4);
  EXPECT_EQ(quad_preview.quad_preview_active, 0);
}

}  // namespace
}  // namespace construct::testing
