// One sentence of a problem statement: its template code and, slot by slot,
// the character typed and the point or parameter it stands for. Kept apart
// from the statement's tables because the packed problem holds these records
// too.
#pragma once

#include <array>

namespace statement {

constexpr int sentence_slot_count = 20;
// Point letters stand in slots 0 to 10; the later slots carry values and
// parameters.
constexpr int last_point_letter_slot = 10;
// The value of every value sentence runs at most to this slot; slot 19
// stays free for its terminator.
constexpr int last_value_slot = 18;

constexpr int empty_sentence_kind = 255;
// AB = CD, also written from the board in place of a circle sentence.
constexpr int equal_segments_kind = -1;

struct sentence_rec {
  int kind = empty_sentence_kind;  // template code, 255 an empty row
  // One character per slot: " " empty, "A".."Z" a point, a character of a
  // typed value, a backspace still to be consumed by the composer.
  std::array<char32_t, sentence_slot_count> letters = blank_letters();
  // The point a letter names (0 none, -1 cleared for retyping), or a
  // parameter of the construction.
  std::array<int, sentence_slot_count> slots{};

  static constexpr std::array<char32_t, sentence_slot_count> blank_letters() {
    std::array<char32_t, sentence_slot_count> letters{};
    letters.fill(U' ');
    return letters;
  }

  bool operator==(const sentence_rec&) const = default;
};

}  // namespace statement
