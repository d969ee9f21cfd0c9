/*
 * Puts a term made of two parts under an operator into one canonical form. An operator of 0, no
 * parts, a ratio of a part to itself, or excluded points give an empty record. A lone quantity is
 * moved to the first part, and the parts are ordered along their lines. When both parts lie on
 * lines, the relation between the two segments picks the third segment stored with the term and a
 * normalised relation code. The coefficients k1 and k2 follow their parts through every exchange
 * and are then folded into `factor` according to the final operator. Only a sum keeps them in the
 * term.
 */
#include "facts/terms/term_builder.h"

#include <utility>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/data/tables.h"
#include "figure/lines.h"

namespace facts {

namespace {

// Two points with their positions, and the line they lie on (0 when none is known). A part with
// exactly one point above 0 is neither empty nor a segment.
struct part {
  int a = 0, b = 0, pos_a = 0, pos_b = 0, line = 0;

  bool empty() const { return a == 0 && b == 0; }
  bool segment() const { return a > 0 && b > 0; }
};

// A point whose exclusion is not ordinary may not appear in a segment of a term.
bool kept_out(int point) {
  return figure::valid_point(point) && figure::point_at(point).exclusion != figure::exclusion_ordinary;
}

// Pairs compare without regard to order: AB matches BA.
bool same_pair(const part& x, const part& y) {
  return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
}

// The line is looked up only when a position is missing; otherwise the line passed in is kept. The
// point with the smaller position then comes first: positions 5 and 2 become 2 and 5, with the
// points swapped along with them.
void place_on_line(part& p) {
  if (!p.segment()) return;
  if (p.pos_a == 0 || p.pos_b == 0) p.line = figure::line_of_two_points(p.a, p.b, p.pos_a, p.pos_b);
  if (p.pos_b < p.pos_a) {
    std::swap(p.a, p.b);
    std::swap(p.pos_a, p.pos_b);
  }
}

// Slots 0–3 of `positions` and slots 0–1 of `lines` belong to the two parts. `write_third` fills
// slots 4–5 and line slot 2.
void write_parts(const part& first, const part& second, term_layer_rec& t) {
  t.factor1 = {first.a, first.b};
  t.factor2 = {second.a, second.b};
  t.positions[0] = first.pos_a;
  t.positions[1] = first.pos_b;
  t.positions[2] = second.pos_a;
  t.positions[3] = second.pos_b;
  t.lines[0] = first.line;
  t.lines[1] = second.line;
}

void write_third(int p, int q, int pos_p, int pos_q, int line, term_layer_rec& t) {
  t.third = {p, q};
  t.positions[4] = pos_p;
  t.positions[5] = pos_q;
  t.lines[2] = line;
}

}  // namespace

term_layer_rec build_term(int a, int b, int c, int d, char& op, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                          int line2, const std::string& k1, const std::string& k2, std::string& factor) {
  term_layer_rec t;
  // With no operator the default record is returned.
  if (op == 0) return t;
  part p1{a, b, pos_a, pos_b, line1}, p2{c, d, pos_c, pos_d, line2};
  if (p1.empty() && p2.empty()) return t;
  if (op == term_quotient && same_pair(p1, p2)) return t;
  if (p1.segment() && p2.segment() && (kept_out(a) || kept_out(b) || kept_out(c) || kept_out(d))) return t;
  if (p2.empty() && p1.segment() && op == term_single && (kept_out(a) || kept_out(b))) return t;
  // A product with only a second part becomes that part's single quantity. The new operator
  // reaches the caller through `op`.
  if (p1.empty() && p2.segment() && op == term_product) {
    if (kept_out(c) || kept_out(d)) return t;
    p1 = p2;
    p2 = {};
    op = term_single;
  }
  place_on_line(p1);
  place_on_line(p2);
  std::string t1 = k1, t2 = k2;

  // A quantity added to itself is that quantity once, whether or not it
  // lies on a line, so that AB + 2AB and 3AB are one term.
  if (op == term_sum && !p1.empty() && same_pair(p1, p2)) {
    int approximate = 0;
    // Traced: k1 "1" and k2 "2" give t1 "3" and t2 "1", leaving a single term with one part.
    t1 = arith::add_value(t1, t2, arith::simplified, approximate);
    t2 = std::string(1, '1');
    p2 = {};
    op = term_single;
  }

  int code = 0;
  segment_pair_rec pieces;
  // The relation of the segments is computed only when both parts lie on lines. Otherwise `pieces`
  // stays default and `code` stays 0.
  const bool both_on_lines = p1.line != 0 && p2.line != 0;
  if (!both_on_lines) {
    // A single quantity held in the second slot moves to the first, taking its coefficient with
    // it.
    if (p1.empty() && op == term_single) {
      std::swap(p1, p2);
      std::swap(t1, t2);
    }
  } else {
    int premise_flag = 0;
    reason_head_rec premises;
    segments_on_line_relation(p1.a, p1.b, p2.a, p2.b, p1.pos_a, p1.pos_b, p2.pos_a, p2.pos_b, p1.line, p2.line,
                              pieces, code, premises, premise_flag);
  }
  const auto& pp = pieces.points;
  const auto& ps = pieces.positions;
  // Indices into the relation's four points: the union runs from point 0 to point 3, the first
  // piece from 0 to 1, and the second piece from 2 to 3.
  const auto union_of_pieces = [&](int line) { write_third(pp[0], pp[3], ps[0], ps[3], line, t); };
  const auto first_piece = [&](int line) { write_third(pp[0], pp[1], ps[0], ps[1], line, t); };
  const auto second_piece = [&](int line) { write_third(pp[2], pp[3], ps[2], ps[3], line, t); };

  switch (op) {
    case term_quotient:
    case term_difference: {
      write_parts(p1, p2, t);
      t.line_relation = code;
      // A ratio keeps the code as it came: its value is read back through
      // the third segment, and only the code tells whether that is the
      // parts' union or which part exceeds the other.
      const bool ratio = op == term_quotient;
      if (code == second_follows_first || code == first_follows_second) {
        union_of_pieces(p1.line);
      } else if (code == second_is_far_end_of_first || code == first_is_far_end_of_second) {
        first_piece(p1.line);
        // A difference folds each mirrored code into one form: far-end codes become
        // `second_is_far_end_of_first`, and near-end codes become `second_follows_first`.
        if (!ratio) t.line_relation = second_is_far_end_of_first;
      } else if (code == first_is_near_end_of_second || code == second_is_near_end_of_first) {
        second_piece(p2.line);
        if (!ratio) t.line_relation = second_follows_first;
      }
      break;
    }
    case term_product:
    case term_sum:
      if (!both_on_lines) {
        // Off lines the part with the larger second point comes first, and on a tie the part with
        // the smaller first point. For example, (1,2) and (3,4) are exchanged, so factor1 becomes
        // (3,4).
        const bool exchange = p2.b > p1.b || (p2.b == p1.b && p2.a < p1.a);
        if (exchange) {
          std::swap(p1, p2);
          std::swap(t1, t2);
        }
        t.factor1 = {p1.a, p1.b};
        t.factor2 = {p2.a, p2.b};
        break;
      }
      {
        // On lines, parts are ordered by line number, then by first position, then by second
        // position, all ascending.
        const bool first_leads = p1.line < p2.line ||
                                 (p1.line == p2.line && (p1.pos_a < p2.pos_a ||
                                                         (p1.pos_a == p2.pos_a && p1.pos_b <= p2.pos_b)));
        // A coefficient stays with its own segment whichever comes first.
        if (!first_leads) {
          std::swap(p1, p2);
          std::swap(t1, t2);
        }
        write_parts(p1, p2, t);
        // Each mirrored pair of codes is stored as one code, which is sound because the parts of a
        // sum or product can be exchanged.
        if (code == second_follows_first || code == first_follows_second) {
          union_of_pieces(p1.line);
          t.line_relation = second_follows_first;
        } else if (code == second_is_far_end_of_first || code == first_is_far_end_of_second) {
          first_piece(p1.line);
          t.line_relation = second_is_far_end_of_first;
        } else if (code == first_is_near_end_of_second || code == second_is_near_end_of_first) {
          second_piece(p2.line);
          t.line_relation = first_is_near_end_of_second;
        }
      }
      break;
    default:
      write_parts(p1, part{}, t);
      break;
  }
  t.operator_char = op;

  const std::string one(1, '1');
  t.coefficients = {one, one};
  // If a coefficient text is empty, nothing is derived: `factor` is "1" and the term's
  // coefficients stay "1" and "1".
  if (t1.empty() || t2.empty()) {
    factor = one;
    return t;
  }
  int approximate = 0;
  switch (op) {
    case term_sum: {
      std::string unused3(1, '0'), unused4(1, '0');
      factor.clear();
      // The sum keeps the normalised k1 and k2 as its coefficients and `factor` is filled by the
      // normaliser. The two "0" texts occupy the normaliser's third and fourth slots.
      arith::normalize_coefficients(t1, t2, unused3, unused4, factor, arith::simplified);
      t.coefficients = {t1, t2};
      break;
    }
    case term_product:
      // A product moves the whole coefficient into `factor`: 2 and 3 give "6".
      factor = arith::multiply_value(t1, t2, arith::simplified, approximate);
      break;
    case term_quotient:
      // A quotient's factor is k1 / k2: 6 and 3 give "2".
      factor = arith::divide_value(t1, t2, arith::simplified, approximate);
      break;
    case term_single: factor = t1; break;
    // A difference leaves `factor` as the caller passed it.
    default: break;
  }
  return t;
}

}  // namespace facts
