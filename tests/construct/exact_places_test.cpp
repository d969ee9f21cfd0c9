// Points built from built points stand where their sentences put them: a
// construction computes from the exact places of its inputs, so that the
// rounding of one point to whole pixels is not carried on, and grown, by
// the points built from it. A drag recomputes them the same way, and a
// figure read back from its file finds them again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/problem_document.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "platform/platform.h"
#include "statement/templates.h"

// After the program's headers, whose records have fields named as Qt's
// keywords.
#include <QTemporaryDir>

namespace {

using app::point_place;
using app::typed_row;

struct spot {
  double x = 0, y = 0;
};

spot midpoint(spot p, spot q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

spot foot(spot p, spot a, spot b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  return {a.x + t * dx, a.y + t * dy};
}

spot meeting(spot a, spot b, spot c, spot d) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double k = ((c.x - a.x) * vy - (c.y - a.y) * vx) / (ux * vy - uy * vx);
  return {a.x + k * ux, a.y + k * uy};
}

// The angle between two directions, 0 to 90 degrees.
double crossing_degrees(spot a, spot b, spot c, spot d) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  return std::atan2(std::fabs(ux * vy - uy * vx), std::fabs(ux * vx + uy * vy)) * 180 / 3.14159265358979;
}

int point_named(const char* name) { return figure::find_point_by_letter(name); }

spot drawn(const char* name) {
  const auto& p = figure::point_at(point_named(name));
  return {double(p.x), double(p.y)};
}

double gap(spot p, spot q) { return std::hypot(p.x - q.x, p.y - q.y); }

struct expected_point {
  const char* name;
  spot at;
};

std::string places_text(const std::vector<expected_point>& points) {
  std::string text;
  char line[120];
  for (const auto& p : points) {
    const spot d = drawn(p.name);
    std::snprintf(line, sizeof line, "%s drawn (%.0f,%.0f), stands at (%.2f,%.2f)\n", p.name, d.x, d.y, p.at.x,
                  p.at.y);
    text += line;
  }
  return text;
}

// Every point drawn within 1.5 px of where its sentence puts it.
::testing::AssertionResult drawn_where_built(const std::vector<expected_point>& points) {
  for (const auto& p : points)
    if (point_named(p.name) == 0 || gap(drawn(p.name), p.at) > 1.5)
      return ::testing::AssertionFailure() << places_text(points);
  return ::testing::AssertionSuccess();
}

class ExactPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }

  // The figure saved to a file of that name and read back in a fresh start.
  static bool saved_and_read_back(const std::string& name) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    if (app::save_problem(path) != app::save_outcome::written) return false;
    platform::reset_platform();
    statement::load_sentence_templates();
    return app::load_problem(path);
  }

  static void drag(const char* name, int x, int y) {
    const int point = point_named(name);
    construct::place_moving_point(point, x, y);
    construct::restore_and_update_figure(point, construct::move_state.drag_delta);
  }
};

// D is clicked near line AB; E, F, G, H are midpoints, each of F and H
// built from a built point; I is where AB meets EH, two lines that cross
// at a small angle.
const std::vector<typed_row> midpoints_of_midpoints{{-20, U"ABC"}, {5, U"BCE"}, {1, U"ABD"}, {5, U"DCF"},
                                                    {5, U"BAG"},   {5, U"GFH"}, {9, U"ABEHI"}};

std::vector<expected_point> midpoints_of_midpoints_places(spot a, spot b, spot c, spot d) {
  const spot e = midpoint(b, c), f = midpoint(d, c), g = midpoint(b, a), h = midpoint(g, f);
  return {{"D", d}, {"E", e}, {"F", f}, {"G", g}, {"H", h}, {"I", meeting(a, b, e, h)}};
}

TEST_F(ExactPlaces, TheMeetingOfLinesThroughMidpointsOfMidpointsIsDrawnWhereTheLinesMeet) {
  ASSERT_TRUE(app::state_problem(midpoints_of_midpoints,
                                 {{"A", 240, 397}, {"B", 529, 82}, {"C", 547, 269}, {"D", 139, 507}}));
  const spot a{240, 397}, b{529, 82}, c{547, 269};
  // D lies on AB itself, at the foot of the click.
  const auto places = midpoints_of_midpoints_places(a, b, c, foot({139, 507}, a, b));
  EXPECT_TRUE(drawn_where_built(places));
  EXPECT_LT(gap(drawn("I"), {189.5, 452.0}), 1.5);
  // What is built from I starts from where I stands, not from its pixel.
  const figure::exact_place i = figure::exact_place_of(point_named("I"));
  EXPECT_LT(gap({i.x, i.y}, places.back().at), 1e-6);
}

