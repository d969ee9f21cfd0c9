#include "facts/tables/angle_relation_tables.h"

#include <algorithm>
#include <array>

#include "figure/data/table_growth.h"

namespace facts {

angle_relation_tables angle_relation_data;

namespace {

struct list_ref {
  std::vector<int>* entries;
  int* count;
};

list_ref list_of(angle_relation_list list) {
  auto& l = angle_relation_data.lists;
  auto& c = figure::table_counts;
  switch (list) {
    case angle_relation_list::known: return {&l.known_angle_relations, &c.known_angle_relations_count};
    case angle_relation_list::right: return {&l.right_angle_relations, &c.right_angle_relations_count};
    case angle_relation_list::two_angles: return {&l.two_angle_relations, &c.two_angle_relations_count};
    case angle_relation_list::sums: return {&l.angle_sum_relations, &c.angle_sum_relations_count};
    case angle_relation_list::equal: return {&l.equal_angle_relations, &c.equal_angle_relations_count};
    case angle_relation_list::ratios: return {&l.angle_ratio_relations, &c.angle_ratio_relations_count};
    case angle_relation_list::three_angle_sums: return {&l.three_angle_sums, &c.three_angle_sums_count};
    case angle_relation_list::complementary:
      return {&l.complementary_angle_relations, &c.complementary_angle_relations_count};
    case angle_relation_list::supplementary:
      return {&l.supplementary_angle_relations, &c.supplementary_angle_relations_count};
    case angle_relation_list::two_angle_sums: return {&l.two_angle_sums, &c.two_angle_sums_count};
  }
  return {&l.known_angle_relations, &c.known_angle_relations_count};
}

// The lists name relations, never a point, line or circle; a relation a
// deletion took leaves them.
void forget_taken_relations() {
  for (int list = 0; list <= static_cast<int>(angle_relation_list::two_angle_sums); ++list) {
    const list_ref ref = list_of(static_cast<angle_relation_list>(list));
    auto& entries = *ref.entries;
    const auto end = std::remove_if(entries.begin(), entries.begin() + *ref.count,
                                    [](int record) { return figure::fact_taken(kind_angle_relations, record); });
    *ref.count = static_cast<int>(end - entries.begin());
  }
}

// The lists as each auxiliary level found them. A trial removes entries
// and moves relations between lists; its counts alone coming back would
// leave a list naming records the next trial fills with other relations.
std::array<angle_relation_lists, figure::layer_count> saved_lists;

const bool declared = angle_relations_table::declare() &&
                      figure::register_table({"angle_relation_lists",
                                              [](int layer) { saved_lists[layer] = angle_relation_data.lists; },
                                              [](int layer, const figure::table_counts_rec&) {
                                                angle_relation_data.lists = saved_lists[layer];
                                              },
                                              [] {
                                                angle_relation_data.lists = angle_relation_lists{};
                                                angle_relation_data.small_angle_coefficients = -1;
                                              },
                                              figure::holds_no_elements, figure::follow_stage::records,
                                              forget_taken_relations});

}  // namespace

int find_in_angle_relations(const angle_relation_layer_rec& key, int order, int& q, int position_flag) {
  return angle_relations_table::find(key, order, q, position_flag);
}

void add_to_angle_relation_list(angle_relation_list list, int record) {
  const list_ref ref = list_of(list);
  const int slot = (*ref.count)++;
  // Grown by ten as the other tables; the count says how many are in use.
  figure::make_room(*ref.entries, slot + 1, slot + 10);
  (*ref.entries)[slot] = record;
}

void remove_from_angle_relation_list(angle_relation_list list, int record) {
  const list_ref ref = list_of(list);
  auto& entries = *ref.entries;
  const auto end = entries.begin() + *ref.count;
  const auto found = std::find(entries.begin(), end, record);
  if (found == end) return;
  std::move(found + 1, end, found);
  --*ref.count;
}

const std::vector<int>& angle_relation_list_entries(angle_relation_list list) { return *list_of(list).entries; }

int angle_relation_list_count(angle_relation_list list) { return *list_of(list).count; }

}  // namespace facts
