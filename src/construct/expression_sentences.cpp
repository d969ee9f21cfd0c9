/*
 * Reads typed expression rows and stores them as given facts or as goals, depending on the row's
 * kind (-49 given, 38 relation to prove, 50 asked value). read_row cuts the row at its "=" signs
 * into parts and reads each part into a relation_rec, with every term moved to the left side with
 * its coefficient. census_of then sorts the terms into segments, angles, constants and
 * reciprocals. For a given row, store_given_relation picks the most specific store the term
 * pattern fits and falls back to a general equation; for a goal row, file_goal fills one goal slot
 * the same way. expression_refusal runs the same reading only to decide whether the row is
 * refused.
 */
#include "construct/expression_sentences.h"

#include <array>
#include <vector>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "auxiliary/unknowns.h"
#include "construct/expression_reader.h"
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/equation_judgement.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "figure/data/settings.h"
#include "figure/lines.h"
#include "rules/trig_values_store.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// These are compared with the row's kind: a given relation, a relation to prove and an asked
// value; any other kind is not an expression row.
constexpr int given_relation_code = -49;
constexpr int relation_to_prove_code = 38;
constexpr int asked_value_code = 50;
// A relation keeps at most four terms; a part that reads more is refused.
constexpr int term_capacity = 4;
// The equations derived from an equation goal's expression run their
// consequences with this option.
constexpr int equation_goal_option = 3;

constexpr const char* unreadable_text = "输入的表达式无法识别，请改正后再按回车键。";
constexpr const char* vector_method_text = "向量只能在向量法中使用：请先在“设置”中选择“向量法”。";

using term_rec = facts::term_layer_rec;

// One relation of a row, moved to its left side: c0·T0 + … = 0.
struct relation_rec {
  // Unused coefficients stay "0"; only the first n entries of c and t are meaningful.
  std::array<std::string, term_capacity> c{"0", "0", "0", "0"};
  std::array<term_rec, term_capacity> t{};
  int n = 0;
  // Set when the right side of "=" gave at least one term; goals then compare with 0 instead of
  // asking for a value.
  bool right_side_present = false;
  std::vector<std::array<int, 4>> ratio_unknowns;  // read as "k"
};

// The fields of one relation and its "=" (-1 without).
struct part_rec {
  int first = 0;
  // With last below first the part is empty.
  int last = -1;
  int equals = -1;
};

bool ends_text(char32_t c) {
  // Blank, enter and closed-value letters separate runs of typed text.
  return c == statement::blank_letter || c == statement::enter_letter || c == statement::closed_value_letter;
}

// One part per "=" (a chain X0 = X1 = … gives one per sign), each from the
// field after the "=" before it to the field before the "=" after it; the
// whole last run of typed fields when it holds one "=" or none.
std::vector<part_rec> split_row(int row, int first, int last) {
  // Only the last run of typed fields is split: with fields 0 to 2 typed, 3 blank and 4 to 6
  // typed, start is 4 and end is 6.
  int start = first, end = first - 1;
  for (int i = first; i <= last; ++i) {
    if (ends_text(statement::sentence_letter(row, i))) continue;
    if (i == first || ends_text(statement::sentence_letter(row, i - 1))) start = i;
    end = i;
  }
  std::vector<int> signs;
  for (int i = start; i <= end; ++i)
    if (statement::sentence_letter(row, i) == U'=') signs.push_back(i);
  // A chain AB=CD=EF over fields 0 to 7 has signs at 2 and 5 and yields parts 0..4 and 3..7, so CD
  // belongs to both relations.
  if (signs.size() <= 1) return {{start, end, signs.empty() ? -1 : signs.front()}};
  std::vector<part_rec> parts;
  for (std::size_t k = 0; k < signs.size(); ++k)
    parts.push_back({k == 0 ? start : signs[k - 1] + 1, k + 1 == signs.size() ? end : signs[k + 1] - 1, signs[k]});
  return parts;
}

