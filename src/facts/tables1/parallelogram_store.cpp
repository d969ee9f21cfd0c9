/*
 * Files a parallelogram fact through the store skeleton: add_parallelogram builds per-call refuse,
 * judge and write hooks and runs them with run_store over a store description built once. The
 * refuse hook rejects opposite sides on one line, and otherwise finds or adds the figure's
 * quadrilateral, which the judge and write hooks read from the same captured variable, so refuse
 * must run first. Judge checks whether the quadrilateral is already a parallelogram, and write
 * links the new record and the quadrilateral to each other. parallelogram_text names a record by
 * its quadrilateral's vertices.
 */
#include "facts/tables1/parallelogram_store.h"

#include <algorithm>

#include "facts/index/quadrilateral_judgements.h"
#include "facts/tables1/quadrilateral_fact_tables.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/lines.h"
#include "figure/tables.h"
#include "prover/reasons.h"
#include "resources/string_table.h"
#include "rules/quadrilaterals.h"

namespace facts {

namespace {

constexpr const char* parallelogram_words = "是平行四边形";

int quadrilateral_of(int record) { return parallelograms_table::live(record).quadrilateral; }

// Consequences run once (status 255, no combiner), and a known parallelogram hands back its record
// even at budget 0. The older-objects test compares each vertex number with the snapshot's
// points_count, so a vertex numbered above it fails the whole test.
const store_rec parallelogram_store = [] {
  store_rec store;
  store.table = &parallelograms_table::kind;
  store.single_pass = true;
  store.known_keeps_fact_number = true;
  store.text = parallelogram_text;
  store.uses_older_objects = [](int record, const auxiliary::aid_snapshot_rec& level) {
    const auto& v = rules::quadrilateral_at(quadrilateral_of(record)).vertices;
    return std::all_of(v.begin(), v.end(), [&level](int p) { return p <= level.points_count; });
  };
  return store;
}();

}  // namespace

std::string parallelogram_text(int record) {
  std::string text;
  for (int p : rules::quadrilateral_at(quadrilateral_of(record)).vertices) text += figure::point_at(p).name;
  return text + parallelogram_words;
}

int add_parallelogram(int a, int b, int c, int d, const prover::reason_rec& reason, int& fact_number, int budget) {
  int quadrilateral = 0;
  store_call call;
  call.refuse = [&] {
    int pa = 0, pb = 0, pc = 0, pd = 0;
    // Only the two line numbers are compared; the positions filled in pa to pd go unused. For
    // example, A, B, C and D all on one line give equal lines and result 0.
    if (figure::line_of_two_points(a, b, pa, pb) == figure::line_of_two_points(c, d, pc, pd)) return result_nothing;
    quadrilateral = rules::find_or_add_quadrilateral(a, b, c, d);
    // A zero quadrilateral means the four points make none, which also refuses with 0.
    return quadrilateral == 0 ? result_nothing : go_on;
  };
  call.judge = [&](prover::reason_rec& local) {
    judgement_rec judgement;
    int record = 0, position = 0, class_code = 0;
    // A -1 means the quadrilateral is already a parallelogram, with `record` that fact. Otherwise
    // `position` is where a new record goes in the table's single order, which is keyed by
    // quadrilateral.
    if (quadrilateral_is_parallelogram(quadrilateral, record, position, class_code) == -1) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = prover::kind_parallelograms;
      return judgement;
    }
    judgement.after[0] = position;
    // The fact that gave the quadrilateral its earlier class stays cited.
    const prover::premise_rec source = rules::quadrilateral_at(quadrilateral).source;
    // A record of 0 means the quadrilateral had no earlier class fact, so no premise is added.
    if (source.record > 0) prover::add_premise(source.kind, source.record, 0, 0, local.head);
    return judgement;
  };
  call.write = [&](int record) {
    parallelograms_table::live(record).quadrilateral = quadrilateral;
    auto& q = rules::quadrilateral_at(quadrilateral);
    // The quadrilateral now points back at this record, and its class code is overwritten with the
    // parallelogram class.
    q.class_code = rules::class_parallelogram;
    q.class_number = record;
  };
  // run_store takes the reason by reference and judge may add premises, so a copy keeps the
  // caller's reason unchanged. The kind it reports is dropped.
  prover::reason_rec local = reason;
  int kind = 0;
  return run_store(parallelogram_store, call, local, fact_number, kind, budget);
}

}  // namespace facts
