// The value of a line vector for the vector method (kind 46): the vector,
// its value and the value's square, and the store that keeps them.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "facts/data/store_protocol.h"
#include "figure/data/table_counts.h"
#include "rules/fact_records.h"

namespace rules {

struct vector_value_layer_rec {
  int vector = 0;  // an entry of facts::line_vectors
  std::string value;
  std::string squared_value;
  facts::reason_head_rec head;

  bool operator==(const vector_value_layer_rec&) const = default;
};

extern std::vector<fact_rec<vector_value_layer_rec>> vector_values;

struct vector_values_traits {
  using layer = vector_value_layer_rec;
  static constexpr int kind = facts::kind_vector_values;
  static constexpr const char* name = "vector_values";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return vector_values; }
  static int& count() { return figure::table_counts.vector_values_count; }
  static int& unindexed() { return figure::unindexed_counts.vector_values_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.vector_values_count; }
  static auto key(const layer& r, int) { return std::tuple(r.vector); }
  static facts::search_start start(int) { return {1, true}; }
  static void references(layer& r, facts::record_walk& walk) { walk.part(figure::part_kind::line_vector, r.vector); }
};

using vector_values_table = facts::fact_table_of<vector_values_traits>;

// The vector from point a to point b has the value `value`.
struct vector_value_operands {
  int a = 0, b = 0;
  std::string value;
};

// Stores the vector's value, kept on its line vector (the value negated
// when the vector runs against it), with the value's square. Refused (0):
// an empty or undefined value, a = b, a reason deeper than 30, points on no
// line that carries a vector direction. A known value gives 0 and its
// record.
facts::store_result add_vector_value(const vector_value_operands& vector, const facts::reason_rec& reason, int budget);

// The stored value of the vector from a to b, in that direction, and its
// record; 0 (the value left as it was) when none is stored.
int known_vector_value(int a, int b, std::string& value);
bool vector_value_known(int a, int b);

// The vector value `record` with every older one: when their squared
// values are the same text, their segments are stored equal on the two
// records (no theorem named) unless they are known equal. A result byte.
int combine_vector_values(int record);

}  // namespace rules
