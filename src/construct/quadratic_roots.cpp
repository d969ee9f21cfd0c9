/*
 * Reads a row that types two roots of a quadratic and, as a condition, stores facts or, as a
 * conclusion, files a goal. The row is cut into parts at a closing letter. The first parts are
 * read as segments, and for the condition the last three are parsed into coefficient expressions.
 * The condition solves the equation with the arithmetic library and gives the two segments the
 * roots as lengths, or stores their sum, under the Vieta rule. The conclusion fills the goal
 * registry entry at the next goal index.
 */
#include "construct/quadratic_roots.h"

#include <algorithm>
#include <array>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/numeric.h"
#include "arith/typed_expression.h"
#include "arith/unknown_equations.h"
#include "construct/expression_reader.h"
#include "construct/goal_protocol.h"
#include "construct/typed_value_reader.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "figure/geometry.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_list.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace construct {

namespace {

constexpr int part_count = 5;

// The fields of one typed part of a row.
struct field_range {
  int first = 0;
  // Last -1 with first 0 is an empty range, so part_text returns an empty string for a part never
  // typed.
  int last = -1;
};

// The parts of the row, each ended by `closing` (or by the CR of the
// last): empty ranges for parts not typed.
template <std::size_t N>
std::array<field_range, N> typed_parts(int row, char32_t closing) {
  std::array<field_range, N> parts{};
  std::size_t k = 0;
  int start = 0;
  // Each closing or CR letter ends one part. Scanning stops at the first blank letter or after N
  // parts, and the remaining parts keep their empty ranges.
  for (int i = 0; i < statement::sentence_slot_count && k < N; ++i) {
    const char32_t c = statement::sentence_letter(row, i);
    if (c == statement::blank_letter) break;
    if (c != closing && c != statement::enter_letter) continue;
    parts[k++] = {start, i - 1};
    start = i + 1;
  }
  return parts;
}

// The segment a root names; {0, 0} for a root that is no segment.
std::array<int, 2> root_segment(int row, const field_range& part) {
  std::array<int, 2> segment{};
  int exponent = 0;
  // A failed read, a second point that is not positive, or an exponent other than 1 (a squared
  // segment, say) all return {0, 0}.
  if (!read_factor(row, part.first, part.last, segment, exponent) || segment[1] <= 0 || exponent != 1) return {};
  return segment;
}

std::string part_text(int row, const field_range& part) {
  std::string text;
  for (int i = part.first; i <= part.last; ++i) statement::append_character(text, statement::sentence_letter(row, i));
  return text;
}

// A coefficient as typed: empty is 1, "-" is -1.
std::string coefficient(int row, const field_range& part) {
  std::string text = part_text(row, part);
  if (text.empty()) text = "1";
  if (text == "-") text = "-1";
  return arith::parse_typed_expression(text);
}

bool holds_unknown(const std::string& value) {
  // Any lowercase letter left in the parsed expression counts as an unknown.
  return std::any_of(value.begin(), value.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

float drawn_square(const std::array<int, 2>& s) {
  return figure::squared_distance(figure::place_of(s[0]), figure::place_of(s[1]));
}

void store_length(const std::array<int, 2>& s, const std::string& value, const facts::reason_rec& reason) {
  int pa = 0, pb = 0;
  const int line = figure::line_of_two_points(s[0], s[1], pa, pb);
  facts::add_segment_length({s[0], s[1], value, pa, pb, line}, reason, facts::budget_store_only);
}

void condition_cannot_hold() { facts::state.diagnosis = facts::diagnosis_contradiction; }

}  // namespace

void enter_quadratic_roots_condition(int row) {
  const auto parts = typed_parts<part_count>(row, statement::enter_letter);
  const std::array<int, 2> first = root_segment(row, parts[0]);
  const std::array<int, 2> second = root_segment(row, parts[1]);
  // If either root is not a single segment, nothing is stored.
  if (first[0] == 0 || second[0] == 0) return;
  const std::string a = coefficient(row, parts[2]);
  const std::string b = coefficient(row, parts[3]);
  const std::string c = coefficient(row, parts[4]);
  facts::reason_rec reason;
  reason.head.rule = resources::rule_vieta;
  // The step number is -(row+1), so row 0 gives -1 and the value is never zero.
  reason.tail.step_number = -(row + 1);

  const bool unknowns = holds_unknown(a) || holds_unknown(b) || holds_unknown(c);
  std::string root1, root2;
  int approximate = 0;
  // A nonzero result from solve_quadratic means the roots are real.
  const bool real = arith::solve_quadratic(a, b, c, root1, root2, approximate) != 0;
  if (!real) {
    if (!unknowns) {
      condition_cannot_hold();
      return;
    }
    // The roots' sum is -b/a, stored as 1·first + 1·second. For a=1 and b=-5, the sum is 5.
    const std::string sum = arith::divide(arith::multiply("-1", b), a);
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    const int line1 = figure::line_of_two_points(first[0], first[1], p1, p2);
    const int line2 = figure::line_of_two_points(second[0], second[1], p3, p4);
    facts::add_segment_sum({first[0], first[1], second[0], second[1], "1", "1", sum, {p1, p2, p3, p4}, {line1, line2}},
                           reason, facts::budget_store_only);
    return;
  }
  double x1 = 0, x2 = 0;
  if (!unknowns) {
    // A root that will not convert to a number ends the call silently, with nothing stored.
    if (arith::value_to_number(root1, x1) == 0 || arith::value_to_number(root2, x2) == 0) return;
    // Orders the roots so that root1 is the larger.
    if (x1 < x2) {
      std::swap(root1, root2);
      std::swap(x1, x2);
    }
    // A length is positive.
    if (x2 <= 0) {
      condition_cannot_hold();
      return;
    }
  }
  // Drawn lengths are compared squared. On a tie, the first segment takes root2. With unknowns the
  // roots were never ordered, so root1 is simply what the solver returned first.
  const bool first_longer = drawn_square(first) > drawn_square(second);
  store_length(first, first_longer ? root1 : root2, reason);
  store_length(second, first_longer ? root2 : root1, reason);
}

void enter_equation_from_roots_conclusion(int row) {
  const int g = next_goal_index();
  // Only two parts, cut at the closed-value letter, are read here.
  const auto parts = typed_parts<2>(row, statement::closed_value_letter);
  auto& goal = facts::goal_registry.conclusion_quadratic_roots[g][facts::goal_normal_layer];
  goal = {};
  for (int i = 0; i < 2; ++i) {
    goal.segments[i] = root_segment(row, parts[i]);
    // A part that is not a segment is kept as a parsed value in the same slot.
    if (goal.segments[i][0] == 0) goal.values[i] = arith::parse_typed_expression(part_text(row, parts[i]));
  }
  // The kind is set only after the operands are filled.
  facts::goal_registry.conclusion_kinds[g] = facts::kind_quadratic_equations;
}

}  // namespace construct
