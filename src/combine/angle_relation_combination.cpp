#include "combine/angle_relation_combination.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::angle_relation_layer_rec;
using facts::reason_head_rec;
using rules::angle_terms_rec;

std::string times(const std::string& a, const std::string& b) { return arith::multiply(a, b); }
std::string plus(const std::string& a, const std::string& b) { return arith::add(a, b); }
std::string minus(const std::string& a, const std::string& b) { return arith::subtract(a, b); }

std::array<int, 3> angles_of(const angle_relation_layer_rec& r) { return {r.angle1, r.angle2, r.angle3}; }

int item_of(const angle_relation_layer_rec& r, int item) {
  return item == related_angle_item ? r.pair_third_angles[0] : angles_of(r)[item];
}

int& status_of(int record) { return facts::angle_relation_data.angle_relations[record].tail.status; }

// The range of sort column `column` (0-2: the angles rotated to start at
// that place; 3: the related angle, then the angles) whose leading item is
// `angle`, taking the records `take` accepts.
template <typename Take>
std::vector<int> relations_leading_with(int angle, int column, Take take) {
  angle_relation_layer_rec low, high;
  if (column == related_angle_item) {
    low.pair_third_angles[0] = high.pair_third_angles[0] = angle;
    low.angle1 = facts::sort_key_low;
    high.angle1 = facts::sort_key_high;
  } else {
    std::array<int*, 3> l{&low.angle1, &low.angle2, &low.angle3}, h{&high.angle1, &high.angle2, &high.angle3};
    *l[column] = *h[column] = angle;
    *l[(column + 1) % 3] = facts::sort_key_low;
    *h[(column + 1) % 3] = facts::sort_key_high;
  }
  return records_in_range<facts::angle_relations_table>(low, high, column, take);
}

// Whose parents a relation has: the first premise E and, when the second
// premise is a relation of three angles, that one (F); else F = E.
struct parents_rec {
  int first = 0;
  int second = 0;
};

parents_rec parents_of(const reason_head_rec& head) {
  parents_rec parents;
  if (head.premise_count >= 1) parents.first = parents.second = head.premises[0].record;
  if (head.premise_count < 2) return parents;
  const facts::premise_rec& second = head.premises[1];
  if (second.kind == facts::kind_angle_relations && second.record > 0 &&
      second.record <= figure::table_counts.angle_relations_count &&
      facts::angle_relation_at(second.record).coefficients[2] != "0")
    parents.second = second.record;
  return parents;
}

// Form 0 or 1 of the relation through its related angle, by pair code:
// the coefficients of the related angle and of the kept angle, and the
// value.
struct related_form {
  std::string related, kept, value;
};

bool related_form_of(int code, int form, const std::string& k1, const std::string& k2, const std::string& v,
                     related_form& out) {
  // Each code by its two forms: whether the related angle takes the
  // replaced angle's coefficient negated, whether the kept angle takes the
  // sum of both coefficients (else its own less the replaced one's), and
  // the straight angle times the replaced coefficient the value loses (-1),
  // gains (1) or neither (0).
  struct shape {
    std::array<bool, 2> negated;
    bool sum;
    const char* straight;
    std::array<int, 2> value_sign;
  };
  shape s{};
  switch (code) {
    case 3: case 5: s = {{false, false}, false, nullptr, {0, 0}}; break;   // R = A1 + A2
    case 4: case 8: s = {{true, false}, true, nullptr, {0, 0}}; break;     // R = A1 - A2
    case 6: case 7: s = {{false, true}, true, nullptr, {0, 0}}; break;     // R = A2 - A1
    case 15: case 17: s = {{true, true}, false, "180", {-1, -1}}; break;   // R = 180 - A1 - A2
    case 16: case 18: s = {{false, false}, false, "180", {-1, -1}}; break; // R = A1 + A2 - 180
    case 23: s = {{false, true}, true, "180", {1, -1}}; break;             // R = A2 - A1 + 180
    case 24: s = {{true, false}, true, "180", {-1, 1}}; break;             // R = A1 - A2 + 180
    case 9: case 10: s = {{true, true}, false, "360", {-1, -1}}; break;    // R = 360 - A1 - A2
    default: return false;
  }
  // Form 0 replaces the first angle by R and keeps the second's
  // coefficient on R; form 1 the other way round.
  const int side = form == 0 ? 0 : 1;
  const std::string& replaced = side == 0 ? k2 : k1;
  const std::string& own = side == 0 ? k1 : k2;
  out.related = s.negated[side] ? times("-1", replaced) : replaced;
  out.kept = s.sum ? plus(k1, k2) : minus(own, replaced);
  const int sign = s.value_sign[side];
  out.value = sign == 0 ? v : sign < 0 ? minus(v, times(s.straight, replaced)) : plus(v, times(s.straight, replaced));
  return true;
}

