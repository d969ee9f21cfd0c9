/*
 * Keeps one record per angle of unknown size holding its sine, cosine, tangent and cotangent, and
 * runs the follow-up rules when a record is new. add_trig_values builds a key and runs it through
 * the store protocol. The key is first refused or allowed, then judged against any record the
 * angle already has, and on write it is filled out by complete and copied over the live record,
 * keeping that record's reason head. The store description then runs trig_consequences and the
 * terms combination as its rule, and after reporting it shares the record with equal angles.
 * add_one_trig_value places a single value through the same path.
 */
#include "rules/trig_values_store.h"

#include <string>
#include <vector>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/square_root.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/terms_table.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"
#include "rules/combination_steps.h"
#include "rules/trig_values_along_angles.h"

namespace rules {

namespace {

using facts::result_nothing;

facts::trig_value_layer_rec& record_at(int record) { return facts::trig_values_table::live(record); }

// Each arithmetic helper works in simplified mode and discards the approximation flag its call
// sets.
std::string root_of(const std::string& value) {
  int approximate = 0;
  return arith::square_root_value(value, arith::simplified, approximate);
}
std::string times(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::multiply_value(a, b, arith::simplified, approximate);
}
std::string over(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::divide_value(a, b, arith::simplified, approximate);
}
std::string plus(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::add_value(a, b, arith::simplified, approximate);
}
// 1 - v², and 1 + v².
std::string one_less_square(const std::string& v) { return plus("1", times("-1", times(v, v))); }
std::string one_more_square(const std::string& v) { return plus("1", times(v, v)); }

// The angle as drawn is wider than a right angle.
bool drawn_obtuse(int angle) {
  const auto& a = figure::angle_at(angle);
  // An angle lacking any of its three points counts as not obtuse, so a sine given for it still
  // yields a cosine.
  if (!figure::valid_point(a.vertex) || !figure::valid_point(a.first_point) || !figure::valid_point(a.second_point))
    return false;
  return figure::angle_sign_at_vertex(a.first_point, a.vertex, a.second_point) < 0;
}

// The missing values from the first given in the order sine, cosine,
// tangent, cotangent.
void complete(facts::trig_value_layer_rec& r) {
  if (!r.sine.empty()) {
    r.source = facts::trig_source_sine;
    // √(1 − s²) is the cosine of an acute angle only: an obtuse angle keeps
    // its sine alone.
    if (drawn_obtuse(r.angle)) return;
    // For example, sine 3/5 gives cosine √(1 − 9/25) = 4/5, tangent 3/4 and cotangent 4/3.
    if (r.cosine.empty()) r.cosine = root_of(one_less_square(r.sine));
    // A cosine of "0" leaves the tangent empty rather than dividing by it; a sine of "0" does the
    // same for the cotangent.
    if (r.tangent.empty() && r.cosine != "0") r.tangent = over(r.sine, r.cosine);
    if (r.cotangent.empty() && r.sine != "0") r.cotangent = over(r.cosine, r.sine);
    return;
  }
  if (!r.cosine.empty()) {
    r.source = facts::trig_source_cosine;
    // The sine is always the non-negative root, so a cosine of −1/2 gives sine √3/2.
    r.sine = root_of(one_less_square(r.cosine));
    if (r.tangent.empty() && r.cosine != "0") r.tangent = over(r.sine, r.cosine);
    if (r.cotangent.empty() && r.sine != "0") r.cotangent = over(r.cosine, r.sine);
    return;
  }
  if (!r.tangent.empty()) {
    r.source = facts::trig_source_tangent;
    // For example, tangent 1 gives cotangent 1, sine 1/√2 and cosine 1/√2.
    if (r.cotangent.empty()) r.cotangent = over("1", r.tangent);
    r.sine = over(r.tangent, root_of(one_more_square(r.tangent)));
    r.cosine = over(r.cotangent, root_of(one_more_square(r.cotangent)));
    return;
  }
  // Reached only with the cotangent given, because the refusal step turns away a key with all four
  // values empty.
  r.source = facts::trig_source_cotangent;
  r.tangent = over("1", r.cotangent);
  r.sine = over(r.tangent, root_of(one_more_square(r.tangent)));
  r.cosine = over(r.cotangent, root_of(one_more_square(r.cotangent)));
}

bool right_angle(int angle) { return angle > 0 && figure::angle_at(angle).value == "90"; }

// A sine of 1 is a right angle. In a triangle right-angled at R beside the
// angle at V, the first value given is a ratio of the sides: sine RX : VX,
// cosine VR : VX, tangent RX : VR, cotangent VR : RX.
int trig_consequences(int record, const facts::reason_rec& premise, int&) {
  const facts::trig_value_layer_rec r = record_at(record);
  // A sine of 1 gives the angle the value 90 unless it already has it, and no ratio is drawn.
  if (r.sine == "1") {
    if (figure::angle_at(r.angle).value == "90") return result_nothing;
    return facts::add_angle_value(r.angle, "90", premise, facts::budget_store_only).result;
  }
  int result = result_nothing;
  std::vector<facts::triangle_view_rec> list;
  // Only triangle views whose angle at vertices[1] or vertices[2] has the value text "90" are
  // used, with vertices[0] taken as V.
  facts::angle_representatives(r.angle, 0, list, false);
  for (const auto& t : list) {
    int right = 0, far = 0, at_right = 0;
    if (right_angle(t.vertex_angles[1])) {
      right = t.vertices[1], far = t.vertices[2], at_right = t.vertex_angles[1];
    } else if (right_angle(t.vertex_angles[2])) {
      right = t.vertices[2], far = t.vertices[1], at_right = t.vertex_angles[2];
    } else {
      continue;
    }
    const int v = t.vertices[0];
    facts::ratio_operands ratio;
    switch (r.source) {
      case facts::trig_source_sine:
        // The operands are the first segment's two points, then the second's, then the value,
        // matching the ratios listed above.
        ratio = {right, far, v, far, r.sine};
        break;
      case facts::trig_source_cosine:
        ratio = {v, right, v, far, r.cosine};
        break;
      case facts::trig_source_tangent:
        ratio = {right, far, v, right, r.tangent};
        break;
      case facts::trig_source_cotangent:
        ratio = {v, right, right, far, r.cotangent};
        break;
      // A record with no source set ends the walk with the result so far.
      default: return result;
    }
    facts::reason_rec reason = premise;
    // The right angle's value relation joins the premises as the reason that angle is 90.
    facts::add_premise(facts::kind_angle_relations, figure::angle_at(at_right).value_relation, 0, 0, reason.head);
    result = facts::add_segment_ratio(ratio, reason, facts::budget_store_only).result;
    if (result > facts::result_stored) return result;
  }
  return result;
}

const facts::store_rec store_description = [] {
  facts::store_rec store;
  store.table = &facts::trig_values_table::kind;
  store.depth_limit = 0;
  store.consequences = facts::consequence_style::single_pass;
  // A second call answers the record the angle has.
  store.known.record_at_store_only = true;
  store.text = facts::trig_value_text;
  // Its own rule, then the terms that hold its functions take the values.
  store.rules[0] = [](int record, const facts::reason_rec& reason, int& budget) {
    const int own = trig_consequences(record, reason, budget);
    if (own > facts::result_stored) return own;
    const int terms = combination_steps.combine_trig_values_with_terms(record, budget);
    // The terms result is reported unless it is nothing, in which case the rule's own result
    // stands.
    return terms == result_nothing ? own : terms;
  };
  // A new record's last step: equal angles share it. The record itself was
  // stored, whatever the sharing stores.
  store.after_report = [](int record, int) {
    const int shared = combine_trig_values_with_angle_relations(record);
    return shared == result_nothing ? int{facts::result_stored} : shared;
  };
  return store;
}();

}  // namespace

const facts::store_rec& trig_values_store() { return store_description; }

facts::store_result add_trig_values(const trig_values_operands& values, const facts::reason_rec& reason, int budget) {
  facts::trig_value_layer_rec key;
  key.angle = values.angle;
  key.sine = values.sine;
  key.cosine = values.cosine;
  key.tangent = values.tangent;
  key.cotangent = values.cotangent;
  facts::store_call call;
  call.refuse = [&key]() -> facts::store_result {
    // A key is refused when the angle is not positive or already has a size, when any value has an
    // 'F' in it, or when all four values are empty.
    if (key.angle <= 0 || !figure::angle_at(key.angle).value.empty()) return {result_nothing};
    for (const std::string* v : {&key.sine, &key.cosine, &key.tangent, &key.cotangent})
      if (!v->empty() && v->find('F') != std::string::npos) return {result_nothing};
    if (key.sine.empty() && key.cosine.empty() && key.tangent.empty() && key.cotangent.empty())
      return {result_nothing};
    return {facts::go_on};
  };
  call.judge = [&key](facts::reason_rec&) {
    facts::judgement_rec judgement;
    int q = 0;
    // A find that returns −1 together with a record number means the angle already has a record.
    // That record is reported as known and the new values are not written.
    if (facts::trig_values_table::find(key, 0, q, facts::give_record) == -1 && q > 0) {
      judgement.verdict = facts::judged::known;
      judgement.found_record = q;
      judgement.found_kind = facts::kind_trig_values;
      return judgement;
    }
    // Otherwise a second find writes its position into after[0] for the protocol.
    facts::trig_values_table::find(key, 0, judgement.after[0], facts::give_position);
    return judgement;
  };
  call.write = [&key](int record) {
    // The missing values are derived only when a record is actually written.
    complete(key);
    facts::trig_value_layer_rec& r = record_at(record);
    // The live record's reason head is saved and restored around the copy, because the key carries
    // no head.
    const facts::reason_head_rec head = r.head;
    r = key;
    r.head = head;
  };
  return facts::run_store(store_description, call, reason, budget);
}

int add_one_trig_value(int angle, int code, const std::string& value, const facts::reason_rec& reason, int budget) {
  trig_values_operands values;
  values.angle = angle;
  // The code picks the one field to fill; an unknown code stores nothing without calling the
  // store.
  switch (code) {
    case facts::quantity_sine: values.sine = value; break;
    case facts::quantity_cosine: values.cosine = value; break;
    case facts::quantity_tangent: values.tangent = value; break;
    case facts::quantity_cotangent: values.cotangent = value; break;
    default: return result_nothing;
  }
  return add_trig_values(values, reason, budget).result;
}

}  // namespace rules
