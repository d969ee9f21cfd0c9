/*
 * Writes two-segment sums and three-segment relations from the live layers of their tables, naming
 * each segment by its end points. Sums show their coefficients through
 * arith::value_to_display_text, while relations use the stored coefficient strings as they are.
 * For a value of 0, negative terms are moved across the equals sign.
 */
#include "facts/texts/segment_sum_texts.h"

#include <array>

#include "arith/display_text.h"
#include "facts/data/segment_fact_tables.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

std::string name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

std::string segment(int p, int q) { return name(p) + name(q); }

// A segment with its coefficient in front: none for 1, "-" for -1.
std::string term(const std::string& coefficient, const std::string& segment_name) {
  if (coefficient == "1") return segment_name;
  if (coefficient == "-1") return "-" + segment_name;
  return coefficient + segment_name;
}

}  // namespace

std::string segment_sum_text(int record) {
  const auto& r = segment_sums_table::live(record);
  const auto& p = r.points;
  const std::string c2 = arith::value_to_display_text(r.coefficients[1]);
  const std::string t1 = term(arith::value_to_display_text(r.coefficients[0]), segment(p[0], p[1]));
  const std::string t2 = term(c2, segment(p[2], p[3]));
  // A display coefficient starting with a sign marks a signed second term. For value 0 that sign
  // is dropped and the term moved across, so AB-CD=0 reads "AB=CD".
  const bool signed_second = !c2.empty() && (c2[0] == '-' || c2[0] == '+');
  if (r.value != "0") return t1 + (c2.starts_with("-") ? "" : "+") + t2 + "=" + arith::value_to_display_text(r.value);
  if (signed_second) return t1 + "=" + t2.substr(1);
  return t1 + "+" + t2 + "=0";
}

std::string segment_relation_text(int record) {
  const auto& r = segment_relations_table::live(record);
  std::array<char, 3> signs{};
  std::array<std::string, 3> terms;
  for (int i = 0; i < 3; ++i) {
    std::string c = r.coefficients[i];
    if (c == "0" || c.empty()) {
      // '0' marks an absent term; its text stays empty.
      signs[i] = '0';
      continue;
    }
    signs[i] = '+';
    // '@' counts as minus, like '-'.
    if (c[0] == '-' || c[0] == '@') {
      signs[i] = '-';
      c.erase(0, 1);
    }
    // A coefficient of 1 is not written: -1 on AB gives sign '-' and term "AB".
    terms[i] = (c == "1" ? std::string() : c) + segment(r.points[2 * i], r.points[2 * i + 1]);
  }
  if (r.value != "0") {
    std::string text = terms[0];
    for (int i = 1; i < 3; ++i)
      if (signs[i] != '0') text += std::string(1, signs[i]) + terms[i];
    return text + "=" + arith::value_to_display_text(r.value);
  }
  // For value 0 with no third term, the first two terms are set equal. Otherwise the term whose
  // sign differs goes alone on one side: signs +,-,- give "t0=t1+t2".
  if (signs[2] == '0') return terms[0] + "=" + terms[1];
  if (signs[1] == '-' && signs[2] == '-') return terms[0] + "=" + terms[1] + "+" + terms[2];
  if (signs[1] == '+' && signs[2] == '-') return terms[2] + "=" + terms[0] + "+" + terms[1];
  if (signs[1] == '-' && signs[2] == '+') return terms[1] + "=" + terms[0] + "+" + terms[2];
  return std::string();
}

}  // namespace facts
