/*
 * Keeps the rectangle, rhombus and square records of quadrilaterals. Each public function builds a
 * judge lambda and a write lambda and passes them to run_store through store_class_record. The
 * judge gives a known verdict, or passes the call up to add_square when the quadrilateral already
 * holds the other class of rectangle and rhombus, or gives a fresh record's insertion position
 * after adding the quadrilateral's source premise. The write fills in the new record's
 * quadrilateral and, outside add_rhombus, raises the quadrilateral's class code and number. The
 * four store descriptions share class_store's table, text and older-vertices test.
 */
#include "facts/stores/quadrilateral_classes.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/string_table.h"

namespace facts {

namespace {


constexpr int rectangle_words = 868;     // "是长方形"
constexpr int rhombus_words = 871;       // "是菱形"
constexpr int square_words = 869;        // "是正方形"
constexpr int rhombus_mark_words = 1225;  // "菱形"
constexpr int name_from_fourth = 0;
constexpr int name_from_first = 1;

// The quadrilateral's name, starting from the vertex `start` selects, followed by the resource
// text `words`.
std::string class_text(int quadrilateral, int start, int words) {
  return quadrilateral_name(quadrilateral_at(quadrilateral), start) + resources::string_text(words);
}

// True when every vertex number is within the snapshot's point count.
bool vertices_older(int quadrilateral, const aid_snapshot_rec& level) {
  const auto& v = quadrilateral_at(quadrilateral).vertices;
  return std::all_of(v.begin(), v.end(), [&level](int p) { return p <= level.points_count; });
}

// A quadrilateral's class only rises.
void raise_class(int quadrilateral, int class_code, int record) {
  auto& q = quadrilateral_at(quadrilateral);
  // A code no higher than the present one changes neither the class code nor the class number.
  if (q.class_code >= class_code) return;
  q.class_code = class_code;
  q.class_number = record;
}

using figure::line_through;

// The fields shared by all four descriptions; each caller adds its own rerun and consequence
// settings.
template <typename Table>
constexpr store_rec class_store(std::string (*text)(int record)) {
  store_rec store;
  store.table = &Table::kind;
  store.text = text;
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    return vertices_older(Table::live(record).quadrilateral, level);
  };
  return store;
}

constinit store_rec rectangle_description = [] {
  store_rec store = class_store<rectangles_table>([](int record) {
    return class_text(rectangles_table::live(record).quadrilateral, name_from_fourth, rectangle_words);
  });
  store.known.rerun = rerun_after_shorter::rules_again;
  return store;
}();

constexpr store_rec rhombus_class_store(std::string (*text)(int record)) {
  store_rec store = class_store<rhombi_table>(text);
  // Rhombi run their consequences once, and a known rhombus reruns through the status test.
  store.consequences = consequence_style::single_pass;
  store.known.rerun = rerun_after_shorter::from_status_test;
  return store;
}

constinit store_rec rhombus_description = rhombus_class_store([](int record) {
  return class_text(rhombi_table::live(record).quadrilateral, name_from_first, rhombus_words);
});

// The rule entries give a stored square's expansion.
constinit store_rec square_description = class_store<squares_table>(
    [](int record) { return square_fact_text(squares_table::live(record).quadrilateral); });

// The rhombus as the marking announces it.
constinit store_rec rhombus_mark_description = rhombus_class_store([](int record) {
  return class_text(rhombi_table::live(record).quadrilateral, name_from_fourth, rhombus_mark_words);
});

judgement_rec known_as(int record, int kind) {
  judgement_rec judgement;
  judgement.verdict = judged::known;
  judgement.found_record = record;
  judgement.found_kind = kind;
  return judgement;
}

// A new class record of `quadrilateral`: it inherits the quadrilateral's
// figure premise.
template <typename Table>
judgement_rec fresh_record(int quadrilateral, reason_rec& local) {
  const premise_rec& source = quadrilateral_at(quadrilateral).source;
  // A source with record 0 adds no premise.
  if (source.record > 0) add_premise(source.kind, source.record, 0, 0, local.head);
  judgement_rec judgement;
  typename Table::layer key;
  key.quadrilateral = quadrilateral;
  // Only the insertion position for sort order 0 is wanted here.
  Table::find(key, 0, judgement.after[0], give_position);
  return judgement;
}

// Builds a store call with a judge and a write but no refuse step.
store_result store_class_record(const store_rec& store, const std::function<judgement_rec(reason_rec&)>& judge,
                                const std::function<void(int)>& write, const reason_rec& reason, int budget) {
  store_call call;
  call.judge = judge;
  call.write = write;
  return run_store(store, call, reason, budget);
}

// A rhombus found to be a rectangle, or a rectangle found to be a rhombus,
// is a square: the fact of its present class joins the reason.
store_result square_of_other_class(int quadrilateral, const reason_rec& reason) {
  const auto& q = quadrilateral_at(quadrilateral);
  // The present class decides which fact joins the square's reason, and class_number is that
  // class's record.
  const int kind = q.class_code == class_rhombus ? kind_rhombi : kind_rectangles;
  reason_rec work = reason;
  add_premise(kind, q.class_number, 0, 0, work.head);
  return add_square(quadrilateral, work);
}

}  // namespace

store_rec& rectangle_store() { return rectangle_description; }
store_rec& rhombus_store() { return rhombus_description; }
store_rec& square_store() { return square_description; }
store_rec& rhombus_mark_store() { return rhombus_mark_description; }

