/*
 * Appends records to the auxiliary-element table and its parallel text table, numbering both by
 * the same n. append_element grows both tables, fills the live layer and the element's premise
 * reason, and writes the sentence. The two wrappers fill only the first point and line slots, then
 * set the text record's kind; the meeting-point wrapper also sets its fact number.
 */
#include "auxiliary/auxiliary_elements.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"

namespace auxiliary {

namespace {

// Both tables grow by ten records whenever the count reaches a multiple of
// ten, so that one search seldom moves them.
constexpr int element_growth = 10;

}  // namespace

int append_element(const facts::auxiliary_element_layer_rec& parts, const std::string& text) {
  auto& data = facts::auxiliary_element_data;
  const int count = figure::table_counts.auxiliary_elements_count;
  // For example, at count 20 the text table is resized to 31 entries, indices up to 30, which is
  // enough for elements 21 to 30 without growing again.
  if (count % element_growth == 0) {
    figure::make_room(data.auxiliary_elements, count + 1 + element_growth, count + 1 + element_growth);
    if (int(data.auxiliary_element_texts.size()) < count + 1 + element_growth)
      data.auxiliary_element_texts.resize(count + 1 + element_growth);
  }
  // Counting up before use leaves index 0 unused, so numbering starts at 1.
  const int n = ++figure::table_counts.auxiliary_elements_count;
  auto& element = data.auxiliary_elements[n];
  element = {};
  auto& live = element.layers[figure::live_layer];
  live.element_points = parts.element_points;
  live.element_lines = parts.element_lines;
  live.element_circles = parts.element_circles;
  // The element's reason is the single premise that names this element.
  facts::add_premise(facts::kind_auxiliary_element_texts, n, 0, 0, live.reason);
  auto& entry = data.auxiliary_element_texts[n];
  entry = {};
  entry.text = text;
  entry.element_number = n;
  return n;
}

namespace {

int add_element(int point, int line, const std::string& text) {
  facts::auxiliary_element_layer_rec parts;
  parts.element_points[0] = point;
  parts.element_lines[0] = line;
  return append_element(parts, text);
}

}  // namespace

int add_meeting_point_element(int point, const std::string& text) {
  const int n = add_element(point, 0, text);
  auto& entry = facts::auxiliary_element_data.auxiliary_element_texts[n];
  entry.kind = facts::kind_auxiliary_elements;
  entry.fact_number = n;
  return n;
}

int add_point_on_line_element(int point, int line, const std::string& text, int kind) {
  const int n = add_element(point, line, text);
  // Only the kind is set here; the fact number is written by the caller once the fact is stored.
  facts::auxiliary_element_data.auxiliary_element_texts[n].kind = kind;
  return n;
}

}  // namespace auxiliary