// False when the part cannot be read: a field no term takes, an empty
// side, no term, or more terms than a relation holds.
bool read_relation(int row, const part_rec& part, relation_rec& relation) {
  expression_terms read;
  if (part.equals >= 0) {
    // An "=" in the first or last field leaves one side empty.
    if (part.equals == part.first || part.equals == part.last) return false;
    // The left side is read with sign "1" and the right side with "-1", so AB=CD becomes AB − CD =
    // 0; a side that cannot be read shows up in read.unreadable.
    read_expression_terms(row, part.first, part.equals - 1, "1", read);
    relation.right_side_present = read_expression_terms(row, part.equals + 1, part.last, "-1", read) > 0;
  } else {
    read_expression_terms(row, part.first, part.last, "1", read);
  }
  if (read.unreadable || read.terms.size() > term_capacity) return false;
  relation.ratio_unknowns = read.ratio_unknowns;
  // A term of coefficient 0 adds nothing.
  relation.n = 0;
  // Terms with coefficient "0", as from 0*AB, are skipped; n never exceeds four because larger
  // readings were refused above.
  for (std::size_t i = 0; i < read.terms.size(); ++i) {
    if (read.coefficients[i] == "0") continue;
    relation.c[relation.n] = read.coefficients[i];
    relation.t[relation.n] = read.terms[i];
    ++relation.n;
  }
  // Numbers alone name no quantity.
  for (int i = 0; i < relation.n; ++i)
    if (relation.t[i].operator_char != term_constant) return true;
  return false;
}

bool read_row(int row, int first, int last, std::vector<relation_rec>& relations) {
  const auto parts = split_row(row, first, last);
  const int code = statement::statement_data.sentences[row].kind;
  // A given relation must have an "=" in its first part.
  if (code == given_relation_code && parts.front().equals < 0) return false;
  for (const part_rec& part : parts) {
    relation_rec relation;
    if (!read_relation(row, part, relation)) return false;
    // An asked value may hold no constant term, so AB+1 is refused while AB+CD is read.
    if (code == asked_value_code)
      for (int i = 0; i < relation.n; ++i)
        if (relation.t[i].operator_char == term_constant) return false;
    relations.push_back(relation);
  }
  // Every part must read, and one bad part refuses the row; relations pushed before it stay in the
  // vector.
  return true;
}

std::string negated(const std::string& k) { return arith::multiply("-1", k); }

bool is_segment(const std::array<int, 2>& f) { return f[0] > 0 && f[1] > 0; }
bool segment_term(const term_rec& t) { return t.operator_char == facts::term_single && is_segment(t.factor1); }
bool angle_term(const term_rec& t) {
  return t.operator_char == facts::term_single && t.factor1[1] == facts::quantity_angle;
}
bool quantity_term(const term_rec& t) { return t.operator_char == facts::term_single; }
bool vector_term(const term_rec& t) {
  return t.operator_char == facts::term_single && t.factor1[1] == facts::quantity_vector;
}
bool constant_term(const term_rec& t) { return t.operator_char == term_constant; }
bool reciprocal_term(const term_rec& t) {
  // The reader leaves 1/X with an empty first factor, which is how a reciprocal is told apart from
  // a ratio.
  return t.operator_char == facts::term_quotient && t.factor1 == std::array<int, 2>{} && is_segment(t.factor2);
}
bool segment_ratio_term(const term_rec& t) {
  return t.operator_char == facts::term_quotient && is_segment(t.factor1) && is_segment(t.factor2);
}
bool segment_product_term(const term_rec& t) {
  return t.operator_char == facts::term_product && is_segment(t.factor1) && is_segment(t.factor2);
}

// True when c0 = −c1, as for coefficients 1 and -1, which means the two terms are equal.
bool opposite(const relation_rec& r) { return negated(r.c[1]) == r.c[0]; }

// Which terms of a relation are of which sort, by index.
struct census_rec {
  std::vector<int> segments, angles, constants, reciprocals;
};

