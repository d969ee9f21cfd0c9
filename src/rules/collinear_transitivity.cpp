#include "rules/collinear_transitivity.h"

#include <algorithm>
#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/string_table.h"
#include "resources/theorem_list.h"

namespace rules {

using facts::add_collinear_points;
using facts::add_premise;
using facts::collinear_points_table;
using facts::kind_collinear_points;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::status_deleted;

// Two facts that share two neighbouring points of their ascending triples,
// S1 and S2, with third points T and U, put T and U on the line of S1 and
// S2: S1, T, U and S2, T, U are collinear too.
int collinear_transitivity(int record, const reason_rec& reason, int& budget) {
  const std::array<int, 3> own = collinear_points_table::live(record).fact_points;
  const int last = figure::table_counts.collinear_points_count;
  int result = result_nothing;
  for (int t = 1; t <= last; ++t) {
    if (t == record || collinear_points_table::kind.tail(t).status == status_deleted) continue;
    // Copies: the stores below append to this table.
    const std::array<int, 3> theirs = collinear_points_table::live(t).fact_points;
    const int marked = collinear_points_table::live(t).derived_flag == 1 ? 1 : 0;
    for (int i : {0, 1})
      for (int j : {0, 1}) {
        if (own[i] != theirs[j] || own[i + 1] != theirs[j + 1]) continue;
        const int s1 = own[i], s2 = own[i + 1];
        const int own_third = own[i == 0 ? 2 : 0], their_third = theirs[j == 0 ? 2 : 0];
        if (own_third == their_third) continue;
        reason_rec local = reason;
        add_premise(kind_collinear_points, t, 0, 0, local.head);
        local.head.rule = resources::rule_substitution;
        for (int s : {s1, s2}) {
          result = add_collinear_points({s, own_third, their_third, marked}, local, budget).result;
          if (result > result_stored) return result;
        }
      }
  }
  return result;
}


}  // namespace rules
