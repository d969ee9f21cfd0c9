#include "facts/judgements/circle_quantities.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "arith/display_text.h"
#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "facts/data/aid_state.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "resources/string_table.h"

namespace facts {

circle_quantity_tables circle_quantities;

namespace {

constexpr int circle_sign = 192;           // "⊙"
constexpr int circle_area_words = 1174;    // ")的面积=!"
constexpr int circumference_words = 1175;  // ")的周长=!"
constexpr int sector_word = 1176;          // "扇形"
constexpr int sector_area_words = 1172;    // "的面积=!"

const std::string& text(int number) { return resources::string_text(number); }

std::string name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

std::string display_form(const std::string& value) { return arith::value_to_display_text(std::string(value)); }

// "⊙O(A": the closing parenthesis begins the words that follow.
std::string open_circle_name(int circle) {
  if (!figure::valid_circle(circle)) return text(circle_sign);
  const auto& c = figure::circle_at(circle);
  return text(circle_sign) + name(c.centre) + "(" + name(c.points_on.first());
}

}  // namespace

std::string circle_area_text(int record) {
  const auto& area = circle_areas_table::live(record);
  return open_circle_name(area.circle) + text(circle_area_words) + display_form(area.value) + "~";
}

std::string circumference_text(int record) {
  const auto& circumference = circle_circumferences_table::live(record);
  return open_circle_name(circumference.circle) + text(circumference_words) + display_form(circumference.value) +
         "~";
}

std::string sector_area_text(int record, bool row) {
  const auto& sector = sector_areas_table::live(record);
  const auto& p = sector.points;
  return text(sector_word) + name(p[0]) + name(p[1]) + name(p[2]) + text(sector_area_words) +
         display_form(sector.value) + (row ? "~" : "");
}

namespace {

const bool declared =
    circle_areas_table::declare() && sector_areas_table::declare() && circle_circumferences_table::declare();

// pi as the decimal values take it.
constexpr const char* pi_decimal = "3.141592654";
constexpr int half_turn = 180;

bool holds(const std::string& value, const char* part) { return arith::value_contains_text(value, part, 1) != 0; }

// The length of PQ, known and free of the unknown: its record, its value
// into `value`; else 0.
int known_radius(int p, int q, std::string& value) {
  if (p <= 0 || q <= 0) return 0;
  const int record = known_segment_length(p, q, value);
  if (record <= 0) return 0;
  value = segment_lengths_table::live(record).current_value;
  return value.empty() || holds(value, "x") || holds(value, "F") ? 0 : record;
}

// A value of more than one term: '+' and '-' join whole terms, '#' and an
// '@' past the front join the parts of one.
bool is_sum(const std::string& value) {
  return value.find_first_of("+-#") != std::string::npos || value.find('@', 1) != std::string::npos;
}

// `coefficient` times pi. A sum, and where asked a fraction, goes in
// brackets so that pi multiplies all of it; a coefficient 1 is left out.
std::string times_pi(const std::string& coefficient, bool bracket_fraction) {
  if (coefficient == "1") return "\\";
  if (is_sum(coefficient) || (bracket_fraction && coefficient.find('/') != std::string::npos))
    return "(" + coefficient + ")\\";
  return coefficient + "\\";
}

// A fact about the points `points` stored at an auxiliary level helps that
// level when all of them were there before it was pushed.
void mark_level_useful(std::initializer_list<int> points) {
  auto& aid = aid_state;
  if (state.prover_phase != construction_phase || aid.aid_level <= 0) return;
  auto& level = aid.aid_snapshots[aid.aid_level];
  if (std::all_of(points.begin(), points.end(), [&level](int p) { return p <= level.points_count; }))
    level.useful = -1;
}

// Appends the value fact `key` resting on `reason`'s premises and reports
// it: its record, 0 when too deep or the table is full.
template <typename Table>
int file_value_fact(const typename Table::layer& key, reason_rec reason, std::string (*text)(int)) {
  reason_depth(reason.head);
  if (reason.head.depth > max_fact_depth) return 0;
  const int record = append_fact(Table::kind, reason, status_new, {}, [&key](int r) {
    auto& fact = Table::live(r);
    const reason_head_rec head = fact.head;
    fact = key;
    fact.head = head;
  });
  if (record > 0) report_new_fact(text(record), Table::kind.kind, record);
  return record;
}

template <typename Table>
int stored_circle_fact(int circle) {
  for (int r = 1; r <= Table::kind.index.count(); ++r)
    if (Table::live(r).circle == circle) return r;
  return 0;
}

// The circle fact of `Table` for `circle`, stored or stored now from the
// radius with the value `value_of` makes of the radius's length.
template <typename Table>
bool judge_circle_quantity(int circle, int& record, std::string (*value_of)(const std::string&),
                           std::string (*text)(int)) {
  record = stored_circle_fact<Table>(circle);
  if (record > 0) return true;
  if (!figure::valid_circle(circle)) return false;
  const auto& c = figure::circle_at(circle);
  const int centre = c.centre, end = c.points_on.first();
  std::string radius;
  const int length = known_radius(centre, end, radius);
  if (length == 0) return false;
  typename Table::layer key;
  key.circle = circle;
  key.value = value_of(radius);
  reason_rec reason;
  add_premise(kind_segment_lengths, length, 0, 0, reason.head);
  record = file_value_fact<Table>(key, reason, text);
  if (record == 0) return false;
  mark_level_useful({centre, end});
  return true;
}

std::string circle_area_value(const std::string& radius) {
  return times_pi(arith::multiply(radius, radius, arith::simplified), false);
}

std::string circumference_value(const std::string& radius) {
  return arith::multiply(pi_decimal, arith::multiply("2", radius, arith::unsimplified), arith::simplified);
}

std::string sector_text(int record) { return sector_area_text(record, false); }

// Whether a and c lie on one circle about b: then bc is a radius of the
// sector as well as ba.
bool on_one_circle_about(int b, int a, int c) {
  for (int k = 1; k <= figure::table_counts.circles_count; ++k) {
    const auto& circle = figure::circle_at(k);
    if (circle.centre == b && circle.points_on.contains(a) && circle.points_on.contains(c)) return true;
  }
  return false;
}

}  // namespace

bool judge_circle_area(int circle, int& record) {
  return judge_circle_quantity<circle_areas_table>(circle, record, circle_area_value, circle_area_text);
}

bool judge_circle_circumference(int circle, int& record) {
  return judge_circle_quantity<circle_circumferences_table>(circle, record, circumference_value,
                                                            circumference_text);
}

bool judge_sector_area(int a, int b, int c, int& record) {
  record = 0;
  if (a <= 0 || b <= 0 || c <= 0) return false;
  if (c < a) std::swap(a, c);
  const std::array<int, 3> points{a, b, c};
  for (int r = 1; r <= figure::table_counts.sector_areas_count; ++r)
    if (sector_areas_table::live(r).points == points) {
      record = r;
      return true;
    }
  std::string unused;
  const int angle = std::abs(figure::angle_number(a, b, c, unused, 0));
  if (angle == 0) return false;
  // A size stated or stored for the angle is cited by its relation; one
  // that other relations give cites those.
  const bool stored_size = !figure::angle_at(angle).value.empty();
  std::string size, w;
  int relation = 0;
  reason_rec reason;
  if (known_angle_value(angle, size, w, relation, reason.head) == 0 || size.empty() || holds(size, "x") ||
      holds(size, "y") || holds(size, "F"))
    return false;
  if (stored_size) {
    reason.head = {};
    add_premise(kind_angle_relations, relation, 0, 0, reason.head);
  }
  std::string radius;
  int length = known_radius(a, b, radius);
  if (length == 0 && on_one_circle_about(b, a, c)) length = known_radius(b, c, radius);
  if (length == 0) return false;
  const int before = reason.head.premise_count;
  add_premise(kind_segment_lengths, length, 0, 0, reason.head);
  // No room for the radius beside the angle's premises: nothing is stored
  // on a reason that would leave one out.
  if (reason.head.premise_count != before + 1) return false;
  sector_area_layer_rec key;
  key.points = points;
  key.value = sector_area_value(size, radius);
  record = file_value_fact<sector_areas_table>(key, reason, sector_text);
  if (record == 0) return false;
  mark_level_useful({a, b, c});
  return true;
}

std::string sector_area_value(const std::string& angle, const std::string& radius) {
  const std::string part = arith::divide(angle, std::to_string(half_turn), arith::simplified);
  const std::string square = arith::multiply(radius, radius, arith::simplified);
  if (angle.find('.') != std::string::npos)
    return arith::divide(arith::multiply(arith::multiply(part, pi_decimal, arith::simplified), square,
                                         arith::simplified),
                         "2", arith::simplified);
  return times_pi(arith::divide(arith::multiply(part, square, arith::simplified), "2", arith::simplified), true);
}

}  // namespace facts