census_rec census_of(const relation_rec& r) {
  census_rec census;
  for (int i = 0; i < r.n; ++i) {
    if (segment_term(r.t[i])) census.segments.push_back(i);
    if (angle_term(r.t[i])) census.angles.push_back(i);
    if (constant_term(r.t[i])) census.constants.push_back(i);
    if (reciprocal_term(r.t[i])) census.reciprocals.push_back(i);
  }
  return census;
}

// c0/X0 + … + cL/L = 0 without fractions: each earlier term becomes L/Xk,
// the last a constant of coefficient cL.
void rewrite_reciprocals(relation_rec& r) {
  // The last term must be a reciprocal. For example, 1/AB + 1/CD − 1/EF = 0 becomes EF/AB + EF/CD
  // − 1 = 0, with the constant keeping coefficient −1.
  const std::array<int, 2> common = r.t[r.n - 1].factor2;
  for (int k = 0; k + 1 < r.n; ++k) r.t[k].factor1 = common;
  r.t[r.n - 1] = {};
  r.t[r.n - 1].operator_char = term_constant;
}

struct segment_place {
  std::array<int, 2> positions{};
  int line = 0;
};

segment_place place_of(const std::array<int, 2>& s) {
  segment_place p;
  // Fills the line through the two points and their positions on it.
  p.line = figure::line_of_two_points(s[0], s[1], p.positions[0], p.positions[1]);
  return p;
}

// The relation's terms as term numbers with their constants summed into
// the right side; false when a quantity makes no term.
bool equation_of(const relation_rec& r, facts::equation_operands& equation) {
  // Constants are summed and moved right: AB + 2 = 5 reads as AB + 2 − 5, so constants is −3 and
  // the equation's constant is 3.
  equation.coefficients = {"0", "0", "0", "0"};
  std::string constants = "0";
  int terms = 0;
  for (int i = 0; i < r.n; ++i) {
    if (constant_term(r.t[i])) {
      constants = arith::add(constants, r.c[i], arith::simplified);
      continue;
    }
    term_rec pending = r.t[i];
    const int number = facts::store_pending_term(pending);
    // A quantity the term store cannot number makes the whole equation unusable.
    if (number == 0) return false;
    equation.term_numbers[terms] = number;
    equation.coefficients[terms] = r.c[i];
    ++terms;
  }
  equation.constant = negated(constants);
  // An equation of constants alone is refused.
  return terms > 0;
}

// --- Given relations --------------------------------------------------

struct given_rec {
  // Held by reference, so a given_rec must not outlive the reason it was built from.
  const facts::reason_rec& reason;
  // This is the budget for stores that take one; proportions and angle relations are stored with
  // budget_store_only whatever its value.
  int budget;
};

void store_general_equation(const relation_rec& r, const given_rec& given) {
  facts::equation_operands equation;
  if (!equation_of(r, equation)) return;
  facts::add_equation(equation, given.reason, given.budget);
}

void store_equal_segments(const std::array<int, 2>& x, const std::array<int, 2>& y, const given_rec& given) {
  const segment_place px = place_of(x), py = place_of(y);
  // Each segment carries its two points, their positions on its line and the line itself.
  facts::add_equal_segments({x[0], x[1], y[0], y[1], {px.positions[0], px.positions[1], py.positions[0], py.positions[1]},
                             {px.line, py.line}},
                            given.reason, given.budget);
}

// X : Y = value.
void store_ratio(const std::array<int, 2>& x, const std::array<int, 2>& y, const std::string& value,
                 const given_rec& given) {
  const segment_place px = place_of(x), py = place_of(y);
  facts::add_segment_ratio({x[0], x[1], y[0], y[1], value,
                            {px.positions[0], px.positions[1], py.positions[0], py.positions[1]}, {px.line, py.line}},
                           given.reason, given.budget);
}

