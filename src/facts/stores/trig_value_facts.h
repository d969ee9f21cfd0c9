// The sine, cosine, tangent and cotangent of an angle whose size is not
// known (kind 129): one record per angle, the values derived from the one
// that became known first. One sort order, by angle. Its store is still to
// come; the record it keeps and the sentence of such a record are here.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

// Which value became known first.
constexpr int trig_source_none = 0;
constexpr int trig_source_sine = 1;
constexpr int trig_source_cosine = 2;
constexpr int trig_source_tangent = 3;
constexpr int trig_source_cotangent = 4;

struct trig_value_layer_rec {
  int angle = 0;
  std::string sine;  // empty while unknown, as the three others
  std::string cosine;
  std::string tangent;
  std::string cotangent;
  int source = trig_source_none;
  reason_head_rec head;

  bool operator==(const trig_value_layer_rec&) const = default;
};

extern std::vector<fact_rec<trig_value_layer_rec>> trig_values;

struct trig_values_traits {
  using layer = trig_value_layer_rec;
  static constexpr int kind = kind_trig_values;
  static constexpr const char* name = "trig_values";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return trig_values; }
  static int& count() { return figure::table_counts.trig_values_count; }
  static int& unindexed() { return figure::unindexed_counts.trig_values_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.trig_values_count; }
  static auto key(const layer& r, int) { return std::tuple(r.angle); }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::angle, r.angle); }
};

using trig_values_table = fact_table_of<trig_values_traits>;

// The value that became known first, with its function and the angle:
// "sin∠ABC=1/2"; the angle alone for a record without one.
std::string trig_value_text(int record);

}  // namespace facts
