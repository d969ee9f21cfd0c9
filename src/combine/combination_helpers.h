// What the relation combiners share when they line a new relation up with
// stored relations of other kinds: the ratio texts of a segment ratio and
// its componendo forms, and a segment fact unpacked into parallel arrays of
// segments, positions, lines and coefficients, with segment `case_code`
// (0 to 2) first.
#pragma once

#include <array>
#include <string>

namespace combine {

struct fact_segments_rec {
  std::array<int, 6> points{};  // S0 first end, S0 second end, S1 ...
  std::array<int, 6> positions{};
  std::array<int, 3> lines{};
};

// The ratio r = S0 : S1 read from segment `case_code`: S_c : S_(c+1) and,
// when `split` and the two adjoin on one line (code 3 or 5, so that S2 =
// S0 + S1), S_c : S_(c+2). Texts a case above 2 cannot give stay as they
// are when split, else become empty.
void ratio_and_complement_texts(const std::string& r, int case_code, std::string& first, std::string& second,
                                bool split, int relation_code);

// A stored fact that reads as a ratio (ratios, midpoints, equal segments) as
// its segments S0, S1 and (when its segments adjoin) S2 = S0 + S1, rotated
// to start at S_case, with the ratio texts of that case. A length writes
// only its two ends and gives its value; false then and for other kinds.
bool unpack_fact_segments(int kind, int record, int case_code, fact_segments_rec& out, std::string& first,
                          std::string& second);

// A stored segment fact as k0·S0 + k1·S1 + k2·S2 = constant, the segments,
// positions, lines and coefficients rotated to start at S_case, as its
// kind's operand reader gives them: ratios, midpoints and equal segments as
// differences of value 0, relations, lengths and sums as stored. Kinds
// without a reader give no segments and leave the constant.
void unpack_fact_points_and_values(int kind, int record, int case_code, fact_segments_rec& out,
                                   std::array<std::string, 3>& coefficients, std::string& constant);

// How a stored segment fact reads: as a sum, as a ratio S0 : S1 (which is
// also the difference S0 - r·S1 = 0), or as the length of one segment.
enum class operand_shape { sum, ratio, length };

// A stored segment fact as k0·S0 + k1·S1 + k2·S2 = constant, and for a
// ratio its value and the whole S0 + S1 where the two adjoin on one line.
struct fact_operands_rec {
  operand_shape shape = operand_shape::sum;
  fact_segments_rec segments;
  std::array<std::string, 3> coefficients;
  std::string constant;
  std::string ratio;
  std::array<int, 2> whole{};
  std::array<int, 2> whole_positions{};
  int whole_line = 0;
  bool split = false;  // the ratio's segments adjoin when `relation_code` says so
  int relation_code = 0;
};

// The operand readers of the segment kinds, as the kinds' rows name them.
void read_ratio_operands(int record, fact_operands_rec& out);
void read_midpoint_operands(int record, fact_operands_rec& out);
void read_equal_segments_operands(int record, fact_operands_rec& out);
void read_segment_relation_operands(int record, fact_operands_rec& out);
void read_segment_length_operands(int record, fact_operands_rec& out);
void read_segment_sum_operands(int record, fact_operands_rec& out);

}  // namespace combine
