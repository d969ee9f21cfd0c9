#include "facts/judgements/proportion_judgement.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/flat_key_table.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "figure/change_stamps.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"

namespace facts {

namespace {


struct ratio_answer {
  bool usable = false;
  known_ratio_rec known;
};

// The ratios of two segments with an end in common kept while a
// `kept_side_ratios` lives: the ratio of two sides of one triangle is asked
// once for each triangle it is paired with. An answer stands only while
// the figure, every table's count and the stored facts stand as when it
// was asked; the owner drops them all whenever it may have stored a fact.
struct kept_ratio_rec {
  std::array<int, 10> asked{};
  ratio_answer answer;
};

struct kept_ratios_rec {
  int owners = 0;
  std::vector<kept_ratio_rec> answers;
  figure::table_counts_rec counts;
  figure::change_stamp stamp = 0;
  int phase = 0;

  // The kept answers, dropped first when anything they rest on moved.
  std::vector<kept_ratio_rec>& current() {
    if (counts == figure::table_counts && stamp == figure::last_stamp_given() && phase == state.prover_phase)
      return answers;
    answers.clear();
    counts = figure::table_counts;
    stamp = figure::last_stamp_given();
    phase = state.prover_phase;
    return answers;
  }
};

kept_ratios_rec kept_ratios;

// Ratio S(i) : S(j) of the key, asked in a test.
ratio_answer judge_ratio(const proportion_layer_rec& key, int i, int j) {
  const auto& e = key.ends;
  const auto& x = key.positions;
  const bool shared_end = e[2 * i] == e[2 * j] || e[2 * i] == e[2 * j + 1] || e[2 * i + 1] == e[2 * j] ||
                          e[2 * i + 1] == e[2 * j + 1];
  std::vector<kept_ratio_rec>* kept = kept_ratios.owners > 0 && shared_end ? &kept_ratios.current() : nullptr;
  const std::array<int, 10> asked{e[2 * i],     e[2 * i + 1], e[2 * j],     e[2 * j + 1], x[2 * i],
                                  x[2 * i + 1], x[2 * j],     x[2 * j + 1], key.lines[i], key.lines[j]};
  if (kept)
    for (const kept_ratio_rec& k : *kept)
      if (k.asked == asked) return k.answer;
  ratio_answer answer;
  ratio_judgement_rec out;
  out.mode = position_test_only;
  reason_head_rec scratch;
  std::string value;
  const bool known = judge_segment_ratio(e[2 * i], e[2 * i + 1], e[2 * j], e[2 * j + 1], x[2 * i], x[2 * i + 1],
                                         x[2 * j], x[2 * j + 1], key.lines[i], key.lines[j], value, out, scratch);
  answer.known = {out.fact_number, out.kind, out.length1, out.length2, value};
  answer.usable = known && !value.empty() && value.find('F') == std::string::npos;
  if (kept) kept->push_back({asked, answer});
  return answer;
}

void add_ratio_premise(const known_ratio_rec& ratio, reason_head_rec& reason) {
  if (ratio.kind == kind_segment_lengths)
    add_premise(ratio.kind, ratio.length1, ratio.length2, 0, reason);
  else
    add_premise(ratio.kind, ratio.fact_number, 0, 0, reason);
}

int start(const proportion_layer_rec& k, int s) { return k.positions[2 * s]; }
int finish(const proportion_layer_rec& k, int s) { return k.positions[2 * s + 1]; }

// Whole segment `whole` (4 or 5) from the start of segment `from` to the
// end of segment `to`.
void whole_segment(proportion_layer_rec& k, int whole, int from, int to, int line) {
  k.ends[2 * whole] = k.ends[2 * from];
  k.ends[2 * whole + 1] = k.ends[2 * to + 1];
  k.positions[2 * whole] = k.positions[2 * from];
  k.positions[2 * whole + 1] = k.positions[2 * to + 1];
  k.lines[whole] = line;
}

// Order 0's key of a proportion, its four segments' eight ends, packed in
// one word a byte each (every point number lies below 256).
std::uint64_t packed_proportion_key(const std::array<int, 12>& ends) {
  std::uint64_t packed = 0;
  for (int i = 0; i < 8; ++i) packed = packed << 8 | static_cast<std::uint8_t>(ends[i]);
  return packed;
}

// The chains of proportions store and test thousands of proportions.
often_filed_key_index<proportional_segments_table> proportions_by_key;

std::uint64_t packed_record_key(const proportion_layer_rec& r) { return packed_proportion_key(r.ends); }

// Order 0 looked up for the key's record: -1 found with the record in
// `q`, 0 not. A key not found leaves in `q` the position it would follow
// only when the bisection answered; `position_known` tells.
int find_proportion(const proportion_layer_rec& key, int& q, bool& position_known) {
  position_known = !proportions_by_key.answers(proportional_segments_traits::count(), packed_record_key);
  if (position_known) return proportional_segments_table::find(key, 0, q, give_record);
  const int* record = proportions_by_key.records.find(packed_proportion_key(key.ends));
  if (!record) return 0;
  q = *record;
  return -1;
}

}  // namespace

kept_side_ratios::kept_side_ratios() {
  if (kept_ratios.owners++ == 0) kept_ratios.answers.clear();
}

kept_side_ratios::~kept_side_ratios() {
  if (--kept_ratios.owners == 0) kept_ratios.answers.clear();
}

void kept_side_ratios::drop() { kept_ratios.answers.clear(); }

void complete_proportion_key(proportion_layer_rec& k) {
  const auto& l = k.lines;
  const bool one_line = l[0] == l[1] && l[1] == l[2] && l[2] == l[3];
  if (one_line && start(k, 0) == start(k, 1) && finish(k, 2) == finish(k, 3) && finish(k, 0) == start(k, 2) &&
      finish(k, 2) == start(k, 3)) {
    k.form = 1;
    return;
  }
  if (!one_line && !(l[0] == l[1] && l[2] == l[3])) return;
  const bool first_meets = finish(k, 0) == start(k, 1);
  if (first_meets && finish(k, 2) == start(k, 3)) {
    whole_segment(k, 4, 0, 1, l[0]);
    whole_segment(k, 5, 2, 3, l[2]);
    k.form = 2;
  } else if (first_meets && start(k, 2) == finish(k, 3)) {
    whole_segment(k, 4, 0, 1, l[0]);
    whole_segment(k, 5, 3, 2, l[2]);
    k.form = 2;
  }
}

proportion_rec as_relation_record(const proportion_layer_rec& key) {
  proportion_rec r;
  r.end_points = key.ends;
  r.end_positions = key.positions;
  r.merge_codes = key.position_codes;
  r.segment_lines = key.lines;
  return r;
}

void take_relation_record(const proportion_rec& record, proportion_layer_rec& key) {
  key.ends = record.end_points;
  key.positions = record.end_positions;
  key.position_codes = record.merge_codes;
  key.lines = record.segment_lines;
}

proportion_layer_rec proportion_key(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                                    const std::array<int, 4>& lines, bool normalize) {
  proportion_layer_rec key;
  for (int s = 0; s < 4; ++s) {
    int p = points[2 * s], q = points[2 * s + 1];
    int pos_p = positions[2 * s], pos_q = positions[2 * s + 1];
    int line = lines[s];
    if (line == 0 || state.prover_phase == construction_phase)
      line = figure::line_of_two_points(p, q, pos_p, pos_q);
    if (pos_q < pos_p) {
      std::swap(p, q);
      std::swap(pos_p, pos_q);
    }
    key.ends[2 * s] = p;
    key.ends[2 * s + 1] = q;
    key.positions[2 * s] = pos_p;
    key.positions[2 * s + 1] = pos_q;
    key.lines[s] = line;
  }
  if (normalize) take_relation_record(normalize_relation_record(as_relation_record(key)), key);
  return key;
}

bool judge_proportional_segments(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                                 const std::array<int, 4>& lines, proportion_judgement_rec& out,
                                 reason_head_rec& reason) {
  int mode = out.mode;
  if (std::any_of(points.begin(), points.end(), [](int p) { return p < 1; })) return mode > position_test_only;
  out.fact_number = 0;
  out.case_code = 0;
  out.ratios = {};
  out.positions = {};
  out.key = proportion_key(points, positions, lines, mode != position_skip_normal_form);
  proportion_layer_rec& key = out.key;
  if (mode == position_normal_form_only) return false;
  if (mode == position_store_unindexed || mode == position_skip_normal_form) mode = 0;

  int q = 0;
  bool position_known = false;
  if (find_proportion(key, q, position_known)) {
    out.case_code = proportion_stored;
    out.fact_number = q;
    return true;
  }

  // The ratios S0:S1, S2:S3, S0:S2, S1:S3 and whole to whole, each asked
  // only when a proof or the case below first needs it: asking stores
  // nothing, and most proportions asked here follow from the first two.
  const auto meets = [](int code) { return code == 3 || code == 5; };
  const bool has_wholes = meets(key.position_codes[0]) && meets(key.position_codes[1]);
  static constexpr std::array<std::pair<int, int>, 5> ratio_segments{{{0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}}};
  std::array<ratio_answer, 5> answers;
  std::array<bool, 5> asked{};
  const auto ratio = [&](int n) -> const ratio_answer& {
    if (!asked[n] && (n < 4 || has_wholes))
      answers[n] = judge_ratio(key, ratio_segments[n].first, ratio_segments[n].second);
    asked[n] = true;
    return answers[n];
  };

  // Two ratios of one value that give the proportion.
  const std::array<std::pair<int, int>, 4> proofs{{{0, 1}, {2, 4}, {4, 3}, {2, 3}}};
  for (const auto& [i, j] : proofs) {
    if (!ratio(i).usable || !ratio(j).usable || ratio(i).known.value != ratio(j).known.value) continue;
    out.ratios = {ratio(i).known, ratio(j).known};
    add_ratio_premise(ratio(i).known, reason);
    add_ratio_premise(ratio(j).known, reason);
    return true;
  }

  int first = -1, second = -1;
  if (ratio(0).usable || ratio(1).usable) {
    first = ratio(0).usable ? 0 : 1;
    second = ratio(2).usable ? 2 : (ratio(3).usable ? 3 : -1);
    out.case_code = first == 0 ? (second == 2 ? 5 : second == 3 ? 6 : 1) : (second == 2 ? 7 : second == 3 ? 8 : 2);
  } else if (ratio(2).usable) {
    first = 2, out.case_code = 3;
  } else if (ratio(3).usable) {
    first = 3, out.case_code = 4;
  } else if (ratio(4).usable) {
    first = 4, out.case_code = proportion_case_whole_segments;
  }
  if (first >= 0) {
    out.ratios[0] = ratio(first).known;
    add_ratio_premise(ratio(first).known, reason);
  }
  if (second >= 0) out.ratios[1] = ratio(second).known;

  if (mode <= position_test_only) return false;
  // The ratios asked since the look-up above store nothing: where the key
  // goes in order 0 stands as the bisection left it.
  out.mode = position_known ? q : -1;
  complete_proportion_key(key);
  return false;
}

void find_proportion_positions(proportion_judgement_rec& out) {
  if (out.mode < 0) proportional_segments_table::find(out.key, 0, out.mode, give_position);
  for (int order = 1; order <= 5; ++order)
    proportional_segments_table::find(out.key, order, out.positions[order - 1], give_position);
}

bool proportion_known(const std::array<int, 8>& points, reason_head_rec& premises, int& stored) {
  proportion_judgement_rec out;
  out.mode = position_test_only;
  reason_head_rec found = premises;
  stored = 0;
  if (!judge_proportional_segments(points, {}, {}, out, found)) return false;
  premises = found;
  if (out.case_code == proportion_stored) {
    stored = out.fact_number;
    add_premise(kind_proportional_segments, stored, 0, 0, premises);
  }
  return true;
}

}  // namespace facts