// S0 : S1 = S2 : S3.
void store_proportion(const std::array<std::array<int, 2>, 4>& s, int product_form, const given_rec& given) {
  facts::proportion_operands p;
  for (int i = 0; i < 4; ++i) {
    const segment_place place = place_of(s[i]);
    // Points and positions are interleaved by segment: entries 2i and 2i+1 belong to segment i.
    p.points[2 * i] = s[i][0];
    p.points[2 * i + 1] = s[i][1];
    p.positions[2 * i] = place.positions[0];
    p.positions[2 * i + 1] = place.positions[1];
    p.lines[i] = place.line;
  }
  p.product_form = product_form;
  facts::add_proportional_segments(p, given.reason, facts::budget_store_only);
}

// Σ c·angle = value over the angle terms `which`.
void store_angle_relation(const relation_rec& r, const std::vector<int>& which, const std::string& value,
                          const given_rec& given) {
  facts::angle_relation_operands relation;
  for (std::size_t k = 0; k < which.size(); ++k) {
    // Only the angle number of each factor is kept; `which` lists two or three angle terms.
    relation.angles[k] = r.t[which[k]].factor1[0];
    relation.coefficients[k] = r.c[which[k]];
  }
  relation.value = value;
  facts::add_angle_relation(relation, given.reason, facts::budget_store_only);
}

// Σ c·segment = value over three segment terms.
void store_segment_relation(const relation_rec& r, const std::vector<int>& which, const std::string& value,
                            const given_rec& given) {
  facts::segment_relation_operands relation;
  // Exactly three segment terms are read, because the callers pass a census of three segments.
  for (int k = 0; k < 3; ++k) {
    const auto& s = r.t[which[k]].factor1;
    const segment_place place = place_of(s);
    relation.points[2 * k] = s[0];
    relation.points[2 * k + 1] = s[1];
    relation.positions[2 * k] = place.positions[0];
    relation.positions[2 * k + 1] = place.positions[1];
    relation.lines[k] = place.line;
    relation.coefficients[k] = r.c[which[k]];
  }
  relation.value = value;
  facts::add_segment_relation(relation, given.reason, given.budget);
}

void store_segment_sum(const relation_rec& r, const std::vector<int>& which, const std::string& value,
                       const given_rec& given) {
  const auto& s1 = r.t[which[0]].factor1;
  const auto& s2 = r.t[which[1]].factor1;
  const segment_place p1 = place_of(s1), p2 = place_of(s2);
  facts::add_segment_sum({s1[0], s1[1], s2[0], s2[1], r.c[which[0]], r.c[which[1]], value,
                          {p1.positions[0], p1.positions[1], p2.positions[0], p2.positions[1]}, {p1.line, p2.line}},
                         given.reason, given.budget);
}

// x = y for opposite coefficients, else x : y = -c1/c0.
void store_equal_or_ratio(const std::array<int, 2>& x, const std::array<int, 2>& y, const relation_rec& r,
                          const given_rec& given) {
  // 2AB − 3CD = 0 is not opposite, so the ratio AB : CD is stored as 3/2.
  if (opposite(r))
    store_equal_segments(x, y, given);
  else
    store_ratio(x, y, arith::divide(negated(r.c[1]), r.c[0]), given);
}

// The term of a pair that is not the constant.
int other_of(const census_rec& census) { return census.constants.front() == 0 ? 1 : 0; }

