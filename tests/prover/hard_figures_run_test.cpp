// Figures of a triangle, its midpoints, parallels and a parallelogram,
// stated as a pupil types them and solved as Solve runs: each returns, and
// every fact it stores holds in the figure. Some of them once
// took one line twice as two parallels, stored false facts from that and
// never returned; others used records of a table that a store had moved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "app/headless.h"
#include "figure/lines.h"
#include "figure/data/tables.h"
#include "platform/platform_state.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

using app::point_place;
using app::typed_row;

app::solve_outcome state_and_solve(const std::vector<typed_row>& rows, const std::vector<point_place>& places) {
  EXPECT_TRUE(app::state_problem(rows, places)) << statement::statement_data.clash_message;
  return app::solve_stated_problem();
}

std::vector<point_place> triangle(int ax, int ay, int bx, int by, int cx, int cy) {
  return {{"A", ax, ay}, {"B", bx, by}, {"C", cx, cy}};
}

// Triangles on the 800 × 600 board with every vertex at least 60 px inside
// it and an area over 20,000 px², from a fixed seed.
std::vector<std::vector<point_place>> random_triangles(int count) {
  std::mt19937 generator(20260064);
  std::uniform_int_distribution<int> x(60, 740), y(60, 540);
  std::vector<std::vector<point_place>> found;
  while (static_cast<int>(found.size()) < count) {
    const int ax = x(generator), ay = y(generator), bx = x(generator), by = y(generator), cx = x(generator),
              cy = y(generator);
    const long long twice_area = std::llabs(1LL * (bx - ax) * (cy - ay) - 1LL * (cx - ax) * (by - ay));
    if (twice_area > 40000) found.push_back(triangle(ax, ay, bx, by, cx, cy));
  }
  return found;
}

std::string place_text(const std::vector<point_place>& places) {
  std::string text;
  for (const point_place& p : places) text += p.name + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
  return text;
}

// The midpoints D, E, F of AC, AB, BC and the parallelogram DAFG; is CE
// parallel to GB?
const std::vector<typed_row> midpoint_parallelogram{{-20, U"ABC"}, {5, U"ACD"},   {5, U"BAE"},
                                                    {5, U"CBF"},   {-11, U"DAFG"}, {27, U"CEGB"}};

class HardFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
};

TEST_F(HardFigures, TheParallelThroughAMidpointThatHoldsTheOtherMidpointIsOneLineNotTwoParallels) {
  // F and D are the midpoints of AB and BC; the parallel to AC drawn
  // through F passes through D. CF = GB is false in the figure.
  const app::solve_outcome solved =
      state_and_solve({{-20, U"ABC"}, {5, U"BAF"}, {5, U"BCD"}, {2, U"ACFG"}, {25, U"CFGB"}},
                      {{"A", 200, 450}, {"B", 620, 470}, {"C", 400, 140}, {"G", 550, 243}});
  EXPECT_NE(solved.result, 2);
  EXPECT_EQ(solved.conclusion_status[0], 0);
  EXPECT_TRUE(test_support::stored_facts_hold());
  // The midline FD and the drawn parallel FG are one line holding D.
  const int f = figure::find_point_by_letter("F"), d = figure::find_point_by_letter("D"),
            g = figure::find_point_by_letter("G");
  EXPECT_EQ(figure::line_through(f, d), figure::line_through(f, g));
}

