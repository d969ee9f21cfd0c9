/*
 * Draws the figure for condition sentences whose relation the prover reads from the row. A table
 * keyed by sentence kind says how many point slots a row has, whether placing them lowers their
 * freedom, and which slot pairs become shown lines. draw_relation_condition finds the row's kind,
 * places the points one slot at a time, stops at the first placement that reports a cancel, and
 * then draws the listed lines.
 */
#include "construct/relation_conditions.h"

#include <array>
#include <utility>

#include "construct/construction_steps.h"
#include "figure/lines.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// One table row. Only the first line_count entries of lines are read.
struct relation_condition_rec {
  int kind;
  int points;    // slots 0 to points - 1 hold the row's points
  bool lowered;  // a placed point's freedom above 2 loses 3
  int line_count;
  std::array<std::pair<int, int>, 4> lines;  // slot pairs of the lines drawn
};

// Kinds are matched by a linear search, and an entry with line_count 0 only places points. For
// example, kind -5 places slots 0 to 2 and draws slot pairs 0–1 and 2–1, which are the two arms of
// the angle at the middle letter.
constexpr relation_condition_rec relation_conditions[] = {
    {-1, 4, true, 0, {}},                                      // □□＝□□
    {-4, 6, true, 4, {{{0, 1}, {2, 1}, {3, 4}, {5, 4}}}},      // ∠□□□=∠□□□
    {-5, 3, false, 2, {{{0, 1}, {2, 1}}}},                     // ∠□□□=_
    {-6, 2, true, 1, {{{0, 1}}}},                              // □□=_
    {-7, 4, true, 0, {}},                                      // □□:□□=_
    {-24, 4, true, 0, {}},                                     // 弧□□＝弧□□
    {-34, 4, true, 0, {}},                                     // □□+□□＝_
    {-35, 6, true, 0, {}},                                     // □□＝□□+□□
    {-36, 6, true, 0, {}},                                     // △□□□∽△□□□
    {-37, 6, true, 0, {}},                                     // △□□□≌△□□□
    {-38, 6, true, 0, {}},                                     // ∠□□□+∠□□□=_
    {-39, 9, true, 0, {}},                                     // ∠□□□=∠□□□+∠□□□
    {-40, 8, true, 0, {}},                                     // □□：□□＝□□：□□
    {-41, 6, true, 4, {{{0, 1}, {1, 2}, {3, 4}, {4, 5}}}},     // ∠□□□:∠□□□=_
};

// Returns null for a kind that is not in the table; is_relation_condition relies on that.
const relation_condition_rec* relation_condition(int kind) {
  for (const auto& entry : relation_conditions)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

}  // namespace

bool is_relation_condition(int kind) { return relation_condition(kind) != nullptr; }

void draw_relation_condition(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  const relation_condition_rec* entry = relation_condition(sentence.kind);
  if (entry == nullptr) return;
  for (int slot = 0; slot < entry->points; ++slot) {
    // Each slot gets its own call. A true return, which is a cancel, ends the row there: later
    // slots stay unplaced and no lines are drawn.
    if (entry->lowered ? place_input_points(sentence, {slot}) : place_input_points(sentence, {slot}, {slot}))
      return;
  }
  for (int i = 0; i < entry->line_count; ++i) {
    const auto [from, to] = entry->lines[i];
    figure::draw_shown_line(sentence.slots[from], sentence.slots[to]);
  }
}

}  // namespace construct
