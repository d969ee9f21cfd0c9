#include "statement/board_sentences.h"

#include <algorithm>
#include <array>

#include "figure/data/tables.h"
#include "figure/points.h"
#include "statement/characters.h"
#include "statement/data/construction_rows.h"
#include "statement/sentences.h"

namespace statement {

namespace {

// The list keeps the latest rows: when it is full the oldest gives way, so
// the row taken (the last one) is always the one just written.
void announce(int row) {
  auto& list = construct_data.equal_segment_sentences;
  auto& count = figure::table_counts.equal_segment_sentences_count;
  count = std::clamp(count, 0, equal_segment_sentences_capacity);
  if (count == equal_segment_sentences_capacity) {
    std::move(list.begin() + 1, list.end(), list.begin());
    --count;
  }
  list[count] = row;
  ++count;
  construct_data.equal_segment_sentence_pending = -1;
}

}  // namespace

void lower_freedom(int point) {
  if (!figure::valid_point(point)) return;
  auto& freedom = figure::point_at(point).freedom;
  if (freedom > 2) freedom -= 3;
}

char32_t point_letter(int point) {
  return first_character(figure::point_name(point));
}

void set_equal_segments_sentence(int a, int b, int c, int d, int row) {
  if (!is_sentence_row(row)) return;
  sentence_rec& sentence = statement_data.sentences[row];
  sentence.kind = equal_segments_kind;
  const std::array<int, 4> points = {a, b, c, d};
  for (int slot = 0; slot < 4; ++slot) {
    sentence.slots[slot] = points[slot];
    sentence.letters[slot] = point_letter(points[slot]);
    lower_freedom(points[slot]);
  }
  announce(row);
}

void follow_removed_row_in_announcements(int row) {
  auto& list = construct_data.equal_segment_sentences;
  auto& count = figure::table_counts.equal_segment_sentences_count;
  count = std::clamp(count, 0, equal_segment_sentences_capacity);
  int kept = 0;
  bool last_withdrawn = false;
  for (int i = 0; i < count; ++i) {
    if (list[i] == row) {
      last_withdrawn = i == count - 1;
      continue;
    }
    list[kept++] = list[i] > row ? list[i] - 1 : list[i];
  }
  std::fill(list.begin() + kept, list.end(), 0);
  count = kept;
  // The row that was waiting to be taken is gone: nothing is waiting now.
  if (last_withdrawn) construct_data.equal_segment_sentence_pending = 0;
}

}  // namespace statement
