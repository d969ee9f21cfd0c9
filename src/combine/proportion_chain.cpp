#include "combine/proportion_chain.h"

#include <array>
#include <optional>
#include <vector>

#include "combine/combination_protocol.h"
#include "combine/proportion_readings.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/point_pair_lines.h"

namespace combine {

namespace {

using facts::kind_proportional_segments;

// A proportion read as s0/s1 = s2/s3, with the whole segments of its two
// ratios when each is two adjoining parts of one line. Each segment is put
// on its line when first compared and kept for the comparisons after, also
// those with the next partners of the chain: the stores between them file
// facts about segments but neither store nor move a line, so that finding
// the line again would give the same.
struct reading_rec {
  std::array<segment_rec, 4> s;
  std::array<segment_rec, 2> whole;
  bool has_whole = false;
  std::array<facts::segment_on_line_rec, 4> on_line;
  std::array<bool, 4> placed{};

  const facts::segment_on_line_rec& on_its_line(int k) {
    if (!placed[k]) {
      on_line[k] = facts::segment_on_its_line(s[k].p, s[k].q, s[k].pos_p, s[k].pos_q, s[k].line);
      placed[k] = true;
    }
    return on_line[k];
  }
};

constexpr int whole_first = 4;
constexpr int whole_second = 5;

bool is_whole(int k) { return k >= whole_first; }

reading_rec read_proportion(int proportion, const arrangement& a) {
  reading_rec r;
  for (int i = 0; i < 4; ++i) r.s[i] = proportion_segment(proportion, a[i]);
  if (is_whole(a[0]) || !in_three_point_form(proportion)) return r;
  // Read from the second ratio first, the wholes change places.
  const bool turned = a[0] >= 2;
  r.whole = {proportion_segment(proportion, turned ? whole_second : whole_first),
             proportion_segment(proportion, turned ? whole_first : whole_second)};
  r.has_whole = true;
  return r;
}

// The segments two readings compare: 0 to 2 the first reading's s1 to s3,
// 3 to 5 the second's.
struct compared_segments {
  reading_rec& first;
  reading_rec& second;

