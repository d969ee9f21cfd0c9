// The measuring tool's marks that follow the mouse beyond a line's end.
#include "figure/hit_test.h"
#include "figure/measures.h"

#include "painted_figure_fixture.h"
#include "place_printer.h"
#include "platform/timers.h"

namespace figure::testing {
namespace {

// from gives the first end (x1, y1) and to the second end (x2, y2) of guide segment k in the
// shared figure_data. Each check can then compare a whole end at once.
class MeasureMarksTest : public PaintedFigureTest {
 protected:
  static place from(int k) { return {figure_data.guide_segments[k].x1, figure_data.guide_segments[k].y1}; }
  static place to(int k) { return {figure_data.guide_segments[k].x2, figure_data.guide_segments[k].y2}; }
};

// With the mouse at (20, 52), left of A, the mark runs from the mouse to A at (50, 50). With the
// mouse at (190, 49), right of B, it runs from B to the mouse. In both cases the end with the
// smaller x comes first, and the mark is set to mark_to_paint.
TEST_F(MeasureMarksTest, BeyondEitherEndOfAPaintedLine) {
  const int line = shown_line({point("A", 50, 50), point("B", 150, 50)});
  place_measure_mark_on_line(0, line, 20, 52);
  EXPECT_EQ(from(0), (place{20, 52}));
  EXPECT_EQ(to(0), (place{50, 50}));
  EXPECT_EQ(figure_data.guide_segments[0].state, mark_to_paint);
  place_measure_mark_on_line(1, line, 190, 49);
  EXPECT_EQ(from(1), (place{150, 50}));
  EXPECT_EQ(to(1), (place{190, 49}));
  // Between the ends nothing changes.
  figure_data.guide_segments[0] = {};
  place_measure_mark_on_line(0, line, 100, 50);
  EXPECT_EQ(figure_data.guide_segments[0].state, mark_none);
  place_measure_mark_on_line(0, 0, 20, 50);
  EXPECT_EQ(figure_data.guide_segments[0].state, mark_none);
}

// A has drawn = 0, so a mark left of the line ends at C, the next point, at (100, 50), not at A.
TEST_F(MeasureMarksTest, AHiddenEndGivesWayToTheNextPoint) {
  const int a = point("A", 50, 50), c = point("C", 100, 50), b = point("B", 150, 50);
  const int line = shown_line({a, c, b});
  point_at(a).drawn = 0;
  place_measure_mark_on_line(0, line, 20, 50);
  EXPECT_EQ(to(0), (place{100, 50}));
}

// On a hidden line a mark is placed even at x = 120, between the ends. It ends at A while C is
// drawn, and at B once C is not.
TEST_F(MeasureMarksTest, AHiddenLineRunsToAnEnd) {
  const int a = point("A", 50, 50), c = point("C", 100, 50), b = point("B", 150, 50);
  const int line = shown_line({a, c, b});
  line_at(line).line_kind = line_kind_hidden;
  place_measure_mark_on_line(0, line, 120, 60);
  EXPECT_EQ(to(0), (place{50, 50}));  // the second-to-last point is drawn
  point_at(c).drawn = 0;
  place_measure_mark_on_line(0, line, 120, 60);
  EXPECT_EQ(to(0), (place{150, 50}));
}

// The timer is switched off first, so its being on afterwards shows that tracking turned it on.
// Moving from 190 to 180 shortens the mark to 150..180: x = 185 goes white while x = 170 keeps the
// auxiliary colour. A call with nothing under the mouse takes the last mark off and leaves the
// board as it was.
TEST_F(MeasureMarksTest, TrackingPaintsTheMarkOfTheLineUnderTheMouse) {
  const int line = shown_line({point("A", 50, 50), point("B", 150, 50)});
  const auto before = snapshot();
  platform::set_timer_enabled("Draw_form.Timer1", false);
  track_measure_marks(click_line, line, 0, {190, 50});
  EXPECT_TRUE(platform::timer_enabled("Draw_form.Timer1"));
  EXPECT_EQ(figure_data.guide_segments[0].state, mark_on_board);
  EXPECT_EQ(at(170, 50), palette(settings.auxiliary_colour));
  // The mouse moves on: the old mark is taken off, the new one painted.
  track_measure_marks(click_line, line, 0, {180, 50});
  EXPECT_EQ(at(185, 50), white);
  EXPECT_EQ(at(170, 50), palette(settings.auxiliary_colour));
  track_measure_marks(snap_nothing, 0, 0, {0, 0});
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace figure::testing
