/*
 * Writes the prover's terms as text. A term holds two quantities, each a pair (first, code). Two
 * positive numbers name a segment by its end points; otherwise code picks a function of angle
 * first, the angle itself or a line vector. term_text joins the two quantity texts by the term's
 * operator and puts the posed word in front when the term's value rests on no premise.
 */
#include "facts/texts/term_text.h"

#include <array>

#include "facts/lines/line_vectors.h"
#include "facts/texts/angle_relation_text.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "resources/string_table.h"

namespace facts {

namespace {

constexpr int posed_word = 802;  // "设"

std::string point_name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

std::string text_of(const std::array<int, 2>& quantity) { return quantity_text(quantity[0], quantity[1]); }

bool empty_quantity(const std::array<int, 2>& quantity) { return quantity[0] == 0 && quantity[1] == 0; }

}  // namespace

std::string quantity_text(int first, int code) {
  // Anything but two positive numbers is looked up by code, with first read as an angle or a line
  // vector number.
  if (first > 0 && code > 0) return point_name(first) + point_name(code);
  switch (code) {
    case quantity_sine: return "sin" + angle_name(first);
    case quantity_cosine: return "cos" + angle_name(first);
    case quantity_tangent: return "tan" + angle_name(first);
    case quantity_cotangent: return "ctan" + angle_name(first);
    case quantity_angle: return angle_name(first);
    case quantity_vector: {
      // A vector number outside the table gives "".
      if (first < 1 || first > figure::table_counts.line_vectors_count) return {};
      const auto& points = line_vectors[first].layers[figure::live_layer].points;
      return "?" + point_name(points[0]) + point_name(points[1]) + "}";
    }
    default: return {};
  }
}

std::string term_text(int term) { return valid_term(term) ? term_text(term_at(term)) : std::string(); }

std::string term_text(const term_layer_rec& term) {
  const std::string first = text_of(term.factor1), second = text_of(term.factor2);
  std::string text;
  switch (term.operator_char) {
    case term_product:
      // A squared quantity that is not a segment (second number 0 or less) is bracketed, so a
      // cosine reads (cos∠ABC)^2 while a segment reads AB^2.
      if (term.factor1 == term.factor2)
        text = (term.factor1[1] <= 0 ? "(" + first + ")" : first) + "^2";
      else
        text = first + "*" + second;
      break;
    case term_quotient:
      // An empty first quantity (both numbers 0) puts 1 on top: "1/AB".
      text = (empty_quantity(term.factor1) ? std::string("1") : first) + "/" + second;
      break;
    case term_sum:
    case term_difference:
      // Sums and differences return at once in brackets, so they never take the posed-value
      // prefix.
      return "(" + first + term.operator_char + second + ")";
    case term_single:
      text = first;
      break;
    default:
      return {};
  }
  // A value the problem posed (it rests on nothing) is named as posed.
  if (!term.value.empty() && term.value_premises.premise_count == 0)
    return resources::string_text(posed_word) + text + "=" + term.value;
  return text;
}

}  // namespace facts
