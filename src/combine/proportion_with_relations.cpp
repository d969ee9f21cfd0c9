#include "combine/proportion_with_relations.h"

#include "arith/flags.h"
#include "arith/square_root.h"
#include "combine/proportion_known_values.h"
#include "facts/data/store_protocol.h"

namespace combine {

namespace {

// A proportion derived from a relation is shown as the equal products.
constexpr int shown_as_products = 1;

int proportion_of(const segment_rec& a, const segment_rec& b, const segment_rec& c, const segment_rec& d,
                  const facts::reason_rec& reason) {
  return store_proportion({a, b, c, d}, reason, shown_as_products, facts::budget_store_only);
}

// The known value t of a0 : x, x the proportion's segment a1 (then read
// as is) or a2 (then read as a0/a2 = a1/a3).
int known_ratio_through(int proportion, const arrangement& a, bool second, const std::string& t,
                        const facts::reason_rec& reason) {
  const arrangement reading = second ? arrangement{a[0], a[2], a[1], a[3]} : a;
  const int result = substitute_into_proportion(proportion, reading, t, reason);
  if (result > facts::result_stored) return result;
  return apply_form1_proportion_ratio(t, proportion, reading, reason);
}

std::string square_root(const std::string& value) {
  int approximate = 0;
  return arith::square_root_value(value, arith::simplified, approximate);
}

// o1 as long as o0 where o0 is also a whole segment of the proportion:
// the mean proportional that whole gives.
int through_whole_segment(const segment_rec& o0, const segment_rec& o1, int proportion, const arrangement& a,
                          const facts::reason_rec& reason) {
  if (!in_three_point_form(proportion)) return facts::result_nothing;
  const auto seg = [proportion](int k) { return proportion_segment(proportion, k); };
  // seg 0 + seg 1 = whole 4, seg 2 + seg 3 = whole 5, seg 0 · seg 3 =
  // seg 1 · seg 2: a segment equal to one whole is the mean proportional of
  // the part in the same place of the other ratio and the other whole.
  if (same_segment_either_way(o0, seg(4)) && a[0] == 2) return proportion_of(seg(0), o1, o1, seg(5), reason);
  if (same_segment_either_way(o0, seg(4)) && a[0] == 3) return proportion_of(seg(1), o1, o1, seg(5), reason);
  if (same_segment_either_way(o0, seg(5)) && a[0] == 0) return proportion_of(seg(4), o1, o1, seg(2), reason);
  if (same_segment_either_way(o0, seg(5)) && a[0] == 1) return proportion_of(seg(4), o1, o1, seg(3), reason);
  return facts::result_nothing;
}

}  // namespace

int combine_proportions_core(const std::array<segment_rec, 3>& o, const std::string& t1, const std::string& t2,
                             int proportion, const arrangement& a, const facts::reason_rec& reason, int) {
  std::array<segment_rec, 4> s;
  for (int k = 0; k < 4; ++k) s[k] = proportion_segment(proportion, a[k]);
  int result = facts::result_nothing;
  if (!t1.empty()) {
    if (same_segment_either_way(s[1], o[1])) {
      result = known_ratio_through(proportion, a, false, t1, reason);
    } else if (same_segment_either_way(s[2], o[1])) {
      result = known_ratio_through(proportion, a, true, t1, reason);
    } else if (same_segment_either_way(s[3], o[1])) {
      if (t1 != "1") {
        if (same_segment_either_way(s[1], s[2])) result = store_ratio(s[1], o[1], square_root(t1), reason, facts::budget_store_only);
      } else {
        result = proportion_of(o[1], s[1], s[2], o[1], reason);
      }
    } else if (t1 == "1") {
      result = proportion_of(o[1], s[1], s[2], same_segment_either_way(s[3], o[0]) ? o[1] : s[3], reason);
      if (result > facts::result_stored) return result;
      result = through_whole_segment(o[0], o[1], proportion, a, reason);
    }
    if (result > facts::result_stored) return result;
  }
  if (t2.empty() || o[2].p < 1) return result;
  if (same_segment_either_way(s[1], o[2])) return known_ratio_through(proportion, a, false, t2, reason);
  if (same_segment_either_way(s[2], o[2])) return known_ratio_through(proportion, a, true, t2, reason);
  if (same_segment_either_way(s[3], o[0])) {
    if (t2 != "1") return result;
    result = proportion_of(o[2], s[1], s[2], o[2], reason);
    if (result < 2 && same_segment_either_way(s[1], s[2]))
      result = store_ratio(s[1], o[2], square_root(t2), reason, facts::budget_store_only);
    return result;
  }
  if (t2 == "1") return proportion_of(o[2], s[1], s[2], s[3], reason);
  return result;
}

}  // namespace combine
