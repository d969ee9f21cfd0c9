// The elements a construction adds to the figure beyond the problem's own
// (an intersection point, a line), each with the sentence a proof writes
// for it. An element's reason is the one premise (69, n) that names its
// own sentence, so that a fact resting on the construction alone is shown
// by that sentence.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace facts {

struct auxiliary_element_layer_rec {
  std::array<int, 2> element_points{};  // the new point first; 0 for none
  std::array<int, 2> element_lines{};
  std::array<int, 2> element_circles{};
  reason_head_rec reason;

  bool operator==(const auxiliary_element_layer_rec&) const = default;
};

struct auxiliary_element_rec {
  std::array<auxiliary_element_layer_rec, figure::layer_count> layers{};
  fact_tail_rec tail;

  bool operator==(const auxiliary_element_rec&) const = default;
};

struct auxiliary_element_text_rec {
  std::string text;
  // The kind and record of the construction's defining fact; 126 and the
  // element's own number for a point that is only a meeting point.
  int kind = 0;
  int fact_number = 0;
  int element_number = 0;
  int step_number = 0;  // written by the proof trace

  bool operator==(const auxiliary_element_text_rec&) const = default;
};

// Records 1 .. table_counts.auxiliary_elements_count; texts by the same
// number.
struct auxiliary_element_tables {
  std::vector<auxiliary_element_rec> auxiliary_elements = std::vector<auxiliary_element_rec>(1);
  std::vector<auxiliary_element_text_rec> auxiliary_element_texts = std::vector<auxiliary_element_text_rec>(1);

  bool operator==(const auxiliary_element_tables&) const = default;
};

extern auxiliary_element_tables auxiliary_element_data;

}  // namespace facts
