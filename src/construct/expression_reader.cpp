#include "construct/expression_reader.h"

#include <cstdlib>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "construct/typed_value_reader.h"
#include "facts/lines/line_vectors.h"
#include "figure/angles.h"
#include "figure/data/settings.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// The letter of a ratio read from equal powers.
const std::string ratio_unknown = "k";

char32_t letter(int row, int i) { return statement::sentence_letter(row, i); }

bool is_capital(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_sign(char32_t c) { return c == U'+' || c == U'-'; }

// The point a capital letter field names; 0 for any other field and for a
// letter that names no point.
int point_at_field(int row, int i) {
  if (!is_capital(letter(row, i))) return 0;
  const int point = statement::statement_data.sentences[row].slots[i];
  return point > 0 ? point : 0;
}

// The angle of the points in fields i, i + 1, i + 2; 0 when they name none.
int angle_at_fields(int row, int i) {
  const int a = point_at_field(row, i), b = point_at_field(row, i + 1), c = point_at_field(row, i + 2);
  if (a == 0 || b == 0 || c == 0) return 0;
  std::string text;
  return std::abs(figure::angle_number(a, b, c, text, 0));
}

// What a mark before three point letters takes of their angle; 0 for a
// field that is no such mark.
int mark_code(char32_t c) {
  switch (c) {
    case U'$': return facts::quantity_sine;
    case U'&': return facts::quantity_cosine;
    case U'`': return facts::quantity_tangent;
    case U'\\': return facts::quantity_cotangent;
    case U',': return facts::quantity_angle;
    default: return 0;
  }
}

// A vector "?XY}" filling first..last exactly, with the vector method
// chosen: its line vector, and in `sign` -1 when the vector runs against
// it. False for anything else, and for two points on no line.
bool read_vector(int row, int first, int last, std::array<int, 2>& factor, int& sign) {
  if (figure::settings.proof_method != figure::proof_method_vector) return false;
  if (last != first + 3 || letter(row, first) != U'?' || letter(row, last) != U'}') return false;
  const int p = point_at_field(row, first + 1), q = point_at_field(row, first + 2);
  if (p == 0 || q == 0 || p == q) return false;
  const int vector = facts::find_or_add_line_vector(p, q, sign);
  if (vector == 0) return false;
  factor = {vector, facts::quantity_vector};
  return true;
}

// A number as typed: digits, decimals, fractions, roots and unknowns.
bool reads_as_number(const std::string& text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == '/' || c == ':' ||
                         c == '\'' || c == '*' || (i == 0 && c == '-');
    if (!allowed) return false;
  }
  return true;
}

facts::term_layer_rec single_term(std::array<int, 2> factor, char op) {
  facts::term_layer_rec term;
  term.factor1 = factor;
  if (op == facts::term_product) term.factor2 = factor;
  term.operator_char = op;
  term.coefficients = {"1", "1"};
  return term;
}

// Step of `read_term` for a range holding no point letter before an angle
// mark: an angle with its coefficient, or a constant. False when the range
// holds a point letter first.
bool read_angle_or_constant(int row, int first, int last, facts::term_layer_rec& term, std::string& coefficient,
                            bool top, bool& read) {
  for (int k = first; k <= last; ++k) {
    const char32_t c = letter(row, k);
    if (is_capital(c)) return false;
    if (c != U',') continue;
    const int angle = k + 3 <= last ? angle_at_fields(row, k + 1) : 0;
    std::string text = "1";
    if (k > first) text = split_condition_terms(row, first, letter(row, k - 1) == U'*' ? k - 2 : k - 1);
    read = angle != 0 && reads_as_number(text);
    coefficient = top ? text : arith::multiply(coefficient, text);
    term = single_term({angle, facts::quantity_angle}, facts::term_single);
    return true;
  }
  const std::string text = split_condition_terms(row, first, last);
  read = reads_as_number(text);
  coefficient = top ? text : arith::multiply(coefficient, text);
  term = single_term({}, term_constant);
  return true;
}

// The number after a trailing "/" (digits and root signs), or empty.
int trailing_divisor(int row, int first, int last, std::string& divisor) {
  bool digits = false;
  for (int k = last; k >= first; --k) {
    const char32_t c = letter(row, k);
    if (is_capital(c) || c == U')') return -1;
    if (c == U'/' && digits) {
      divisor.clear();
      for (int i = k + 1; i <= last; ++i) {
        const char32_t d = letter(row, i);
        if (!is_digit(d) && d != U'\'' && d != U'√') return -1;
        divisor += d == U'√' ? '\'' : static_cast<char>(d);
      }
      return k;
    }
    if (is_digit(c)) digits = true;
  }
  return -1;
}

}  // namespace

bool read_factor(int row, int first, int last, std::array<int, 2>& factor, int& exponent) {
  if (last < first) return false;
  int end = 0;
  const int p = point_at_field(row, first);
  if (p != 0 && first + 1 <= last && point_at_field(row, first + 1) != 0) {
    const int q = point_at_field(row, first + 1);
    if (p == q) return false;
    factor = {p, q};
    end = first + 2;
  } else {
    const int code = mark_code(letter(row, first));
    const int angle = code != 0 && first + 3 <= last ? angle_at_fields(row, first + 1) : 0;
    if (angle == 0) return false;
    factor = {angle, code};
    end = first + 4;
  }
  if (end == last + 1) {
    exponent = 1;
    return true;
  }
  if (end + 1 == last && letter(row, end) == U'^' && is_digit(letter(row, last))) {
    exponent = static_cast<int>(letter(row, last) - U'0');
    return true;
  }
  return false;
}

