// The equal-segments rows announced to the recomputation of the figure.
// How far the construction has got through the problem's sentences (rows
// applied, conclusions registered) is counted in figure::table_counts.
#pragma once

#include <array>

namespace statement {

constexpr int equal_segment_sentences_capacity = 8;

struct construct_tables {
  // -1 while an equal-segments row written in place of a circle sentence
  // waits to be taken by the next drag; the row taken is the one announced
  // last, entry figure::table_counts.equal_segment_sentences_count - 1.
  int equal_segment_sentence_pending = 0;
  std::array<int, equal_segment_sentences_capacity> equal_segment_sentences{};

  bool operator==(const construct_tables&) const = default;
};

// The one construction state of the program.
extern construct_tables construct_data;

}  // namespace statement
