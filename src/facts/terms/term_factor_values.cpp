/*
 * Reads what is known of a term's factors and whether a term built from parts is already stored.
 * Each trigonometric lookup goes through find_trig_values_of_angle, a search of the trig-values
 * table keyed by angle. trig_record_at uses it only when the triangle layer keeps no record for
 * that vertex. term_factor_value uses it for a factor whose second number is below 1, and sends
 * positive second numbers to the segment-length lookup.
 */
#include "facts/terms/term_factor_values.h"

#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/terms/term_builder.h"
#include "facts/terms/terms.h"
#include "facts/stores/trig_value_facts.h"

namespace facts {

bool find_trig_values_of_angle(int angle, int& record, int& after) {
  trig_value_layer_rec key;
  key.angle = angle;
  int q = 0;
  // On a hit the search leaves the record number in q, and `after` keeps whatever the caller had
  // in it.
  if (trig_values_table::find(key, 0, q, give_record) != 0) {
    record = q;
    return true;
  }
  record = 0;
  after = q;
  return false;
}

int trig_record_at(const triangle_layer_rec& t, int v) {
  if (v < 0 || v > 2) return 0;
  if (t.angle_trig[v] > 0) return t.angle_trig[v];
  int record = 0, after = 0;
  if (t.vertex_angles[v] <= 0 || !find_trig_values_of_angle(t.vertex_angles[v], record, after)) return 0;
  return record;
}

bool term_factor_value(int term, int which, int& record, int& kind, std::string& text) {
  if (!valid_term(term)) return false;
  const term_layer_rec& t = term_at(term);
  // Any `which` other than 0 selects factor2.
  const std::array<int, 2> factor = which == 0 ? t.factor1 : t.factor2;
  if (factor[1] < 1) {
    kind = kind_trig_values;
    int after = 0;
    if (!find_trig_values_of_angle(factor[0], record, after)) return false;
    const auto& values = trig_values_table::live(record);
    switch (factor[1]) {
      case quantity_sine: text = values.sine; break;
      case quantity_cosine: text = values.cosine; break;
      case quantity_tangent: text = values.tangent; break;
      case quantity_cotangent: text = values.cotangent; break;
      default: break;
    }
    return true;
  }
  kind = kind_segment_lengths;
  text.clear();
  record = known_segment_length(factor[0], factor[1], text);
  return record > 0;
}

bool judge_built_term(int a, int b, int c, int d, char op, const std::array<int, 4>& positions, int line1, int line2,
                      term_judgement_rec& out, term_layer_rec& key) {
  std::string factor;
  // Both coefficient texts are 1 and the factor text is dropped. `op` is a copy, so a change
  // build_term makes to it does not reach the caller.
  key = build_term(a, b, c, d, op, positions[0], positions[1], positions[2], positions[3], line1, line2, "1", "1",
                   factor);
  return judge_term(key, out);
}

}  // namespace facts