bool store_pair(const relation_rec& r, const census_rec& census, const given_rec& given) {
  const term_rec& t0 = r.t[0];
  const term_rec& t1 = r.t[1];
  // c·AB·CD − c·EF·GH = 0 means AB·CD = EF·GH, which is stored as AB : EF = GH : CD in product
  // form 1.
  if (segment_product_term(t0) && segment_product_term(t1) && opposite(r)) {
    store_proportion({t0.factor1, t1.factor1, t1.factor2, t0.factor2}, 1, given);
    return true;
  }
  // c0/X + c1/Y = 0: Y : X = -c1/c0.
  if (census.reciprocals.size() == 2) {
    // With 1/AB − 1/CD = 0 the coefficients are opposite, so CD = AB is stored.
    store_equal_or_ratio(t1.factor2, t0.factor2, r, given);
    return true;
  }
  if (segment_ratio_term(t0) && segment_ratio_term(t1) && opposite(r)) {
    // AB/CD − EF/GH = 0 is stored as AB : CD = EF : GH in form 0.
    store_proportion({t0.factor1, t0.factor2, t1.factor1, t1.factor2}, 0, given);
    return true;
  }
  if (census.angles.size() == 2) {
    // Two angle terms make an angle relation with value 0, such as ∠ABC − ∠DEF = 0.
    store_angle_relation(r, census.angles, "0", given);
    return true;
  }
  if (census.segments.size() == 2) {
    store_equal_or_ratio(t0.factor1, t1.factor1, r, given);
    return true;
  }
  // Past this point a pair needs exactly one constant; otherwise false sends the caller on to the
  // general equation.
  if (census.constants.size() != 1) return false;
  const int i = other_of(census);
  const std::string& k = r.c[census.constants.front()];
  const term_rec& t = r.t[i];
  if (quantity_term(t)) {
    // 2AB = 6 reads as 2AB − 6 with k = −6, so the value stored for AB is 6/2 = 3; angles and
    // trigonometric values take the same path through enter_quantity_value.
    enter_quantity_value(t, arith::divide(negated(k), r.c[i]), given.reason);
    return true;
  }
  if (segment_ratio_term(t)) {
    store_ratio(t.factor1, t.factor2, arith::divide(negated(k), r.c[i]), given);
    return true;
  }
  if (reciprocal_term(t)) {
    const segment_place place = place_of(t.factor2);
    // 1/AB = 2 gives c = 1 and k = −2, so AB = −1 / −2 = 1/2.
    facts::add_segment_length({t.factor2[0], t.factor2[1], arith::divide(negated(r.c[i]), k), place.positions[0],
                               place.positions[1], place.line},
                              given.reason, given.budget);
    return true;
  }
  return false;
}

// The most specific fact the relation is; the general equation else.
void store_given_relation(relation_rec r, const given_rec& given) {
  const census_rec census = census_of(r);
  const std::size_t n = static_cast<std::size_t>(r.n);
  const bool one_constant = census.constants.size() == 1;
  const std::string rest = one_constant ? negated(r.c[census.constants.front()]) : "0";
  // Order matters. A pair that fits a specific form stops here, and a pair that fits none falls
  // through to the general equation, since no later test matches two terms.
  if (n == 2 && store_pair(r, census, given)) return;
  // Three segments, or three segments with one constant, make one segment relation whose value is
  // the constant moved right, or 0 without one.
  if ((n == 3 && census.segments.size() == 3) || (n == 4 && census.segments.size() == 3 && one_constant)) {
    store_segment_relation(r, census.segments, rest, given);
    return;
  }
  // Angles are taken three at a time, two with a constant, or three with a constant.
  if ((n == 3 && census.angles.size() == 3) || (n == 3 && census.angles.size() == 2 && one_constant) ||
      (n == 4 && census.angles.size() == 3 && one_constant)) {
    store_angle_relation(r, census.angles, rest, given);
    return;
  }
  // AB + CD = 7 gives the terms AB, CD and −7, stored as a sum of value 7.
  if (n == 3 && census.segments.size() == 2 && one_constant) {
    store_segment_sum(r, census.segments, rest, given);
    return;
  }
  // Three or more reciprocals are cleared of fractions before becoming an equation.
  if (n >= 3 && census.reciprocals.size() == n) rewrite_reciprocals(r);
  store_general_equation(r, given);
}

// --- Goals --------------------------------------------------------------

