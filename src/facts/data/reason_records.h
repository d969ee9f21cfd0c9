// The reason every stored fact carries: the premises it was derived from,
// the rule that derived it and its depth, followed by the bookkeeping tail
// of the record. Layer 0 of every fact record holds a `reason_head_rec`; the
// `fact_tail_rec` follows the record's nine layers.
#pragma once

#include <array>

namespace facts {

// One stored fact: its kind code and record number. Record 0 names none; a
// negative number names the second value of a segment length or an area.
struct premise_rec {
  int kind = 0;
  int record = 0;
  bool operator==(const premise_rec&) const = default;
};

constexpr int premise_capacity = 8;
constexpr int sort_slot_capacity = 9;

// Premise counts of 9 or more read as a given fact everywhere.
constexpr int given_premise_count_floor = 9;

struct reason_head_rec {
  int premise_count = 0;  // 0 a given fact, 1 to 8 premises in use
  // Ordered by kind ascending, within one kind by record descending.
  std::array<premise_rec, premise_capacity> premises{};
  premise_rec extra_premise;  // source of a second value; never counted
  int depth = 0;              // 1 for a given fact
  int rule = 0;
  int product_form = 0;  // travels with the rule
  // Slot k of record j names the record at position j of order k; in a
  // reason passed between procedures they mean nothing.
  std::array<int, sort_slot_capacity> sort_slots{};
  int conclusion_mark = 0;  // 3 once the fact proved a conclusion
  // A premise the fact rests on found no room: what is cited does not give
  // the fact, and no store keeps it on this reason.
  bool premise_dropped = false;
  bool operator==(const reason_head_rec&) const = default;
};

// Status byte of a stored fact.
constexpr int status_new = 0;
constexpr int status_rules_applied = 1;
constexpr int status_combined = 2;
constexpr int status_consumed = 4;
constexpr int status_deleted = 255;

// True while the rules of a fact of status `status` are still to run: the
// fact is new, or combined or consumed without its rules applied.
constexpr bool rules_pending(int status) {
  return status == status_new || status == status_combined || status == status_consumed;
}

struct fact_tail_rec {
  int status = status_new;
  int conclusion_number = 0;
  int display_state = 0;
  int step_number = 0;  // -(row + 1) for a fact taken from the problem
  int value_step_number = 0;
  int used_mark = 0;
  std::array<int, sort_slot_capacity> saved_sort_slots{};
  bool operator==(const fact_tail_rec&) const = default;
};

struct reason_rec {
  reason_head_rec head;
  fact_tail_rec tail;
};

// Deepest derivation a store keeps; equations go deeper.
constexpr int max_fact_depth = 30;
constexpr int max_equation_depth = 50;

}  // namespace facts
