/*
 * Keeps the values of line vectors and acts on each new one. add_vector_value turns the vector
 * from a to b into its line vector, negating the value when the vector runs against it, and
 * squares the result. It then reports the record already kept for that line vector, or writes a
 * new one through run_store. Because consequences run at once, the three combiners then work on
 * the new record. known_vector_value reads a value back in the direction asked for.
 */
#include "rules/vector_values.h"

#include "arith/display_text.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/plain_operations.h"
#include "facts/data/premises.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/lines/line_vectors.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"
#include "rules/vector_rules.h"

namespace rules {

// Starts with one entry, so stored values are numbered from 1: the table's search starts at 1,
// combine_vector_values counts from 1, and known_vector_value treats 0 as nothing found.
std::vector<fact_rec<vector_value_layer_rec>> vector_values(1);

namespace {

const bool declared = vector_values_table::declare();

// Names the vector by its line vector's two points in the order kept there, the direction the
// stored value is measured in, so the value is shown unchanged.
std::string vector_value_text(int record) {
  const auto& value = vector_values_table::live(record);
  const auto& points = facts::line_vectors[value.vector].layers[figure::live_layer].points;
  return figure::point_at(points[0]).name + figure::point_at(points[1]).name + "=" +
         arith::value_to_display_text(value.value);
}

// A value's consequences are its combinations with the other values, run
// as soon as it is stored: the main loop does not expand vector values.
const facts::store_rec vector_value_description = [] {
  facts::store_rec store;
  store.table = &vector_values_table::kind;
  store.consequences = facts::consequence_style::combiners_only;
  store.consequences_at_once = true;
  store.text = vector_value_text;
  // A new value is stored (1) whatever its combinations give, unless they
  // end the run.
  store.combiners[0] = [](int record, int) {
    const int result = combine_vector_values(record);
    return result > facts::result_stored ? result : facts::result_stored;
  };
  store.combiners[1] = [](int record, int) {
    const int result = give_vector_terms_their_value(record);
    return result > facts::result_stored ? result : facts::result_stored;
  };
  store.combiners[2] = [](int record, int) {
    const int result = vector_value_consequences(record);
    return result > facts::result_stored ? result : facts::result_stored;
  };
  return store;
}();

}  // namespace

facts::store_result add_vector_value(const vector_value_operands& vector, const facts::reason_rec& reason, int budget) {
  vector_value_layer_rec key;
  facts::store_call call;
  call.refuse = [&]() -> facts::store_result {
    // Checked before the judge runs, so a refused call adds no line vector.
    if (facts::refused_value(vector.value) || vector.a == vector.b || vector.a <= 0 || vector.b <= 0)
      return {facts::result_nothing};
    return {facts::go_on};
  };
  call.judge = [&](facts::reason_rec&) {
    facts::judgement_rec judgement;
    int sign = 0;
    // May add the line vector. sign is 1 when the vector from a to b runs along it; a result of 0
    // refuses the store.
    key.vector = facts::find_or_add_line_vector(vector.a, vector.b, sign);
    if (key.vector == 0) return facts::pass_up({facts::result_nothing});
    int approximate = 0;
    key.value = sign == 1 ? vector.value : arith::multiply_value("-1", vector.value, arith::simplified, approximate);
    // The square is taken of the signed value, so 3 and -3 give the same square.
    // combine_vector_values compares these squares.
    key.squared_value = arith::multiply_value(key.value, key.value, arith::simplified, approximate);
    int q = 0;
    // The table's key is the vector alone, so a record for this line vector is reported as known.
    // Otherwise the position that find left in q goes to after[0].
    if (vector_values_table::find(key, 0, q, facts::give_record)) {
      judgement.verdict = facts::judged::known;
      judgement.found_record = q;
      judgement.found_kind = facts::kind_vector_values;
      return judgement;
    }
    judgement.after[0] = q;
    return judgement;
  };
  call.write = [&](int record) { vector_values_table::live(record) = key; };
  return facts::run_store(vector_value_description, call, reason, budget);
}

// Only looks and adds no line vector. With AB stored as 2, asking for BA gives -2. When there is
// no line vector or no record, it returns 0 and leaves value untouched.
int known_vector_value(int a, int b, std::string& value) {
  int sign = 0;
  vector_value_layer_rec key;
  key.vector = facts::find_line_vector(a, b, sign);
  if (key.vector == 0) return 0;
  int q = 0;
  if (!vector_values_table::find(key, 0, q, facts::give_record) || q <= 0) return 0;
  const std::string& stored = vector_values_table::live(q).value;
  value = sign == 1 ? stored : arith::multiply("-1", stored);
  return q;
}

bool vector_value_known(int a, int b) {
  std::string unused;
  return known_vector_value(a, b, unused) != 0;
}

int combine_vector_values(int record) {
  const vector_value_layer_rec fresh = vector_values_table::live(record);
  const facts::line_vector_layer_rec ours = facts::line_vectors[fresh.vector].layers[figure::live_layer];
  int result = facts::result_nothing;
  for (int older = 1; older < record; ++older) {
    const vector_value_layer_rec other = vector_values_table::live(older);
    // Squares are compared as text, so only records whose squares read alike are paired.
    if (other.squared_value != fresh.squared_value) continue;
    const facts::line_vector_layer_rec theirs = facts::line_vectors[other.vector].layers[figure::live_layer];
    facts::reason_head_rec known;
    // A pair already known equal is skipped, so the same equal-segments fact is not stored twice.
    if (facts::equal_segments_known(ours.points[0], ours.points[1], theirs.points[0], theirs.points[1], known) != 0)
      continue;
    facts::reason_rec reason;
    facts::add_premise(facts::kind_vector_values, record, 0, 0, reason.head);
    facts::add_premise(facts::kind_vector_values, older, 0, 0, reason.head);
    reason.head.rule = resources::rule_none;
    // A line vector keeps the line it was made on, which a merge may since
    // have folded into another: the store finds the lines that hold the
    // segments now.
    const facts::equal_segments_operands segments{
        .a = ours.points[0], .b = ours.points[1], .c = theirs.points[0], .d = theirs.points[1]};
    result = facts::add_equal_segments(segments, reason, facts::budget_store_only).result;
    // A result above result_stored ends the loop and is passed up. Otherwise the function returns
    // the last store's result, or result_nothing when no store was made.
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace rules