// The expression as an equation tied to goal g: its value is asked (50) or
// is the relation's constant moved right (38).
void file_equation_goal(int g, relation_rec r, int code) {
  // The kind is written before equation_of, so a failed reading still leaves the slot marked as an
  // equation goal.
  facts::equation_operands equation;
  facts::goal_registry.conclusion_kinds[g] = facts::kind_equations;
  if (!equation_of(r, equation)) return;
  // For a relation to prove, the target is the constant moved right; for any other code it is
  // empty, meaning asked.
  facts::goal_registry.conclusion_equations[g] = code == relation_to_prove_code ? equation.constant : "";
  // Cleared so that both forms below are judged on the terms alone.
  equation.constant.clear();
  equation.conclusion_number = g + 1;
  facts::equation_judgement_rec form;
  form.mode = facts::position_test_only;
  facts::reason_head_rec unused;
  // Judged in test mode only for its key, which gives the normal-layer form of the expression.
  facts::judge_equation(equation.term_numbers, equation.coefficients, equation.constant, form, unused);
  facts::goal_registry.conclusion_equation_forms[g][facts::goal_normal_layer] = form.key;
  // As the store keeps a conclusion's expression, known terms and all: a
  // later conclusion over the same expression finds it stored and is
  // answered by its value through this form.
  form.keep_known_terms = true;
  facts::judge_equation(equation.term_numbers, equation.coefficients, equation.constant, form, unused);
  facts::goal_registry.conclusion_equation_forms[g][facts::goal_stated_layer] = form.key;
  // Stored with step number 0 and with no consequences run.
  facts::reason_rec reason = given_reason();
  reason.tail.step_number = 0;
  facts::add_equation(equation, reason, facts::budget_store_only);
  facts::state.equation_add_option = equation_goal_option;
}

// The value of a goal's terms without a constant: 0 when the row states a
// relation, asked when it only names the expression.
std::string unstated_value(const relation_rec& r) { return r.right_side_present ? "0" : ""; }

std::array<int, 4> pair_points(const std::array<int, 2>& x, const std::array<int, 2>& y) {
  return {x[0], x[1], y[0], y[1]};
}

void file_segment_sum_goal(int g, const relation_rec& r, const std::vector<int>& which, const std::string& value) {
  const auto& s1 = r.t[which[0]].factor1;
  const auto& s2 = r.t[which[1]].factor1;
  const segment_place p1 = place_of(s1), p2 = place_of(s2);
  facts::segment_sum_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec premises;
  // Judged in test mode only to obtain the key the goal check compares with.
  facts::judge_segment_sum(s1[0], s1[1], s2[0], s2[1], p1.positions[0], p1.positions[1], p2.positions[0],
                           p2.positions[1], p1.line, p2.line, r.c[which[0]], r.c[which[1]], value, out, premises);
  facts::goal_registry.conclusion_segment_sums[g][facts::goal_normal_layer] = out.key;
  facts::goal_registry.conclusion_kinds[g] = facts::kind_segment_sums;
}

void file_angle_goal(int g, const relation_rec& r, const std::vector<int>& which, const std::string& value) {
  std::array<int, 3> angles{};
  std::array<std::string, 3> coefficients{"0", "0", "0"};
  for (std::size_t k = 0; k < which.size(); ++k) {
    angles[k] = r.t[which[k]].factor1[0];
    coefficients[k] = r.c[which[k]];
  }
  // Unused angle slots keep number 0 and coefficient "0".
  enter_angle_relation_goal(g, angles, coefficients, value);
}

bool file_single_goal(int g, const relation_rec& r, const census_rec& census) {
  const term_rec& t = r.t[0];
  // A vector typed alone asks its value, whichever way it was typed.
  if ((r.c[0] == "1" || r.c[0] == "-1") && vector_term(t)) {
    facts::goal_registry.conclusion_kinds[g] = facts::kind_vector_values;
    facts::goal_registry.conclusion_vector_values[g] = t.factor1[0];
    return true;
  }
  // Only a plain ∠ABC asks for its value; 2∠ABC alone falls through to an equation goal.
  if (r.c[0] == "1" && angle_term(t)) {
    file_angle_goal(g, r, census.angles, "");
    return true;
  }
  if (r.c[0] == "1" && segment_term(t)) {
    enter_segment_length_goal(g, t.factor1[0], t.factor1[1], "");
    return true;
  }
  if (segment_ratio_term(t)) {
    enter_segment_ratio_goal(g, pair_points(t.factor1, t.factor2), "");
    return true;
  }
  return false;
}

