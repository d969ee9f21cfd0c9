/*
 * Five registries of constructions already tried, each a vector of entries with its count in
 * figure::table_counts. Each lookup bisects its registry's sort column with a tuple built from the
 * entry's fields, so entries with equal tuples are the same key. The registries are registered
 * with the figure registry, so a reset or any deleted element empties all five.
 */
#include "facts/index/tried_constructions.h"

#include <tuple>

#include "facts/data/bisection.h"
#include "figure/data/registry.h"

namespace facts {

tried_constructions_tables tried_constructions;

namespace {

// Entries and all five counts are zeroed together, so every bisection afterwards sees an empty
// column.
void forget_tried_constructions() {
  tried_constructions = tried_constructions_tables{};
  for (const auto count : {&figure::table_counts_rec::tried_constructions1_count,
                           &figure::table_counts_rec::tried_constructions2_count,
                           &figure::table_counts_rec::tried_constructions3_count,
                           &figure::table_counts_rec::tried_constructions4_count,
                           &figure::table_counts_rec::tried_constructions5_count})
    figure::table_counts.*count = 0;
}

// The registries have no layers: a level neither saves nor restores them.
// What was tried was tried on the figure as it was: a deletion forgets it.
const bool registered = figure::register_table(
    {"tried_constructions", nullptr, nullptr, forget_tried_constructions,
     [](const figure::deleted_element&) { forget_tried_constructions(); }});
}  // namespace

namespace {

template <typename Entry, typename Key>
int find_in_registry(const std::vector<Entry>& entries, int count, const Entry& key, Key sort_key, int& q) {
  // Column cells live in the entries: position p reads entry p's sort_slot. The search spans
  // positions 1 to count, with no unindexed zeros in front.
  const auto record_at = [&entries](int position) { return entries[position].sort_slot; };
  const auto compare = [&](int entry) { return compare_keys(sort_key(key), sort_key(entries[entry])); };
  return bisect_sort_column(count, 1, false, record_at, compare, q, 0);
}

}  // namespace

int find_in_tried_constructions1(const tried_construction1_rec& key, int& q) {
  // Entries are ordered by the two lines, then the point, then the kind.
  const auto sort_key = [](const tried_construction1_rec& e) { return std::tuple(e.line1, e.line2, e.point, e.kind); };
  return find_in_registry(tried_constructions.tried_constructions1, figure::table_counts.tried_constructions1_count, key,
                          sort_key, q);
}

int find_in_tried_constructions2(const tried_construction2_rec& key, int& q) {
  const auto sort_key = [](const tried_construction2_rec& e) { return std::tuple(e.a, e.b); };
  return find_in_registry(tried_constructions.tried_constructions2, figure::table_counts.tried_constructions2_count, key,
                          sort_key, q);
}

int find_in_tried_constructions3(const tried_construction3_rec& key, int& q) {
  // Without a point the flag means nothing.
  const auto sort_key = [](const tried_construction3_rec& e) {
    // Example: keys with n1 = 0 and flags 1 and 2 both sort as (n2, n3, 0, 0) and so match each
    // other.
    return std::tuple(e.n2, e.n3, e.n1, e.n1 == 0 ? 0 : e.flag);
  };
  return find_in_registry(tried_constructions.tried_constructions3, figure::table_counts.tried_constructions3_count, key,
                          sort_key, q);
}

int find_in_tried_constructions4(const tried_construction4_rec& key, int& q) {
  const auto sort_key = [](const tried_construction4_rec& e) { return std::tuple(e.p1, e.p2, e.p3); };
  return find_in_registry(tried_constructions.tried_constructions4, figure::table_counts.tried_constructions4_count, key,
                          sort_key, q);
}

int find_in_tried_constructions5(const tried_construction5_rec& key, int& q) {
  const auto sort_key = [](const tried_construction5_rec& e) { return std::tuple(e.a, e.b, e.n1, e.n2, e.f); };
  return find_in_registry(tried_constructions.tried_constructions5, figure::table_counts.tried_constructions5_count, key,
                          sort_key, q);
}

}  // namespace facts
