/*
 * Finds the stored records of each segment fact table whose sort column starts with a given
 * segment, point, line or value. Each look-up fills a layer record with the fixed items and a
 * bound in the next compared place, and range_of asks records_in_range for everything between the
 * key built with sort_key_low and the one built with sort_key_high. status_of and usable_partners
 * then filter such a list by record number and status, keeping its order.
 */
#include "combine/segment_partners.h"

#include "combine/combination_protocol.h"
#include "facts/data/fact_tables.h"
#include "facts/data/segment_fact_tables.h"

namespace combine {

namespace {

using facts::sort_key_high;
using facts::sort_key_low;

// Accepts every record, so the key range alone decides the result.
constexpr auto every_record = [](int) { return true; };

// The range of `column` between the keys that `key(bound)` builds with the
// bound in the first item the column compares after the leading one.
template <typename Table, typename Key>
std::vector<int> range_of(int column, Key key) {
  // The two keys differ only in the bound, so the range holds every record whose leading items
  // match the fixed ones, whatever follows them.
  return records_in_range<Table>(key(sort_key_low), key(sort_key_high), column, every_record);
}

}  // namespace

std::vector<int> ratios_leading_with(int p, int q, int column) {
  // Each column puts P and Q where that column compares first and the bound right after; column 0,
  // for example, builds points (p, q, bound, 0).
  return range_of<facts::segment_ratios_table>(column, [p, q, column](int bound) {
    facts::segment_ratio_layer_rec key;
    if (column == 0) key.points = {p, q, bound, 0};
    if (column == 1) {
      key.points = {0, 0, p, q};
      key.whole = {bound, 0};
    }
    if (column == 2) {
      key.whole = {p, q};
      key.points = {bound, 0, 0, 0};
    }
    return key;
  });
}

std::vector<int> ratios_of_value(const std::string& value) {
  constexpr int value_column = 3;
  return range_of<facts::segment_ratios_table>(value_column, [&value](int bound) {
    facts::segment_ratio_layer_rec key;
    key.value = value;
    key.points = {bound, 0, 0, 0};
    return key;
  });
}

std::vector<int> equal_segments_leading_with(int p, int q, int column) {
  return range_of<facts::equal_segments_table>(column, [p, q, column](int bound) {
    facts::equal_segments_layer_rec key;
    // Column 0 puts PQ in points 0 and 1, and any other column puts it in points 2 and 3.
    key.points = column == 0 ? std::array{p, q, bound, 0} : std::array{bound, 0, p, q};
    return key;
  });
}

std::vector<int> equal_segments_on_line(int line, int column) {
  constexpr int first_line_column = 2;
  // The line columns follow the two point columns, so segment column 0 searches sort column 2 and
  // column 1 searches sort column 3.
  return range_of<facts::equal_segments_table>(first_line_column + column, [line, column](int bound) {
    facts::equal_segments_layer_rec key;
    key.lines = column == 0 ? std::array{line, bound} : std::array{bound, line};
    return key;
  });
}

std::vector<int> midpoints_leading_with(int p, int q, int column) {
  return range_of<facts::midpoints_table>(column, [p, q, column](int bound) {
    // With ends (A, M, B), column 0 fixes A and M, column 1 fixes M and B, and column 2 fixes A
    // and B with M as the bound.
    facts::midpoint_layer_rec key;
    if (column == 0) key.ends = {p, q, bound};
    if (column == 1) key.ends = {bound, p, q};
    if (column == 2) key.ends = {p, bound, q};
    return key;
  });
}

std::vector<int> segment_sums_leading_with(int p, int q, int column) {
  return range_of<facts::segment_sums_table>(column, [p, q, column](int bound) {
    facts::segment_sum_layer_rec key;
    key.points = column == 0 ? std::array{p, q, bound, 0} : std::array{bound, 0, p, q};
    return key;
  });
}

std::vector<int> midpoints_about(int m) {
  constexpr int middle_column = 1;
  return range_of<facts::midpoints_table>(middle_column, [m](int bound) {
    facts::midpoint_layer_rec key;
    // Column 1 is searched, so m is the leading item and the far end is the bound.
    key.ends = {0, m, bound};
    return key;
  });
}

std::vector<int> lengths_with_end(int point, int end) {
  return range_of<facts::segment_lengths_table>(end, [point, end](int bound) {
    facts::segment_length_layer_rec key;
    // `end` is both the sort column and the place of `point`: 0 fixes the first point, 1 the
    // second.
    key.points = end == 0 ? std::array{point, bound} : std::array{bound, point};
    return key;
  });
}

// Reads the status from the record's tail in the table declared for `kind`.
int status_of(int kind, int record) { return facts::declared_fact_kind(kind)->tail(record).status; }

std::vector<int> usable_partners(const std::vector<int>& records, int kind, int newest) {
  std::vector<int> partners;
  for (int record : records)
    if ((newest == 0 || record < newest) && usable_partner(status_of(kind, record))) partners.push_back(record);
  return partners;
}

}  // namespace combine
