// A small figure for the judgements: named points at board places, lines
// through listed points, and facts filed where the judgement said.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "facts/data/fact_table.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"

namespace facts::testing {

class JudgementTest : public ::testing::Test {
 protected:
  void SetUp() override { figure::reset_for_new_problem(); }

  static int point(const std::string& name, int x, int y) {
    const int p = figure::append_point();
    auto& layer = figure::point_at(p);
    layer.name = name;
    layer.x = x;
    layer.y = y;
    return p;
  }
  // A drawn line listing `points` in this order, ends the first and last.
  static int line(std::initializer_list<int> points) {
    const int l = figure::append_line_record();
    auto& rec = figure::line_at(l);
    for (int p : points) {
      rec.points_on.append(p);
      figure::point_at(p).lines_through.append(l);
    }
    rec.end1 = rec.points_on.first();
    rec.end2 = rec.points_on.last();
    rec.line_kind = figure::line_kind_on;
    rec.own_index = l;
    return l;
  }
  // Files `data` as a new record of table T after the positions `after`
  // (order by order) that its judgement gave.
  template <typename T>
  static int store(const typename T::layer& data, std::array<int, facts::sort_slot_capacity> after) {
    facts::reason_rec reason;
    reason.head.depth = 1;
    return append_fact(fact_table_of<T>::kind, reason, facts::status_new, after,
                       [&data](int record) { fact_table_of<T>::live(record) = data; });
  }
};

}  // namespace facts::testing
