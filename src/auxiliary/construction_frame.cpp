#include "auxiliary/construction_frame.h"

#include <cmath>
#include <cstdlib>

#include "auxiliary/auxiliary_elements.h"
#include "auxiliary/snapshot_stack.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/lines/line_refs.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/new_points.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_letters.h"
#include "figure/points.h"
#include "prover/main_loop.h"

namespace auxiliary {

namespace {

// The prover's rerun after a construction: no start-up, the rounds go on
// over what the construction stored.
constexpr int rerun_resume = 0;
constexpr int rerun_budget = 1;
constexpr int rerun_prepared = 1;

// A failure after the push: the level goes, nothing was gained.
int taken_back() {
  pop_aid_level();
  return facts::result_nothing;
}

// A new point this close to a point of the figure would stand for it in the
// drawing: the board's tolerances would put it on that point's lines and
// the prover would state what holds for the one point of the other.
constexpr int crowded_pixels = 9;

bool crowds_a_point(figure::place at, const construction_rec& c) {
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    if (p == c.measured_from[0] || p == c.measured_from[1]) continue;
    const auto q = figure::place_of(p);
    if (std::abs(q.x - at.x) <= crowded_pixels && std::abs(q.y - at.y) <= crowded_pixels &&
        std::hypot(q.x - at.x, q.y - at.y) <= crowded_pixels)
      return true;
  }
  return false;
}

// How far a point stands off a line, in pixels, by exact places.
double exact_distance(int point, const figure::line_layer_rec& line) {
  const auto p = figure::exact_place_of(point), a = figure::exact_place_of(line.end1),
             b = figure::exact_place_of(line.end2);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0) return 0;
  return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

// A point this far or less off a line through the point it is joined to
// stands on it in the drawing: the new line and that line are one.
constexpr double on_joined_line_pixels = 0.5;

// Likewise a new point within the board's tolerance of a line it is not
// put on. On a line through the point it is joined to it may stand, where
// the drawing puts it there; standing a few pixels off, the new line would
// lie along that one, and once the prover finds the two one line, its
// readings of the drawing (sides, turning senses) would go by a point that
// stands off the line it is listed on.
bool grazes_a_line(int point, const construction_rec& c) {
  for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
    if (line == c.on_lines[0] || line == c.on_lines[1]) continue;
    const auto& l = figure::line_at(line);
    if (l.end1 == 0 || !figure::lies_on_line(point, line)) continue;
    if (l.points_on.position_of(c.joined_point) == 0 || exact_distance(point, l) > on_joined_line_pixels) return true;
  }
  return false;
}

facts::reason_rec one_premise(int kind, int record) {
  facts::reason_rec reason;
  facts::add_premise(kind, record, 0, 0, reason.head);
  return reason;
}

}  // namespace

std::string line_name(int line) {
  if (!figure::valid_line(line)) return {};
  const auto ends = std::array{figure::line_at(line).end1, figure::line_at(line).end2};
  return figure::point_name(ends[0]) + figure::point_name(ends[1]);
}

int build_construction(const construction_rec& c, construction_made& made) {
  made = {};
  if (push_aid_level() != 0) return facts::result_nothing;
  if (figure::table_counts.points_count >= figure::max_lettered_points || figure::next_free_point_letter(0).empty()) {
    pop_aid_level();
    return result_no_point_letter;
  }
  int x = 0, y = 0;
  if (!c.placed || !figure::round_to_pixel16(c.x, x) || !figure::round_to_pixel16(c.y, y) ||
      crowds_a_point({x, y}, c))
    return taken_back();
  const int point = figure::append_point();
  if (point == 0) return taken_back();
  figure::put_exact_place(point, {c.x, c.y});
  if (grazes_a_line(point, c)) return taken_back();

  figure::point_at(point).name = figure::next_free_point_letter(point);
  made.point = point;
  // Lines are named by their defining points as they stand before the new
  // point joins them.
  const std::string text = c.text ? c.text(point) : std::string();

  // Incidence: the lines first, then the line through a given point, then
  // the circles.
  std::array<int, 2> lines{}, positions{};
  int used = 0;
  for (const int line : c.on_lines) {
    if (line == 0) continue;
    int position = 0;
    if (!figure::insert_point_on_line(point, line, position, 0)) return taken_back();
    figure::register_point_pairs_of_line(line);
    if (used < 2) {
      lines[used] = line;
      positions[used++] = position;
    }
  }
  if (lines[0] != 0) facts::refresh_line_refs(lines[0], lines[1]);
  if (c.joined_point != 0 && used < 2) {
    int position = 0, other = 0;
    const int line = figure::line_of_two_points(point, c.joined_point, position, other);
    if (line == 0) return taken_back();
    lines[used] = line;
    positions[used++] = position;
  }
  for (const int circle : c.on_circles)
    if (circle != 0 && !figure::add_point_to_circle(point, circle)) return taken_back();
  made.lines = lines;

  // Element and sentence.
  facts::auxiliary_element_layer_rec parts;
  parts.element_points = {point, c.second_point};
  parts.element_lines = lines;
  parts.element_circles = c.on_circles;
  const int n = append_element(parts, text);
  made.element = n;
  const facts::reason_rec element_reason = one_premise(facts::kind_auxiliary_element_texts, n);

  facts::reason_rec registration = element_reason;
  if (c.defining_fact) {
    const facts::store_result fact = c.defining_fact(point, element_reason);
    made.fact_kind = fact.kind;
    made.fact = fact.record;
    auto& entry = facts::auxiliary_element_data.auxiliary_element_texts[n];
    entry.kind = fact.kind;
    entry.fact_number = fact.record;
    if (fact.result > facts::result_stored) return fact.result;
    if (c.registration == registered_by::defining_fact && fact.record > 0)
      registration = one_premise(fact.kind, fact.record);
  } else {
    auto& entry = facts::auxiliary_element_data.auxiliary_element_texts[n];
    entry.kind = facts::kind_auxiliary_elements;
    entry.fact_number = n;
    // Announced only: the value 255 names no fact, so no conclusion is
    // checked.
    facts::report_new_fact(text, facts::budget_nothing, n);
  }
  if (c.registration == registered_by::meeting_point) registration = one_premise(facts::kind_auxiliary_elements, n);

  if (c.before_registration) {
    const int result = c.before_registration(point, registration);
    if (result > facts::result_stored) return result;
  }
  int budget = facts::budget_store_only, marked = 0;
  const auto circles = c.on_circles;
  const int registered = facts::register_new_point(point, registration, lines[0], lines[1], circles[0], circles[1],
                                                   positions[0], positions[1], budget, marked);
  if (registered > facts::result_stored) return registered;

  const int result = prover::run_prover(rerun_resume, rerun_budget, rerun_prepared);
  if (result < facts::result_conclusions_reached && !c.keep) pop_aid_level();
  return result;
}

}  // namespace auxiliary
