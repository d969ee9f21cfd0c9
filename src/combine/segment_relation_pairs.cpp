#include "combine/segment_relation_pairs.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "arith/shared_term_elimination.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "combine/segment_relation_terms.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/terms/solving_in_x.h"

namespace combine {

namespace {

using facts::kind_segment_relations;
using facts::result_nothing;
using facts::result_stored;

// Places (first; second, third) of a relation, as the new relation is read
// in its passes and a candidate by the column that found it.
using places = std::array<int, 3>;

struct candidate_rec {
  int record = 0;
  places at{};
  int list = 0;  // 0 to 3: which of its places holds which of N's
};

linear_term_rec term_at(const facts::segment_relation_layer_rec& r, int place) {
  return {{r.points[2 * place], r.points[2 * place + 1], r.positions[2 * place], r.positions[2 * place + 1],
           r.lines[place]},
          r.coefficients[place]};
}

// N's first-place segment X and second shared segment Y eliminated between
// N (its places `n`) and candidate C: A0·C - B0·N over Y, N's remaining
// segment U and C's remaining V. `solved` when what was left named x.
int combine_pair(int relation, const places& n, const candidate_rec& c, int budget, bool& solved) {
  const facts::segment_relation_layer_rec fresh = facts::segment_relations_table::live(relation);
  const facts::segment_relation_layer_rec older = facts::segment_relations_table::live(c.record);
  // Lists 0 and 2 share N's second-place segment, 1 and 3 its third; lists
  // 0 and 1 find it in C's second place, 2 and 3 in its third.
  const int y_place = c.list % 2 == 0 ? n[1] : n[2];
  const int u_place = c.list % 2 == 0 ? n[2] : n[1];
  const int shared_place = c.list < 2 ? c.at[1] : c.at[2];
  const int v_place = c.list < 2 ? c.at[2] : c.at[1];
  const linear_term_rec c_shared = term_at(older, shared_place);
  const linear_term_rec x = term_at(fresh, n[0]), y = term_at(fresh, y_place), u = term_at(fresh, u_place);
  const linear_term_rec v = term_at(older, v_place);
  facts::reason_rec reason = pair_reason(kind_segment_relations, relation, kind_segment_relations, c.record);
  // C's remaining segment may be N's: then the two meet in one place.
  const bool one_remaining = same_segment(u.segment, v.segment);
  std::array<std::string, 4> left;
  const bool no_unknown = arith::eliminate_shared_term(
      {x.coefficient, y.coefficient, u.coefficient, "0", fresh.value},
      {term_at(older, c.at[0]).coefficient, c_shared.coefficient, one_remaining ? v.coefficient : "0",
       one_remaining ? "0" : v.coefficient, older.value},
      left);
  solved = !no_unknown;
  if (solved) return facts::solve_for_x(left[3], reason.head);
  const std::array<linear_term_rec, 3> terms = {linear_term_rec{y.segment, left[0]}, {u.segment, left[1]},
                                                {v.segment, left[2]}};
  const facts::store_result stored = store_linear_relation(terms, left[3], reason, budget);
  if (carried_over(stored)) consume_fact(kind_segment_relations, c.record);
  return stored.result;
}

}  // namespace

int combine_segment_relation_with_stored_ones(int relation, int budget) {
  if (starts_nothing(status_of(kind_segment_relations, relation))) return result_nothing;
  int result = result_nothing;
  for (const places& n : {places{0, 1, 2}, places{1, 2, 0}, places{0, 2, 1}}) {
    const facts::segment_relation_layer_rec fresh = facts::segment_relations_table::live(relation);
    const segment_rec x = term_at(fresh, n[0]).segment;
    const segment_rec second = term_at(fresh, n[1]).segment, third = term_at(fresh, n[2]).segment;
    if (x.p == 0) continue;
    std::array<std::vector<candidate_rec>, 4> lists;
    for (int column = 0; column < 2; ++column) {
      const places at = column == 0 ? places{0, 1, 2} : places{1, 2, 0};
      for (int record :
           usable_partners(relations_leading_with(x.p, x.q, column), kind_segment_relations, relation)) {
        const facts::segment_relation_layer_rec c = facts::segment_relations_table::live(record);
        const segment_rec c2 = term_at(c, at[1]).segment, c3 = term_at(c, at[2]).segment;
        const std::array<bool, 4> tests = {c2.p != 0 && same_segment(c2, second), c2.p != 0 && same_segment(c2, third),
                                           c3.p != 0 && same_segment(c3, second), c3.p != 0 && same_segment(c3, third)};
        for (int list = 0; list < 4; ++list) {
          if (!tests[list]) continue;
          lists[list].push_back({record, at, list});
          break;
        }
      }
    }
    for (const auto& list : lists) {
      for (const candidate_rec& c : list) {
        bool solved = false;
        result = combine_pair(relation, n, c, budget, solved);
        // A solved x ends this relation's combinations.
        if (result > result_stored || solved) return result;
      }
    }
  }
  return result;
}

}  // namespace combine
