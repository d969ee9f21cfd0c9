// A congruent copy of a triangle turned about a shared vertex, and the
// parallel through a point drawn with the point in its middle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "auxiliary/congruent_copy.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/trial_stop.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "platform/platform.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"
#include "auxiliary/bare_figure.h"

namespace {

using test_support::placed;

class CongruentCopy : public test_support::BareFigureTest {
 protected:
  // The triangle seen from its first vertex, with the angle at the second
  // of the size given.
  static facts::triangle_view_rec view(int p, int v, int q, const std::string& size) {
    // Both arms are drawn first so that the angle at V exists and can be numbered. Setting its
    // value changes the shared angle record, so any later view of the same angle sees this size.
    figure::line_through(v, p);
    figure::line_through(v, q);
    facts::triangle_view_rec t;
    t.vertices = {p, v, q};
    t.vertex_angles[1] = figure::positive_angle_number(p, v, q);
    figure::angle_at(t.vertex_angles[1]).value = size;
    return t;
  }
};

// t1 = (T0, V, T2) with 60 degrees at V; t2 = (U0, V, U2) with a larger
// angle at V, VU2 as long as VT2. The copy stands 60 degrees from VU2 on
// U0's side, whichever way t2 turns against t1.
TEST_F(CongruentCopy, TheCopyTurnsTheWayTheSecondTriangleTurns) {
  // u0_x puts U0 to the right or left of the downward ray VU2; copy_x is where the copy's new
  // vertex is expected.
  struct turn {
    int u0_x;
    int copy_x;
  };
  // VU2 points straight down 100 pixels, the same length as VT2. Turning it 60 degrees towards U0
  // gives 200 ± 100·sin 60 ≈ 287 or 113 across and 200 + 100·cos 60 = 250 down.
  for (const turn& t : {turn{350, 287}, turn{50, 113}}) {
    SCOPED_TRACE(t.u0_x);
    // The fixture is reset by hand for each case, and TearDown ends each pass, so the two cases
    // share no points or facts.
    SetUp();
    const int v = placed("V", 200, 200), t2 = placed("T", 300, 200), t0 = placed("S", 250, 113);
    const int u2 = placed("U", 200, 300), u0 = placed("W", t.u0_x, 180);
    const auto first = view(t0, v, t2, "60");
    const auto second = view(u0, v, u2, "");
    // Stopping at the first report keeps the built copy standing for the checks below.
    test_support::stop_at_report(1);
    ASSERT_EQ(auxiliary::aux_congruent_triangle(first, second), 5);
    const int n = figure::table_counts.points_count;
    ASSERT_EQ(n, 6);
    EXPECT_EQ(figure::point_at(n).x, t.copy_x);
    EXPECT_EQ(figure::point_at(n).y, 250);
    const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
    // The copy takes the letter A, the first not yet used by the five placed points.
    EXPECT_EQ(text.text, "作△AVU≌△SVT");
    EXPECT_EQ(text.kind, facts::kind_congruent_triangles);
    // Judging with the test-only position checks the congruence without storing anything. The
    // record it finds must be the fact named by the element's sentence.
    int record = 0, position = facts::position_test_only, position1 = 0;
    facts::triangle_pair_layer_rec key;
    EXPECT_NE(facts::judge_congruent_by_points(n, v, u2, t0, v, t2, record, position, position1, key, {}, false), 0);
    EXPECT_EQ(text.fact_number, record);
    TearDown();
  }
}

// An empty size and a non-numeric size must both leave the figure untouched: no point, no element,
// no aid level.
TEST_F(CongruentCopy, AnAngleWithoutANumericSizeGivesNoCopy) {
  for (const char* size : {"", "x"}) {
    SCOPED_TRACE(size);
    SetUp();
    const int v = placed("V", 200, 200), t2 = placed("T", 300, 200), t0 = placed("S", 250, 113);
    const int u2 = placed("U", 200, 300), u0 = placed("W", 330, 275);
    const auto first = view(t0, v, t2, size);
    const auto second = view(u0, v, u2, "");
    test_support::stop_at_report(1);
    EXPECT_EQ(auxiliary::aux_congruent_triangle(first, second), 0);
    EXPECT_EQ(facts::aid_state.aid_level, 0);
    EXPECT_EQ(figure::table_counts.points_count, 5);
    EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
    TearDown();
  }
}

TEST_F(CongruentCopy, TheParallelThroughAPointIsDrawnWithThePointInItsMiddle) {
  const int a = placed("A", 200, 100), b = placed("B", 100, 300), c = placed("C", 300, 300);
  const int bc = figure::line_through(b, c);
  test_support::stop_at_report(1);
  ASSERT_EQ(auxiliary::aux_parallel_through_point(a, b, c), 5);
  ASSERT_EQ(figure::table_counts.points_count, 5);
  const int x = 4, y = 5;
  EXPECT_EQ(figure::point_at(x).name, "D");
  EXPECT_EQ(figure::point_at(y).name, "E");
  // BC is 200 pixels; D and E stand 200 pixels either side of A, at A's height.
  EXPECT_EQ((std::array{figure::point_at(x).x, figure::point_at(x).y}), (std::array{0, 100}));
  EXPECT_EQ((std::array{figure::point_at(y).x, figure::point_at(y).y}), (std::array{400, 100}));
  const int xy = figure::line_through(x, y);
  const auto& line = figure::line_at(xy);
  EXPECT_NE(line.line_kind, figure::line_kind_prover);
  // A is the middle one of the line's three points, between D and E.
  ASSERT_EQ(line.points_on.count, 3);
  EXPECT_EQ(line.points_on.at(2), a);
  int record = 0;
  EXPECT_NE(facts::lines_known_parallel(xy, bc, record), 0);
  const auto& element = facts::auxiliary_element_data.auxiliary_elements[1].layers[0];
  EXPECT_EQ(element.element_points, (std::array{x, y}));
  EXPECT_EQ(element.element_lines, (std::array{xy, 0}));
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.text, "过A点作平行于BC的直线DE");
  EXPECT_EQ(text.kind, facts::kind_parallel_lines);
  EXPECT_EQ(text.fact_number, record);
}

