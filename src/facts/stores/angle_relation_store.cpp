#include "facts/stores/angle_relation_store.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_steps.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/stores/new_fact_report.h"
#include "facts/stores/value_conflict.h"
#include "figure/change_stamps.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"

namespace facts {

namespace {


bool undefined(const std::string& text) { return text.find('F') != std::string::npos; }
bool minus_one(const std::string& k) { return k == "-1" || k == "@1"; }

std::string supplement(const std::string& size) {
  int approximate = 0;
  return arith::subtract_value("180", size, arith::simplified, approximate);
}

// The size of the angle of `angle_case` in a group whose case-0 angle
// measures `group_size`: cases 1 and 3 are its supplements.
std::string size_in_case(int angle_case, const std::string& group_size) {
  return angle_case % 2 == 0 ? group_size : supplement(group_size);
}

// A known size spreads to the angle's group and to the group's other
// angles that have none.
void spread_size_to_group(int angle, int record) {
  const figure::angle_layer_rec& a = figure::angle_at(angle);
  if (a.group <= 0) return;
  auto& group = angle_group_at(a.group);
  group.value_relation = record;
  if (group.group_value.empty()) {
    group.group_value = size_in_case(a.angle_case, a.value);
    group.value_reason = angle_relation_at(record).head;
    group.value_reason.sort_slots = {};  // they belong to the relation's table
  }
  for (int c = 0; c < 4; ++c) {
    const int other = group.quadrant_angles[c];
    if (other <= 0 || other == angle) continue;
    auto& o = figure::angle_at(other);
    o.value_relation = record;
    if (o.value.empty()) set_angle_size(other, size_in_case(c, group.group_value), record);
  }
}

// The category lists and, for equal adjacent angles, the bisector.
void file_in_categories(int record) {
  angle_relation_layer_rec& r = angle_relation_at(record);
  const auto& k = r.coefficients;
  if (r.angle_count == 3) {
    if (k[0] == "1" && k[1] == "1" && k[2] == "1")
      add_to_angle_relation_list(angle_relation_list::three_angle_sums, record);
    return;
  }
  if (r.angle_count == 2) {
    add_to_angle_relation_list(angle_relation_list::two_angles, record);
    if (r.value != "0") {
      if (k[0] != "1" || k[1] != "1") return;
      add_to_angle_relation_list(angle_relation_list::sums, record);
      r.sub_kind = sub_kind_angle_sum;
      if (r.value == "90") add_to_angle_relation_list(angle_relation_list::complementary, record);
      if (r.value == "180") add_to_angle_relation_list(angle_relation_list::supplementary, record);
      add_to_angle_relation_list(angle_relation_list::two_angle_sums, record);
      return;
    }
    if (k[0] == "1" && minus_one(k[1])) {
      add_to_angle_relation_list(angle_relation_list::equal, record);
      r.sub_kind = sub_kind_equal_angles;
      const auto& a1 = figure::angle_at(r.angle1);
      const auto& a2 = figure::angle_at(r.angle2);
      // Equal adjacent angles: their shared line halves the outer angle.
      if (r.pair_codes[0] == 3 && a1.vertex == a2.vertex) {
        const int shared = a1.second_line == a2.first_line ? a1.second_line : a1.first_line;
        if (figure::valid_line(shared)) figure::line_at(shared).angle_relation = record;
      }
      return;
    }
    add_to_angle_relation_list(angle_relation_list::ratios, record);
    r.sub_kind = sub_kind_angle_ratio;
    return;
  }
  add_to_angle_relation_list(angle_relation_list::known, record);
  r.sub_kind = sub_kind_angle_size;
  if (r.value == "90") add_to_angle_relation_list(angle_relation_list::right, record);
  spread_size_to_group(r.angle1, record);
}

bool uses_older_objects(int record, const aid_snapshot_rec& level) {
  const angle_relation_layer_rec& r = angle_relation_at(record);
  for (int angle : {r.angle1, r.angle2, r.angle3}) {
    if (angle <= 0) continue;
    const auto& a = figure::angle_at(angle);
    for (int p : {a.first_point, a.vertex, a.second_point})
      if (p > level.points_count) return false;
  }
  return true;
}

constinit store_rec angle_relation_description = [] {
  store_rec store;
  store.table = &angle_relations_table::kind;
  store.known.rerun = rerun_after_shorter::from_status_test;
  // The budget passes to the rules as it came.
  store.first_rule_lowers_budget = true;
  store.text = [](int record) { return angle_relation_text(record); };
  store.uses_older_objects = uses_older_objects;
  // A relation that reaches a conclusion is listed among its kind too.
  store.before_report = file_in_categories;
  return store;
}();

bool known_size(int angle) { return !figure::angle_at(angle).value.empty(); }

// A size below 0° or above 180°, which no angle of a figure has. Only exact
// numbers are judged: an approximate value may stray by its rounding.
bool impossible_angle_size(const std::string& value, const std::string& coefficient) {
  if (value.find_first_of("x.[") != std::string::npos) return false;
  double size = 0, k = 0;
  if (!arith::value_to_number(value, size) || !arith::value_to_number(coefficient, k) || k == 0) return false;
  size /= k;
  return size < 0 || size > 180;
}

// Sizes given to angles without a relation of their own being stored.
std::uint64_t sizes_given = 0;

// Eliminations whose judgement folded them away to 0 = 0. Such a judgement
// leaves nothing behind that a second one would not (an angle group takes
// its representative on first use, which the first judgement did), and the
// same relation comes out of many pairs of relations: judged again while
// nothing the judgement reads has moved, it folds away the same. What it
// reads is the figure (its stamps), the angles and their groups and sizes,
// and the stored relations; every new fact moves the reported count. The
// notes are kept for one state of all these, and dropped with any level
// taken back, deletion followed or new problem.
struct folded_rec {
  std::uint64_t generation = 0;
  std::array<int, 3> angles{};
  std::array<std::string, 3> coefficients;
  std::string value;
};

struct world_rec {
  int reported = -1;
  int angles = -1;
  int groups = -1;
  std::uint64_t sizes = 0;
  std::uint64_t relations = 0;
  figure::change_stamp stamp = 0;
  bool operator==(const world_rec&) const = default;
};

constexpr std::size_t folded_slots = 4096;  // a power of two
std::vector<folded_rec> folded(folded_slots);
world_rec folded_world;
std::uint64_t folded_generation = 1;

void forget_folded() {
  ++folded_generation;
  folded_world = {};
}

// The generation of the notes that hold now.
std::uint64_t current_folded_generation() {
  const world_rec now{figure::table_counts.reported_facts_count, figure::table_counts.angles_count,
                      figure::table_counts.angle_groups_count, sizes_given, angle_relation_order_stamp(),
                      figure::last_stamp_given()};
  if (!(now == folded_world)) {
    folded_world = now;
    ++folded_generation;
  }
  return folded_generation;
}

folded_rec& folded_slot(const angle_relation_operands& relation) {
  std::uint64_t h = 0;
  const auto mix = [&h](std::uint64_t x) { h = (h ^ x) * 0x100000001b3ULL; };
  for (int angle : relation.angles) mix(static_cast<std::uint64_t>(angle));
  // The texts are short: their length and first bytes tell most apart, and
  // the notes are compared whole anyway.
  const auto text = [&mix](const std::string& t) {
    std::uint64_t bytes = t.size();
    for (std::size_t i = 0; i < t.size() && i < 7; ++i) bytes = bytes << 8 | static_cast<unsigned char>(t[i]);
    mix(bytes);
  };
  for (const std::string& k : relation.coefficients) text(k);
  text(relation.value);
  return folded[(h ^ (h >> 29)) & (folded_slots - 1)];
}

bool same_relation(const folded_rec& note, const angle_relation_operands& relation) {
  return note.angles == relation.angles && note.coefficients == relation.coefficients && note.value == relation.value;
}

// The notes keep no layers: a level coming back, like a deletion, moves
// the figure's last stamp on, so that the notes made before stand no more.
const bool folded_registered = figure::register_table({"folded_eliminations", nullptr, nullptr, forget_folded,
                                                       figure::holds_no_elements, figure::follow_stage::records,
                                                       forget_folded});

}  // namespace

void set_angle_size(int angle, const std::string& size, int relation) {
  ++sizes_given;
  figure::angle_layer_rec& a = figure::angle_at(angle);
  a.value_relation = relation;
  const int n = figure::table_counts.angles_count;
  const auto slot = [](int position) -> int& { return angle_sort_slot(position, second_order); };
  int from = 0;
  for (int position = figure::unindexed_counts.angles_count + 1; position <= n && from == 0; ++position)
    if (slot(position) == angle) from = position;
  if (from == 0) {
    a.value = size;
    return;
  }
  figure::angle_layer_rec key = a;
  key.value = size;
  int to = 0;
  find_in_angles(key, second_order, to, give_position);
  figure::angle_at(angle).value = size;
  move_in_sort_column(from - 1, to, angle, slot);
}

store_rec& angle_relation_store() { return angle_relation_description; }

store_result add_angle_relation(const angle_relation_operands& relation, const reason_rec& reason, int budget) {
  const auto& a1 = relation.angles[0];
  const auto& a2 = relation.angles[1];
  const auto& a3 = relation.angles[2];
  const auto& k1 = relation.coefficients[0];
  const auto& k2 = relation.coefficients[1];
  const auto& k3 = relation.coefficients[2];
  const std::string& v = relation.value;
  const int source = relation.source;
  std::array<int, 3> angles = relation.angles;
  const std::array<std::string, 3>& ks = relation.coefficients;
  // Noted once the judgement folded the relation away, and asked first.
  folded_rec* note = nullptr;
  std::uint64_t generation = 0;
  if (source == source_eliminated) {
    generation = current_folded_generation();
    note = &folded_slot(relation);
    if (note->generation == generation && same_relation(*note, relation)) return {};
  }
  angle_relation_layer_rec normal;

  store_call call;
  // The two long steps are handed over by reference: as copies, each would
  // take its captures to the heap on every call, and most calls end at once.
  const auto refuse = [&]() -> store_result {
    if (undefined(k1) || undefined(k2) || undefined(k3) || undefined(v)) return {result_nothing};
    for (int angle : angles)
      if (angle < 0 || angle > figure::table_counts.angles_count) return {result_nothing};
    bool all_known = true;
    for (int i = 0; i < 3; ++i) {
      if (angles[i] == 0) {
        if (ks[i] != "0") return {result_nothing};
        continue;
      }
      if (!known_size(angles[i])) all_known = false;
    }
    if (all_known) return {result_nothing};
    if (v == "0" && a3 == 0 && k1 == "1" && minus_one(k2)) {
      if (a1 == a2) return {result_nothing};
      // Two adjacent angles on a line are equal only when both are right
      // angles: the fact is that their lines are perpendicular.
      const auto& first = figure::angle_at(a1);
      const auto& second = figure::angle_at(a2);
      if (first.vertex == second.vertex && first.first_line == second.second_line &&
          first.second_line == second.first_line) {
        return add_perpendicular_lines({first.first_line, first.second_line}, reason, budget);
      }
      // Equal angles at one vertex on one common side have their other
      // sides on one ray: those two lines are one line.
      if (first.vertex == second.vertex && first.first_line == second.first_line &&
          first.second_line != second.second_line)
        return {line_merging.merge_lines(first.second_line, second.second_line, first.vertex, reason, budget, 1)};
      if (first.vertex == second.vertex && first.second_line == second.second_line &&
          first.first_line != second.first_line)
        return {line_merging.merge_lines(first.first_line, second.first_line, first.vertex, reason, budget, 1)};
    }
    return {go_on};
  };
  call.refuse = std::ref(refuse);
  const auto judge = [&](reason_rec& local) {
    judgement_rec judgement;
    for (int& angle : angles) {
      if (angle <= 0) continue;
      const int replacement = figure::angle_at(angle).replaced_by;
      if (replacement > 0) angle = replacement;
    }
    std::string value = v;
    std::array<int, 3> records{};
    std::array<int, 8> positions{};
    const int known = judge_angle_relation(angles[0], angles[1], angles[2], k1, k2, k3, value, v, records, positions,
                                           normal, local, source);
    judgement.verdict = judged::passed_up;
    if (note != nullptr && known == -1 && records[0] == 0 && normal.angle1 == 0 && normal.angle2 == 0 &&
        normal.angle3 == 0 && normal.value == "0" && current_folded_generation() == generation)
      *note = {generation, relation.angles, relation.coefficients, relation.value};
    if (known == 0) {
      if (undefined(normal.value) || undefined(normal.coefficients[0]) || undefined(normal.coefficients[1]) ||
          undefined(normal.coefficients[2]))
        return judgement;
      auto& small = angle_relation_data.small_angle_coefficients;
      if (small != 0) {
        for (const std::string& k : normal.coefficients) {
          if (coefficient_code(k)) continue;
          // A derived relation with large coefficients is not worth its cost;
          // a given one is kept, and from then on no relation is refused.
          if (reason.head.premise_count > 0) return judgement;
          small = 0;
          break;
        }
      }
      // The result of eliminating a common angle that still holds three
      // angles is for the combiner, not for the table: one of few premises
      // is combined at once.
      // Such relations combined in turn can come back to one another
      // without end (an auxiliary point can close the ring), so the chain
      // of them is cut after a few links.
      if (source == source_eliminated && normal.angle_count == 3) {
        static int unstored_links = 0;
        constexpr int unstored_link_limit = 4;
        if (local.head.premise_count < 3 && unstored_links < unstored_link_limit) {
          ++unstored_links;
          judgement.passed.result = angle_relation_combinations.combine_unstored_relation(normal, local.head);
          --unstored_links;
        }
        return judgement;
      }
      // Every angle folded away: what is left (0 = 0, or a contradiction
      // the judgement has diagnosed) names nothing to store.
      if (normal.angle_count == 0 || normal.angle1 == 0) return judgement;
      // Given sizes that leave an angle a size no figure has contradict each
      // other: the run ends with that finding and the size is not stored.
      if (normal.angle_count == 1 && impossible_angle_size(normal.value, normal.coefficients[0])) {
        state.diagnosis = diagnosis_contradiction;
        return judgement;
      }
      // A zero or straight angle is no angle: its two lines are one line.
      if (normal.angle_count == 1 && (normal.value == "0" || normal.value == "180")) {
        const figure::angle_layer_rec& straight = figure::angle_at(normal.angle1);
        judgement.passed.result = line_merging.merge_lines(straight.first_line, straight.second_line, straight.vertex,
                                                           local, budget_store_only, 1);
        return judgement;
      }
      judgement.verdict = judged::fresh;
      for (int order = 0; order < angle_relations_traits::orders; ++order) judgement.after[order] = positions[order];
      return judgement;
    }
    const int r = records[0];
    if (r < 1) return judgement;
    if (angles[1] != 0 || figure::angle_at(angles[0]).value_relation != 0) {
      judgement.verdict = judged::known;
      judgement.found_record = r;
      judgement.found_kind = kind_angle_relations;
      return judgement;
    }
    // One angle of no known size whose relation is stored under another
    // angle of its group: the angle takes the size, or a relation of its own.
    const int angle = angles[0];
    const std::string size = arith::divide(v, k1, arith::simplified);
    if (impossible_angle_size(size, "1")) {
      state.diagnosis = diagnosis_contradiction;
      return judgement;
    }
    if (angle_relation_at(r).angle1 == angle) {
      set_angle_size(angle, size, r);
      return judgement;
    }
    normal = angle_relation_layer_rec{};
    normal.angle1 = angle;
    normal.coefficients = {"1", "0", "0"};
    normal.value = normal.value2 = size;
    normal.angle_count = 1;
    local = reason;
    judgement.verdict = judged::fresh;
    for (int order = 0; order < angle_relations_traits::orders; ++order)
      find_in_angle_relations(normal, order, judgement.after[order], give_position);
    return judgement;
  };
  call.judge = std::ref(judge);
  call.check_value = [&](int record, int check_budget) {
    // Values of relations with other coefficients are no rivals: the
    // judgement has already combined the two.
    const angle_relation_layer_rec& stored = angle_relation_at(record);
    if (stored.coefficients != normal.coefficients) return int{result_nothing};
    return check_value_conflict(stored.value, normal.value, kind_angle_relations, record, reason.head,
                                check_budget);
  };
  call.write = [&](int record) {
    angle_relation_layer_rec& r = angle_relation_at(record);
    r = normal;
    r.value2 = r.value;
    r.combine_pending = relation.no_combine ? 0 : -1;
    if (r.angle_count == 1) set_angle_size(r.angle1, r.value, record);
  };
  return run_store(angle_relation_description, call, reason, budget);
}

store_result add_angle_value(int angle, const std::string& size, const reason_rec& reason, int budget) {
  if (angle <= 0) return {};
  return add_angle_relation({{angle, 0, 0}, {"1", "0", "0"}, size}, reason, budget);
}

store_result add_angle_ratio(int a, int b, const std::string& m, const std::string& n, const reason_rec& reason,
                             int budget) {
  int approximate = 0;
  const std::string minus_n = arith::multiply_value("-1", n, arith::simplified, approximate);
  return add_angle_relation({{a, b, 0}, {minus_n, m, "0"}, "0"}, reason, budget);
}

}  // namespace facts