bool read_term(int row, int first, int last, facts::term_layer_rec& term, std::string& coefficient, bool top,
               std::vector<std::array<int, 4>>* ratio_unknowns) {
  term = {};
  if (last < first) return false;
  bool read = false;
  if (read_angle_or_constant(row, first, last, term, coefficient, top, read)) return read;
  if (top) coefficient = "1";

  if (is_digit(letter(row, first))) {
    int k = first;
    std::string run;
    for (; k <= last && is_digit(letter(row, k)); ++k) run += static_cast<char>(letter(row, k));
    coefficient = arith::multiply(coefficient, run);
    if (k <= last && letter(row, k) == U'*') ++k;
    return read_term(row, k, last, term, coefficient, false, ratio_unknowns);
  }

  std::string divisor;
  if (const int bar = trailing_divisor(row, first, last, divisor); bar >= 0) {
    coefficient = arith::divide(coefficient, divisor);
    return read_term(row, first, bar - 1, term, coefficient, false, ratio_unknowns);
  }

  int k = first;
  while (k <= last && letter(row, k) != U'/' && letter(row, k) != U'*' && !is_sign(letter(row, k))) ++k;
  std::array<int, 2> f1{}, f2{};
  int e1 = 1, e2 = 1;
  if (k > last) {
    // A vector is taken the way its line vector runs, its coefficient
    // turned round when typed the other way.
    if (int sign = 0; read_vector(row, first, last, f1, sign)) {
      if (sign == -1) coefficient = arith::multiply("-1", coefficient);
      term = single_term(f1, facts::term_single);
      return true;
    }
    if (!read_factor(row, first, last, f1, e1)) return false;
    if (e1 == 1) term = single_term(f1, facts::term_single);
    if (e1 == 2) term = single_term(f1, facts::term_product);
    return e1 == 1 || e1 == 2;
  }
  const char32_t op = letter(row, k);
  if (is_sign(op)) return false;
  if (!read_factor(row, k + 1, last, f2, e2)) return false;
  if (k > first && !read_factor(row, first, k - 1, f1, e1)) return false;
  // Powers inside a product or ratio are not kept by the terms; a ratio of
  // equal powers of segments is the power of an unknown ratio k.
  if (op == U'/' && e1 == e2 && e1 > 1 && k > first && f1[1] > 0 && f2[1] > 0) {
    if (ratio_unknowns) ratio_unknowns->push_back({f1[0], f1[1], f2[0], f2[1]});
    for (int power = 1; power <= e1; ++power)
      coefficient = arith::multiply(coefficient, ratio_unknown, power == e1 ? arith::simplified : arith::unsimplified);
    term = single_term({}, term_constant);
    return true;
  }
  if (e1 != 1 || e2 != 1) return false;
  term = single_term(f1, op == U'/' ? facts::term_quotient : facts::term_product);
  term.factor2 = f2;
  // The reciprocal 1/X has an empty first factor; a product needs both.
  return op == U'/' || k > first;
}

int read_expression_terms(int row, int first, int last, const std::string& sign, expression_terms& out) {
  if (first > last) return 0;
  std::vector<int> signs;
  int opening = -1, closing = -1, depth = 0;
  for (int k = first; k <= last; ++k) {
    const char32_t c = letter(row, k);
    if (is_sign(c) && k > first) signs.push_back(k);
    if (c == U'(') {
      if (opening < 0) opening = k;
      ++depth;
    } else if (c == U')') {
      if (--depth < 0) out.unreadable = true;
      if (depth == 0 && closing < 0 && opening >= 0) closing = k;
    }
  }
  if (out.unreadable) return 0;

  if (opening >= 0 && (signs.empty() || signs.front() > opening)) {
    if (closing < 0) {
      out.unreadable = true;
      return 0;
    }
    int end = opening - 1;
    if (end >= first && letter(row, end) == U'*') --end;
    std::string group = end < first ? "1" : split_condition_terms(row, first, end);
    if (!group.empty() && group.front() == '+') group.erase(0, 1);
    if (group.empty()) group = "1";
    if (group == "-") group = "-1";
    if (!reads_as_number(group)) {
      out.unreadable = true;
      return 0;
    }
    const int inside = read_expression_terms(row, opening + 1, closing - 1, arith::multiply(sign, group), out);
    return inside + read_expression_terms(row, closing + 1, last, sign, out);
  }

  int start = first;
  const bool negated = letter(row, first) == U'-';
  if (is_sign(letter(row, first))) ++start;
  const int term_end = signs.empty() ? last : signs.front() - 1;
  facts::term_layer_rec term;
  std::string coefficient = "1";
  if (!read_term(row, start, term_end, term, coefficient, true, &out.ratio_unknowns)) {
    out.unreadable = true;
    return 0;
  }
  coefficient = arith::multiply(sign, coefficient);
  if (negated) coefficient = arith::multiply("-1", coefficient);
  out.coefficients.push_back(coefficient);
  out.terms.push_back(term);
  if (signs.empty()) return 1;
  return 1 + read_expression_terms(row, signs.front(), last, sign, out);
}

}  // namespace construct
