/*
 * Combines a new area relation with older ones through a figure the two share.
 * combine_area_relations goes through each figure of the new relation and, for each of the three
 * places, the sort order that leads with that place, collecting older relations with the figure
 * there. combine_two_area_relations reads both relations as ratios from the shared figure, using
 * seen_from, and divides one by the other. The quotient is a relation between two figures that are
 * not shared, and it goes straight to facts::add_area_relation with budget 0.
 */
#include "combine/area_relation_combination.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/area_relations.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::area_component_rec;
using facts::area_relations_table;

// A relation seen from its figure at `position`: S(X) / S(others[0]) and,
// for a relation of three figures, S(X) / S(others[1]).
struct seen_from_rec {
  std::array<area_component_rec, 2> others{};
  std::array<std::string, 2> ratios;
};

// A two-figure relation gives r and empty text at position 0, 1/r and empty text at position 1,
// and two empty texts at position 2. A three-figure relation with r = 2 gives 2 and 2/3 at
// position 0, 1/3 and 1/2 at position 1, and 3/2 and 3 at position 2.
seen_from_rec seen_from(const facts::area_relation_layer_rec& relation, int position) {
  seen_from_rec seen;
  const auto& k = relation.components;
  const bool three = k[2].number > 0;
  const int count = three ? 3 : 2;
  // For a two-figure relation the modulus of 2 keeps the index in range, so position 1 gets k[0],
  // and others[1] stays empty.
  seen.others = {k[(position + 1) % count], three ? k[(position + 2) % count] : area_component_rec{}};
  ratio_and_complement_texts(relation.value, position, seen.ratios[0], seen.ratios[1], three,
                             facts::second_follows_first);
  return seen;
}

}  // namespace

int combine_two_area_relations(int p, int q, int position, int column) {
  const seen_from_rec from_p = seen_from(area_relations_table::live(p), position);
  const seen_from_rec from_q = seen_from(area_relations_table::live(q), column);
  const facts::reason_rec reason =
      pair_reason(facts::kind_area_relations, p, facts::kind_area_relations, q, resources::rule_none);
  int result = facts::result_nothing;
  // Example: p says S(A)/S(B) = 2 and q says S(A)/S(C) = 3, with A at place 0 in both; tp is 2, tq
  // is 3, and S(B)/S(C) = 3/2 is stored. Empty texts are skipped, so two two-figure relations give
  // at most one result and two three-figure relations give up to four.
  for (int z = 0; z < 2; ++z) {
    for (int y = 0; y < 2; ++y) {
      const std::string& tp = from_p.ratios[y];
      const std::string& tq = from_q.ratios[z];
      if (tp.empty() || tq.empty()) continue;
      // S(X)/S(Z) over S(X)/S(Y) is S(Y)/S(Z).
      const std::string value = arith::divide(tq, tp);
      result = facts::add_area_relation({from_p.others[y], from_q.others[z], value}, reason, 0).result;
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

int combine_area_relations(int record, int) {
  int result = facts::result_nothing;
  for (int position = 0; position < 3; ++position) {
    const area_component_rec shared = area_relations_table::live(record).components[position];
    // A figure number that is not positive marks an empty place, so a two-figure relation only
    // tries positions 0 and 1.
    if (shared.number <= 0) continue;
    for (int column = 0; column < 3; ++column) {
      facts::area_relation_layer_rec low, high;
      low.components[column] = high.components[column] = shared;
      low.components[(column + 1) % 3] = {0, facts::sort_key_low};
      high.components[(column + 1) % 3] = {255, facts::sort_key_high};
      // The keys bracket every record with the shared figure at place `column`, whatever follows
      // it. Only records numbered below `record` are taken, so each pair is combined once, when
      // the newer relation arrives.
      const auto older = [record](int q) { return q < record; };
      const std::vector<int> partners = records_in_range<area_relations_table>(low, high, column, older);
      for (int q : partners) {
        result = combine_two_area_relations(record, q, position, column);
        if (result > facts::result_stored) return result;
      }
    }
  }
  return result;
}

}  // namespace combine
