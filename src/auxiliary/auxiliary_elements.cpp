#include "auxiliary/auxiliary_elements.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "facts/data/fact_tables.h"
#include "facts/data/premises.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"

namespace auxiliary {

auxiliary_element_tables auxiliary_element_data;

namespace {

const bool registered = figure::register_table(
    {"auxiliary_elements",
     [](int l) {
       figure::save_records(auxiliary_element_data.auxiliary_elements, figure::table_counts.auxiliary_elements_count,
                            l);
     },
     [](int l, const figure::table_counts_rec& saved) {
       figure::restore_records(auxiliary_element_data.auxiliary_elements, saved.auxiliary_elements_count,
                               figure::table_counts.auxiliary_elements_count, l);
     },
     [] { auxiliary_element_data = {}; },
     [](const figure::deleted_element& gone) {
       facts::follow_deletion_in_place(auxiliary_element_data.auxiliary_elements,
                                       figure::table_counts.auxiliary_elements_count, facts::kind_auxiliary_elements,
                                       gone, [](auxiliary_element_layer_rec& element, facts::record_walk& walk) {
                                         walk.points(element.element_points);
                                         walk.lines(element.element_lines);
                                         for (int& circle : element.element_circles) walk.circle(circle);
                                       });
     }});

auxiliary_element_rec& element(int record) { return auxiliary_element_data.auxiliary_elements[record]; }

// The elements are cited as facts of their own kind: the proof reads and
// numbers them like any fact. They are kept in the order they were added
// and never looked up by key.
const facts::fact_kind_rec element_kind{
    facts::kind_auxiliary_elements,
    {"auxiliary_elements", 0, 0u, []() -> int& { return figure::table_counts.auxiliary_elements_count; },
     []() -> int& { return figure::unindexed_counts.auxiliary_elements_count; },
     [](int record, int order) -> int& { return element(record).layers[figure::live_layer].reason.sort_slots[order]; },
     [](int record) -> int& { return element(record).tail.status; }, nullptr, nullptr, nullptr},
    [](int record) -> facts::reason_head_rec& { return element(record).layers[figure::live_layer].reason; },
    [](int record) -> facts::fact_tail_rec& { return element(record).tail; },
    [](int last) {
      auto& records = auxiliary_element_data.auxiliary_elements;
      figure::make_room(records, last + 1, last + 1);
    },
};

const bool declared = facts::declare_fact_kind(facts::kind_auxiliary_elements, &element_kind) == nullptr;

// Both tables grow by ten records whenever the count reaches a multiple of
// ten, so that one search seldom moves them.
constexpr int element_growth = 10;

}  // namespace

int append_element(const auxiliary_element_layer_rec& parts, const std::string& text) {
  auto& data = auxiliary_element_data;
  const int count = figure::table_counts.auxiliary_elements_count;
  if (count % element_growth == 0) {
    figure::make_room(data.auxiliary_elements, count + 1 + element_growth, count + 1 + element_growth);
    if (int(data.auxiliary_element_texts.size()) < count + 1 + element_growth)
      data.auxiliary_element_texts.resize(count + 1 + element_growth);
  }
  const int n = ++figure::table_counts.auxiliary_elements_count;
  auto& element = data.auxiliary_elements[n];
  element = {};
  auto& live = element.layers[figure::live_layer];
  live.element_points = parts.element_points;
  live.element_lines = parts.element_lines;
  live.element_circles = parts.element_circles;
  facts::add_premise(facts::kind_auxiliary_element_texts, n, 0, 0, live.reason);
  auto& entry = data.auxiliary_element_texts[n];
  entry = {};
  entry.text = text;
  entry.element_number = n;
  return n;
}

namespace {

int add_element(int point, int line, const std::string& text) {
  auxiliary_element_layer_rec parts;
  parts.element_points[0] = point;
  parts.element_lines[0] = line;
  return append_element(parts, text);
}

}  // namespace

int add_meeting_point_element(int point, const std::string& text) {
  const int n = add_element(point, 0, text);
  auto& entry = auxiliary_element_data.auxiliary_element_texts[n];
  entry.kind = facts::kind_auxiliary_elements;
  entry.fact_number = n;
  return n;
}

int add_point_on_line_element(int point, int line, const std::string& text, int kind) {
  const int n = add_element(point, line, text);
  auxiliary_element_data.auxiliary_element_texts[n].kind = kind;
  return n;
}

}  // namespace auxiliary
