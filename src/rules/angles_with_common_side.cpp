#include "rules/angles_with_common_side.h"

#include <array>
#include <string>
#include <vector>

#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "figure/data/tables.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_list.h"
#include "rules/trisected_angles.h"

namespace rules {

using facts::add_angle_relation;
using facts::angle_pair_rec;
using facts::reason_rec;
using facts::relate_angle_pair;
using facts::result_nothing;
using facts::result_stored;

namespace {


bool sum_code(int code) { return code == 3 || code == 5; }

bool apart(const figure::angle_layer_rec& a, const figure::angle_layer_rec& b) {
  return a.vertex != b.vertex && a.first_line != b.first_line && a.first_line != b.second_line &&
         a.second_line != b.first_line && a.second_line != b.second_line;
}

// kx * x + ky * y = 0.
int relate(int x, const char* kx, int y, const char* ky, const reason_rec& reason, int budget) {
  return add_angle_relation({{x, y, 0}, {kx, ky, "0"}, "0"}, reason, budget).result;
}

// The angle a pair composes, by the code of how it lies; 0 for a code
// that composes none.
int composed(int code, const int (&outputs)[4]) {
  switch (code) {
    case 3:
    case 5: return outputs[2];
    case 4:
    case 6: return outputs[0];
    case 7:
    case 8: return outputs[1];
    case 15:
    case 17: return outputs[3];
    default: return 0;
  }
}

bool in(int code, int x, int y) { return code == x || code == y; }

// One pair halves the angle e: the members of the other pair, which equal
// a half or share one, stand to e and to the other's whole as 1 : 2 : 4.
int halves_and_wholes(int code1, int code2, int c, int d, int e, int f, int g, int h, bool shared,
                      const reason_rec& reason, int budget) {
  if (!sum_code(code1) || e <= 0) return result_nothing;
  int result = result_nothing;
  const auto store = [&](int x, int y, const char* ky) {
    if (x <= 0 || y <= 0) return false;
    result = relate(x, "1", y, ky, reason, budget);
    return result > result_stored;
  };
  if (shared) {
    if (store(e, f, "-2") || store(e, g, "-2")) return result;
    return result;
  }
  if (e != f && e != g) return result;
  if (store(f, c, "-2") || store(g, c, "-2") || store(f, d, "-2") || store(g, d, "-2")) return result;
  if (sum_code(code2) && (store(h, c, "-4") || store(h, d, "-4"))) return result;
  return result;
}

// Per angle and per member of the pair (f, then g): the mark of the pass
// that wrote the entry and the relation it found.
struct related_rec {
  std::uint32_t mark = 0;
  angle_pair_rec pair;
};
std::vector<related_rec> related;
std::uint32_t last_mark = 0;

// Which of the cross pairs (c, f), (d, g), (c, g), (d, f) lie apart, as
// read while the last stamp given was `read_at`: only a line merge moves an
// angle onto other lines, and it moves the stamp on.
struct apart_rec {
  std::array<bool, 4> apart{};
  figure::change_stamp read_at = 0;
};

// Each angle read once: the four pairs are made of the same four angles.
apart_rec cross_pairs_apart(int c, int d, int f, int g) {
  const figure::angle_layer_rec& x1 = figure::angle_at(c);
  const figure::angle_layer_rec& x2 = figure::angle_at(d);
  const figure::angle_layer_rec& y1 = figure::angle_at(f);
  const figure::angle_layer_rec& y2 = figure::angle_at(g);
  return {{apart(x1, y1), apart(x2, y2), apart(x1, y2), apart(x2, y1)}, figure::last_stamp_given()};
}

// A pair known to lie apart relates in no way (code 0) and relating it adds
// nothing: it is not looked up.
void outputs_of(int x, int y, bool apart, int& code, int (&outputs)[4], relations_to_pair* known) {
  angle_pair_rec pair;
  if (apart) {
    code = 0;
    return;
  }
  if (known != nullptr)
    known->relate(x, y, pair);
  else
    relate_angle_pair(x, y, pair);
  code = pair.code;
  outputs[0] = pair.first;
  outputs[1] = pair.second;
  outputs[2] = pair.sum_third;
  outputs[3] = pair.straight_third;
}

int cross_pairs(int c, int d, int f, int g, const apart_rec& read, const reason_rec& reason, int budget,
                relations_to_pair* known) {
  const auto apart = [&](int k) { return read.read_at == figure::last_stamp_given() && read.apart[k]; };
  int code1 = 0, code2 = 0;
  int outputs1[4]{}, outputs2[4]{};
  outputs_of(c, f, apart(0), code1, outputs1, known);
  outputs_of(d, g, apart(1), code2, outputs2, known);
  const int result = equate_composed_angles(code1, code2, outputs1, outputs2, reason, budget);
  if (result > result_stored) return result;
  outputs_of(c, g, apart(2), code1, outputs1, known);
  outputs_of(d, f, apart(3), code2, outputs2, known);
  return equate_composed_angles(code1, code2, outputs1, outputs2, reason, budget);
}

}  // namespace

void relations_to_pair::renew() {
  mark_ = ++last_mark;
  read_at_ = figure::last_stamp_given();
}

void relations_to_pair::relate(int x, int y, angle_pair_rec& pair) {
  if (x <= 0 || (y != f_ && y != g_)) {
    relate_angle_pair(x, y, pair);
    return;
  }
  if (figure::last_stamp_given() != read_at_) renew();
  const std::size_t slot = 2 * static_cast<std::size_t>(x) + (y == f_ ? 0 : 1);
  if (slot < related.size() && related[slot].mark == mark_) {
    pair = related[slot].pair;
    return;
  }
  relate_angle_pair(x, y, pair);
  // Working it out may have put points on lines: then the stamps moved on
  // and nothing kept before stands.
  if (figure::last_stamp_given() != read_at_) {
    renew();
    return;
  }
  if (slot >= related.size()) related.resize(slot + 64);
  related[slot] = {mark_, pair};
}

int equate_composed_angles(int code1, int code2, const int (&pair1)[4], const int (&pair2)[4],
                           const reason_rec& reason, int budget) {
  if (code1 <= 2 || code2 <= 2) return result_nothing;
  const int g1 = composed(code1, pair1), g2 = composed(code2, pair2);
  if (g1 <= 0 || g2 <= 0) return result_nothing;
  reason_rec work = reason;
  work.head.rule = resources::rule_substitution;
  const bool alike = (sum_code(code1) && sum_code(code2)) || (in(code1, 4, 8) && in(code2, 4, 8)) ||
                     (in(code1, 6, 7) && in(code2, 6, 7));
  if (alike) return g1 == g2 ? result_nothing : relate(g1, "1", g2, "-1", work, budget);
  if ((sum_code(code1) && in(code2, 15, 17)) || (in(code1, 15, 17) && sum_code(code2)))
    return add_angle_relation({{g1, g2, 0}, {"1", "1", "0"}, "180"}, work, budget).result;
  return result_nothing;
}

bool angles_apart(int x, int y) { return apart(figure::angle_at(x), figure::angle_at(y)); }

int relate_angles_with_common_side(int code1, int code2, int c, int d, int e, int f, int g, int h,
                                   const reason_rec& reason, int budget, relations_to_pair* known,
                                   int premise_relation) {
  if (c <= 0 || d <= 0 || f <= 0 || g <= 0 || figure::same_pair(c, d, f, g) != 0) return result_nothing;
  // Transitivity: the two angles the pairs do not share are equal, and the
  // three may divide an angle into three equal parts.
  int x = 0, y = 0;
  if (c == f) x = d, y = g;
  else if (c == g) x = d, y = f;
  else if (d == f) x = c, y = g;
  else if (d == g) x = c, y = f;
  const bool shared = x != 0;
  // Most pairs taken together share no angle, neither composes a member of
  // the other, and their members lie apart one to one: they give nothing.
  const bool halves = (sum_code(code1) && (e == f || e == g)) || (sum_code(code2) && (h == c || h == d));
  const apart_rec read = cross_pairs_apart(c, d, f, g);
  if (!shared && !halves && read.apart == std::array<bool, 4>{true, true, true, true}) return result_nothing;
  reason_rec work = reason;
  if (premise_relation > 0) facts::add_premise(facts::kind_angle_relations, premise_relation, 0, 0, work.head);
  work.head.rule = resources::rule_substitution;
  int result = result_nothing;
  if (shared && x != y) {
    result = relate(x, "1", y, "-1", work, budget);
    if (result > result_stored) return result;
    result = rules::register_trisected_angle(c, d, c == f || d == f ? g : f, work);
    if (result > result_stored) return result;
  }
  result = halves_and_wholes(code1, code2, c, d, e, f, g, h, shared, work, budget);
  if (result > result_stored) return result;
  result = halves_and_wholes(code2, code1, f, g, h, c, d, e, shared, work, budget);
  if (result > result_stored) return result;
  return cross_pairs(c, d, f, g, read, work, budget, known);
}

}  // namespace rules
