/*
 * Unpacks stored segment facts for the relation combiners. Each segment kind's row names a reader,
 * and read_operands calls it by kind. The reader fills a fact_operands_rec with the fact as k0·S0
 * + k1·S1 + k2·S2 = constant; for kinds read as a ratio it also fills the ratio, the whole segment
 * and how the two parts lie. unpack_fact_segments and unpack_fact_points_and_values then use put
 * to reorder the three segments so the chosen one comes first. ratio_and_complement_texts turns
 * the ratio into texts seen from that segment.
 */
#include "combine/combination_helpers.h"

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/segment_judgements.h"

namespace combine {

namespace {

// The approximation flag that arith reports is discarded; only the simplified text is kept.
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
  // Place p receives segment order[p], so the order {1, 2, 0} writes S1, S2, S0.
  for (int place = 0; place < 3; ++place) {
    const int k = order[place];
    out.points[2 * place] = points[2 * k];
    out.points[2 * place + 1] = points[2 * k + 1];
    out.positions[2 * place] = positions[2 * k];
    out.positions[2 * place + 1] = positions[2 * k + 1];
    out.lines[place] = lines[k];
  }
}

// Example: c = 1 gives {1, 2, 0}, and c = 2 gives {2, 0, 1}.
std::array<int, 3> rotation(int c) { return {c % 3, (c + 1) % 3, (c + 2) % 3}; }

// The two segments of a fact that keeps them as four ends, their positions
// and two lines.
template <typename Fact>
fact_segments_rec two_segments(const Fact& f) {
  // The third segment's ends and line are zero, which marks it as absent.
  return {{f.points[0], f.points[1], f.points[2], f.points[3], 0, 0},
          {f.positions[0], f.positions[1], f.positions[2], f.positions[3], 0, 0},
          {f.lines[0], f.lines[1], 0}};
}

}  // namespace

void ratio_and_complement_texts(const std::string& r, int case_code, std::string& first, std::string& second,
                                bool split, int relation_code) {
  // The forms S2 = S0 + S1 hold only when the two segments adjoin on one line, so the texts about
  // S2 need that case.
  const bool adjoining = split && (relation_code == facts::second_follows_first ||
                                   relation_code == facts::first_follows_second);
  const std::string one(1, '1');
  // Example with r = 3, adjoining: case 0 gives 3 and 3/4, case 1 gives 1/4 and 1/3, case 2 gives
  // 4/3 and 4. Without adjoining, case 0 gives 3, case 1 gives 1/3, and case 2 gives nothing.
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
      if (adjoining) return;
      first.clear();
      second.clear();
  }
}

void read_ratio_operands(int record, fact_operands_rec& out) {
  const auto& f = facts::segment_ratios_table::live(record);
  out.shape = operand_shape::ratio;
  out.segments = two_segments(f);
  int approximate = 0;
  const std::string zero(1, '0'), one(1, '1');
  // S0 = r·S1 is written as S0 − r·S1 = 0, so a ratio of 2/3 gives the coefficients 1, −2/3 and 0.
  out.coefficients = {one, arith::multiply_value(f.value, "-1", arith::simplified, approximate), zero};
  out.constant = zero;
  out.ratio = f.value;
  out.whole = f.whole;
  out.whole_positions = f.whole_positions;
  out.whole_line = f.whole_line;
  // A ratio is split only when both ends of its whole are stored.
  out.split = f.whole[0] >= 1 && f.whole[1] >= 1;
  out.relation_code = f.position_code;
}

void read_midpoint_operands(int record, fact_operands_rec& out) {
  const auto& f = facts::midpoints_table::live(record);
  out.shape = operand_shape::ratio;
  // ends[1] joins the two halves, so a midpoint M of AB reads as AM : MB = 1 with whole AB, and
  // the halves adjoin by construction.
  out.segments.points = {f.ends[0], f.ends[1], f.ends[1], f.ends[2], 0, 0};
  out.segments.positions = {f.positions[0], f.positions[1], f.positions[1], f.positions[2], 0, 0};
  out.segments.lines = {f.line, f.line, 0};
  out.coefficients = {"1", "-1", "0"};
  out.constant = "0";
  out.ratio = "1";
  out.whole = {f.ends[0], f.ends[2]};
  out.whole_positions = {f.positions[0], f.positions[2]};
  out.whole_line = f.line;
  out.split = true;
  out.relation_code = facts::second_follows_first;
}