// One of the lists of partners: which item of each relation is the shared
// one and how many rewritings through the related angle each side takes.
struct pairing {
  int new_item = 0;
  int partner_item = 0;
};

// The forms (new, partner) in which a pair is handed over: through an
// angle the rotation alone, through a related angle both forms, and
// through two related angles the four combinations.
struct forms_rec {
  std::array<std::array<int, 2>, 4> forms{};
  int count = 0;
};

forms_rec forms_of(const pairing& p) {
  const bool new_related = p.new_item == related_angle_item;
  const bool partner_related = p.partner_item == related_angle_item;
  if (new_related && partner_related) return {{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 4};
  if (new_related) return {{{{0, 0}, {1, 0}}}, 2};
  if (partner_related) return {{{{0, 0}, {0, 1}}}, 2};
  return {{{{0, 0}}}, 1};
}

// The relation's forms with one item first, each worked out when a
// partner first asks for it and then kept for the other partners.
struct new_forms_rec {
  std::array<angle_terms_rec, 2> terms;
  std::array<bool, 2> rewritten{};
  std::array<bool, 2> tried{};
};

const angle_terms_rec* new_form_of(const angle_relation_layer_rec& relation, int item, int form, int shared,
                                   new_forms_rec& forms) {
  if (!forms.tried[form]) {
    forms.tried[form] = true;
    forms.rewritten[form] = rewrite_angle_relation(relation, item, form, forms.terms[form]);
    forms.terms[form].angles[0] = shared;
  }
  return forms.rewritten[form] ? &forms.terms[form] : nullptr;
}

int combine_pair(const angle_relation_layer_rec& relation, int first_parent, const pairing& p, int partner,
                 const reason_head_rec& head, new_forms_rec& new_forms) {
  const int shared = item_of(relation, p.new_item);
  reason_head_rec premises = head;
  premises.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_angle_relations, partner, 0, 0, premises);
  // The partner's forms are read before anything is stored: storing may
  // move the table.
  std::array<angle_terms_rec, 2> partner_forms;
  std::array<bool, 2> partner_rewritten{};
  const int partner_form_count = p.partner_item == related_angle_item ? 2 : 1;
  for (int form = 0; form < partner_form_count; ++form) {
    partner_rewritten[form] =
        rewrite_angle_relation(facts::angle_relation_at(partner), p.partner_item, form, partner_forms[form]);
    partner_forms[form].angles[0] = shared;
  }
  const forms_rec forms = forms_of(p);
  int result = facts::result_nothing;
  for (int n = 0; n < forms.count; ++n) {
    const auto [new_form, partner_form] = forms.forms[n];
    const angle_terms_rec* first = new_form_of(relation, p.new_item, new_form, shared, new_forms);
    if (first == nullptr || !partner_rewritten[partner_form]) continue;
    result = rules::eliminate_common_angle(first_parent, partner, *first, partner_forms[partner_form], premises);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace

bool rewrite_angle_relation(const angle_relation_layer_rec& relation, int item, int form, angle_terms_rec& rewritten) {
  const std::array<int, 3> a = angles_of(relation);
  const auto& k = relation.coefficients;
  if (item >= 0 && item < related_angle_item) {
    for (int n = 0; n < 3; ++n) {
      rewritten.angles[n] = a[(item + n) % 3];
      rewritten.coefficients[n] = k[(item + n) % 3];
    }
    rewritten.value = relation.value;
    return true;
  }
  if (item != related_angle_item) return false;
  related_form f;
  if (!related_form_of(relation.pair_codes[0], form, k[0], k[1], relation.value, f)) return false;
  const int kept = form == 0 ? a[0] : a[1];
  rewritten.angles = {form == 0 ? relation.pair_third_angles[0] : relation.pair_raw_third_angles[0],
                      f.kept == "0" ? 0 : kept, a[2]};
  rewritten.coefficients = {f.related, f.kept, k[2]};
  rewritten.value = f.value;
  return true;
}

int combine_angle_relations_core(const angle_relation_layer_rec& relation, const reason_head_rec& head) {
  const parents_rec parents = parents_of(head);
  const int e = parents.first, f = parents.second;
  const int second_premise = head.premise_count >= 2 ? head.premises[1].record : 0;
  int result = facts::result_nothing;
  for (int i = 0; i <= related_angle_item; ++i) {
    const int angle = item_of(relation, i);
    if (angle <= 0) continue;
    new_forms_rec new_forms;
    for (int j = 0; j <= related_angle_item; ++j) {
      const bool through_angles = i < related_angle_item && j < related_angle_item;
      const auto take = [&](int c) {
        // Partners are older than the relation's parents. Asked first: it
        // needs no record read, and a range holds many newer relations.
        if (c == e || c >= f || c >= e) return false;
        const angle_relation_layer_rec& partner = facts::angle_relation_at(c);
        if (through_angles && (partner.sub_kind == facts::sub_kind_angle_size ||
                               (relation.sub_kind == facts::sub_kind_equal_angles &&
                                partner.sub_kind == facts::sub_kind_equal_angles)))
          return false;
        if (partner.combine_pending != -1 || status_of(c) == facts::status_deleted) return false;
        // A relation that two others just gave takes only equalities of two
        // angles that are no newer than its second parent.
        if (head.premise_count == 2 &&
            (partner.value != "0" || partner.coefficients[2] != "0" || c > second_premise))
          return false;
        return true;
      };
      const std::vector<int> partners = relations_leading_with(angle, j, take);
      const pairing p{i, j};
      for (int partner : partners) {
        result = combine_pair(relation, f, p, partner, head, new_forms);
        if (result > facts::result_stored) return result;
      }
    }
  }
  return result;
}

int combine_angle_relation(int record, int /*budget*/) {
  const angle_relation_layer_rec relation = facts::angle_relation_at(record);
  reason_head_rec head;
  facts::add_premise(facts::kind_angle_relations, record, 0, 0, head);
  head.rule = resources::rule_substitution;
  return combine_angle_relations_core(relation, head);
}

int combine_pending_angle_relation(int record, int budget) {
  if (facts::angle_relation_at(record).combine_pending != -1) return facts::result_nothing;
  return combine_angle_relation(record, budget);
}

int hand_over_angle_relations(int budget) {
  int& mark = figure::unindexed_counts.angle_relations_handover_mark;
  const int from = mark + 1;
  const int to = figure::table_counts.angle_relations_count;
  mark = to;
  int result = facts::result_nothing;
  for (int r = from; r <= to; ++r) {
    int& status = status_of(r);
    const angle_relation_layer_rec& relation = facts::angle_relation_at(r);
    if (status >= facts::status_combined || relation.combine_pending != -1 || relation.head.depth <= 3) continue;
    facts::set_fact_status(status, facts::status_flag::combined);
    switch (relation.sub_kind) {
      case facts::sub_kind_angle_size:
      case facts::sub_kind_equal_angles:
      case facts::sub_kind_angle_ratio:
      case facts::sub_kind_angle_sum:
        result = combine_angle_relation(r, budget);
        if (result > facts::result_stored) return result;
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace combine