TEST_F(ExactPlaces, ADragBuildsTheChainAgainFromExactPlaces) {
  ASSERT_TRUE(app::state_problem(midpoints_of_midpoints,
                                 {{"A", 240, 397}, {"B", 529, 82}, {"C", 547, 269}, {"D", 139, 507}}));
  // D keeps its ratio along AB as C and then A move.
  const spot d_before = drawn("D");
  drag("C", 561, 240);
  EXPECT_LT(gap(drawn("D"), d_before), 1e-9);
  drag("A", 251, 388);
  const spot a{251, 388}, b{529, 82}, c{561, 240};
  const figure::exact_place d = figure::exact_place_of(point_named("D"));
  EXPECT_LT(gap({d.x, d.y}, foot({d.x, d.y}, a, b)), 1e-6);
  EXPECT_TRUE(drawn_where_built(midpoints_of_midpoints_places(a, b, c, {d.x, d.y})));
}

TEST_F(ExactPlaces, AFigureReadBackFindsTheExactPlacesOfItsBuiltPoints) {
  ASSERT_TRUE(app::state_problem(midpoints_of_midpoints,
                                 {{"A", 240, 397}, {"B", 529, 82}, {"C", 547, 269}, {"D", 139, 507}}));
  std::vector<figure::point_layer_rec> before;
  for (int p = 1; p <= figure::table_counts.points_count; ++p) before.push_back(figure::point_at(p));
  ASSERT_TRUE(saved_and_read_back("exact_places.tvk"));

  // The file keeps whole pixels, and they stay as they were read.
  ASSERT_EQ(figure::table_counts.points_count, int(before.size()));
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    EXPECT_EQ(figure::point_at(p).x, before[p - 1].x) << before[p - 1].name;
    EXPECT_EQ(figure::point_at(p).y, before[p - 1].y) << before[p - 1].name;
  }
  // The built points stand exactly where their sentences put them again:
  // D on AB at the ratio its row keeps, the rest built from it.
  const auto exact = [](const char* name) {
    const figure::exact_place e = figure::exact_place_of(point_named(name));
    return spot{e.x, e.y};
  };
  const spot a = exact("A"), b = exact("B"), c = exact("C"), d = exact("D");
  EXPECT_LT(gap(d, foot(d, a, b)), 1e-6);
  for (const auto& p : midpoints_of_midpoints_places(a, b, c, d)) EXPECT_LT(gap(exact(p.name), p.at), 1e-6) << p.name;
}

// P's two tangents to the circle about O through A: each touch point stands
// exactly on the circle, its radius square to its tangent, whether the
// sentence built it or a figure read back from its file found it again.
TEST_F(ExactPlaces, TouchPointsOfTangentsFromAPointStandExactlyWhereTheyTouch) {
  const auto touches = [](const char* name) {
    const auto at = [](const char* point) {
      const figure::exact_place e = figure::exact_place_of(point_named(point));
      return spot{e.x, e.y};
    };
    const spot o = at("O"), a = at("A"), p = at("P"), t = at(name);
    const double radius = gap(o, t);
    EXPECT_NEAR(radius, gap(o, a), 1e-6) << name;
    EXPECT_NEAR((t.x - o.x) * (p.x - t.x) + (t.y - o.y) * (p.y - t.y), 0, 1e-6 * radius * gap(p, t)) << name;
  };
  ASSERT_TRUE(app::state_problem({{7, U"OAB"}, {0, U"P"}, {-33, U"POAT"}, {-33, U"POAS"}},
                                 {{"O", 270, 300}, {"A", 100, 300}, {"B", 212, 140}, {"P", 690, 380},
                                  {"T", 307, 466}, {"S", 366, 159}}));
  touches("T");
  touches("S");

  ASSERT_TRUE(saved_and_read_back("tangent_touch_points.tvk"));
  touches("T");
  touches("S");
}

