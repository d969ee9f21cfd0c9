/*
 * Unpacks stored segment facts into a common three-segment layout for the relation combiners. Each
 * kind is first read into six-slot point and position arrays and a three-slot line array, with
 * segment k at ends 2k and 2k+1. put then reorders them so that segment case_code comes first. The
 * ratio texts for that case are derived alongside by ratio_and_complement_texts with simplified
 * arithmetic.
 */
#include "prover/combination_helpers.h"

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/index/segment_judgements.h"
#include "prover/data/fact_kinds.h"

namespace prover {

namespace {

std::string plus_one(const std::string& r) {
  int approximate = 0;
  return arith::add_value(std::string(1, '1'), r, arith::simplified, approximate);
}
std::string over(const std::string& a, const std::string& b) {
  int approximate = 0;
  return arith::divide_value(a, b, arith::simplified, approximate);
}

// Segment k of three (ends 2k, 2k+1, line k) written into place `place`.
void put(const std::array<int, 6>& points, const std::array<int, 6>& positions, const std::array<int, 3>& lines,
         const std::array<int, 3>& order, fact_segments_rec& out) {
  // order[place] names the source segment for each place: rotation(1) = {1, 2, 0} puts segment 1
  // first, then segment 2, then segment 0.
  for (int place = 0; place < 3; ++place) {
    const int k = order[place];
    out.points[2 * place] = points[2 * k];
    out.points[2 * place + 1] = points[2 * k + 1];
    out.positions[2 * place] = positions[2 * k];
    out.positions[2 * place + 1] = positions[2 * k + 1];
    out.lines[place] = lines[k];
  }
}

std::array<int, 3> rotation(int c) { return {c % 3, (c + 1) % 3, (c + 2) % 3}; }

}  // namespace

void ratio_and_complement_texts(const std::string& r, int case_code, std::string& first, std::string& second,
                                bool split, int relation_code) {
  // Complement texts need the third segment to be the sum of the other two, which holds only for a
  // split fact whose segments adjoin.
  const bool adjoining = split && (relation_code == facts::second_follows_first ||
                                   relation_code == facts::first_follows_second);
  const std::string one(1, '1');
  // With r = 2 and adjoining segments S0 = 2, S1 = 1, S2 = 3, case 0 gives 2 and 2/3, case 1 gives
  // 1/3 and 1/2, and case 2 gives 3/2 and 3. Without adjoining, case 0 gives only r and case 1
  // only 1/2.
  switch (case_code) {
    case 0:
      first = r;
      second = adjoining ? over(r, plus_one(r)) : std::string();
      return;
    case 1:
      first = adjoining ? over(one, plus_one(r)) : over(one, r);
      second = adjoining ? over(one, r) : std::string();
      return;
    case 2:
      first = adjoining ? over(plus_one(r), r) : std::string();
      second = adjoining ? plus_one(r) : std::string();
      return;
    default:
      // An adjoining call with a case above 2 leaves both texts as the caller had them.
      if (adjoining) return;
      first.clear();
      second.clear();
  }
}

bool unpack_fact_segments(int kind, int record, int case_code, fact_segments_rec& out, std::string& first,
                          std::string& second) {
  // Cases above 2 are refused before any table is read, leaving out and the texts untouched.
  if (case_code > 2) return false;
  std::array<int, 6> points{}, positions{};
  std::array<int, 3> lines{};
  switch (kind) {
    case kind_segment_ratios: {
      const auto& f = facts::segment_ratios_table::live(record);
      // The whole segment goes third; it counts only when both of its ends are set.
      points = {f.points[0], f.points[1], f.points[2], f.points[3], f.whole[0], f.whole[1]};
      positions = {f.positions[0], f.positions[1], f.positions[2], f.positions[3], f.whole_positions[0],
                   f.whole_positions[1]};
      lines = {f.lines[0], f.lines[1], f.whole_line};
      ratio_and_complement_texts(f.value, case_code, first, second, f.whole[0] >= 1 && f.whole[1] >= 1,
                                 f.position_code);
      break;
    }
    case kind_midpoints: {
      const auto& f = facts::midpoints_table::live(record);
      const auto& e = f.ends;
      const auto& s = f.positions;
      // The three listed points give segments e0–e1 and e1–e2 with ratio 1, and the whole e0–e2,
      // all on the fact's single line.
      points = {e[0], e[1], e[1], e[2], e[0], e[2]};
      positions = {s[0], s[1], s[1], s[2], s[0], s[2]};
      lines = {f.line, f.line, f.line};
      ratio_and_complement_texts(std::string(1, '1'), case_code, first, second, true, facts::second_follows_first);
      break;
    }
    case kind_equal_segments: {
      const auto& f = facts::equal_segments_table::live(record);
      // Equal segments have no third segment, so they are never split and case 2 yields empty
      // texts.
      points = {f.points[0], f.points[1], f.points[2], f.points[3], 0, 0};
      positions = {f.positions[0], f.positions[1], f.positions[2], f.positions[3], 0, 0};
      lines = {f.lines[0], f.lines[1], 0};
      ratio_and_complement_texts(std::string(1, '1'), case_code, first, second, false, facts::segments_apart);
      break;
    }
    case kind_segment_lengths: {
      const auto& f = facts::segment_lengths_table::live(record);
      out.points[0] = f.points[0];
      out.points[1] = f.points[1];
      first = f.value;
      second.clear();
      // A length fills only its two ends and the value, and returns false because no segment
      // layout was built.
      return false;
    }
    default: return false;
  }
  const bool with_whole = points[4] >= 1 && points[5] >= 1;
  const std::array<int, 3> order =
      with_whole ? rotation(case_code) : std::array<int, 3>{case_code % 2, (case_code + 1) % 2, 2};
  put(points, positions, lines, order, out);
  return true;
}

void unpack_fact_points_and_values(int kind, int record, int case_code, fact_segments_rec& out,
                                   std::array<std::string, 3>& coefficients, std::string& constant) {
  std::array<int, 6> points{}, positions{};
  std::array<int, 3> lines{};
  std::array<std::string, 3> k;
  const std::string zero(1, '0'), one(1, '1'), minus_one = "-1";
  switch (kind) {
    case kind_segment_ratios: {
      const auto& f = facts::segment_ratios_table::live(record);
      points = {f.points[0], f.points[1], f.points[2], f.points[3], 0, 0};
      positions = {f.positions[0], f.positions[1], f.positions[2], f.positions[3], 0, 0};
      lines = {f.lines[0], f.lines[1], 0};
      int approximate = 0;
      // A ratio S0 : S1 = v becomes S0 − v·S1 = 0; with v = 2/3 the coefficients are 1, −2/3 and
      // 0.
      k = {one, arith::multiply_value(f.value, minus_one, arith::simplified, approximate), zero};
      constant = zero;
      break;
    }
    case kind_midpoints: {
      const auto& f = facts::midpoints_table::live(record);
      points = {f.ends[0], f.ends[1], f.ends[1], f.ends[2], 0, 0};
      positions = {f.positions[0], f.positions[1], f.positions[1], f.positions[2], 0, 0};
      lines = {f.line, f.line, 0};
      k = {one, minus_one, zero};
      constant = zero;
      break;
    }
    case kind_equal_segments: {
      const auto& f = facts::equal_segments_table::live(record);
      points = {f.points[0], f.points[1], f.points[2], f.points[3], 0, 0};
      positions = {f.positions[0], f.positions[1], f.positions[2], f.positions[3], 0, 0};
      lines = {f.lines[0], f.lines[1], 0};
      k = {one, minus_one, zero};
      constant = zero;
      break;
    }
    case kind_segment_relations: {
      const auto& f = facts::segment_relations_table::live(record);
      points = f.points;
      positions = f.positions;
      lines = f.lines;
      k = f.coefficients;
      constant = f.value;
      break;
    }
    case kind_segment_lengths: {
      const auto& f = facts::segment_lengths_table::live(record);
      points = {f.points[0], f.points[1], 0, 0, 0, 0};
      // A length is written as 1·S0 = value; its positions and lines stay 0.
      k = {one, zero, zero};
      constant = f.value;
      break;
    }
    case kind_segment_sums: {
      const auto& f = facts::segment_sums_table::live(record);
      points = {f.points[0], f.points[1], f.points[2], f.points[3], 0, 0};
      positions = {f.positions[0], f.positions[1], f.positions[2], f.positions[3], 0, 0};
      lines = {f.lines[0], f.lines[1], 0};
      k = {f.coefficients[0], f.coefficients[1], zero};
      constant = f.value;
      break;
    }
    default:
      // Unknown kinds clear the segments and coefficients but leave the constant as passed.
      out = {};
      coefficients = {};
      return;
  }
  // Unlike unpack_fact_segments, every kind is rotated here, so with case 1 a two-segment fact
  // puts its empty third segment in place 1.
  const auto order = rotation(case_code);
  put(points, positions, lines, order, out);
  for (int place = 0; place < 3; ++place) coefficients[place] = k[order[place]];
}

}  // namespace prover