TEST_F(HardFigures, MidpointsAndParallelsOnManyTrianglesStoreOnlyTrueFacts) {
  struct family {
    const char* name;
    std::vector<typed_row> rows;
    bool pressed_g;  // G is pressed where the parallel is drawn to
    const char* drawn;  // the points the rows make
  };
  const std::vector<family> families{
      {"a parallel through a midpoint", {{-20, U"ABC"}, {5, U"BAF"}, {5, U"BCD"}, {2, U"ACFG"}, {25, U"CFGB"}}, true, "DFG"},
      {"the midline", {{-20, U"ABC"}, {5, U"BAF"}, {5, U"BCD"}, {27, U"FDAC"}}, false, "DF"},
      {"a parallelogram on two midpoints",
       {{-20, U"ABC"}, {5, U"BAF"}, {5, U"BCD"}, {-11, U"FBDG"}, {25, U"AFDG"}},
       false,
       "DFG"},
  };
  for (const family& shape : families)
    for (std::vector<point_place> places : random_triangles(5)) {
      // On the parallel to AC through F, beyond the midpoint of BC: a
      // pupil presses on the line drawn.
      if (shape.pressed_g) {
        const double fx = (places[0].x + places[1].x) / 2.0, fy = (places[0].y + places[1].y) / 2.0;
        places.push_back({"G", static_cast<int>(std::lround(fx + 0.8 * (places[2].x - places[0].x))),
                          static_cast<int>(std::lround(fy + 0.8 * (places[2].y - places[0].y)))});
      }
      const app::solve_outcome solved = state_and_solve(shape.rows, places);
      for (const char* name = shape.drawn; *name != 0; ++name)
        EXPECT_NE(figure::find_point_by_letter(std::string(1, *name)), 0) << shape.name << " " << *name;
      EXPECT_TRUE(test_support::stored_facts_hold()) << shape.name << " " << place_text(places);
    }
}

TEST_F(HardFigures, TheMidpointParallelogramReturnsOnTheTrianglesThatCrashedOrHung) {
  for (const auto& places : {triangle(612, 508, 700, 164, 246, 413), triangle(458, 141, 133, 131, 692, 376)}) {
    const app::solve_outcome solved = state_and_solve(midpoint_parallelogram, places);
    EXPECT_GT(solved.reported_facts_count, 0) << place_text(places);
    EXPECT_TRUE(test_support::stored_facts_hold()) << place_text(places);
  }
}

TEST_F(HardFigures, TheMidpointParallelogramOnFortyRandomTrianglesReturnsWithTrueFacts) {
  for (const auto& places : random_triangles(40)) {
    const app::solve_outcome solved = state_and_solve(midpoint_parallelogram, places);
    EXPECT_TRUE(test_support::stored_facts_hold()) << place_text(places);
  }
}

TEST_F(HardFigures, AStatementFoundByFuzzingStoresInPlace) {
  // Typed in an odd order, with lines meeting circles: nested stores grow
  // the collinear points while their records are in use. (The midpoint of
  // CB typed a second time is refused as F is taken, so it is left out.)
  const app::solve_outcome solved = state_and_solve(
      {{0, U"25 CAD"}, {5, U"CBF"}, {11, U"EACA"}, {5, U"CAD"}, {11, U"EABDBDC"}, {28, U"DEEF"}},
      {{"C", 646, 311}, {"A", 460, 70}, {"B", 379, 517}});
  EXPECT_GT(solved.reported_facts_count, 0);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// Statements that the prover proves, when it does, only through the
// auxiliary search, each drawn on forty random figures from a fixed seed:
// every solve returns with every stored fact, the search's too, true.
struct search_statement {
  const char* name;
  std::vector<typed_row> rows;
  // A figure on which the statement holds, its points to the nearest pixel;
  // empty when the draw leaves the board.
  std::vector<point_place> (*draw)(std::mt19937&);
};

struct vec {
  double x, y;
};

vec operator+(vec a, vec b) { return {a.x + b.x, a.y + b.y}; }
vec operator*(double k, vec a) { return {k * a.x, k * a.y}; }

double uniform(std::mt19937& generator, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(generator);
}

vec random_direction(std::mt19937& generator) {
  const double angle = uniform(generator, 0, 2 * std::numbers::pi);
  return {std::cos(angle), std::sin(angle)};
}

vec turned(vec u) { return {-u.y, u.x}; }

// The named points on the board, each at least 30 px inside it; empty
// when one falls outside.
std::vector<point_place> on_board(const std::string& names, const std::vector<vec>& points) {
  std::vector<point_place> places;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int x = static_cast<int>(std::lround(points[i].x)), y = static_cast<int>(std::lround(points[i].y));
    if (x < 30 || x > 770 || y < 30 || y > 570) return {};
    places.push_back({std::string(1, names[i]), x, y});
  }
  return places;
}