// Without a stop the trial is taken back, leaving point, line and element counts as before.
TEST_F(CongruentCopy, BothPointsOfTheParallelJoinTheProverAndGoWithTheLevel) {
  const int a = placed("A", 200, 100), b = placed("B", 100, 300), c = placed("C", 300, 300);
  figure::line_through(b, c);
  const int lines = figure::table_counts.lines_count;
  EXPECT_LT(auxiliary::aux_parallel_through_point(a, b, c), 2);
  EXPECT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::table_counts.lines_count, lines);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);

  // Stopped at the trial's last report: every fact the two points brought
  // holds.
  test_support::stop_at_report(9);
  ASSERT_EQ(auxiliary::aux_parallel_through_point(a, b, c), 5);
  const auto audit = test_support::audit_stored_facts();
  EXPECT_TRUE(audit.passed()) << audit.report();
  EXPECT_GT(figure::table_counts.collinear_points_count, 0);
}

// Placing D up to the letter 'A' + others − 1 leaves two free letters for 24 points and one for
// 25. With two free letters the line is built (result 5, 26 points). With one, the result is 6 and
// nothing is added.
TEST_F(CongruentCopy, TheParallelThroughAPointNeedsTwoFreeLetters) {
  for (const int others : {24, 25}) {
    SCOPED_TRACE(others);
    SetUp();
    const int a = placed("A", 200, 100), b = placed("B", 100, 300), c = placed("C", 300, 300);
    for (int p = 4; p <= others; ++p) placed(std::string(1, char('A' + p - 1)).c_str(), 10 * p, 380);
    test_support::stop_at_report(1);
    const int result = auxiliary::aux_parallel_through_point(a, b, c);
    EXPECT_EQ(result, others == 24 ? 5 : 6);
    EXPECT_EQ(figure::table_counts.points_count, others == 24 ? 26 : 25);
    TearDown();
  }
}

}  // namespace
