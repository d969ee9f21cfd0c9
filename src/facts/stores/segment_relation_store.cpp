#include "facts/stores/segment_relation_store.h"

#include <algorithm>

#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/segment_sum_texts.h"
#include "figure/data/table_counts.h"

namespace facts {

namespace {

bool undefined(const std::string& t) { return t.find('F') != std::string::npos; }

bool among(const std::string& c, std::initializer_list<const char*> texts) {
  return std::any_of(texts.begin(), texts.end(), [&c](const char* t) { return c == t; });
}

// The three-term relations worth keeping: a sum of three segments with a
// value, or a balance of segments and their doubles.
bool kept_shape(const segment_relation_layer_rec& key) {
  const auto& c = key.coefficients;
  if (key.value != "0") return c[0] == "1" && c[1] == "1" && c[2] == "1";
  return std::all_of(c.begin(), c.end(),
                     [](const std::string& x) { return among(x, {"1", "-1", "@1", "2", "-2", "@2"}); });
}

// A normal form of fewer than three terms, stored by its shape.
store_result store_fewer_terms(const segment_relation_layer_rec& key, const reason_rec& reason, int budget) {
  const auto& p = key.points;
  const auto& s = key.positions;
  const auto& c = key.coefficients;
  if (c[1] == "0") return add_segment_length({p[0], p[1], key.value, s[0], s[1], key.lines[0]}, reason, budget);
  if (key.value != "0")
    return add_segment_sum({p[0], p[1], p[2], p[3], c[0], c[1], key.value, {s[0], s[1], s[2], s[3]},
                            {key.lines[0], key.lines[1]}},
                           reason, budget);
  int approximate = 0;
  const std::string ratio = arith::divide_value(arith::multiply_value("-1", c[1], arith::simplified, approximate), c[0],
                                                arith::simplified, approximate);
  return add_segment_ratio({p[0], p[1], p[2], p[3], ratio, {s[0], s[1], s[2], s[3]}, {key.lines[0], key.lines[1]}},
                           reason, budget);
}

// The consequences of a new relation are its combiners: with lengths,
// midpoints, ratios, equal segments, sums and the older relations.
constinit store_rec relation_store_description = [] {
  store_rec store;
  store.table = &segment_relations_table::kind;
  store.text = segment_relation_text;
  store.consequences = consequence_style::combiners_only;
  store.consequences_at_once = true;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& p = segment_relations_table::live(record).points;
    return std::all_of(p.begin(), p.end(), [&level](int q) { return q <= level.points_count; });
  };
  return store;
}();

}  // namespace

store_rec& segment_relation_store() { return relation_store_description; }

store_result add_segment_relation(const segment_relation_operands& relation, const reason_rec& reason,
                                  int budget) {
  const auto& points = relation.points;
  const auto& coefficients = relation.coefficients;
  const auto& v = relation.value;
  const auto& positions = relation.positions;
  const auto& lines = relation.lines;
  segment_relation_judgement_rec judged_relation;
  reason_rec working;
  store_call call;
  call.refuse = [&]() -> store_result {
    // An empty value would be stored as a relation of value 0.
    if (v.empty() || undefined(v) || std::any_of(coefficients.begin(), coefficients.end(), undefined))
      return {result_nothing};
    const bool all_degenerate = points[0] == points[1] && points[2] == points[3] && points[4] == points[5];
    if (all_degenerate || std::all_of(coefficients.begin(), coefficients.end(),
                                      [](const std::string& c) { return c == "0"; }))
      return {result_nothing};
    // A zero coefficient leaves a sum of the other two.
    int skipped = -1;
    for (int i = 2; i >= 0 && skipped < 0; --i)
      if (coefficients[i] == "0") skipped = i;
    if (skipped < 0) return {go_on};
    const int x = skipped == 0 ? 1 : 0, y = skipped == 2 ? 1 : 2;
    return add_segment_sum({points[2 * x], points[2 * x + 1], points[2 * y], points[2 * y + 1], coefficients[x],
                            coefficients[y], v,
                            {positions[2 * x], positions[2 * x + 1], positions[2 * y], positions[2 * y + 1]},
                            {lines[x], lines[y]}},
                           reason, budget);
  };
  call.judge = [&](reason_rec& local) {
    judged_relation.mode = 0;
    judged_relation.record = 0;
    const int result = normalize_segment_relation(points, positions, lines, coefficients, v, judged_relation, local.head);
    working = local;
    return judgement_of_relation(result, judged_relation, kind_segment_relations, local.head);
  };
  call.before_insert = [&]() -> store_result {
    const auto& key = judged_relation.key;
    if (key.coefficients[0] == "0" || key.points[0] == 0) return {result_nothing};
    if (key.coefficients[2] == "0" || key.coefficients[1] == "0") return store_fewer_terms(key, working, budget);
    // A relation the problem gives is kept whatever its shape.
    const bool given = working.tail.step_number < 0;
    return {given || kept_shape(key) ? go_on : result_nothing};
  };
  call.write = [&](int record) {
    auto& r = segment_relations_table::live(record);
    const auto head = r.head;
    r = judged_relation.key;
    r.head = head;
  };
  const int count_before = figure::table_counts.segment_relations_count;
  store_result outcome = run_store(relation_store_description, call, reason, budget);
  // A new relation runs its combiners at once; one that found nothing to
  // combine leaves the relation stored and reported all the same.
  if (outcome.kind == kind_segment_relations && outcome.record > count_before &&
      outcome.result == result_nothing)
    outcome.result = result_stored;
  return outcome;
}

}  // namespace facts
