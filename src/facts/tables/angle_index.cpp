#include "facts/tables/angle_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include "facts/data/bisection.h"
#include "facts/data/flat_key_table.h"
#include "facts/data/sort_columns.h"
#include "facts/tables/packed_keys.h"
#include "facts/tables/sorted_tables.h"
#include "figure/change_stamps.h"
#include "figure/data/registry.h"

namespace facts {

namespace {

using figure::angle_at;

auto angle_order0(const figure::angle_layer_rec& a) {
  return std::tuple(a.vertex, a.first_line, a.second_line, a.first_forward, a.second_forward);
}

int compare_angles(const figure::angle_layer_rec& key, const figure::angle_layer_rec& other, int order) {
  // Texts compare by character codes, a shorter prefix first.
  return order == 0 ? compare_keys(angle_order0(key), angle_order0(other)) : compare_keys(key.value, other.value);
}

auto group_lines(const angle_group_layer_rec& g, int order) {
  return order == 0 ? std::tuple(g.group_lines[0], g.group_lines[1]) : std::tuple(g.group_lines[1], g.group_lines[0]);
}

int compare_groups(const angle_group_layer_rec& key, const angle_group_layer_rec& other, int order) {
  return compare_keys(group_lines(key, order), group_lines(other, order));
}

int& angles_count() { return figure::table_counts.angles_count; }
int& angles_unindexed() { return figure::unindexed_counts.angles_count; }

sort_columns_rec<2> angle_columns;
sort_columns_rec<2> group_columns;

// Order 0's key packed in one word: vertex, lines and ray directions each
// take a field of their own, so that packed keys are equal exactly when
// the keys are. 0 only for a key without a vertex, which names no angle.
std::uint64_t packed_order0(const figure::angle_layer_rec& a) {
  return static_cast<std::uint64_t>(static_cast<std::uint16_t>(a.vertex)) << 48 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(a.first_line)) << 32 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(a.second_line)) << 16 |
         static_cast<std::uint64_t>(a.first_forward) << 8 | a.second_forward;
}

bool packed_angle_key(const figure::angle_layer_rec& a, std::uint64_t& word) {
  constexpr int largest = 0xFFFF;
  for (int field : {a.vertex, a.first_line, a.second_line})
    if (field < 0 || field > largest) return false;
  word = packed_order0(a);
  return true;
}

bool packed_group_key(const angle_group_layer_rec& g, std::uint64_t& word) {
  if (g.group_lines[0] < 0 || g.group_lines[1] < 0) return false;
  word = static_cast<std::uint64_t>(g.group_lines[0]) << 32 | static_cast<std::uint64_t>(g.group_lines[1]);
  return true;
}

// The words of the angles' and the groups' order 0, read from their records.
packed_keys_rec packed_angle_keys;
packed_keys_rec packed_group_keys;

bool read_packed_angle_keys() {
  return packed_angle_keys.read_up_to(
      angles_count(), [](int r, std::uint64_t& word) { return packed_angle_key(angle_at(r), word); });
}

bool read_packed_group_keys() {
  return packed_group_keys.read_up_to(
      figure::table_counts.angle_groups_count, [](int r, std::uint64_t& word) { return packed_group_key(angle_group_at(r), word); });
}

// The indexed angle of every key of order 0, by key: an angle is named
// through its points far more often than one is added, and a bisection
// lands on a different record of nine layers at each step. Set as an angle
// is filed; read again from the order, at the next look-up, whenever the
// order changed otherwise. While keys changed in place stand out of order,
// until the order is filed anew, look-ups bisect, as they find what a
// bisection of that order finds.
struct angles_by_key_rec {
  flat_key_table<int> records;
  bool stale = true;
  bool keys_out_of_order = false;
};

angles_by_key_rec angles_by_key;

void forget_angles_by_key() { angles_by_key.stale = true; }

void read_angles_by_key() {
  angles_by_key.records.clear();
  for (int position = angles_unindexed() + 1; position <= angles_count(); ++position) {
    const int record = angle_columns.at(position, first_order);
    if (record == 0 || angle_at(record).vertex <= 0) continue;
    // Two angles of one key would be told apart by the bisection alone:
    // the key then names none here, and its look-ups bisect.
    int before = 0;
    if (angles_by_key.records.put(packed_order0(angle_at(record)), record, before))
      angles_by_key.records.put(packed_order0(angle_at(record)), 0);
  }
  angles_by_key.stale = false;
}