// x = y for opposite coefficients, else x : y = -c1/c0.
void file_equal_or_ratio_goal(int g, const std::array<int, 2>& x, const std::array<int, 2>& y, const relation_rec& r) {
  if (opposite(r))
    enter_equal_segments_goal(g, x[0], x[1], y[0], y[1]);
  else
    enter_segment_ratio_goal(g, pair_points(x, y), arith::divide(negated(r.c[1]), r.c[0]));
}

bool file_pair_goal(int g, const relation_rec& r, const census_rec& census) {
  const term_rec& t0 = r.t[0];
  const term_rec& t1 = r.t[1];
  // Equalities and proportions need a typed right side; AB + CD alone misses every test here and
  // becomes an equation goal.
  const bool stated = r.right_side_present;
  if (stated && opposite(r) && segment_product_term(t0) && segment_product_term(t1)) {
    // The points are listed in the order the product store uses: AB·CD = EF·GH becomes AB : EF =
    // GH : CD.
    enter_proportion_goal(g, {t0.factor1[0], t0.factor1[1], t1.factor1[0], t1.factor1[1], t1.factor2[0], t1.factor2[1],
                              t0.factor2[0], t0.factor2[1]});
    return true;
  }
  if (stated && opposite(r) && segment_ratio_term(t0) && segment_ratio_term(t1)) {
    enter_proportion_goal(g, {t0.factor1[0], t0.factor1[1], t0.factor2[0], t0.factor2[1], t1.factor1[0], t1.factor1[1],
                              t1.factor2[0], t1.factor2[1]});
    return true;
  }
  // c0/X + c1/Y = 0: Y : X = -c1/c0.
  if (stated && census.reciprocals.size() == 2) {
    file_equal_or_ratio_goal(g, t1.factor2, t0.factor2, r);
    return true;
  }
  if (stated && census.segments.size() == 2) {
    file_equal_or_ratio_goal(g, t0.factor1, t1.factor1, r);
    return true;
  }
  // Two angles are filed whether or not a side was stated: with a stated side the value is 0, and
  // without one their combination is asked.
  if (census.angles.size() == 2) {
    file_angle_goal(g, r, census.angles, unstated_value(r));
    return true;
  }
  if (census.constants.size() != 1) return false;
  const int i = other_of(census);
  // AB = 5 gives the value −(−5)/1 = 5, and 2∠ABC = 60 gives 30 for ∠ABC.
  const std::string value = arith::divide(negated(r.c[census.constants.front()]), r.c[i]);
  const term_rec& t = r.t[i];
  // A segment is taken only with coefficient 1; 2AB = 6 here becomes an equation goal.
  if (segment_term(t) && r.c[i] == "1") {
    enter_segment_length_goal(g, t.factor1[0], t.factor1[1], value);
    return true;
  }
  if (angle_term(t)) {
    // The angle goal is filed with coefficient 1 and the value divided through.
    enter_angle_relation_goal(g, {t.factor1[0], 0, 0}, {"1", "0", "0"}, value);
    return true;
  }
  if (segment_ratio_term(t)) {
    enter_segment_ratio_goal(g, pair_points(t.factor1, t.factor2), value);
    return true;
  }
  return false;
}

