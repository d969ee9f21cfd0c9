/*
 * Writes a stored equation of up to four terms as text. equation_text splits each coefficient into
 * a sign in s and a bare magnitude, then builds each term through coefficient_term_text and
 * term_text. Equations of value 0 outside a conclusion go to balanced_text, which moves the minus
 * terms across the equals sign. All other equations become a signed left side, then the constant,
 * with term_expansion_text's form of a lone first term in front.
 */
#include "facts/texts/equation_text.h"

#include <array>

#include "arith/display_text.h"
#include "facts/data/equations.h"
#include "facts/texts/term_text.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

constexpr char absent = '0';

std::string point_name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

std::string pair_text(const std::array<int, 2>& pair) { return point_name(pair[0]) + point_name(pair[1]); }

// The search starts at position 1, so a leading sign alone does not count; a sign further in marks
// a compound coefficient, which equation_text brackets.
bool has_inner_sign(const std::string& text) { return text.find_first_of("+-", 1) != std::string::npos; }

char flipped(char sign) {
  if (sign == '+') return '-';
  if (sign == '-') return '+';
  return sign;
}

// The sentence of an equation of value 0 outside any conclusion: every
// term on the side where it is added.
std::string balanced_text(const std::array<std::string, 4>& t, const std::array<char, 4>& s) {
  if (t[0].empty()) return "0";
  // With four terms, each listed pattern puts the plus terms on one side and the minus terms on
  // the other: signs "+--" for t0+t1-t2-t3=0 give "t0+t1=t2+t3". s[0] is not read, and an unlisted
  // pattern gives "".
  if (s[3] != absent) {
    const std::string signs{s[1], s[2], s[3]};
    if (signs == "---") return t[0] + "=" + t[1] + "+" + t[2] + "+" + t[3];
    if (signs == "+--") return t[0] + "+" + t[1] + "=" + t[2] + "+" + t[3];
    if (signs == "-+-") return t[0] + "+" + t[2] + "=" + t[1] + "+" + t[3];
    if (signs == "--+") return t[0] + "+" + t[3] + "=" + t[1] + "+" + t[2];
    if (signs == "++-") return t[3] + "=" + t[0] + "+" + t[1] + "+" + t[2];
    if (signs == "-++") return t[1] + "=" + t[0] + "+" + t[2] + "+" + t[3];
    if (signs == "+-+") return t[2] + "=" + t[0] + "+" + t[1] + "+" + t[3];
    return {};
  }
  if (s[2] != absent) {
    const std::string signs{s[1], s[2]};
    if (signs == "--") return t[0] + "=" + t[1] + "+" + t[2];
    if (signs == "+-") return t[2] + "=" + t[0] + "+" + t[1];
    if (signs == "-+") return t[1] + "=" + t[0] + "+" + t[2];
    // All plus: no term can move, so the sum is set equal to zero.
    return t[0] + "+" + t[1] + "+" + t[2] + "= 0";
  }
  if (s[1] == '-') return t[0] + "=" + t[1];
  return t[0] + "+" + t[1] + "= 0";
}

}  // namespace

std::string coefficient_term_text(bool leading, const std::string& t, const std::string& c) {
  if (c.empty() || c == "0") return {};
  if (t.empty()) return arith::value_to_display_text(c);
  if (leading) return c == "1" ? t : arith::value_to_display_text(c) + t;
  if (c == "1") return "+" + t;
  if (c == "-1" || c == "@1") return "-" + t;
  return arith::value_to_display_text(c) + t;
}

std::string equation_text(int record, bool natural) {
  if (record < 1 || record > figure::table_counts.equations_count) return {};
  const equation_layer_rec& e = equations_table::live(record);
  // A nonzero conclusion number marks an equation used in a conclusion; it is never balanced and
  // its constant is left off.
  const bool for_conclusion = equations[record].tail.conclusion_number != 0;
  const std::string k = arith::value_to_display_text(e.constant);

  std::array<std::string, 4> t;
  std::array<char, 4> s{};
  for (int i = 0; i < 4; ++i) {
    std::string c = arith::value_to_display_text(e.coefficients[i]);
    if (has_inner_sign(c)) c = "(" + c + ")";
    s[i] = '+';
    if (c.empty() || c == "0") {
      s[i] = absent;
    } else if (c[0] == '-' || c[0] == '@') {
      s[i] = '-';
      c.erase(0, 1);
    } else if (c[0] == '+' || c[0] == '#') {
      c.erase(0, 1);
    }
    // Each term is built as leading and so carries no sign; the sign in s is put in front when the
    // side is joined.
    t[i] = coefficient_term_text(true, term_text(e.term_numbers[i]), c);
  }

  if (k == "0" && !for_conclusion) return balanced_text(t, s);

  std::string left;
  if (natural) {
    left = (s[0] == '-' ? "-" : "") + t[0];
  } else {
    // Every sign is turned over, the first term's too, so AB-CD is written -AB+CD.
    for (char& sign : s) sign = flipped(sign);
    left = (s[0] == absent ? std::string() : std::string(1, s[0])) + t[0];
  }
  for (int i = 1; i < 4; ++i)
    if (s[i] != absent) left += s[i] + t[i];
  if (e.constant.empty()) return left;
  // With no second term, a first term that has an expansion gets it in front, e.g.
  // "AB*(AB-EF)=AB*CD=5".
  if (e.coefficients[1] == "0" || e.coefficients[1].empty()) {
    const std::string expansion = valid_term(e.term_numbers[0]) ? term_expansion_text(term_at(e.term_numbers[0])) : std::string();
    if (!expansion.empty()) left = expansion + "=" + left;
  }
  if (for_conclusion) return left;
  return left.empty() ? e.constant + "= 0" : left + "=" + k;
}

std::string term_expansion_text(const term_layer_rec& term) {
  const std::string p = pair_text(term.factor1), q = pair_text(term.factor2), r = pair_text(term.third);
  switch (term.line_relation) {
    case 4:
    case 8:
      if (term.operator_char == term_product) return p + "*(" + p + "-" + r + ")";
      if (term.operator_char == term_quotient) return "(" + q + "+" + r + ")/" + q;
      return {};
    case 6:
    case 7:
      if (term.operator_char == term_product) return p + "*(" + p + "+" + r + ")";
      // The first part is the shorter: the second less the excess.
      if (term.operator_char == term_quotient) return "(" + q + "-" + r + ")/" + q;
      return {};
    default:
      return {};
  }
}

}  // namespace facts
