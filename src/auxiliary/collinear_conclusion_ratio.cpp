#include "auxiliary/collinear_conclusion_ratio.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "auxiliary/intersections.h"
#include "auxiliary/trial_log.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "prover/main_loop.h"

namespace auxiliary {

namespace {

using facts::stops;

// The ratio p·q to q·r of two segments end to end, filed as a term for
// conclusion `conclusion` (counted from 1): its number, with the factor by
// which the filed term is to be multiplied (empty for 1).
int ratio_term(int p, int q, int r, int conclusion, std::string& factor, int& result) {
  char op = facts::term_quotient;
  facts::term_hand_over with;
  with.conclusion_number = conclusion;
  int term = 0;
  factor.clear();
  result = facts::add_equation_of_terms(p, q, q, r, op, {}, 0, 0, "1", "1", factor, term, with);
  return term;
}

// PM/MQ − PX/XQ as the expression conclusion `conclusion` asks about: the
// ratio in which the newest point M cuts PQ against that in which the
// built point X cuts it.
int tie_ratios(int p, int m, int x, int q, int conclusion) {
  int result = facts::result_nothing;
  std::string f1, f2;
  const int t1 = ratio_term(p, m, q, conclusion, f1, result);
  if (stops(result)) return result;
  const int t2 = ratio_term(p, x, q, conclusion, f2, result);
  if (stops(result) || t1 == 0 || t2 == 0) return result;
  facts::reason_rec reason;
  reason.tail.conclusion_number = conclusion;
  facts::equation_operands equation;
  equation.term_numbers = {t1, t2, 0, 0};
  const auto times = [](const std::string& factor, const char* sign) {
    return arith::multiply(factor.empty() ? std::string(1, '1') : factor, sign);
  };
  equation.coefficients = {times(f1, "1"), times(f2, "-1"), "0", "0"};
  equation.conclusion_number = conclusion;
  return facts::add_equation(equation, reason, facts::budget_store_only).result;
}

// The two points of `line` with the lowest numbers, found the way the
// ends give way to older inner points.
std::array<int, 2> oldest_pair(int line) {
  const auto on = figure::line_at(line).points_on;
  int p = figure::line_at(line).end1, q = figure::line_at(line).end2;
  for (int position = 2; position < on.count; ++position) {
    const int t = on.at(position);
    if (t < p)
      p = t;
    else if (t < q)
      q = t;
  }
  return {p, q};
}

int conclusion_ratio(int k, int& result, facts::reason_head_rec& premises) {
  const auto points = facts::goal_registry.conclusion_collinear_points[k][facts::goal_normal_layer].fact_points;
  const int newest = int(std::max_element(points.begin(), points.end()) - points.begin());
  const int m = points[newest];
  std::array<int, 2> ab{};
  for (int i = 0, j = 0; i < 3; ++i)
    if (i != newest) ab[j++] = points[i];
  if (!figure::valid_point(m)) return result;
  const auto through = figure::point_at(m).lines_through;
  const std::vector<int> lines(through.entries.begin(), through.entries.begin() + through.count);
  for (const int line : lines) {
    if (!figure::valid_line(line) || figure::line_at(line).points_on.count <= 2) continue;
    const auto [p, q] = oldest_pair(line);
    const auto older = [&](int t) { return t < m && t < ab[0] && t < ab[1]; };
    if (!older(p) || !older(q)) continue;
    int x = 0;
    result = aux_intersect_two_lines(figure::line_through(ab[0], ab[1]), figure::line_through(p, q), x, true,
                                     premises);
    if (stops(result)) return result;
    if (x == 0) continue;
    // The point stays whatever follows, and with it the tied ratios.
    result = tie_ratios(p, m, x, q, k + 1);
    if (stops(result)) return result;
    result = prover::run_prover(0, 1, 1);
    if (stops(result)) return result;
  }
  return result;
}

int collinear_conclusion_ratio(facts::reason_head_rec& premises) {
  int result = facts::result_nothing;
  const auto& goals = facts::goal_registry;
  const int count = std::min(figure::table_counts.conclusions_count, facts::goal_capacity);
  for (int k = 0; k < count; ++k) {
    if (goals.conclusion_kinds[k] != facts::kind_collinear_points || goals.conclusion_status[0][k] != 0) continue;
    if (stops(conclusion_ratio(k, result, premises))) return result;
  }
  return result;
}

}  // namespace

int aux_collinear_conclusion_ratio(facts::reason_head_rec& premises) {
  premises = {};
  return log_trial("aux_collinear_conclusion_ratio", {}, collinear_conclusion_ratio(premises));
}

}  // namespace auxiliary