// The shared index routines reach the sort slots and statuses only through
// these two.
int& angle_slot(int record, int order) {
  forget_angles_by_key();
  return angle_columns.at(record, order);
}
int& angle_status(int record) {
  forget_angles_by_key();
  return angle_at(record).status;
}
int find_angle_record(int record, int order, int& q) { return find_in_angles(angle_at(record), order, q, give_position); }
int compare_angle_records(int a, int b, int order) { return compare_angles(angle_at(a), angle_at(b), order); }
bool angle_zero_blank() { return figure::figure_data.angles[0] == figure::angle_rec{}; }

int& groups_count() { return figure::table_counts.angle_groups_count; }
int& groups_unindexed() { return figure::unindexed_counts.angle_groups_count; }
int& group_slot(int record, int order) { return group_columns.at(record, order); }
int find_group_record(int record, int order, int& q) {
  return find_in_angle_groups(angle_group_at(record), order, q, give_position);
}
int compare_group_records(int a, int b, int order) { return compare_groups(angle_group_at(a), angle_group_at(b), order); }
bool group_zero_blank() { return angle_group_data.angle_groups[0] == angle_group_rec{}; }

}  // namespace

const sorted_table_rec angle_table{"angles",          2,          0b11u,           angles_count,
                                   angles_unindexed,  angle_slot, angle_status,    find_angle_record,
                                   compare_angle_records, angle_zero_blank};

// Angle groups have no status byte: they are never marked deleted.
const sorted_table_rec angle_group_table{"angle_groups",   2,          0b11u,   groups_count,
                                         groups_unindexed, group_slot, nullptr, find_group_record,
                                         compare_group_records, group_zero_blank};

int find_in_angles(const figure::angle_layer_rec& key, int order, int& q, int position_flag) {
  if (order == first_order && position_flag == give_record && !angles_by_key.keys_out_of_order && key.vertex > 0) {
    if (angles_by_key.stale) read_angles_by_key();
    if (const int* record = angles_by_key.records.find(packed_order0(key)); record != nullptr && *record != 0) {
      q = *record;
      return -1;
    }
  }
  const auto& column = angle_columns.live[order];
  const auto record_at = [&column](int position) { return column[position]; };
  std::uint64_t packed = 0;
  if (order == first_order && packed_angle_key(key, packed) && read_packed_angle_keys()) {
    const auto& words = packed_angle_keys.words;
    const auto compare = [packed, &words](int record) { return compare_words(packed, words[record]); };
    return bisect_sort_column(angles_count(), angles_unindexed() + 1, false, record_at, compare, q, position_flag);
  }
  const auto compare = [&key, order](int record) { return compare_angles(key, angle_at(record), order); };
  return bisect_sort_column(angles_count(), angles_unindexed() + 1, false, record_at, compare, q, position_flag);
}

int find_in_angle_groups(const angle_group_layer_rec& key, int order, int& q, int position_flag) {
  const auto& column = group_columns.live[order];
  const auto record_at = [&column](int position) { return column[position]; };
  std::uint64_t packed = 0;
  if (packed_group_key(key, packed) && read_packed_group_keys()) {
    // Order 1 takes the second line first: the two halves of the word
    // change places.
    const auto in_order = [order](std::uint64_t word) { return order == first_order ? word : word << 32 | word >> 32; };
    const auto& words = packed_group_keys.words;
    const auto compare = [wanted = in_order(packed), &words, &in_order](int record) {
      return compare_words(wanted, in_order(words[record]));
    };
    return bisect_sort_column(groups_count(), groups_unindexed(), true, record_at, compare, q, position_flag);
  }
  const auto compare = [&key, order](int record) { return compare_groups(key, angle_group_at(record), order); };
  return bisect_sort_column(groups_count(), groups_unindexed(), true, record_at, compare, q, position_flag);
}

namespace {

// The position of the first group whose lines are (a, b) as given in
// order 0; 0 when there is none. Positions before the first entry are
// empty, the entries after it sorted.
// The first position from which lines_at(position) no longer sorts before
// `key`, when lines_at(position) is the key there; else 0.
template <typename LinesAt, typename Key>
int first_position_of(const LinesAt& lines_at, const Key& key) {
  const auto& column = group_columns.live[first_order];
  const int n = groups_count();
  int low = std::max(groups_unindexed(), 1);
  while (low <= n && column[low] == 0) ++low;
  int high = n + 1;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (lines_at(middle) < key)
      low = middle + 1;
    else
      high = middle;
  }
  return low <= n && lines_at(low) == key ? low : 0;
}