void read_equal_segments_operands(int record, fact_operands_rec& out) {
  const auto& f = facts::equal_segments_table::live(record);
  out.shape = operand_shape::ratio;
  out.segments = two_segments(f);
  out.coefficients = {"1", "-1", "0"};
  out.constant = "0";
  out.ratio = "1";
  // whole and split keep their defaults, so equal segments never give texts about S2.
  out.relation_code = facts::segments_apart;
}

void read_segment_relation_operands(int record, fact_operands_rec& out) {
  const auto& f = facts::segment_relations_table::live(record);
  // shape stays at its default, sum, so unpack_fact_segments returns false for relations, while
  // unpack_fact_points_and_values still reads them.
  out.segments = {f.points, f.positions, f.lines};
  out.coefficients = f.coefficients;
  out.constant = f.value;
}

void read_segment_length_operands(int record, fact_operands_rec& out) {
  const auto& f = facts::segment_lengths_table::live(record);
  out.shape = operand_shape::length;
  // Only the two ends are set; the positions and lines stay zero.
  out.segments.points = {f.points[0], f.points[1], 0, 0, 0, 0};
  out.coefficients = {"1", "0", "0"};
  out.constant = f.value;
}

void read_segment_sum_operands(int record, fact_operands_rec& out) {
  const auto& f = facts::segment_sums_table::live(record);
  out.segments = two_segments(f);
  out.coefficients = {f.coefficients[0], f.coefficients[1], "0"};
  out.constant = f.value;
}

namespace {

// The operands of stored fact (kind, record); false for a kind without a
// reader.
bool read_operands(int kind, int record, fact_operands_rec& out) {
  const facts::fact_kind_row* row = facts::fact_kind_row_of(kind);
  if (row == nullptr || row->operands == nullptr) return false;
  row->operands(record, out);
  return true;
}

}  // namespace

bool unpack_fact_segments(int kind, int record, int case_code, fact_segments_rec& out, std::string& first,
                          std::string& second) {
  // A case above 2 is rejected before anything is read.
  if (case_code > 2) return false;
  fact_operands_rec f;
  if (!read_operands(kind, record, f)) return false;
  switch (f.shape) {
    case operand_shape::length:
      out.points[0] = f.segments.points[0];
      out.points[1] = f.segments.points[1];
      first = f.constant;
      second.clear();
      // A length fills its ends and its value but returns false, so the caller does not take it as
      // a ratio.
      return false;
    case operand_shape::sum: return false;
    case operand_shape::ratio: break;
  }
  const auto& s = f.segments;
  const std::array<int, 6> points{s.points[0], s.points[1], s.points[2], s.points[3], f.whole[0], f.whole[1]};
  const std::array<int, 6> positions{s.positions[0],     s.positions[1],     s.positions[2],
                                     s.positions[3],     f.whole_positions[0], f.whole_positions[1]};
  const std::array<int, 3> lines{s.lines[0], s.lines[1], f.whole_line};
  ratio_and_complement_texts(f.ratio, case_code, first, second, f.split, f.relation_code);
  const bool with_whole = points[4] >= 1 && points[5] >= 1;
  // Example: with a whole, case 1 gives {1, 2, 0}. Without a whole there is no S2, so cases 0 and
  // 2 keep {0, 1, 2} and case 1 swaps the two parts to {1, 0, 2}.
  const std::array<int, 3> order =
      with_whole ? rotation(case_code) : std::array<int, 3>{case_code % 2, (case_code + 1) % 2, 2};
  put(points, positions, lines, order, out);
  return true;
}

void unpack_fact_points_and_values(int kind, int record, int case_code, fact_segments_rec& out,
                                   std::array<std::string, 3>& coefficients, std::string& constant) {
  fact_operands_rec f;
  if (!read_operands(kind, record, f)) {
    out = {};
    coefficients = {};
    return;
  }
  constant = f.constant;
  const auto order = rotation(case_code);
  put(f.segments.points, f.segments.positions, f.segments.lines, order, out);
  // The coefficients are reordered with their segments, so the equation is unchanged; case 2 gives
  // the order {2, 0, 1} and puts k2·S2 first.
  for (int place = 0; place < 3; ++place) coefficients[place] = f.coefficients[order[place]];
}

}  // namespace combine
