// The normal form of an angle relation k1*A1 + k2*A2 + k3*A3 = v and its
// judgement against the stored relations: an angle met twice is merged, a
// stored relation over the same two angles eliminates one of them, the
// geometric relation of two angles (adjacent, vertical, two angles of one
// triangle, ...) replaces them by a third angle where the coefficients
// allow, and known sizes are folded into the value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/reason_records.h"

namespace facts {

// Mode of `normalize_angle_relation` when a judgement calls it.
constexpr int judgement_mode = 1;

// Rewrites kF*F + kS*S = v: the same angle twice merged; the two put in
// group order; a stored relation over F and S eliminates S; else the pair's
// third angle T (through `classify_angle_pair`, outputs `third`,
// `raw_third`, `code`, `raw_code`) replaces both when the coefficients
// match; with both sizes known, the relation becomes T's size where the
// sizes make it hold, else 0 = the rest they leave. Premises used are
// added to `reason`.
void normalize_angle_relation(int& f, int& s, int& third, int& raw_third, std::string& kf, std::string& ks,
                              std::string& v, std::string& v2, std::uint8_t& code, std::uint8_t& raw_code, int mode,
                              reason_head_rec& reason);

// Source bytes of a judgement.
constexpr int source_plain = 0;
constexpr int source_eliminated = 1;  // the result of eliminating a common angle
constexpr int source_goal_check = 10;

// Modes in positions[0] besides 0 and position_test_only.
constexpr int position_keep_empty = -2000;  // an empty value stays empty
constexpr int position_undefined_unknown = -5000;  // an undefined result is not known

// Brings k1*a1 + k2*a2 + k3*a3 = value to its normal form (`normal`) and
// judges it: -1 known or nothing to store, 0 new. An empty value asks for
// the left side's value, which is written to `value`. positions[0] carries
// the mode in; a new relation leaves the insertion position of every order
// (of order 0 alone for an eliminated one of three angles, which is never
// filed).
// In a test (position_test_only) nothing is registered and `records` name
// the relations that prove it; else the premises used join `reason`.
int judge_angle_relation(int a1, int a2, int a3, const std::string& k1, const std::string& k2, const std::string& k3,
                         std::string& value, const std::string& value2, std::array<int, 3>& records,
                         std::array<int, 8>& positions, angle_relation_layer_rec& normal, reason_rec& reason,
                         int source);

}  // namespace facts
