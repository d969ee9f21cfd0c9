#include "statement/slot_references.h"

#include <array>
#include <span>

#include "figure/data/tables.h"
#include "statement/characters.h"
#include "statement/circle_slots.h"

namespace statement {

namespace {

// The slots of a row that hold a point or a line recorded by its
// construction rather than typed under a letter, for the codes whose
// writers always keep a point or a line there. The circles are in
// circle_slots.
struct recorded_slots_rec {
  int code;
  std::array<int, 3> points;
  int point_count;
  int line;  // 0: no line slot
};

constexpr recorded_slots_rec recorded_slot_table[] = {
    {-54, {8}, 1, 10},         {-53, {8}, 1, 10}, {-44, {8}, 1, 10}, {-43, {}, 0, 8},
    {-33, {11, 12, 13}, 3, 0}, {-2, {15, 16}, 2, 10}, {11, {15}, 1, 10}, {12, {15, 16}, 2, 10},
    {13, {15}, 1, 0},
};

const recorded_slots_rec* recorded_slots(int code) {
  for (const auto& entry : recorded_slot_table)
    if (entry.code == code) return &entry;
  return nullptr;
}

bool capital(char32_t letter) { return letter >= U'A' && letter <= U'Z'; }

bool recorded_fits(int number, int count) { return number >= -1 && number <= count; }

// Calls `check(slot, count)` for every recorded reference of the row with
// the count it must keep within.
template <typename Check>
void for_each_recorded_slot(int code, const figure_counts& counts, Check check) {
  for (int slot : circle_slots(code)) check(slot, counts.circles);
  const recorded_slots_rec* recorded = recorded_slots(code);
  if (recorded == nullptr) return;
  for (int i = 0; i < recorded->point_count; ++i) check(recorded->points[i], counts.points);
  if (recorded->line != 0) check(recorded->line, counts.lines);
}

}  // namespace

bool slot_references_fit(const sentence_rec& sentence, const figure_counts& counts) {
  for (int slot = 0; slot < sentence_slot_count; ++slot) {
    const int number = sentence.slots[slot];
    if (capital(sentence.letters[slot]) && (number < 0 || number > counts.points)) return false;
  }
  bool fit = true;
  for_each_recorded_slot(sentence.kind, counts, [&](int slot, int count) {
    if (!capital(sentence.letters[slot]) && !recorded_fits(sentence.slots[slot], count)) fit = false;
  });
  return fit;
}

sentence_rec with_fitting_references(const sentence_rec& sentence, const figure_counts& counts) {
  sentence_rec kept = sentence;
  for (int slot = 0; slot < sentence_slot_count; ++slot) {
    int& number = kept.slots[slot];
    if (!capital(kept.letters[slot]) || (number >= 0 && number <= counts.points)) continue;
    number = figure::find_point_by_letter(character_text(kept.letters[slot]));
    if (number > counts.points) number = 0;
  }
  for_each_recorded_slot(kept.kind, counts, [&](int slot, int count) {
    if (!capital(kept.letters[slot]) && !recorded_fits(kept.slots[slot], count)) kept.slots[slot] = 0;
  });
  return kept;
}

}  // namespace statement
