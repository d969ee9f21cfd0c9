#include "facts/judgements/angle_normal_form.h"

#include <memory>
#include <utility>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/unknown_equations.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/tables/angle_groups.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/exact_values.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/angle_relation_steps.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/terms/solving_in_x.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"

namespace facts {

namespace {


std::string add(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::add_value(a, b, arith::simplified, approximate);
}
std::string sub(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::subtract_value(a, b, arith::simplified, approximate);
}
std::string mul(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::multiply_value(a, b, arith::simplified, approximate);
}
std::string div(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::divide_value(a, b, arith::simplified, approximate);
}
bool equal_values(const std::string& a, const std::string& b) { return sub(a, b) == "0"; }
bool holds(const std::string& text, char c) { return text.find(c) != std::string::npos; }
bool zero(const std::string& coefficient) { return coefficient == "0"; }

int group_of(int angle) { return angle > 0 ? figure::angle_at(angle).group : 0; }

// kF = -kS, compared as texts.
bool opposite(const std::string& kf, const std::string& ks) { return mul(ks, "-1") == kf; }

// The relation k*T = value in the first place, the second emptied.
void becomes_third(int& f, int& s, int t, std::string& kf, std::string& ks, const std::string& k) {
  f = t;
  kf = k;
  s = 0;
  ks = "0";
}

// Both angles of known size a and b: the third angle's size.
std::string third_size(std::uint8_t code, const std::string& a, const std::string& b) {
  switch (code) {
    case 3: case 5: return add(a, b);
    case 4: case 8: return sub(a, b);
    case 6: case 7: return sub(b, a);
    case 9: case 10: return sub(sub("360", a), b);
    case 15: case 17: return sub(sub("180", a), b);
    case 16: case 18: return sub(add(a, b), "180");
    case 23: return add(sub("180", a), b);
    case 24: return add(sub("180", b), a);
  }
  return "F";
}

bool straight_code(std::uint8_t code) {
  return code == 15 || code == 16 || code == 17 || code == 18 || code == 23 || code == 24;
}

// The places of a relation, with their coefficients.
struct places {
  int* angle[3];
  std::string* k[3];
};

places places_of(angle_relation_layer_rec& r) {
  return {{&r.angle1, &r.angle2, &r.angle3}, {&r.coefficients[0], &r.coefficients[1], &r.coefficients[2]}};
}

// Compare-and-swap 1-2, 2-3, 1-2 with empty places last; `before` says
// whether angle x belongs after angle y.
template <typename After>
void sort_places(angle_relation_layer_rec& r, After after) {
  places p = places_of(r);
  const auto step = [&p, &after](int i, int j) {
    const int x = *p.angle[i], y = *p.angle[j];
    if (y == 0) return;
    if (x == 0 || after(x, y)) {
      std::swap(*p.angle[i], *p.angle[j]);
      std::swap(*p.k[i], *p.k[j]);
    }
  };
  step(0, 1);
  step(1, 2);
  step(0, 1);
}

void sort_by_number(angle_relation_layer_rec& r) {
  sort_places(r, [](int x, int y) { return x > y; });
}
void sort_by_group(angle_relation_layer_rec& r) {
  sort_places(r, [](int x, int y) { return group_of(x) > group_of(y); });
}

// A whole number as the arithmetic writes one: no plus, no leading zero.
bool whole_number(const std::string& text) {
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == start || (text[start] == '0' && text.size() > start + 1) || (start == 1 && text == "-0"))
    return false;
  for (std::size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// v / -1. A whole number of up to nine digits, which the arithmetic would
// answer with the same text, only changes its sign.
std::string divided_by_minus_one(const std::string& v) {
  const std::size_t digits = !v.empty() && v[0] == '-' ? v.size() - 1 : v.size();
  if (!whole_number(v) || digits > 9) return div(v, "-1");
  if (v == "0") return v;
  return v[0] == '-' ? v.substr(1) : "-" + v;
}

// Whole coefficients led by 1 are normal already; led by -1 they only
// change sign. Most relations come in one of these forms, which need no
// general normalization.
bool normalize_unit_led(angle_relation_layer_rec& r) {
  auto& k = r.coefficients;
  if ((k[0] != "1" && k[0] != "-1") || !whole_number(k[1]) || !whole_number(k[2])) return false;
  if (k[0] == "1") return true;
  for (std::string& c : k) c = c == "0" ? c : c[0] == '-' ? c.substr(1) : "-" + c;
  if (r.value.empty()) return true;
  r.value = divided_by_minus_one(r.value);
  r.value2 = divided_by_minus_one(r.value2);
  return true;
}

// Normal coefficients; the values follow when the relation was divided.
void normalize_relation_coefficients(angle_relation_layer_rec& r) {
  if (normalize_unit_led(r)) return;
  std::string fourth = "0", factor = "1";
  arith::normalize_coefficients(r.coefficients[0], r.coefficients[1], r.coefficients[2], fourth, factor,
                                arith::simplified);
  if (r.value.empty() || factor == "1" || factor.empty()) return;
  r.value = div(r.value, factor);
  r.value2 = div(r.value2, factor);
}

// The first premises of a reason as the proving records of a test.
void records_from(const reason_head_rec& head, std::array<int, 3>& records) {
  for (int i = 0; i < 3 && i < head.premise_count && head.premise_count <= premise_capacity; ++i)
    records[i] = head.premises[i].record;
}

// 0 = value with value not 0: the problem's conditions contradict each
// other when the value is surely a number other than 0; a value holding
// the unknown x gives x instead, and any other says nothing.
void contradiction(const std::string& value, const reason_head_rec& premises) {
  if (holds(value, 'x')) {
    solve_for_x(value, premises);
    return;
  }
  if (exact_nonzero(value)) state.diagnosis = diagnosis_contradiction;
}

// The pair's relation as F + S = C + s*T (a sum) or F - S = C + s*T, with
// C taken from T's size when known.
struct pair_form {
  bool sum = true;
  std::string constant;
  int sign = 1;
};

bool form_of(std::uint8_t code, const std::string& t, pair_form& form) {
  const bool known = !t.empty();
  switch (code) {
    case 3: case 5: form = {true, known ? t : "0", 1}; return true;
    case 9: case 10: form = {true, known ? sub("360", t) : "360", -1}; return true;
    case 15: case 17: form = {true, known ? sub("180", t) : "180", -1}; return true;
    case 16: case 18: form = {true, known ? add("180", t) : "180", 1}; return true;
    case 4: case 8: form = {false, known ? t : "0", 1}; return true;
    case 6: case 7: form = {false, known ? mul("-1", t) : "0", -1}; return true;
    case 23: form = {false, known ? sub("180", t) : "180", -1}; return true;
    case 24: form = {false, known ? sub(t, "180") : "-180", 1}; return true;
  }
  return false;
}

// The code of the pair left after F (or S) gave way to T, the eliminated
// angle being the new third angle.
std::uint8_t code_after_elimination(std::uint8_t code, bool first_eliminated) {
  switch (code) {
    case 3: case 5: return first_eliminated ? 4 : 6;
    case 4: case 8: return first_eliminated ? 3 : 4;
    case 6: case 7: return first_eliminated ? 6 : 3;
    case 9: case 10: return 9;
    case 15: case 17: return 15;
    case 16: case 18: return first_eliminated ? 24 : 23;
    case 23: return first_eliminated ? 23 : 16;
    case 24: return first_eliminated ? 16 : 24;
  }
  return 0;
}

std::uint8_t code_swapped(std::uint8_t code) {
  switch (code) {
    case 4: return 6;
    case 6: return 4;
    case 23: return 24;
    case 24: return 23;
  }
  return code;
}

// Combination mode: the pair's relation to T replaces the pair by T where
// the coefficients match, else takes out the angle of the greatest group.
void combine_over_third(int& f, int& s, int& t, std::string& kf, std::string& ks, std::string& v, std::string& v2,
                        std::uint8_t& code, reason_head_rec& reason) {
  pair_form form;
  if (!form_of(code, t > 0 ? figure::angle_at(t).value : std::string(), form)) return;
  if (t > 0 && !figure::angle_at(t).value.empty()) {
    add_premise(kind_angle_relations, figure::angle_at(t).value_relation, 0, 0, reason);
    t = 0;
  }
  const std::string sign = form.sign > 0 ? "1" : "-1";
  const bool match = form.sum ? kf == ks : opposite(kf, ks);
  if (match) {
    v = sub(v, mul(kf, form.constant));
    v2 = sub(v2, mul(kf, form.constant));
    const std::string k = t > 0 ? mul(sign, kf) : "0";
    becomes_third(f, s, t, kf, ks, k);
    t = 0;
    code = 0;
    return;
  }
  const int gf = group_of(f), gs = group_of(s), gt = group_of(t);
  bool first_eliminated = false;
  if (gt > gf && gt > gs) return;
  if (gf > gs && gf > gt) {
    first_eliminated = true;
  } else if (!(gs > gf && gs > gt)) {
    return;
  }
  const int eliminated = first_eliminated ? f : s;
  if (first_eliminated) {
    const std::string k = kf;
    ks = form.sum ? sub(ks, k) : add(k, ks);
    kf = mul(sign, k);
    f = t;
    v = sub(v, mul(k, form.constant));
    v2 = sub(v2, mul(k, form.constant));
  } else {
    const std::string k = ks;
    kf = form.sum ? sub(kf, k) : add(kf, k);
    ks = form.sum ? mul(sign, k) : mul(mul("-1", sign), k);
    s = t;
    if (form.sum) {
      v = sub(v, mul(k, form.constant));
      v2 = sub(v2, mul(k, form.constant));
    } else {
      v = add(v, mul(k, form.constant));
      v2 = add(v2, mul(k, form.constant));
    }
  }
  if (t == 0) {
    (first_eliminated ? f : s) = 0;
    (first_eliminated ? kf : ks) = "0";
    code = 0;
    return;
  }
  code = code_after_elimination(code, first_eliminated);
  t = eliminated;
  if (group_of(s) < group_of(f)) {
    std::swap(f, s);
    std::swap(kf, ks);
    code = code_swapped(code);
  }
}

}  // namespace

void normalize_angle_relation(int& f, int& s, int& third, int& raw_third, std::string& kf, std::string& ks,
                              std::string& v, std::string& v2, std::uint8_t& code, std::uint8_t& raw_code, int mode,
                              reason_head_rec& reason) {
  if (f == 0 || s == 0) return;
  third = 0;
  if (f == s) {
    kf = add(kf, ks);
    s = 0;
    ks = "0";
    if (zero(kf)) f = 0;
    return;
  }
  if (group_of(s) < group_of(f)) {
    std::swap(f, s);
    std::swap(kf, ks);
  }
  int r = 0;
  if (find_angle_relation_by_angles(f, s, 0, r)) {
    const angle_relation_layer_rec& stored = angle_relation_at(r);
    add_premise(kind_angle_relations, r, 0, 0, reason);
    const std::string share = div(ks, stored.coefficients[1]);
    v = sub(v, mul(stored.value, share));
    v2 = sub(v2, mul(stored.value, share));
    kf = sub(kf, mul(stored.coefficients[0], share));
    s = 0;
    ks = "0";
    third = 0;
    if (zero(kf)) f = 0;
    return;
  }
  int t = 0;
  if (!classify_angle_pair(f, s, t, raw_third, code, raw_code)) return;
  third = t;
  if (mode != judgement_mode) {
    combine_over_third(f, s, third, kf, ks, v, v2, code, reason);
    return;
  }
  if (straight_code(code) && v.empty()) return;

  const auto& a = figure::angle_at(f);
  const auto& b = figure::angle_at(s);
  if (!a.value.empty() && !b.value.empty()) {
    add_premise(kind_angle_relations, a.value_relation, b.value_relation, 0, reason);
    // The two sizes decide kF*F + kS*S = v. Where they leave a rest (the
    // relation does not hold, or asks for its value) it becomes 0 = rest:
    // T's size follows from the two sizes whatever the relation says, so
    // only a relation they make hold may stand as T's size.
    const std::string rest = v.empty() ? "0" : sub(sub(v, mul(kf, a.value)), mul(ks, b.value));
    if (rest != "0") {
      v = rest;
      v2 = sub(sub(v2, mul(kf, a.value)), mul(ks, b.value));
      becomes_third(f, s, 0, kf, ks, "0");
      third = 0;
      return;
    }
    v = third_size(code, a.value, b.value);
    v2 = v;
    becomes_third(f, s, t, kf, ks, "1");
    third = 0;
    return;
  }
  // Each test is made only where the code reads it: adjacent angles, met
  // here many times a run, read neither.
  const auto same = [&kf, &ks] { return kf == ks; };
  const auto against = [&kf, &ks] { return opposite(kf, ks); };
  switch (code) {
    case 4: case 8:
      if (!against()) return;
      becomes_third(f, s, t, kf, ks, kf);
      break;
    case 6: case 7:
      if (!against()) return;
      becomes_third(f, s, t, kf, ks, ks);
      break;
    case 9: case 10: {
      if (!same()) return;
      const std::string k = kf;
      v = sub(v, mul("360", k));
      v2 = sub(v2, mul("360", k));
      becomes_third(f, s, t, kf, ks, mul("-1", k));
      break;
    }
    case 15: case 17: {
      // k*(F + S) = k*(180 - T): T takes -k and the other angles of the
      // relation keep theirs; the coefficients are put in order later.
      if (!same()) return;
      const std::string k = kf;
      v = sub(v, mul("180", k));
      v2 = sub(v2, mul("180", k));
      becomes_third(f, s, t, kf, ks, mul("-1", k));
      break;
    }
    case 16: case 18: {
      if (!same()) return;
      const std::string k = kf;
      v = sub(v, mul("180", k));
      v2 = sub(v2, mul("180", k));
      becomes_third(f, s, t, kf, ks, k);
      break;
    }
    case 23: {
      if (!against()) return;
      const std::string k = ks;
      v = add(v, mul("180", k));
      v2 = add(v2, mul("180", k));
      becomes_third(f, s, t, kf, ks, k);
      break;
    }
    case 24: {
      if (!against()) return;
      const std::string k = kf;
      v = add(v, mul("180", k));
      v2 = add(v2, mul("180", k));
      becomes_third(f, s, t, kf, ks, k);
      break;
    }
    default:
      return;  // 3 and 5 stay: adjacent angles are kept as they are in a judgement
  }
  third = raw_third = 0;
  code = raw_code = 0;
}

int judge_angle_relation(int a1, int a2, int a3, const std::string& k1, const std::string& k2, const std::string& k3,
                         std::string& value, const std::string& value2, std::array<int, 3>& records,
                         std::array<int, 8>& positions, angle_relation_layer_rec& normal, reason_rec& reason,
                         int source) {
  const int mode = positions[0];
  const bool test = mode == position_test_only;
  records = {};
  reason_head_rec work = reason.head;
  if (mode < 0 || source == source_goal_check) {
    work.premise_count = 0;
    work.premises = {};
  }
  angle_relation_layer_rec& w = normal;
  // Made afresh in place: a whole record built aside and moved over costs
  // more, and most judgements end within a few steps.
  std::destroy_at(&w);
  std::construct_at(&w);
  w.angle1 = a1;
  w.angle2 = a2;
  w.angle3 = a3;
  w.coefficients = {k1, k2, k3};
  w.value = value;
  w.value2 = value2;
  if (value.empty() && mode != position_keep_empty) w.value = w.value2 = "y";

  places p = places_of(w);
  for (int i = 0; i < 3; ++i) reduce_angle_term(*p.angle[i], *p.k[i], w.value, w.value2, work, fold_known_size);

  if (zero(w.coefficients[0]) && zero(w.coefficients[1]) && zero(w.coefficients[2]) && holds(w.value, 'y')) {
    value = arith::solve_linear_for_unknown(w.value, "0", "y");
    copy_premises(work, reason.head);
    if (test) records_from(work, records);
    w.value2 = w.value;
    return -1;
  }

  sort_by_number(w);
  if (!zero(w.coefficients[0]) && !w.coefficients[0].empty()) normalize_relation_coefficients(w);
  sort_by_group(w);
  std::uint8_t unused_code = 0, unused_raw = 0;
  int unused_third = 0, unused_raw_third = 0;
  const auto normalize = [&](int i, int j, int& third, int& raw_third, std::uint8_t& code, std::uint8_t& raw_code) {
    normalize_angle_relation(*p.angle[i], *p.angle[j], third, raw_third, *p.k[i], *p.k[j], w.value, w.value2, code,
                             raw_code, judgement_mode, work);
  };
  if (w.angle2 != 0) {
    normalize(0, 1, w.pair_third_angles[0], w.pair_raw_third_angles[0], w.pair_codes[0], w.pair_raw_codes[0]);
    if (w.angle3 != 0) {
      normalize(1, 2, w.pair_third_angles[1], w.pair_raw_third_angles[1], unused_code, unused_raw);
      normalize(0, 2, unused_third, unused_raw_third, unused_code, unused_raw);
      normalize(0, 1, w.pair_third_angles[0], w.pair_raw_third_angles[0], w.pair_codes[0], w.pair_raw_codes[0]);
    }
  }
  const bool folded_away = w.angle1 == 0 && w.angle2 == 0 && w.angle3 == 0;
  // An eliminated relation that folds away to 0 = 0 names nothing, and its
  // store drops what the judgement leaves in the reason: most eliminations
  // end so, and their premises need not be merged.
  if (folded_away && w.value == "0" && source == source_eliminated && mode >= 0) {
    w.value2 = w.value;
    return -1;
  }
  merge_premises(work, reason.head);
  w.value2 = w.value;

  if (folded_away) {
    if (w.value != "0" && holds(w.value, 'y')) {
      const std::string answer = arith::solve_linear_for_unknown(w.value, "0", "y");
      value = answer;
      if (holds(answer, 'F')) return 0;
      if (mode < 0) records_from(reason.head, records);
      return -1;
    }
    if (w.value != "0") {
      if (mode >= 0) {
        contradiction(w.value, reason.head);
        return -1;
      }
      records_from(reason.head, records);
      return 0;
    }
    if (mode < 0) records_from(reason.head, records);
    return -1;
  }

  sort_by_group(w);
  normalize_relation_coefficients(w);
  w.value2 = w.value;
  if (zero(w.coefficients[1]) && !zero(w.coefficients[0]) && test && !value.empty()) {
    const auto& angle = figure::angle_at(w.angle1);
    if (!angle.value.empty() && equal_values(div(w.value, w.coefficients[0]), angle.value)) {
      add_premise(kind_angle_relations, angle.value_relation, 0, 0, reason.head);
      return -1;
    }
    return 0;
  }
  if (holds(w.coefficients[0], 'F') || (holds(w.coefficients[1], 'F') && holds(w.coefficients[2], 'F')) ||
      holds(w.value, 'F')) {
    if (test || mode == position_undefined_unknown) return 0;
    return -1;
  }

  int r = 0;
  const bool found = find_angle_relation_by_angles(w.angle1, w.angle2, w.angle3, r) != 0;
  if (found) {
    const angle_relation_layer_rec& stored = angle_relation_at(r);
    if (!holds(w.value, 'y') && !holds(stored.value, 'y')) {
      const bool differs = w.coefficients != stored.coefficients ||
                           (!w.value.empty() && !equal_values(w.value, stored.value));
      if (differs && test) return 0;
      records[0] = r;
      add_premise(kind_angle_relations, r, 0, 0, reason.head);
      // Two relations over the same angles give a third without them.
      if (differs) {
        reason_head_rec premises = reason.head;
        premises.rule = resources::rule_none;
        angle_relation_rules.eliminate_common_angle(r, stored, w, premises);
      }
      return -1;
    }
    value = arith::solve_linear_for_unknown(w.value, stored.value, "y");
  }
  if (test) {
    records[0] = 0;
    return 0;
  }
  // A key not found has its position from the look-up already.
  int first_position = r;
  if (found) find_in_angle_relations(w, first_order, first_position, give_position);
  positions[0] = first_position;
  std::uint8_t code = 0, raw_code = 0;
  normalize(0, 1, w.pair_third_angles[0], w.pair_raw_third_angles[0], code, raw_code);
  if (w.angle2 != 0) {
    w.pair_codes[0] = code;
    w.pair_raw_codes[0] = raw_code;
  }
  w.value2 = w.value;
  w.angle_count = zero(w.coefficients[1]) ? 1 : zero(w.coefficients[2]) ? 2 : 3;
  // An eliminated relation of three angles goes to the combiner, never into
  // the table: the other orders' positions would go unread.
  if (source == source_eliminated && w.angle_count == 3) return 0;
  for (int order = 1; order < angle_relations_traits::orders; ++order)
    find_in_angle_relations(w, order, positions[order], give_position);
  return 0;
}

}  // namespace facts
