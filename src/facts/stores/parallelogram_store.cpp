/*
 * Files the fact that a quadrilateral is a parallelogram and records that class on the
 * quadrilateral itself. add_parallelogram's refuse step does more than refuse. When the matching
 * theorems are selected, it hands the corners to the rhombus store if two adjacent sides are known
 * equal. It then finds or adds the quadrilateral and marks it a rectangle when one of its angles
 * is known to be 90. The judge step reports a stored parallelogram or cites the fact behind the
 * quadrilateral's earlier class, and the write step links record and quadrilateral both ways.
 */
#include "facts/stores/parallelogram_store.h"

#include <algorithm>
#include <array>

#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

constexpr const char* parallelogram_words = "是平行四边形";


// Two equal adjacent sides make the parallelogram a rhombus: the shallowest
// equality found, with its premises added to the caller's reason.
store_result as_rhombus(int a, int b, int c, int d, const reason_rec& reason, int budget) {
  reason_rec candidate;
  bool found = false;
  // The four adjacent side pairs are tried in turn: DA=AB, AB=BC, BC=CD and CD=DA. Each trial
  // starts from a copy of the caller's reason, so the premises of one pair never enter another.
  for (const auto& [p, q, r, s] : {std::array{d, a, a, b}, std::array{a, b, b, c}, std::array{b, c, c, d},
                                   std::array{c, d, d, a}}) {
    reason_rec trial = reason;
    if (equal_segments_known(p, q, r, s, trial.head) != -1) continue;
    reason_depth(trial.head);
    trial.head.rule = resources::rule_rhombus_definition;
    // Ties keep the earlier pair, since only a strictly smaller depth replaces the candidate.
    if (!found || trial.head.depth < candidate.head.depth) candidate = trial;
    found = true;
  }
  // A candidate with no more premises than the caller's reason is not used, and the parallelogram
  // store goes on.
  if (!found || candidate.head.premise_count <= reason.head.premise_count) return {go_on};
  return add_rhombus({a, b, c, d}, candidate, budget);
}

// A known right angle makes it a rectangle.
store_result as_rectangle(int quadrilateral, const reason_rec& reason) {
  // Only the first vertex angle whose value reads exactly "90" is used, and its value relation
  // becomes the premise.
  for (int angle : quadrilateral_at(quadrilateral).vertex_angles) {
    const auto& known = figure::angle_at(angle);
    if (known.value != "90") continue;
    reason_rec with_angle = reason;
    add_premise(kind_angle_relations, known.value_relation, 0, 0, with_angle.head);
    reason_depth(with_angle.head);
    with_angle.head.rule = resources::rule_rectangle_definition;
    return mark_quadrilateral_rectangle(quadrilateral, with_angle, 1);
  }
  return {go_on};
}

int quadrilateral_of(int record) { return parallelograms_table::live(record).quadrilateral; }

constinit store_rec parallelogram_description = [] {
  store_rec store;
  store.table = &parallelograms_table::kind;
  store.consequences = consequence_style::single_pass;
  store.known.record_at_store_only = true;
  store.text = parallelogram_text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    const auto& v = quadrilateral_at(quadrilateral_of(record)).vertices;
    return std::all_of(v.begin(), v.end(), [&level](int p) { return p <= level.points_count; });
  };
  return store;
}();

}  // namespace

std::string parallelogram_text(int record) {
  return quadrilateral_name(quadrilateral_at(quadrilateral_of(record)), 1) + parallelogram_words;
}

store_rec& parallelogram_store() { return parallelogram_description; }

store_result add_parallelogram(const quadrilateral_operands& corners, const reason_rec& reason, int budget) {
  const auto& a = corners.a;
  const auto& b = corners.b;
  const auto& c = corners.c;
  const auto& d = corners.d;
  int quadrilateral = 0;
  store_call call;
  call.refuse = [&]() -> store_result {
    int pa = 0, pb = 0, pc = 0, pd = 0;
    // AB and CD on one line cannot be opposite sides of a parallelogram.
    if (figure::line_of_two_points(a, b, pa, pb) == figure::line_of_two_points(c, d, pc, pd)) return {result_nothing};
    if (resources::rule_selected(resources::rule_rhombus_definition)) {
      const store_result rhombus = as_rhombus(a, b, c, d, reason, budget);
      // Any rhombus result other than go_on ends this store with that result, so the corners are
      // then filed as a rhombus and not here.
      if (rhombus.result != go_on) return rhombus;
    }
    quadrilateral = find_or_add_quadrilateral(a, b, c, d);
    // Corners that give no quadrilateral refuse the fact.
    if (quadrilateral == 0) return {result_nothing};
    if (!resources::rule_selected(resources::rule_rectangle_definition)) return {go_on};
    return as_rectangle(quadrilateral, reason);
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec judgement;
    int record = 0, position = 0, class_code = 0;
    if (quadrilateral_is_parallelogram(quadrilateral, record, position, class_code) == -1) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = kind_parallelograms;
      return judgement;
    }
    judgement.after[0] = position;
    // The fact that gave the quadrilateral its earlier class stays cited.
    const premise_rec source = quadrilateral_at(quadrilateral).source;
    if (source.record > 0) add_premise(source.kind, source.record, 0, 0, local.head);
    return judgement;
  };
  call.write = [&](int record) {
    parallelograms_table::live(record).quadrilateral = quadrilateral;
    auto& q = quadrilateral_at(quadrilateral);
    // The quadrilateral's class now points at this parallelogram record.
    q.class_code = class_parallelogram;
    q.class_number = record;
  };
  return run_store(parallelogram_description, call, reason, budget);
}

}  // namespace facts
