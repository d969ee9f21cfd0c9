/*
 * Maps a vertex place through a vertex-order code: codes 2 and 3 rotate the three places, and
 * negative codes reverse them (code -1 takes place 1 to 2).
 */
#include "facts/judgements/orientation_codes.h"

#include <cstdlib>

namespace facts {

int combine_orientation_codes(int code, int position) {
  if (code == 1) return position;
  if (position != 0 && position != 1) position = 2;
  if (code == 2 || code == 3) return (position + code - 1) % 3;
  if (code >= -3 && code <= -1) return ((std::abs(code) - 1 - position) % 3 + 3) % 3;
  return 0;
}

}  // namespace facts