// F, the circumcentre of D, C and E, none of which stands on a whole pixel
// (C a midpoint, D on a circle, E on a line), stands where the three are
// equally far; G, where the parallel to AB through E meets the circle
// about F through C, is on that circle, and GE = CB, as it is in the
// figure itself.
void expect_circumcentre_equally_far() {
  const auto at = [](const char* point) {
    const figure::exact_place e = figure::exact_place_of(point_named(point));
    return spot{e.x, e.y};
  };
  const spot f = at("F");
  const double radius = gap(f, at("C"));
  EXPECT_NEAR(gap(f, at("D")), radius, 1e-6);
  EXPECT_NEAR(gap(f, at("E")), radius, 1e-6);
  EXPECT_NEAR(gap(f, at("G")), radius, 1e-6);
  EXPECT_NEAR(gap(at("G"), at("E")), gap(at("C"), at("B")), 1e-6);
}

const std::vector<typed_row> circle_through_midpoint{{0, U"AB"},   {5, U"BAC"},   {7, U"CAD"},  {1, U"BDE"},
                                                     {19, U"FDCE"}, {2, U"ABEY"}, {11, U"GEYFC"}};
const std::vector<point_place> circle_through_midpoint_places{{"A", 632, 394}, {"B", 271, 91},  {"D", 216, 226},
                                                              {"E", 158, 369}, {"Y", 257, 453}, {"G", 339, 521}};

TEST_F(ExactPlaces, ACircumcentreStandsEquallyFarFromTheExactPlacesOfItsVertices) {
  ASSERT_TRUE(app::state_problem(circle_through_midpoint, circle_through_midpoint_places));
  expect_circumcentre_equally_far();
}

// A drag moves the circle with its points from their exact places too: F
// stood at the circumcentre of the pixels of D, C and E after it, and GE
// came out 1.4 px longer than CB.
TEST_F(ExactPlaces, ADragKeepsTheCircumcentreEquallyFarFromTheExactPlacesOfItsVertices) {
  ASSERT_TRUE(app::state_problem(circle_through_midpoint, circle_through_midpoint_places));
  drag("A", 640, 400);
  expect_circumcentre_equally_far();
  drag("B", 265, 97);
  expect_circumcentre_equally_far();
}

// Chains of feet, midpoints and meetings on many triangles: each point is
// built from points built before it.
TEST_F(ExactPlaces, ChainsOfFeetMidpointsAndMeetingsAreDrawnWhereBuilt) {
  const std::vector<typed_row> rows{{-20, U"ABC"}, {5, U"ABD"},   {5, U"BCE"},   {14, U"DACF"},
                                    {5, U"EFG"},   {9, U"ABGCH"}, {14, U"HBCI"}, {9, U"DIEFJ"}};
  std::mt19937 generator(20261214);
  std::uniform_int_distribution<int> x(80, 720), y(80, 520);
  int tried = 0;
  while (tried < 12) {
    const spot a{double(x(generator)), double(y(generator))}, b{double(x(generator)), double(y(generator))},
        c{double(x(generator)), double(y(generator))};
    if (std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 40000) continue;
    const spot d = midpoint(a, b), e = midpoint(b, c), f = foot(d, a, c), g = midpoint(e, f);
    // Lines that meet at a fair angle within reach of the board.
    if (crossing_degrees(a, b, g, c) < 8) continue;
    const spot h = meeting(a, b, g, c), i = foot(h, b, c);
    if (gap(h, i) < 10 || crossing_degrees(d, i, e, f) < 8) continue;
    const spot j = meeting(d, i, e, f);
    if (std::fabs(h.x) > 3000 || std::fabs(h.y) > 3000 || std::fabs(j.x) > 3000 || std::fabs(j.y) > 3000) continue;
    ++tried;

    platform::reset_platform();
    statement::load_sentence_templates();
    ASSERT_TRUE(app::state_problem(rows, {{"A", int(a.x), int(a.y)}, {"B", int(b.x), int(b.y)},
                                          {"C", int(c.x), int(c.y)}}));
    EXPECT_TRUE(drawn_where_built(
        {{"D", d}, {"E", e}, {"F", f}, {"G", g}, {"H", h}, {"I", i}, {"J", j}}));
  }
}

}  // namespace
