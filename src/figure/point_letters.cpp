/*
 * Picks a point's name by trying A to Z in turn against the names of every counted point except
 * the point itself.
 */
#include "figure/point_letters.h"

#include "figure/data/tables.h"

namespace figure {

std::string next_free_point_letter(int point) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string name(1, letter);
    bool taken = false;
    for (int p = 1; p <= figure::table_counts.points_count && !taken; ++p)
      taken = p != point && figure::point_at(p).name == name;
    if (!taken) return name;
  }
  return "";
}

}  // namespace figure
