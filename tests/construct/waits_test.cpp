// Points placed by clicks while a row is drawn, and waits ended by a new
// sentence or by the program closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "construct/draw_sentence.h"
#include "figure/circles.h"
#include "construct_fixture.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "statement/entry_state.h"

namespace construct::testing {
namespace {

using WaitTest = ConstructTest;

// Three clicks answer the letters in their first order: A, B, C. The second A of the sentence
// reuses point 1, so slots 0 and 2 both hold 1 and only three free points are made.
TEST_F(WaitTest, EqualSegmentsRowPlacesEachNewLetterOnceByPressAndRelease) {
  const int row = sentence(-1, U"ABAC");  // AB＝AC
  click(100, 40);
  click(60, 120);
  click(140, 120);

  draw_condition_step(row, 0);

  const struct { int point; const char* name; figure::place at; } expected[] = {
      {1, "A", {100, 40}}, {2, "B", {60, 120}}, {3, "C", {140, 120}}};
  ASSERT_EQ(points_count(), 3);
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(figure::point_at(e.point).name, e.name);
    EXPECT_EQ(place_of(e.point), e.at);
    EXPECT_EQ(figure::point_at(e.point).freedom, figure::freedom_free);
  }
  EXPECT_EQ(slot(row, 0), 1);
  EXPECT_EQ(slot(row, 1), 2);
  EXPECT_EQ(slot(row, 2), 1);
  EXPECT_EQ(slot(row, 3), 3);
  // The row draws no line, is the one applied sentence, and leaves the entry idle.
  EXPECT_EQ(figure::table_counts.lines_count, 0);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  EXPECT_EQ(statement::entry.input_mode, mode_idle);
}

// While a row waits for its points, the status bar names the point the
// board expects next, also for a point that must lie on a line; it is empty
// again once the row is drawn.
TEST_F(WaitTest, TheStatusBarNamesThePointTheBoardWaitsFor) {
  std::vector<std::string> seen;
  // The receiver samples status bar 1 each time a scripted empty event reaches it. Each such event
  // is queued just before a click, so seen holds one text per awaited point.
  platform::set_input_receiver("test.look", [&seen](const platform::input_event&) {
    seen.push_back(platform::status_text(1));
  });
  const int row = sentence(1, U"ABP");  // P on the line AB
  const figure::place clicks[] = {{20, 100}, {200, 100}, {100, 100}};
  for (const auto& at : clicks) {
    platform::script_input("test.look", {});
    click(at.x, at.y);
  }

  draw_condition_step(row, 0);

  // Each text ends with the letter awaited: A, then B, then P, the point held to line AB.
  EXPECT_EQ(seen, (std::vector<std::string>{"请在作图板上点出点A", "请在作图板上点出点B", "请在作图板上点出点P"}));
  ASSERT_EQ(points_count(), 3);
  EXPECT_EQ(figure::point_at(3).name, "P");
  EXPECT_EQ(platform::status_text(1), "");
}

TEST_F(WaitTest, ARefusedClickKeepsAPointItOnlyFound) {
  struct figure_case {
    const char* what;
    std::function<void()> build;  // three named points
    figure::place refused;
  };
  // Both figures put the refused press near an intersection. EF and EG pass 4 apart at x = 80 (y
  // 78 and 82) and meet far left, at E. Line PQ, y = 148, and the circle of radius 50 about O
  // share P(86,148) and Q(114,148), and (100,149) lies between them.
  const figure_case cases[] = {
      {"two lines under the click meet at E",
       [this] {
         const int e = point("E", 20, 80);
         shown_line({e, point("F", 200, 74)});
         shown_line({e, point("G", 200, 86)});
       },
       {80, 80}},
      {"the line and circle under the click share two points",
       [this] {
         const int o = point("O", 100, 100);
         const int p = point("P", 86, 148);
         const int q = point("Q", 114, 148);
         shown_line({p, q});
         const int c = figure::find_or_add_circle_by_centre(o, p, 50);
         figure::add_point_to_circle(q, c);
       },
       {100, 149}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // TEST_F runs SetUp only once, so each case calls SetUp and TearDown itself to start from an
    // empty figure.
    SetUp();
    c.build();
    std::vector<std::pair<std::string, figure::place>> before;
    for (int p = 1; p <= 3; ++p) before.emplace_back(figure::point_at(p).name, place_of(p));
    const int row = sentence(0, U"A");
    press(c.refused.x, c.refused.y);
    // The refused press must neither rename nor move points 1 to 3. Only this second press places
    // A, as point 4.
    press(100, 30);

    draw_condition_step(row, 0);

    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(figure::point_at(p).name, before[p - 1].first);
      EXPECT_EQ(place_of(p), before[p - 1].second);
    }
    ASSERT_EQ(points_count(), 4);
    EXPECT_EQ(figure::point_at(4).name, "A");
    EXPECT_EQ(place_of(4), (figure::place{100, 30}));
    EXPECT_EQ(slot(row, 0), 4);
    TearDown();
  }
}

TEST_F(WaitTest, ANewSentenceEndsTheWait) {
  struct cancel_case {
    const char* what;
    int kind;
    std::u32string letters;
    int points_before;  // A and B exist
    int applied_after;
    bool timer_after;
  };
  const cancel_case cases[] = {
      {"point on a line: the row counts as applied", 1, U"ABC", 2, 1, false},
      {"triangle centre: the row stays unapplied", 19, U"OABC", 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.points_before == 2) {
      point("A", 100, 100);
      point("B", 300, 100);
    }
    // The timer is switched on first, so the check afterwards shows which cancel turns it off: the
    // point-on-line row does, the triangle-centre row does not.
    platform::set_timer_interval("MDIForm1.Timer1", 300);
    platform::set_timer_enabled("MDIForm1.Timer1", true);
    const int row = sentence(c.kind, c.letters);
    // The new sentence is queued ahead of the click, so the wait ends before any point is placed.
    // In both cases the entry is left in mode_new_sentence.
    start_new_sentence();
    click(200, 100);  // never reached

    draw_condition_step(row, 0);

    EXPECT_EQ(points_count(), c.points_before);
    EXPECT_EQ(figure::table_counts.applied_sentences_count, c.applied_after);
    EXPECT_EQ(platform::timer_enabled("MDIForm1.Timer1"), c.timer_after);
    EXPECT_EQ(statement::entry.input_mode, mode_new_sentence);
    TearDown();
  }
}

TEST_F(WaitTest, QuittingEndsTheWaitAsACancel) {
  // Form1 requests quit on any event it receives. After the wait, two scripted events are still
  // unread and no point exists.
  platform::set_input_receiver("Form1", [](const platform::input_event&) { platform::request_quit(); });
  const int row = sentence(-6, U"AB");
  start_new_sentence();
  click(50, 50);

  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 0);
  EXPECT_EQ(statement::entry.input_mode, mode_new_sentence);
  EXPECT_EQ(platform::scripted_events_left(), 2);
}

