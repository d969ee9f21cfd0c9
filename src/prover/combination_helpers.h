// What the relation combiners share when they line a new relation up with
// stored relations of other kinds: the ratio texts of a segment ratio and
// its componendo forms, and a segment fact unpacked into parallel arrays of
// segments, positions, lines and coefficients, with segment `case_code`
// (0 to 2) first.
#pragma once

#include <array>
#include <string>

namespace prover {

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

// A stored ratio (kind 7), midpoint (9) or equal-segments fact (14) as its
// segments S0, S1 and (when its segments adjoin) S2 = S0 + S1, rotated to
// start at S_case, with the ratio texts of that case. A length (71) writes
// only its two ends and gives its value; false then and for other kinds.
bool unpack_fact_segments(int kind, int record, int case_code, fact_segments_rec& out, std::string& first,
                          std::string& second);

// A stored segment fact as k0·S0 + k1·S1 + k2·S2 = constant, the segments,
// positions, lines and coefficients rotated to start at S_case: ratios,
// midpoints and equal segments as differences of value 0, relations (70),
// lengths (71) and sums (82) as stored. Other kinds give no segments and
// leave the constant.
void unpack_fact_points_and_values(int kind, int record, int case_code, fact_segments_rec& out,
                                   std::array<std::string, 3>& coefficients, std::string& constant);

}  // namespace prover