  reading_rec& reading(int k) { return k < 3 ? first : second; }
  int index(int k) const { return k < 3 ? k + 1 : k - 2; }
  const segment_rec& asked(int k) { return reading(k).s[index(k)]; }
  const facts::segment_on_line_rec& at(int k) { return reading(k).on_its_line(index(k)); }
};

// Segments x and y of `segments`: the same segment or known equal; what
// the equality rests on joins the reason `reason` gives.
template <typename Reason>
bool known_equal(compared_segments& segments, int x_at, int y_at, Reason& reason) {
  const segment_rec& x = segments.asked(x_at);
  const segment_rec& y = segments.asked(y_at);
  if (same_segment_either_way(x, y) || figure::same_pair(x.p, x.q, y.p, y.q)) return true;
  int record = 0, length1 = 0, length2 = 0, kind = 0;
  const facts::segment_on_line_rec& x_placed = segments.at(x_at);
  if (facts::equal_segments_on_lines_hold(x_placed, segments.at(y_at), record, length1, length2, kind) != -1)
    return false;
  if (kind == facts::kind_segment_lengths) {
    // The two lengths join as one set of premises, as a judgement's own
    // premises join a reason.
    facts::reason_head_rec premises;
    facts::add_premise(kind, length1, length2, 0, premises);
    facts::merge_premises(premises, reason().head);
  }
  if ((kind == facts::kind_equal_segments || kind == facts::kind_midpoints) && record >= 1)
    facts::add_premise(kind, record, 0, 0, reason().head);
  return true;
}

int equal_pair(const segment_rec& x, const segment_rec& y, const facts::reason_rec& reason) {
  return store_equal_segments(x, y, reason, facts::budget_store_only);
}

int proportion_of(const segment_rec& a, const segment_rec& b, const segment_rec& c, const segment_rec& d,
                  const facts::reason_rec& reason) {
  return store_proportion({a, b, c, d}, reason, 0, facts::budget_store_only);
}

// The new proportion and a stored partner of the chain.
struct chain_pair {
  int proportion = 0;
  int stored = 0;
};

// s0/s1 = s2/s3 and s0/t1 = t2/t3 (the same s0): what they give together.
int match_proportion_terms(reading_rec& k0, reading_rec& k1, const chain_pair& pair) {
  const auto& [s0, s1, s2, s3] = k0.s;
  const auto& t1 = k1.s[1];
  const auto& t2 = k1.s[2];
  const auto& t3 = k1.s[3];
  compared_segments segments{k0, k1};
  constexpr int at_s1 = 0, at_s2 = 1, at_s3 = 2, at_t1 = 3, at_t2 = 4, at_t3 = 5;
  // The reason of what they give, made once two of their segments are
  // known equal: with most partners none are.
  std::optional<facts::reason_rec> reason;
  const auto r = [&]() -> facts::reason_rec& {
    if (!reason)
      reason = pair_reason(kind_proportional_segments, pair.proportion, kind_proportional_segments, pair.stored);
    return *reason;
  };
  const auto equal = [&segments, &r](int x, int y) { return known_equal(segments, x, y, r); };
  if (equal(at_s1, at_t1)) {
    if (equal(at_s2, at_t2)) return equal_pair(s3, t3, r());
    if (equal(at_s3, at_t3)) return equal_pair(s2, t2, r());
    return proportion_of(s2, s3, t2, t3, r());
  }
  if (equal(at_s1, at_t2)) {
    if (equal(at_s2, at_t1)) return equal_pair(s3, t3, r());
    if (equal(at_s3, at_t3)) return equal_pair(s2, t1, r());
    return proportion_of(s2, s3, t1, t3, r());
  }
  if (equal(at_s2, at_t1)) {
    if (equal(at_s3, at_t3)) return equal_pair(s1, t2, r());
    return proportion_of(s1, s3, t2, t3, r());
  }
  if (equal(at_s2, at_t2)) {
    if (equal(at_s3, at_t3)) return equal_pair(s1, t1, r());
    return proportion_of(s1, s3, t1, t3, r());
  }
  if (equal(at_s3, at_t3)) return proportion_of(s1, t1, t2, s2, r());
  return facts::result_nothing;
}

// s0/s1 = s2/s3 of two adjoining pairs also reads s0/(s0 + s1) =
// s2/(s2 + s3).
reading_rec over_wholes(reading_rec k) {
  k.s[1] = k.whole[0];
  k.s[3] = k.whole[1];
  k.placed[1] = k.placed[3] = false;
  k.has_whole = false;
  return k;
}

// The new proportion read one way, over its wholes too when it has them:
// read once for all the partners it is matched with.
struct new_reading_rec {
  reading_rec plain;
  reading_rec wholes;
};

new_reading_rec read_new_proportion(int proportion, const arrangement& a) {
  new_reading_rec k0;
  k0.plain = read_proportion(proportion, a);
  if (k0.plain.has_whole) k0.wholes = over_wholes(k0.plain);
  return k0;
}

int chain_two_proportions(new_reading_rec& k0, const chain_pair& pair, const arrangement& b) {
  reading_rec k1 = read_proportion(pair.stored, b);
  int result = match_proportion_terms(k0.plain, k1, pair);
  if (result > facts::result_stored) return result;
  if (k0.plain.has_whole) {
    result = match_proportion_terms(k0.wholes, k1, pair);
    if (result > facts::result_stored) return result;
  }
  if (k1.has_whole) {
    reading_rec k1_wholes = over_wholes(k1);
    result = match_proportion_terms(k0.plain, k1_wholes, pair);
  }
  return result;
}

// The readings of a proportion led by one of its wholes against a real
// segment: the whole over each part of its ratio.
std::array<arrangement, 2> whole_readings(int whole) {
  if (whole == whole_first) return {{{4, 0, 5, 2}, {4, 1, 5, 3}}};
  return {{{5, 2, 4, 0}, {5, 3, 4, 1}}};
}

}  // namespace

int combine_proportion_chain(int proportion, int) {
  int result = facts::result_nothing;
  const bool has_whole = in_three_point_form(proportion);
  // The partners of each lead and column, taken before the first of them
  // is matched: what the matches store joins the chain as a new fact of
  // its own. One list serves every lead and column.
  std::vector<int> older;
  for (int lead = 0; lead < 6; ++lead) {
    if (is_whole(lead) && !has_whole) continue;
    const segment_rec s = proportion_segment(proportion, lead);
    if (s.p < 1 || s.q < 1) continue;
    for (int column = 0; column < 6; ++column) {
      if (is_whole(lead) && is_whole(column)) continue;
      older.clear();
      append_proportions_leading_with(s.p, s.q, column, older);
      append_proportions_leading_with(s.q, s.p, column, older);
      std::erase_if(older, [proportion](int record) {
        return record >= proportion ||
               !usable_partner(facts::proportional_segments_traits::records()[record].tail.status);
      });
      if (older.empty()) continue;
      std::array<std::pair<arrangement, arrangement>, 2> joins;
      int join_count = 0;
      if (is_whole(lead)) {
        for (const arrangement& a : whole_readings(lead)) joins[join_count++] = {a, arrangement_led_by(column)};
      } else if (is_whole(column)) {
        for (const arrangement& b : whole_readings(column)) joins[join_count++] = {arrangement_led_by(lead), b};
      } else {
        joins[join_count++] = {arrangement_led_by(lead), arrangement_led_by(column)};
      }
      std::array<new_reading_rec, 2> readings;
      for (int j = 0; j < join_count; ++j) readings[j] = read_new_proportion(proportion, joins[j].first);
      for (int stored : older) {
        for (int j = 0; j < join_count; ++j) {
          result = chain_two_proportions(readings[j], {proportion, stored}, joins[j].second);
          if (result > facts::result_stored) return result;
        }
      }
    }
  }
  return result;
}

}  // namespace combine
