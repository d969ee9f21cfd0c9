// A proportion of four segments, S1 / S2 = S3 / S4, in one normal form
// however it was written: the ratios exchanged, both turned over, means or
// extremes exchanged, each segment's ends in either order. Where the two
// segments of a ratio lie on one line and meet, the form also says how
// they lie and keeps the whole segment of each ratio as a spare segment.
#pragma once

#include <array>

namespace facts {

// Segment k (1..4) has end points 2k-2 and 2k-1 (from 0); segments 5 and 6
// are the spare whole segments. Each segment's end with the smaller
// position on its line comes first.
struct proportion_rec {
  std::array<int, 12> end_points{};
  std::array<int, 12> end_positions{};
  // How the segments of the first and of the second ratio lie on a line
  // (the codes of segments_on_line_relation).
  std::array<int, 2> merge_codes{};
  std::array<int, 6> segment_lines{};

  bool operator==(const proportion_rec&) const = default;
};

// The normal form of `source`, whose segments stand on their lines as
// finding them would put them (lines and positions): the segments sharing
// a line are brought into one ratio where the proportion allows, the
// smaller segment leads, and meeting segments are rewritten as two pieces
// of a whole.
proportion_rec normalize_relation_record(const proportion_rec& source);

}  // namespace facts
