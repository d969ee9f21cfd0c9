// Whether a proportion AB : CD = EF : GH is stored, follows from two known
// ratios of equal value, or has known ratios from which others follow.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/proportion_records.h"

namespace facts {

// The proportion's form of `position_normal_form_only`'s neighbour: the
// record is taken as already in normal form.
constexpr int position_skip_normal_form = -3000;

// The case of a new proportion: which of its ratios are known.
constexpr int proportion_stored = 8;
constexpr int proportion_case_whole_segments = 9;

// A ratio of the proportion that the tables know.
struct known_ratio_rec {
  int fact_number = 0;
  int kind = 0;  // 7, 9, 14 or 71 (then its two length records)
  int length1 = 0, length2 = 0;
  std::string value;  // the ratio as its segments are written
};

struct proportion_judgement_rec {
  int fact_number = 0;
  // In: 0 find; position_test_only; position_normal_form_only;
  // position_skip_normal_form; position_store_unindexed (as 0). Out for a
  // new proportion: the insertion position of order 0, or -1 until
  // find_proportion_positions finds it.
  int mode = 0;
  std::array<int, 5> positions{};  // insertion positions of orders 1 to 5
  proportion_layer_rec key;
  // 8 stored; else the case of the known ratios (0 none), see the store.
  int case_code = 0;
  std::array<known_ratio_rec, 2> ratios;
};

// The proportion's record in normal form from its four segments, each
// taken on its line (found when the line is 0 or while auxiliary points
// are tried) with its ends in the order of their positions.
proportion_layer_rec proportion_key(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                                    const std::array<int, 4>& lines, bool normalize);

// The whole segments (4 and 5) and the form of a proportion whose four
// segments run on along their lines, as a new record files them.
void complete_proportion_key(proportion_layer_rec& key);

// True when the proportion is known (stored, or from two stored ratios of
// one value, or naming a point 0 outside a test); false when new.
bool judge_proportional_segments(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                                 const std::array<int, 4>& lines, proportion_judgement_rec& out,
                                 reason_head_rec& reason);

// Where a new proportion the judgement above left goes in each searched
// order: order 0 in `mode` (when the judgement did not leave it there),
// orders 1 to 5 in `positions`. Only a proportion about to be filed needs
// them.
void find_proportion_positions(proportion_judgement_rec& out);

// Test only: AB : CD = EF : GH known; its premises (the stored proportion,
// or the ratios that give it) are added to `premises` only then. `stored`
// is the stored proportion's record, else 0.
bool proportion_known(const std::array<int, 8>& points, reason_head_rec& premises, int& stored);

// While one lives, the ratio of two segments with an end in common is asked
// of the tables once for as long as nothing it rests on moves: a search
// over pairs of triangles asks each triangle's side ratios again for every
// triangle it is paired with. `drop` forgets the answers, for an owner
// that may have stored a fact.
struct kept_side_ratios {
  kept_side_ratios();
  ~kept_side_ratios();
  kept_side_ratios(const kept_side_ratios&) = delete;
  kept_side_ratios& operator=(const kept_side_ratios&) = delete;
  void drop();
};

// The figure's form of a proportion record and back.
proportion_rec as_relation_record(const proportion_layer_rec& key);
void take_relation_record(const proportion_rec& record, proportion_layer_rec& key);

}  // namespace facts