void file_goal(int g, relation_rec r, int code) {
  const census_rec census = census_of(r);
  const std::size_t n = static_cast<std::size_t>(r.n);
  const bool one_constant = census.constants.size() == 1;
  const std::string rest = one_constant ? negated(r.c[census.constants.front()]) : unstated_value(r);
  // A single term, a pair, then the segment-sum and angle patterns are tried in order; whatever is
  // left becomes an equation goal.
  if (n == 1 && file_single_goal(g, r, census)) return;
  if (n == 2 && file_pair_goal(g, r, census)) return;
  if (n == 3 && census.segments.size() == 2 && one_constant) {
    file_segment_sum_goal(g, r, census.segments, rest);
    return;
  }
  if ((n == 3 && census.angles.size() == 3) || (n == 3 && census.angles.size() == 2 && one_constant) ||
      (n == 4 && census.angles.size() == 3 && one_constant)) {
    file_angle_goal(g, r, census.angles, rest);
    return;
  }
  if (n >= 3 && census.reciprocals.size() == n) rewrite_reciprocals(r);
  file_equation_goal(g, r, code);
}

}  // namespace

std::string expression_refusal(int row) {
  const int code = statement::statement_data.sentences[row].kind;
  // An empty text means no refusal; rows of other kinds are never read here.
  if (code != given_relation_code && code != relation_to_prove_code && code != asked_value_code) return "";
  if (figure::settings.proof_method != figure::proof_method_vector)
    for (int i = 0; i < statement::sentence_slot_count; ++i)
      if (statement::sentence_letter(row, i) == U'?') return vector_method_text;
  std::vector<relation_rec> relations;
  // The whole row is read and the relations are thrown away; only whether the reading succeeds
  // matters.
  return read_row(row, 0, statement::sentence_slot_count - 1, relations) ? "" : unreadable_text;
}

void enter_segment_expression(int row, int first, int last, int budget) {
  std::vector<relation_rec> relations;
  // An unreadable row stores nothing and gives no message here.
  if (!read_row(row, first, last, relations)) return;
  for (const relation_rec& relation : relations)
    for (const auto& r : relation.ratio_unknowns) auxiliary::add_unknown_for_ratio(r[0], r[1], r[2], r[3], "k");
  const int code = statement::statement_data.sentences[row].kind;
  if (code == given_relation_code) {
    facts::reason_rec reason = given_reason();
    // The reason points back at the row through a negative step number: row 0 gives −1.
    reason.tail.step_number = -(row + 1);
    // The parts of a chain are stored with no consequences run.
    const given_rec given{reason, relations.size() > 1 ? facts::budget_store_only : budget};
    for (const relation_rec& relation : relations) store_given_relation(relation, given);
    open_solving_commands(true);
    return;
  }
  for (const relation_rec& relation : relations) {
    // A full goal list stops the loop; parts already filed stay.
    if (refuse_goal_beyond_capacity()) return;
    file_goal(next_goal_index(), relation, code);
    count_filed_goal(true);
  }
}

int enter_quantity_value(const facts::term_layer_rec& term, const std::string& value, const facts::reason_rec& reason) {
  const auto& f = term.factor1;
  // A positive second entry is a second point, so the factor is a segment; otherwise it is a
  // quantity code.
  if (f[1] > 0) {
    const segment_place place = place_of(f);
    return facts::add_segment_length({f[0], f[1], value, place.positions[0], place.positions[1], place.line}, reason,
                                     facts::budget_store_only)
        .result;
  }
  if (f[1] == facts::quantity_angle) return facts::add_angle_value(f[0], value, reason, facts::budget_store_only).result;
  rules::trig_values_operands values;
  values.angle = f[0];
  switch (f[1]) {
    case facts::quantity_sine: values.sine = value; break;
    case facts::quantity_cosine: values.cosine = value; break;
    case facts::quantity_tangent: values.tangent = value; break;
    case facts::quantity_cotangent: values.cotangent = value; break;
    // Any other code stores nothing and reports result_nothing.
    default: return facts::result_nothing;
  }
  return rules::add_trig_values(values, reason, facts::budget_store_only).result;
}

}  // namespace construct