// AB ∥ CD with E between the lines, on the near side of B and D: the
// angle BED is the sum of the angles ABE and CDE. D is pressed on the
// parallel through C.
std::vector<point_place> bent_between_parallels(std::mt19937& generator) {
  const vec u = random_direction(generator), n = turned(u), centre{400, 300};
  const double gap = uniform(generator, 140, 260);
  const vec top = centre + (-gap / 2) * n, bottom = centre + (gap / 2) * n;
  return on_board("ABCDE", {top + uniform(generator, -220, -80) * u, top + uniform(generator, 80, 220) * u,
                            bottom + uniform(generator, -220, -80) * u, bottom + uniform(generator, 80, 220) * u,
                            centre + uniform(generator, -0.3, 0.3) * gap * n + uniform(generator, -150, 40) * u});
}

// P on the perpendicular bisector of AB, well off AB.
std::vector<point_place> equidistant_point(std::mt19937& generator) {
  const vec a{uniform(generator, 60, 740), uniform(generator, 60, 540)}, u = random_direction(generator);
  const double length = uniform(generator, 150, 500);
  const vec b = a + length * u, middle = a + (length / 2) * u;
  const double off = uniform(generator, 80, 320) * (uniform(generator, -1, 1) < 0 ? -1 : 1);
  return on_board("PAB", {middle + off * turned(u), a, b});
}

// A triangle with an area over 20,000 px².
std::vector<point_place> wide_triangle(std::mt19937& generator) {
  const vec a{uniform(generator, 60, 740), uniform(generator, 60, 540)},
      b{uniform(generator, 60, 740), uniform(generator, 60, 540)},
      c{uniform(generator, 60, 740), uniform(generator, 60, 540)};
  if (std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) < 40000) return {};
  return on_board("ABC", {a, b, c});
}

// The isosceles trapezoid with bases AB = 10 and CD = 4 and legs 5, at a
// random place, turn, side and scale; D is built from A, B and C.
std::vector<point_place> isosceles_trapezoid(std::mt19937& generator) {
  const vec a{uniform(generator, 30, 770), uniform(generator, 30, 570)}, u = random_direction(generator);
  const double unit = uniform(generator, 35, 65);
  const vec n = (uniform(generator, -1, 1) < 0 ? -unit : unit) * turned(u);
  const vec b = a + 10 * unit * u;
  std::vector<point_place> places = on_board("ABCD", {a, b, b + -3 * unit * u + 4 * n, a + 3 * unit * u + 4 * n});
  if (!places.empty()) places.pop_back();
  return places;
}

class SearchFigures : public HardFigures, public ::testing::WithParamInterface<search_statement> {};

TEST_P(SearchFigures, FortyRandomFiguresReturnWithTrueFacts) {
  std::mt19937 generator(20261215);
  for (int drawn = 0; drawn < 40;) {
    const std::vector<point_place> places = GetParam().draw(generator);
    if (places.empty()) continue;
    ++drawn;
    state_and_solve(GetParam().rows, places);
    EXPECT_TRUE(test_support::stored_facts_hold()) << GetParam().name << " " << place_text(places);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SearchFigures,
    ::testing::Values(
        search_statement{"the angle at the bend", {{2, U"ABCD"}, {0, U"E"}, {51, U"BEDABECDE"}}, bent_between_parallels},
        search_statement{"the perpendicular bisector", {{-1, U"PAPB"}, {29, U"PAB"}}, equidistant_point},
        search_statement{"the perpendicular bisector with the area given",
                         {{-1, U"PAPB"}, {-47, U"PAB12\r"}, {29, U"PAB"}},
                         equidistant_point},
        search_statement{"half the area on the median",
                         {{-20, U"ABC"}, {5, U"BCD"}, {-47, U"ABC10\r"}, {56, U"ABD"}},
                         wide_triangle},
        search_statement{"the area of the isosceles trapezoid",
                         {{-14, U"ABCD"}, {-6, U"AB10\r"}, {-6, U"CD4\r"}, {-6, U"AD5\r"}, {57, U"ABCD"}},
                         isosceles_trapezoid}));

}  // namespace
