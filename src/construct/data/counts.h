// How far the figure construction has got through the problem's sentences:
// the leading rows already applied to the figure and the facts, the
// conclusions registered so far, and the equal-segments rows announced to
// the recomputation of the figure.
#pragma once

#include <array>

namespace construct {

constexpr int equal_segment_sentences_capacity = 8;

struct construct_tables {
  int applied_sentences_count = 0;
  int conclusions_count = 0;
  // -1 while an equal-segments row written in place of a circle sentence
  // waits to be taken by the next drag; the row taken is the one announced
  // last, entry figure::table_counts.equal_segment_sentences_count - 1.
  int equal_segment_sentence_pending = 0;
  std::array<int, equal_segment_sentences_capacity> equal_segment_sentences{};

  bool operator==(const construct_tables&) const = default;
};

// The one construction state of the program.
extern construct_tables construct_data;

}  // namespace construct
