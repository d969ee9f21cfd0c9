/*
 * Records and clears the kept pair answers: an entry for the ordered pair is written with both
 * points' and the figure's current stamps, so kept_pair_line gives it back only until one of them
 * moves; forgetting blanks every entry.
 */
#include "figure/kept_pair_lines.h"

#include <algorithm>

#include "figure/line_index.h"

namespace figure {

std::vector<kept_pair_line_rec> kept_pair_lines(static_cast<std::size_t>(kept_pair_side) * kept_pair_side);

void keep_pair_line(int a, int b, int line, int pos_a, int pos_b) {
  // Out-of-scope calls, pairs outside the table and values too wide for the entry's fields are not
  // kept.
  if (!line_index_active() || a < 1 || b < 1 || a >= kept_pair_side || b >= kept_pair_side || a == b ||
      line < 1 || line > INT16_MAX || pos_a < 1 || pos_b < 1 || pos_a > UINT8_MAX || pos_b > UINT8_MAX)
    return;
  // Smaller point first, positions swapped with their points, as kept_pair_line looks them up.
  if (a > b) {
    std::swap(a, b);
    std::swap(pos_a, pos_b);
  }
  kept_pair_lines[static_cast<std::size_t>(a) * kept_pair_side + b] = {
      point_stamp(a), point_stamp(b), figure_stamp(), static_cast<std::int16_t>(line),
      static_cast<std::uint8_t>(pos_a), static_cast<std::uint8_t>(pos_b)};
}

void forget_kept_pair_lines() { std::fill(kept_pair_lines.begin(), kept_pair_lines.end(), kept_pair_line_rec{}); }

}  // namespace figure
