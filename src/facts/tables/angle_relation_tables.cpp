#include "facts/tables/angle_relation_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "facts/data/flat_key_table.h"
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

// The record each set of angles was last found as, by its angles packed in
// one word: the judgements ask after stored relations far more often than
// one is added, and a bisection lands on a different record of nine layers
// at each step. An entry is only a hint, checked against the record it
// names: the record must still hold the same angles and stand as a fact.
// One relation at most stands for a set of angles, and one that stands is
// in the order, so such a record is the one a bisection finds. A key
// filed twice in the order is never noted. The hints go with the lists
// whenever a level comes back or a deletion was followed, so that they do
// not pile up over the trials.
flat_key_table<int> found_by_angles;

constexpr int largest_packed_angle = 0xFFFF;

// 0 for a key that does not fit.
std::uint64_t packed_angles(const angle_relation_layer_rec& r) {
  for (int angle : {r.angle1, r.angle2, r.angle3})
    if (angle < 0 || angle > largest_packed_angle) return 0;
  return static_cast<std::uint64_t>(r.angle1) << 32 | static_cast<std::uint64_t>(r.angle2) << 16 |
         static_cast<std::uint64_t>(r.angle3);
}

bool same_angles(const angle_relation_layer_rec& a, const angle_relation_layer_rec& b) {
  return a.angle1 == b.angle1 && a.angle2 == b.angle2 && a.angle3 == b.angle3;
}

bool standing(int record) {
  return record >= 1 && record <= figure::table_counts.angle_relations_count &&
         angle_relation_data.angle_relations[record].tail.status != status_deleted;
}

// Whether the entry at `position` of order 0 is the only one of its key.
bool alone_in_order(int position) {
  const auto record_at = [](int p) { return angle_relations_table::sort_slot(p, first_order); };
  const angle_relation_layer_rec& found = angle_relation_at(record_at(position));
  const int low = figure::unindexed_counts.angle_relations_count + 1;
  const int high = figure::table_counts.angle_relations_count;
  if (position > low && same_angles(angle_relation_at(record_at(position - 1)), found)) return false;
  if (position < high && same_angles(angle_relation_at(record_at(position + 1)), found)) return false;
  return true;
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
  found_by_angles.clear();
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
                                                found_by_angles.clear();
                                              },
                                              [] {
                                                angle_relation_data.lists = angle_relation_lists{};
                                                angle_relation_data.small_angle_coefficients = -1;
                                                found_by_angles.clear();
                                              },
                                              figure::holds_no_elements, figure::follow_stage::records,
                                              forget_taken_relations});

}  // namespace

int find_in_angle_relations(const angle_relation_layer_rec& key, int order, int& q, int position_flag) {
  const std::uint64_t packed = order == first_order && position_flag == give_record ? packed_angles(key) : 0;
  if (packed == 0) return angle_relations_table::find(key, order, q, position_flag);
  if (const int* hint = found_by_angles.find(packed);
      hint != nullptr && standing(*hint) && same_angles(angle_relation_at(*hint), key)) {
    q = *hint;
    return -1;
  }
  int before = 0;
  if (!angle_relations_table::find(key, order, before, give_position)) {
    q = before;
    return 0;
  }
  q = angle_relations_table::sort_slot(before + 1, first_order);
  if (alone_in_order(before + 1)) found_by_angles.put(packed, q);
  return -1;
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
