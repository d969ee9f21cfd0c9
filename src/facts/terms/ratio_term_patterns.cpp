/*
 * Sorts a stored conclusion's equation into a pattern code. The equation must have three ratio
 * terms, or three terms under '~', and their coefficients must match one of a few fixed shapes,
 * with the ratios sharing a denominator where a shape needs it. The first three terms are gathered
 * into slots. Each accepted shape names the two pairs that combine, the coefficient t and the slot
 * left over, and `give` copies that shape into `out`. The denominator and the fourth term are
 * filled in before any shape is tested, so they are set even when the code is 0.
 */
#include "facts/terms/ratio_term_patterns.h"

#include "facts/data/equations.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {

bool minus_one(const std::string& c) { return c == "-1" || c == "@1"; }
bool minus_two(const std::string& c) { return c == "-2" || c == "@2"; }

// One of the equation's first three terms: its number, its coefficient text, and the point pairs
// of its two parts.
struct slot {
  int term = 0;
  std::string coefficient;
  std::array<int, 2> numerator{};
  std::array<int, 2> denominator{};
};

// A code of 0 means no match. `remaining` points at the slot of the term that is not combined.
struct shape {
  int code;
  const char* t;
  std::array<int, 2> first;
  std::array<int, 2> second;
  const slot* remaining;
};

int give(const shape& s, ratio_term_pattern_rec& out) {
  // With code 0 nothing more is copied and `remaining` is never read, so the null pointer in
  // `none` is not dereferenced.
  if (s.code == 0) return 0;
  out.coefficient = s.t;
  out.first_pair = s.first;
  out.second_pair = s.second;
  out.remaining_term = s.remaining->term;
  out.remaining_coefficient = s.remaining->coefficient;
  return s.code;
}

}  // namespace

int match_ratio_terms_pattern(int equation, ratio_term_pattern_rec& out) {
  // A number outside the table gives 0 before any record is read.
  if (equation < 1 || equation > figure::table_counts.equations_count) return 0;
  const auto& e = equations_table::live(equation);
  // Only a conclusion's equation qualifies, and only when it has no constant and its third
  // coefficient is not "0".
  if (equations[equation].tail.conclusion_number == 0 || !e.constant.empty() ||
      e.coefficients[2] == "0")
    return 0;
  std::array<slot, 3> s;
  char op = 0;
  for (int i = 0; i < 3; ++i) {
    if (e.term_numbers[i] == 0) return 0;
    const term_layer_rec& term = term_at(e.term_numbers[i]);
    // All three terms must use the same operator, either '/' or '~'. Any other operator, or a mix
    // of the two, gives 0.
    if (term.operator_char != '/' && term.operator_char != '~') return 0;
    if (i > 0 && term.operator_char != op) return 0;
    op = term.operator_char;
    s[i] = {e.term_numbers[i], e.coefficients[i], term.factor1, term.factor2};
  }
  const bool ratios = op == '/';
  // For '~' terms every pair counts as sharing, so only the coefficients decide the shape.
  const auto share = [&](int i, int j) {
    return !ratios ||
           figure::same_pair(s[i].denominator[0], s[i].denominator[1], s[j].denominator[0], s[j].denominator[1]);
  };
  const bool s12 = share(0, 1), s23 = share(1, 2), s13 = share(0, 2);
  out.denominator = {};
  if (ratios) {
    // The first sharing pair, tested in the order 1–2, 2–3, 1–3, supplies the denominator. When no
    // pair shares, the denominator stays {0, 0}.
    if (s12)
      out.denominator = s[0].denominator;
    else if (s23)
      out.denominator = s[1].denominator;
    else if (s13)
      out.denominator = s[2].denominator;
  }
  out.fourth_term = e.term_numbers[3];
  out.fourth_coefficient = e.coefficients[3];

  const std::string &c1 = s[0].coefficient, &c2 = s[1].coefficient, &c3 = s[2].coefficient;
  const auto &n1 = s[0].numerator, &n2 = s[1].numerator, &n3 = s[2].numerator;
  const shape none{0, "", {}, {}, nullptr};
  if (c1 == "1" && (s12 || s13)) {
    // Traced: with coefficients "1", "1" and anything, and terms 1 and 2 sharing, the code is 1, t
    // is "2", the pairs are n1 and n2, and the third slot is left over.
    if (c2 == "1" && s12) return give({1, "2", n1, n2, &s[2]}, out);
    if (c3 == "1" && s13) return give({1, "2", n1, n3, &s[1]}, out);
    if (c2 == "-2" && s12) return give({2, "-1", n2, n1, &s[2]}, out);
    if (c3 == "-2" && s13) return give({2, "-1", n3, n1, &s[1]}, out);
    return give(none, out);
  }
  if (c1 == "2" && (s23 || s13)) {
    // The first pair runs from the first point of n2 to the second point of n3.
    if (minus_one(c2) && minus_one(c3) && s23) return give({1, "-2", {n2[0], n3[1]}, n3, &s[0]}, out);
    if (minus_one(c2) && s12) return give({2, "1", n1, n2, &s[2]}, out);
    if (minus_one(c3) && s23) return give({2, "1", n1, n3, &s[1]}, out);
    return give(none, out);
  }
  // From here on, the first term is the one left over, and the pairs come from terms 2 and 3.
  const bool second_shares = s12 || s23;
  if (c2 == "1" && second_shares) {
    if (c3 == "1") return give({1, "2", n2, n3, &s[0]}, out);
    if (c3 == "-2") return give({2, "-1", n3, n2, &s[0]}, out);
    return give(none, out);
  }
  if (minus_one(c2) && second_shares) {
    if (minus_one(c3)) return give({1, "-2", n2, n3, &s[0]}, out);
    if (c3 == "2") return give({2, "1", n3, n2, &s[0]}, out);
    return give(none, out);
  }
  if (c2 == "2" && second_shares && minus_one(c3)) return give({2, "1", n2, n3, &s[0]}, out);
  if (minus_two(c2) && second_shares && c3 == "1") return give({2, "-1", n2, n3, &s[0]}, out);
  // Any other set of coefficients matches no shape.
  return 0;
}

}  // namespace facts
