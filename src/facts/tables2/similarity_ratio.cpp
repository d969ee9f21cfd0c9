/*
 * Finds the ratio of a stored pair of similar triangles from any pair of corresponding sides whose
 * ratio the tables know, and adds the premises it rests on to the caller's reason.
 */
#include "facts/tables2/similarity_ratio.h"

#include <array>
#include <optional>

#include "facts/data/triangle_tables.h"
#include "facts/index/line_judgements.h"
#include "facts/index/ratio_judgement.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"

namespace facts {

namespace {

// Valid triangles are numbered from 1 up to the current triangle count.
bool valid_triangle(int t) { return t >= 1 && t <= figure::table_counts.triangles_count; }

struct side_ratio {
  std::string value;
  prover::reason_head_rec premises;
};

// The ratio p0p1 : q0q1 when the tables know it, with the fact it rests on.
std::optional<side_ratio> known_side_ratio(int p0, int p1, int q0, int q1) {
  ratio_judgement_rec out;
  out.mode = position_test_only;
  prover::reason_head_rec scratch;
  std::string value;
  // Only a test is made, and nothing is stored; a ratio that is empty or contains 'F' counts as
  // unknown.
  if (!judge_segment_ratio(p0, p1, q0, q1, 0, 0, 0, 0, 0, 0, value, out, scratch)) return std::nullopt;
  if (value.empty() || value.find('F') != std::string::npos) return std::nullopt;
  side_ratio found;
  found.value = value;
  // A ratio read from two known lengths rests on both length records; any other rests on its
  // single fact.
  if (out.kind == prover::kind_segment_lengths)
    prover::add_premise(out.kind, out.length1, out.length2, 0, found.premises);
  else
    prover::add_premise(out.kind, out.fact_number, 0, 0, found.premises);
  prover::reason_depth(found.premises);
  return found;
}

}  // namespace

// Returns -1 when a ratio is found and 0 otherwise, with `ratio` cleared on failure.
int similarity_ratio_of_pair(int pair, std::string& ratio, prover::reason_head_rec& reason) {
  ratio.clear();
  if (pair < 1 || pair > figure::table_counts.similar_triangles_count) return 0;
  const auto& p = similar_triangles_table::live(pair);
  if (!valid_triangle(p.triangles[0]) || !valid_triangle(p.triangles[1])) return 0;
  const std::array<int, 3> first = triangles_table::live(p.triangles[0]).vertices;
  std::array<int, 3> second{}, angles{}, sides{}, indices{};
  // The second triangle's vertices come in correspondence order, so second[i] matches first[i].
  triangle_parts_by_case(p.triangles[1], p.code, second, angles, sides, indices);

  std::optional<prover::reason_head_rec> kept;
  // Side i runs from vertex i to vertex i+1; for i = 2 it is V2V0, matched with the corresponding
  // side of the second triangle.
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const auto found = known_side_ratio(first[i], first[j], second[i], second[j]);
    if (!found) continue;
    ratio = found->value;
    const prover::reason_head_rec& fresh = found->premises;
    const bool shallower = kept && fresh.depth < kept->depth;
    const bool leaner = kept && fresh.depth == kept->depth && fresh.premise_count < reason.premise_count;
    // The first ratio found is kept, and a later one replaces it only when its premises are
    // shallower or, at equal depth, fewer.
    if (!kept || shallower || leaner) kept = fresh;
  }
  if (!kept) return 0;
  // The kept premises are merged into the caller's reason.
  prover::merge_premises(*kept, reason);
  return -1;
}

}  // namespace facts