int first_position_of_lines(int a, int b) {
  const auto& column = group_columns.live[first_order];
  angle_group_layer_rec wanted;
  wanted.group_lines = {a, b};
  std::uint64_t packed = 0;
  if (packed_group_key(wanted, packed) && read_packed_group_keys()) {
    const auto& words = packed_group_keys.words;
    return first_position_of([&column, &words](int position) { return words[column[position]]; }, packed);
  }
  const auto lines_at = [&column](int position) {
    const auto& lines = angle_group_at(column[position]).group_lines;
    return std::tuple(lines[0], lines[1]);
  };
  return first_position_of(lines_at, std::tuple(a, b));
}

}  // namespace

int first_group_of_lines(int a, int b) {
  const int p = first_position_of_lines(a, b), q = first_position_of_lines(b, a);
  const int first = p == 0 ? q : q == 0 ? p : std::min(p, q);
  return first == 0 ? 0 : group_columns.at(first, first_order);
}

void rebuild_angle_orders() {
  packed_angle_keys.forget();
  figure::note_figure_reshaped();
  rebuild_sort_columns(angle_table);
  angles_by_key.keys_out_of_order = false;
}

void note_angle_keys_changed() {
  forget_angles_by_key();
  packed_angle_keys.forget();
  // Their groups' lines move onto the merged line with them.
  packed_group_keys.forget();
  angles_by_key.keys_out_of_order = true;
}

void file_new_angle(int number, int after0, int after1) {
  packed_angle_keys.keep_up_to(number - 1);
  angle_columns.fit(number);
  for (int order : {first_order, second_order})
    insert_into_sort_column(number, order == first_order ? after0 : after1, number,
                            [order](int position) -> int& { return angle_columns.at(position, order); });
  if (!angles_by_key.stale && figure::angle_at(number).vertex > 0)
    angles_by_key.records.put(packed_order0(figure::angle_at(number)), number);
}

namespace {

// The angles' keys change in place when a point or line goes (the angles
// on it are emptied): their orders are filed anew. The columns of both
// tables are saved and taken back with the levels, as the records are; the
// angles by key are read again from them.
const bool registered = figure::register_table(
    {"angle_orders",
     [](int layer) {
       angle_columns.save(angles_count(), layer);
       group_columns.save(groups_count(), layer);
       packed_angle_keys.save(layer);
       packed_group_keys.save(layer);
     },
     [](int layer, const figure::table_counts_rec& saved) {
       angle_columns.restore(layer, saved.angles_count, angles_count());
       group_columns.restore(layer, saved.angle_groups_count, groups_count());
       forget_angles_by_key();
       packed_angle_keys.restore(layer, saved.angles_count);
       packed_group_keys.restore(layer, saved.angle_groups_count);
     },
     [] {
       angle_columns = {};
       group_columns = {};
       forget_angles_by_key();
       packed_angle_keys.forget();
       packed_group_keys.forget();
     },
     [](const figure::deleted_element& gone) {
       forget_angles_by_key();
       packed_angle_keys.forget();
       packed_group_keys.forget();
       if (gone.kind != figure::element_kind::circle) rebuild_angle_orders();
     },
     figure::follow_stage::derived});

}  // namespace

void rebuild_angle_group_orders() {
  forget_packed_group_keys();
  rebuild_sort_columns(angle_group_table);
}

void forget_packed_group_keys() { packed_group_keys.forget(); }

int& angle_sort_slot(int position, int order) {
  if (order == first_order) forget_angles_by_key();
  return angle_columns.at(position, order);
}

int angle_in_order(int position, int order) { return angle_columns.at(position, order); }

int& angle_group_sort_slot(int position, int order) { return group_columns.at(position, order); }

void file_new_angle_group(int number, int after0, int after1) {
  packed_group_keys.keep_up_to(number - 1);
  group_columns.fit(number);
  for (int order : {first_order, second_order})
    insert_into_sort_column(number, order == first_order ? after0 : after1, number,
                            [order](int position) -> int& { return group_columns.at(position, order); });
}

}  // namespace facts
