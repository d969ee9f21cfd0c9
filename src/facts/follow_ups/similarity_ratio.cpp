/*
 * Looks up the stored similar pair, lines up the second triangle's vertices with the first's
 * through the pair's code, and asks for a known ratio of each pair of corresponding sides. The
 * reason merged is the one chosen over the three sides.
 */
#include "facts/follow_ups/similarity_ratio.h"

#include <array>
#include <optional>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"

namespace facts {

namespace {

bool valid_triangle(int t) { return t >= 1 && t <= figure::table_counts.triangles_count; }


}  // namespace

int similarity_ratio_of_pair(int pair, std::string& ratio, reason_head_rec& reason) {
  ratio.clear();
  // An out-of-range pair or triangle returns 0 with `ratio` left empty.
  if (pair < 1 || pair > figure::table_counts.similar_triangles_count) return 0;
  const auto& p = similar_triangles_table::live(pair);
  if (!valid_triangle(p.triangles[0]) || !valid_triangle(p.triangles[1])) return 0;
  const std::array<int, 3> first = triangles_table::live(p.triangles[0]).vertices;
  std::array<int, 3> second{}, angles{}, sides{}, indices{};
  // `second` comes back in the order that corresponds to `first` under `p.code`, so index i names
  // matching vertices in both triangles.
  triangle_parts_by_case(p.triangles[1], p.code, second, angles, sides, indices);

  std::optional<reason_head_rec> kept;
  for (int i = 0; i < 3; ++i) {
    // The side runs from vertex i to the next one, wrapping round: i = 2 gives j = 0, so the sides
    // tried are 01, 12 and 20.
    const int j = (i + 1) % 3;
    const auto found = known_segment_ratio(first[i], first[j], second[i], second[j]);
    if (!found) continue;
    ratio = found->value;
    const reason_head_rec& fresh = found->premises;
    // A found ratio replaces the kept one when it rests on a shallower reason.
    const bool shallower = kept && fresh.depth < kept->depth;
    const bool leaner = kept && fresh.depth == kept->depth && fresh.premise_count < reason.premise_count;
    if (!kept || shallower || leaner) kept = fresh;
  }
  if (!kept) return 0;
  merge_premises(*kept, reason);
  // -1, not a count, tells the caller that a ratio was found.
  return -1;
}

}  // namespace facts
