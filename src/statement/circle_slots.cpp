#include "statement/circle_slots.h"

#include <array>

#include "statement/sentences.h"

namespace statement {

namespace {

struct circle_slots_rec {
  int code;
  std::array<int, 2> slots;
  int count;
};

// Slots 7 to 13 carry other parameters in other codes (ratios, lines,
// meeting-point choices), so a code lists only the slots its writers and
// readers use for circles. For -42 the board writes the two circles that
// meet at the point in slots 8 and 9, and a stored length's text names the
// one in slot 9; for -43 slot 8 is a line and slot 9 the circle about the
// point measured from. -31 and -30 keep the circle about the
// point measured from in slot 13.
constexpr circle_slots_rec circle_slot_table[] = {
    {7, {7, 0}, 1},    {-33, {8, 0}, 1},   {-52, {9, 0}, 1},   {-53, {9, 0}, 1},
    {-3, {9, 0}, 1},   {-43, {9, 0}, 1},   {-42, {8, 9}, 2},   {10, {10, 0}, 1},
    {16, {10, 0}, 1},  {15, {10, 0}, 1},   {11, {12, 0}, 1},   {-30, {12, 13}, 2},
    {-32, {12, 0}, 1}, {12, {12, 13}, 2},  {13, {12, 13}, 2},  {-2, {12, 13}, 2},
    {-31, {13, 0}, 1},
    {-1, {8, 0}, 1},   {-6, {8, 0}, 1},
};
}  // namespace

std::span<const int> circle_slots(int code) {
  for (const auto& entry : circle_slot_table)
    if (entry.code == code) return {entry.slots.data(), static_cast<std::size_t>(entry.count)};
  return {};
}

void follow_removed_circle_in_sentences(int circle) {
  if (circle < 1) return;
  for (int row = 0; row < figure::table_counts.problem_rows_count && is_sentence_row(row); ++row) {
    sentence_rec& sentence = statement_data.sentences[row];
    for (int slot : circle_slots(sentence.kind)) {
      int& number = sentence.slots[slot];
      if (number == circle)
        number = 0;
      else if (number > circle)
        --number;
    }
  }
}

}  // namespace statement
