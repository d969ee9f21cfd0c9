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
  // last, entry equal_segment_sentences_count - 1.
  int equal_segment_sentence_pending = 0;
  std::array<int, equal_segment_sentences_capacity> equal_segment_sentences{};
  int equal_segment_sentences_count = 0;
  // What the program waits for from the user: 0 nothing, 2 a sentence may
  // start, 1001 a sentence is typed, 4001 a click on the board, 10000
  // solving, 14 the information base is open.
  int input_mode = 0;
};

constexpr int input_idle = 0;
constexpr int input_sentence_may_start = 2;
constexpr int input_resumed = 6;  // a paused proof goes on
constexpr int input_information_base = 14;
constexpr int input_typing = 1001;
constexpr int input_answer_awaited = 1003;
constexpr int input_typing_point_name = 1004;
constexpr int input_typing_value = 1005;
constexpr int input_board_click = 4001;
constexpr int input_solving = 10000;

// A sentence or a point name is being typed.
inline bool typing_input(int mode) {
  return mode == input_typing || mode == input_typing_point_name || mode == input_typing_value;
}

// The one construction state of the program.
extern construct_tables tables;

void reset_construct_tables();

}  // namespace construct