TEST_F(WaitTest, KeysAndClicksOnExistingPointsDoNotPlaceAPoint) {
  point("A", 100, 100);
  const int row = sentence(-6, U"AB");
  type_key('q');
  click(103, 98);  // on A
  press(60, 60);

  draw_condition_step(row, 0);

  // The typed q places nothing; the wait keeps its key code upper-cased, as Q.
  EXPECT_EQ(input_wait.typed_key_code, 'Q');
  // The click on A neither places B nor changes A's exclusion. B comes from the later press at
  // (60,60).
  ASSERT_EQ(points_count(), 2);
  EXPECT_EQ(figure::point_at(2).name, "B");
  EXPECT_EQ(place_of(2), (figure::place{60, 60}));
  EXPECT_EQ(figure::point_at(1).exclusion, figure::exclusion_ordinary);
}

TEST_F(WaitTest, SlotsOfDeletedPointsAreClearedAndValueSlotsKept) {
  point("A", 100, 100);
  point("B", 140, 100);
  const int row = sentence(48, U"ABCD");
  // Slots 0 to 3 start at 7, a point number this figure of two points does not have, and slot 4
  // starts at 9. Slot 12 is set to 5.
  row_of(row).slots = {7, 7, 7, 7, 9};
  row_of(row).slots[12] = 5;

  draw_condition_step(row, 0);

  // After drawing, slots 0 and 1 hold A and B and slots 2 and 3 are cleared to 0. The 9 in slot 4
  // and the 5 in slot 12 survive unchanged.
  EXPECT_EQ(slot(row, 0), 1);
  EXPECT_EQ(slot(row, 1), 2);
  EXPECT_EQ(slot(row, 2), 0);
  EXPECT_EQ(slot(row, 3), 0);
  EXPECT_EQ(slot(row, 4), 9);
  EXPECT_EQ(slot(row, 12), 5);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, row + 1);
  EXPECT_EQ(statement::entry.input_mode, mode_idle);
}

}  // namespace
}  // namespace construct::testing
