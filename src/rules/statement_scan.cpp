#include "rules/statement_scan.h"

#include <algorithm>
#include <functional>

#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "figure/change_stamps.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "statement/sentences.h"

namespace rules {

namespace {

constexpr int code_tangent_circles = 12;  // "⊙□_和⊙□_相切于点□"
constexpr int code_square = -12;          // "□□□□是正方形"

// A slot of a sentence where a point stands without being named for the
// prover: the centres of a tangent circle sentence and of two related
// circle sentences.
bool centre_slot(int code, int slot) {
  switch (code) {
    case -33: return slot == 1;
    case -32: return slot == 1 || slot == 3;
    case code_tangent_circles: return slot == 0 || slot == 1;
    default: return false;
  }
}

// True when some row but `skipped` names `point` in a slot that counts.
// Each row is read up to its first blank letter; a slot that does not count
// ends the row.
bool named_elsewhere(int point, int skipped, const std::function<bool(int code, int slot)>& not_counted) {
  const auto& rows = statement::statement_data.sentences;
  const int count = std::min<int>(figure::table_counts.problem_rows_count, rows.size());
  for (int row = 0; row < count; ++row) {
    if (row == skipped) continue;
    const auto& sentence = rows[row];
    for (int slot = 0; slot < statement::sentence_slot_count; ++slot) {
      if (sentence.slots[slot] == point) {
        if (not_counted(sentence.kind, slot)) break;
        return true;
      }
      if (sentence.letters[slot] == U' ') break;
    }
  }
  return false;
}

void hide_from_prover(int point) {
  auto& p = figure::point_at(point);
  p.drawn = 0;
  p.exclusion = figure::exclusion_unnamed;
  figure::note_point_changed(point);
}

}  // namespace

void scan_conditions_for_circles_and_quadrilaterals() {
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    const int centre = figure::circle_at(c).centre;
    if (centre > 0 && !named_elsewhere(centre, -1, centre_slot)) hide_from_prover(centre);
  }
  for (int s = figure::table_counts.squares_count; s >= 1; --s) {
    const int own_row = -facts::squares_table::kind.tail(s).step_number - 1;
    const auto square_sentence = [](int code, int) { return code == code_square; };
    for (const int vertex : facts::quadrilateral_at(facts::squares_table::live(s).quadrilateral).vertices)
      if (!named_elsewhere(vertex, own_row, square_sentence)) hide_from_prover(vertex);
  }
}

}  // namespace rules
