#include "facts/tables/angle_relation_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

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

// What a look-up of order 0 last answered for each set of angles, by the
// angles packed in one word: the judgements ask after stored relations,
// and after the same missing pairs of angles, far more often than one is
// added, and a bisection lands on a different record of nine layers at
// each step. An answer is noted with the stamp of the order as it stood
// (see `current_order_stamp`); while the stamp holds, the order is the
// same and a bisection would answer the same: the record, or the position
// a missing key follows. A record found under an older stamp is still a
// hint, checked against the record it names: the record must still hold
// the same angles and stand as a fact. One relation at most stands for a
// set of angles, and one that stands is in the order, so such a record is
// the one a bisection finds. A key filed twice in the order is never
// noted. The answers go with the lists whenever a level comes back or a
// deletion was followed, so that they do not pile up over the trials.
struct answer_rec {
  std::uint64_t stamp = 0;
  int record = 0;    // found: the record; missing: 0
  int position = 0;  // missing: the position the key follows
};

flat_key_table<answer_rec> answers_by_angles;

struct order_state_rec {
  unsigned long changes = 0;
  int count = -1;
  int unindexed = -1;
  std::uint64_t stamp = 0;
};

order_state_rec order_state;

// The stamp of order 0 as it stands now: it moves whenever an entry of an
// order moved, a record was added or the unindexed front moved.
std::uint64_t current_order_stamp() {
  order_state_rec& s = order_state;
  const unsigned long changes = angle_relations_table::order_changes;
  const int count = figure::table_counts.angle_relations_count;
  const int unindexed = figure::unindexed_counts.angle_relations_count;
  if (s.changes != changes || s.count != count || s.unindexed != unindexed) {
    s.changes = changes;
    s.count = count;
    s.unindexed = unindexed;
    ++s.stamp;
  }
  return s.stamp;
}

void forget_answers() { answers_by_angles.clear(); }

constexpr int largest_packed_angle = 0xFFFF;

// The angles a look-up of order 0 asks for, without a whole record around
// them.
struct angle_key {
  int angle1 = 0;
  int angle2 = 0;
  int angle3 = 0;
};

// 0 for a key that does not fit.
std::uint64_t packed_angles(const angle_key& r) {
  for (int angle : {r.angle1, r.angle2, r.angle3})
    if (angle < 0 || angle > largest_packed_angle) return 0;
  return static_cast<std::uint64_t>(r.angle1) << 32 | static_cast<std::uint64_t>(r.angle2) << 16 |
         static_cast<std::uint64_t>(r.angle3);
}

template <typename A, typename B>
bool same_angles(const A& a, const B& b) {
  return a.angle1 == b.angle1 && a.angle2 == b.angle2 && a.angle3 == b.angle3;
}

// Order 0 bisected for the angles, as the table's own look-up does for a
// whole record.
int bisect_first_order(const angle_key& key, int& q, int position_flag) {
  const auto wanted = std::tuple(key.angle1, key.angle2, key.angle3, 0);
  const auto record_at = [](int position) { return angle_relations_table::sort_slot(position, first_order); };
  const auto compare = [&wanted](int record) {
    return compare_keys(wanted, angle_relations_traits::key(angle_relations_table::live(record), first_order));
  };
  const search_start start = angle_relations_traits::start(first_order);
  return bisect_sort_column(angle_relations_traits::count(), start.low, start.skip_empty, record_at, compare, q,
                            position_flag);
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
  forget_answers();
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
                                                forget_answers();
                                              },
                                              [] {
                                                angle_relation_data.lists = angle_relation_lists{};
                                                angle_relation_data.small_angle_coefficients = -1;
                                                forget_answers();
                                              },
                                              figure::holds_no_elements, figure::follow_stage::records,
                                              forget_taken_relations});

}  // namespace

int find_in_angle_relations(const angle_relation_layer_rec& key, int order, int& q, int position_flag) {
  if (order == first_order && position_flag == give_record)
    return find_angle_relation_by_angles(key.angle1, key.angle2, key.angle3, q);
  return angle_relations_table::find(key, order, q, position_flag);
}

int find_angle_relation_by_angles(int a1, int a2, int a3, int& q) {
  angle_key key{a1, a2, a3};
  const std::uint64_t packed = packed_angles(key);
  if (packed == 0) return bisect_first_order(key, q, give_record);
  const std::uint64_t stamp = current_order_stamp();
  if (const answer_rec* answer = answers_by_angles.find(packed)) {
    if (answer->stamp == stamp) {
      q = answer->record != 0 ? answer->record : answer->position;
      return answer->record != 0 ? -1 : 0;
    }
    if (answer->record != 0 && standing(answer->record) && same_angles(angle_relation_at(answer->record), key)) {
      q = answer->record;
      answers_by_angles.put(packed, {stamp, q, 0});
      return -1;
    }
  }
  int before = 0;
  if (!bisect_first_order(key, before, give_position)) {
    q = before;
    answers_by_angles.put(packed, {stamp, 0, before});
    return 0;
  }
  q = angle_relations_table::sort_slot(before + 1, first_order);
  if (alone_in_order(before + 1)) answers_by_angles.put(packed, {stamp, q, 0});
  return -1;
}

std::uint64_t angle_relation_order_stamp() { return current_order_stamp(); }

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
