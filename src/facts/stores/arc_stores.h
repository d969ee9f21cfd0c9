// The store of equal arcs (kind 75): two arcs of circles, named by their
// numbers in the figure's arcs, are equal. Arcs of one circle give equal
// chords, equal central and inscribed angles, the radius to a shared end
// perpendicular to the chord of the other ends, and further equal arcs;
// arcs of two circles whose radii stand in a known ratio give central
// angles in the inverse ratio.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/table_counts.h"

namespace facts {

struct equal_arcs_layer_rec {
  int first_arc = 0;  // the smaller arc number
  int second_arc = 0;
  reason_head_rec head;

  bool operator==(const equal_arcs_layer_rec&) const = default;
};

extern std::vector<fact_rec<equal_arcs_layer_rec>> equal_arcs;

struct equal_arcs_traits {
  using layer = equal_arcs_layer_rec;
  static constexpr int kind = kind_equal_arcs;
  static constexpr const char* name = "equal_arcs";
  static constexpr int orders = 2;
  static constexpr unsigned searched = 0b11u;
  static auto& records() { return equal_arcs; }
  static int& count() { return figure::table_counts.equal_arcs_count; }
  static int& unindexed() { return figure::unindexed_counts.equal_arcs_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.equal_arcs_count; }
  static auto key(const layer& r, int order) {
    return order == 0 ? std::tuple(r.first_arc, r.second_arc) : std::tuple(r.second_arc, r.first_arc);
  }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) {
    walk.part(figure::part_kind::arc, r.first_arc);
    walk.part(figure::part_kind::arc, r.second_arc);
  }
};

using equal_arcs_table = fact_table_of<equal_arcs_traits>;

// The two arcs in normal form (smaller first) looked up: -1 with the record
// (0 for an arc equal to itself, which is never stored), or 0 with the
// positions after which the new record belongs in each order.
int judge_equal_arcs(int first, int second, equal_arcs_layer_rec& key, int& record, std::array<int, 2>& after);

// Expanding a record runs its consequences once; nothing runs at budget
// 255.
store_rec& equal_arcs_store();

// Arcs `first` and `second` (any order) are equal.
struct equal_arcs_operands {
  int first = 0, second = 0;
};

// Finds or adds the fact, of any depth, with its record. Refused (0):
// budget 255, an arc 0, one arc twice.
store_result add_equal_arcs(const equal_arcs_operands& arcs, const reason_rec& reason, int budget);

// "弧" and the first arc's ends, "=弧" and the second's.
std::string equal_arcs_text(int record);

}  // namespace facts
