/*
 * Derives every side and diagonal length of a stored regular triangle, square, pentagon or hexagon
 * from one known length fact. derivations lists, per vertex count, each chord family that the
 * known segment could be, and the length rule for every family. regular_polygon_lengths scans the
 * polygon table and finds the family containing the known segment. It then stores each other
 * chord's length, with the length fact and the polygon as premises.
 */
#include "rules/regular_polygon_lengths.h"

#include <functional>
#include <string>
#include <vector>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/table_counts.h"
#include "figure/point_pair_lines.h"

namespace rules {

namespace {

using facts::result_nothing;
using facts::result_stored;

// The chords V(k)V(k+step) for k below `count`: the sides (step 1), a
// square's or pentagon's diagonals (step 2), a hexagon's long (3) and
// short (2) diagonals.
struct chords {
  int step = 1;
  // How many start vertices k to use. Vertex indices wrap, so a square's two diagonals V0V2 and
  // V1V3 need count 2, while a pentagon's five diagonals need count 5.
  int count = 0;
};

// A matched chord family and what it gives: each family in turn, the
// first being the matched one, with its length from the known value v.
struct derivation {
  // lengths repeats the matched family with `same`, so the store loop must skip the one chord that
  // is already known.
  chords matched;
  std::vector<std::pair<chords, std::function<std::string(const std::string&)>>> lengths;
};

std::string same(const std::string& v) { return v; }

std::string golden_ratio() { return arith::divide(arith::add("1", "'5", arith::unsimplified), "2", arith::unsimplified); }
// Its product with golden_ratio is 1, so a pentagon's side comes back from its diagonal.
std::string golden_inverse() {
  return arith::divide(arith::subtract("'5", "1", arith::unsimplified), "2", arith::unsimplified);
}

// What a polygon of n vertices derives, in the order its chords are
// matched.
std::vector<derivation> derivations(int n) {
  using arith::divide;
  using arith::multiply;
  const chords sides{1, n};
  switch (n) {
    case 3: return {{sides, {{sides, same}}}};
    case 4: {
      const chords diagonals{2, 2};
      return {{sides, {{sides, same}, {diagonals, [](const std::string& v) { return multiply(v, "'2"); }}}},
              {diagonals, {{diagonals, same}, {sides, [](const std::string& v) { return divide(v, "'2"); }}}}};
    }
    case 5: {
      const chords diagonals{2, 5};
      return {{sides, {{sides, same}, {diagonals, [](const std::string& v) { return multiply(v, golden_ratio()); }}}},
              {diagonals,
               {{diagonals, same}, {sides, [](const std::string& v) { return multiply(v, golden_inverse()); }}}}};
    }
    case 6: {
      const chords long_ones{3, 3}, short_ones{2, 6};
      // Example: a long diagonal of 4 gives a side of 4/2 and short diagonals of (4/2)·'3.
      const auto half = [](const std::string& v) { return divide(v, "2"); };
      const auto third_root = [](const std::string& v) { return divide(v, "'3"); };
      return {{sides,
               {{sides, same},
                {long_ones, [](const std::string& v) { return multiply("2", v); }},
                {short_ones, [](const std::string& v) { return multiply(v, "'3"); }}}},
              {long_ones,
               {{long_ones, same},
                {sides, half},
                {short_ones, [half](const std::string& v) { return multiply(half(v), "'3"); }}}},
              {short_ones,
               {{short_ones, same},
                {sides, third_root},
                {long_ones, [third_root](const std::string& v) { return multiply(third_root(v), "2"); }}}}};
    }
    // Other vertex counts derive nothing, so such polygons are passed over.
    default: return {};
  }
}

}  // namespace

int regular_polygon_lengths(int length) {
  const facts::segment_length_layer_rec known = facts::segment_lengths_table::live(length);
  int result = result_nothing;
  for (int r = 1; r <= figure::table_counts.regular_polygons_count; ++r) {
    const facts::regular_polygon_layer_rec polygon = facts::regular_polygons_table::live(r);
    const int n = polygon.vertex_count;
    // Wrapping i modulo n lets V(k+step) run past the last vertex, as V4V1 does in a pentagon.
    const auto vertex = [&polygon, n](int i) { return polygon.vertices[i % n]; };
    // A fresh reason for each polygon, so premises from one polygon never reach another's facts.
    facts::reason_rec reason;
    facts::add_premise(facts::kind_segment_lengths, length, 0, 0, reason.head);
    facts::add_premise(facts::kind_regular_polygons, r, 0, 0, reason.head);
    for (const derivation& way : derivations(n)) {
      int matched = -1;
      for (int k = 0; k < way.matched.count && matched < 0; ++k)
        if (figure::same_pair(vertex(k), vertex(k + way.matched.step), known.points[0], known.points[1])) matched = k;
      if (matched < 0) continue;
      for (const auto& [family, value_of] : way.lengths) {
        // Computed once per family and shared by all its chords.
        const std::string value = value_of(known.value);
        for (int k = 0; k < family.count; ++k) {
          // Skips the known chord itself.
          if (family.step == way.matched.step && family.count == way.matched.count && k == matched) continue;
          result = facts::add_segment_length({vertex(k), vertex(k + family.step), value}, reason,
                                             facts::budget_store_only)
                       .result;
          // Anything above a plain store ends the whole scan. Otherwise result keeps only the
          // latest store's outcome.
          if (result > result_stored) return result;
        }
      }
      // A segment is in at most one family, so once one derivation has matched, the rest are
      // skipped.
      break;
    }
  }
  // Stays result_nothing when no polygon contains the segment.
  return result;
}

}  // namespace rules
