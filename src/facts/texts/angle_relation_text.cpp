/*
 * Renders an angle relation k1·∠1 + k2·∠2 + k3·∠3 = v as display text. Sign marks are stripped
 * from the coefficients, and k1 is divided out when only one angle or a zero value remains. The
 * zero pattern of k2, k3 and v then picks the shape of the equation. angle_name spells each angle
 * from its vertex and the named ends of its two lines.
 */
#include "facts/texts/angle_relation_text.h"

#include <array>

#include "arith/display_text.h"
#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

std::string point_name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

// The end of `line` on the ray's side, or the ray point when that end is
// the vertex itself.
int named_end(int line, std::uint8_t forward, int vertex, int ray_point) {
  // An unknown line, an end of 0 or an end at the vertex falls back to the ray point.
  if (!figure::valid_line(line)) return ray_point;
  const auto& l = figure::line_at(line);
  const int end = forward ? l.end2 : l.end1;
  return end == 0 || end == vertex ? ray_point : end;
}

}  // namespace

std::string angle_name(int angle) {
  if (angle <= 0 || angle > figure::table_counts.angles_count) return "∠";
  const auto& a = figure::angle_at(angle);
  return "∠" + point_name(named_end(a.first_line, a.first_forward, a.vertex, a.first_point)) + point_name(a.vertex) +
         point_name(named_end(a.second_line, a.second_forward, a.vertex, a.second_point));
}

std::string angle_value_text(const std::string& v) {
  // Any byte above 'A', including each byte of a multi-byte character, leaves the text as it is;
  // otherwise the degree sign is added, so "30" shows as 30°.
  for (unsigned char c : v)
    if (c > 'A') return v;
  return v + "°";
}

std::string angle_relation_text(int record) { return angle_relation_text(angle_relation_at(record)); }

std::string angle_relation_text(const angle_relation_layer_rec& r) {
  std::array<std::string, 3> k = r.coefficients;
  std::array<char, 3> sign{'+', '+', '+'};
  for (int i = 0; i < 3; ++i) {
    if (k[i].empty()) {
      k[i] = "1";
      continue;
    }
    const char first = k[i][0];
    // '-' and '@' mark a negative coefficient, and '+' and '#' a positive one. The mark is then
    // removed from the text.
    if (first == '-' || first == '@') sign[i] = '-';
    if (first == '+' || first == '-' || first == '#' || first == '@') k[i].erase(0, 1);
  }
  std::string v = r.value;
  // Example: coefficients 2, 0, 0 with value 60 become k1 = 1, k2 = 0, v = 30, shown as ∠ABC=30°.
  if ((k[1] == "0" || (k[2] == "0" && v == "0")) && k[0] != "1") {
    k[1] = arith::divide(k[1], k[0], arith::simplified);
    v = arith::divide(v, k[0], arith::simplified);
    k[0] = "1";
  }
  const bool k2_zero = k[1] == "0", k3_zero = k[2] == "0", v_zero = v == "0";
  std::array<std::string, 3> shown;
  for (int i = 0; i < 3; ++i) shown[i] = k[i] == "1" ? std::string() : arith::value_to_display_text(k[i]);
  const std::string a1 = angle_name(r.angle1), a2 = angle_name(r.angle2), a3 = angle_name(r.angle3);
  const std::string t1 = shown[0] + a1, t2 = shown[1] + a2, t3 = shown[2] + a3;
  const std::string s2(1, sign[1]), s3(1, sign[2]);
  const auto size = [&v] { return arith::value_to_display_text(angle_value_text(v)); };

  if (k2_zero) return a1 + "=" + size();
  if (!k3_zero && !v_zero) return t1 + s2 + t2 + s3 + t3 + "=" + size();
  if (!k3_zero) {
    // With v zero, negative terms move across, so t1 − t2 + t3 = 0 is shown as t2 = t1 + t3.
    if (sign[1] == '-' && sign[2] == '+') return t2 + "=" + t1 + "+" + t3;
    if (sign[1] == '-' && sign[2] == '-') return t1 + "=" + t2 + "+" + t3;
    if (sign[1] == '+' && sign[2] == '-') return t3 + "=" + t1 + "+" + t2;
    return t1 + s2 + t2 + s3 + t3 + " = 0";
  }
  if (!v_zero) return t1 + s2 + t2 + "=" + size();
  // a1 − k2·a2 = 0 reads as a1 = a2 when k2 is 1, else as the ratio a1/a2 = k2.
  if (sign[1] == '-') return shown[1].empty() ? a1 + "=" + a2 : a1 + "/" + a2 + "=" + shown[1];
  return a1 + "+" + t2 + " = 0";
}

}  // namespace facts