std::string square_fact_text(int quadrilateral) { return class_text(quadrilateral, name_from_first, square_words); }

store_result add_square(int quadrilateral, const reason_rec& reason) {
  // A quadrilateral number of 0 or below gives an empty result and stores nothing.
  if (quadrilateral <= 0) return {};
  const auto judge = [quadrilateral](reason_rec& local) {
    int position = 0;
    // Already a square: known, with no record and no kind.
    if (quadrilateral_is_square(quadrilateral, position) != 0) return known_as(0, 0);
    return fresh_record<squares_table>(quadrilateral, local);
  };
  const auto write = [quadrilateral](int added) {
    squares_table::live(added).quadrilateral = quadrilateral;
    raise_class(quadrilateral, class_square, added);
  };
  // budget_store_only stores and reports the square without running its consequences here.
  return store_class_record(square_description, judge, write, reason, budget_store_only);
}

store_result mark_quadrilateral_rectangle(int quadrilateral, const reason_rec& reason, int check) {
  if (quadrilateral <= 0) return {};
  const auto judge = [&](reason_rec& local) {
    int found = 0, class_code = 0;
    // Only check 1 asks the judgement; other values go straight to the class test.
    if (check == 1 && quadrilateral_is_rectangle(quadrilateral, found, 0, class_code)) return known_as(0, 0);
    const int present = quadrilateral_at(quadrilateral).class_code;
    if (present == class_rhombus) return pass_up(square_of_other_class(quadrilateral, local));
    // Already at or above the rectangle's code and not a rhombus: known, with no new record.
    if (present >= class_rectangle) return known_as(0, 0);
    return fresh_record<rectangles_table>(quadrilateral, local);
  };
  const auto write = [quadrilateral](int added) {
    rectangles_table::live(added).quadrilateral = quadrilateral;
    raise_class(quadrilateral, class_rectangle, added);
  };
  return store_class_record(rectangle_description, judge, write, reason, budget_store_only);
}

store_result mark_quadrilateral_rhombus(int quadrilateral, const reason_rec& reason) {
  if (quadrilateral <= 0) return {};
  const auto judge = [&](reason_rec& local) {
    int found = 0, class_code = 0;
    if (quadrilateral_is_rhombus(quadrilateral, found, 0, class_code)) return known_as(0, 0);
    const int present = quadrilateral_at(quadrilateral).class_code;
    if (present == class_rectangle) return pass_up(square_of_other_class(quadrilateral, local));
    // Above a parallelogram and not a rectangle, for example already a rhombus or a square: known,
    // with no record.
    if (present > class_parallelogram) return known_as(0, 0);
    return fresh_record<rhombi_table>(quadrilateral, local);
  };
  const auto write = [quadrilateral](int added) {
    rhombi_table::live(added).quadrilateral = quadrilateral;
    raise_class(quadrilateral, class_rhombus, added);
  };
  return store_class_record(rhombus_mark_description, judge, write, reason, budget_store_only);
}

store_result add_rectangle(const quadrilateral_operands& corners, const reason_rec& reason, int budget) {
  const auto& a = corners.a;
  const auto& b = corners.b;
  const auto& c = corners.c;
  const auto& d = corners.d;
  if (budget == budget_nothing || refused_corners(a, b, c, d)) return {};
  // Set by the judgement and read later by the write, through the reference both lambdas capture.
  int quadrilateral = 0;
  const auto judge = [&](reason_rec& local) {
    int found = 0, class_code = 0;
    // A square answers too; it is no rectangle record of this table.
    if (judge_rectangle(a, b, c, d, found, quadrilateral, 0, class_code))
      return known_as(class_code == class_rectangle ? found : 0, class_code);
    if (quadrilateral_at(quadrilateral).class_code == class_rhombus)
      return pass_up(square_of_other_class(quadrilateral, local));
    return fresh_record<rectangles_table>(quadrilateral, local);
  };
  const auto write = [&quadrilateral](int added) {
    rectangles_table::live(added).quadrilateral = quadrilateral;
    raise_class(quadrilateral, class_rectangle, added);
  };
  return store_class_record(rectangle_description, judge, write, reason, budget);
}

store_result add_rhombus(const quadrilateral_operands& corners, const reason_rec& reason, int budget) {
  const auto& a = corners.a;
  const auto& b = corners.b;
  const auto& c = corners.c;
  const auto& d = corners.d;
  if (budget == budget_nothing || refused_corners(a, b, c, d)) return {};
  int quadrilateral = 0;
  const auto judge = [&](reason_rec& local) {
    int found = 0, class_code = 0;
    if (judge_rhombus(a, b, c, d, found, quadrilateral, 0, class_code))
      return known_as(class_code == class_rhombus ? found : 0, class_code);
    if (quadrilateral_at(quadrilateral).class_code == class_rectangle)
      return pass_up(square_of_other_class(quadrilateral, local));
    return fresh_record<rhombi_table>(quadrilateral, local);
  };
  // The class is the consequences' to write.
  const auto write = [&quadrilateral](int added) { rhombi_table::live(added).quadrilateral = quadrilateral; };
  // Uses the rhombus description with single-pass consequences; the marking uses the mark
  // description only for its text.
  return store_class_record(rhombus_description, judge, write, reason, budget);
}

}  // namespace facts
