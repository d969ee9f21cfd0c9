// A triangle typed into the problem window over three points of one line:
// the third corner clicked on the line of the first two is refused with a
// message and clicked again, and a triangle typed over a segment's ends and
// its midpoint is refused as typing refuses other rows.
#include "problem_window_fixture.h"

#include "construct/collinear_corners.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/dialogs.h"

namespace app_test {
namespace {

using namespace statement;

class CollinearCornersTyping : public ProblemWindowTest {
 protected:
  void SetUp() override {
    ProblemWindowTest::SetUp();
    platform::use_responder(true);
    platform::resize_canvas(figure::board(), 640, 480);
    platform::clear_canvas(figure::board());
  }
};

TEST_F(CollinearCornersTyping, TheThirdCornerClickedOnTheLineIsClickedAgainAndTheMidpointTriangleIsRefused) {
  queue_keys("abc");
  for (const figure::place p : {figure::place{200, 300}, {400, 300}, {500, 301}, {300, 100}}) queue_board_click(p.x, p.y);
  choose(-20);
  ASSERT_EQ(figure::table_counts.applied_sentences_count, 1);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, construct::collinear_triangle_text);
  EXPECT_EQ(figure::place_of(figure::find_point_by_letter("C")), (figure::place{300, 100}));
  EXPECT_EQ(figure::table_counts.points_count, 3);

  queue_keys("bar");
  choose(5);
  ASSERT_EQ(figure::table_counts.applied_sentences_count, 2);
  const int points = figure::table_counts.points_count;

  queue_keys("abr");
  choose(-20);
  EXPECT_EQ(mode(), mode_clash_shown);
  EXPECT_EQ(statement_data.clash_message, construct::collinear_triangle_text);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 2) << "refused";
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_TRUE(text(2).starts_with("任意△ABR")) << "the refused R still shows: " << text(2);
  EXPECT_EQ(platform::questions_asked().size(), 1u) << "typing shows its refusal under the row, not in a box";
}

}  // namespace
}  // namespace app_test
