// Sentence texts that follow one pattern per code. In a pattern, a digit d
// is the letter of slot d ("□" until it is typed), "@" followed by two
// digits is a circle by its centre and one point ("⊙□_" until the centre is
// typed, "⊙O(_)" until the point is), and "V" is the typed value ("_" until
// it is begun, then "!" value "~"). Every other character stands as it is.
//
// While a sentence is incomplete its pattern is shown with the letters typed
// so far and without the closing full stop; the texts that read otherwise
// at a given number of typed letters are listed with their code.
#include <algorithm>
#include <utility>
#include <vector>

#include "figure/data/tables.h"
#include "statement/characters.h"
#include "statement/composers.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "statement/value_texts.h"

namespace statement {

namespace {

enum pattern_flags : unsigned {
  none = 0,
  // Complete only when the slot after the last letter is empty.
  needs_empty_after = 1u << 0,
  // The full stop belongs to the words and shows from the start.
  stop_from_start = 1u << 1,
  // With no letter typed the pattern is shown, not the template.
  pattern_at_start = 1u << 2,
};

struct pattern_rec {
  int code;
  int value_from;  // first slot of the value, -1 for none
  const char* pattern;
  unsigned flags;
  std::vector<std::pair<int, const char*>> texts_by_letters;
};

const std::vector<pattern_rec>& patterns() {
  static const std::vector<pattern_rec> table = {
      // Equalities and ratios with a value.
      {-7, 4, "01:23=V.", none, {{1, "0□:□□＝_"}, {2, "01:□□＝_"}, {3, "01:2□＝_"}, {4, "01:23＝_"}}},
      {31, 4, "01:23=V.", none, {{1, "0□:□□＝_"}, {2, "01:□□＝_"}, {3, "01:2□＝_"}, {4, "01:23＝_"}}},
      {-6, 2, "01=V.", none, {{1, "0□＝_"}, {2, "01＝_"}}},
      {54, 2, "01=V.", none, {{1, "0□＝_"}, {2, "01＝_"}}},
      {-5, 3, "∠012=V.", none, {{2, "∠01□＝_"}, {3, "∠012＝_"}}},
      {53, 3, "∠012=V.", none, {{2, "∠01□＝_"}, {3, "∠012＝_"}}},
      {-34, 4, "01+23=V.", none, {{3, "01+2□＝_"}, {4, "01+23＝_"}}},
      {-41, 6, "∠012:∠345=V.", none, {{5, "∠012:∠34□＝_"}, {6, "∠012:∠345＝_"}}},
      {55, 6, "∠012:∠345=V.", none, {{5, "∠012:∠34□＝_"}, {6, "∠012:∠345＝_"}}},
      {-38, 6, "∠012+∠345=V.", none, {{5, "∠012+∠34□＝_"}, {6, "∠012+∠345＝_"}}},
      {52, 6, "∠012+∠345=V.", none, {{5, "∠012+∠34□＝_"}, {6, "∠012+∠345＝_"}}},
      // Perimeters and areas with a value.
      {-48, 3, "△012的周长=V.", none, {}},
      {62, 3, "△012的周长=V.", none, {}},
      {-47, 3, "△012的面积=V.", none, {}},
      {63, 3, "△012的面积=V.", none, {}},
      {-46, 4, "四边形0123的周长=V.", none, {}},
      {64, 4, "四边形0123的周长=V.", none, {}},
      {-45, 4, "四边形0123的面积=V.", none, {}},
      {65, 4, "四边形0123的面积=V.", none, {}},
      // A point taken at a given length; the complete text says "上任取一点".
      {-43, 4, "在01上任取一点2使得23=V.", none,
       {{1, "在0□上取一点□使得□□=_"}, {2, "在01上取一点□使得□□=_"},
        {3, "在01上取一点2使得2□＝_"}, {4, "在01上取一点2使得23＝_"}}},
      {-42, 4, "在@01上任取一点2使得23=V.", none,
       {{1, "在@01上取一点□使得□□=_"}, {2, "在@01上取一点□使得□□=_"},
        {3, "在@01上取一点2使得2□＝_"}, {4, "在@01上取一点2使得23＝_"}}},

      // Segments and lines.
      {-1, -1, "01=23.", needs_empty_after, {{1, "0□＝□□"}, {2, "01＝□□"}}},
      {25, -1, "01=23.", none, {{1, "0□＝□□"}, {2, "01＝□□"}}},
      {-35, -1, "01=23+45.", needs_empty_after, {}},
      {-40, -1, "01:23=45:67.", needs_empty_after, {}},
      {32, -1, "01:23=45:67.", needs_empty_after, {}},
      {-31, -1, "在01上取一点2使得23=45.", needs_empty_after,
       {{1, "在0□上取一点□使得□□＝□□"}, {2, "在01上取一点□使得□□＝□□"},
        {3, "在01上取一点2使得2□＝□□"}, {4, "在01上取一点2使得23＝□□"}}},
      {-22, -1, "过点0平行12的直线交34于5.", needs_empty_after | pattern_at_start, {}},
      {-23, -1, "过点0垂直12的直线交34于5.", needs_empty_after | pattern_at_start, {}},
      {-54, -1, "01的垂直平分线与23交于4", needs_empty_after | pattern_at_start, {}},
      {-44, -1, "线段01的垂直平分线上取一点2", needs_empty_after | pattern_at_start, {}},
      {35, -1, "线段01的长.", none, {}},
      {37, -1, "线段01，23的比.", pattern_at_start, {}},
      {39, -1, "01、23、45三直线共点.", needs_empty_after | stop_from_start | pattern_at_start, {}},

      // Two figures joined by a sign.
      {-4, -1, "∠012=∠345.", pattern_at_start, {}},
      {33, -1, "△012∽△345.", pattern_at_start, {}},
      {-36, -1, "△012∽△345.", pattern_at_start, {}},
      {34, -1, "△012≌△345.", pattern_at_start, {}},
      {-37, -1, "△012≌△345.", pattern_at_start, {}},
      {68, -1, "△012与△345面积相等.", pattern_at_start, {}},
      {69, -1, "△012/△345.", pattern_at_start, {}},
      // Angles.
      {-39, -1, "∠012=∠345+∠678.", needs_empty_after, {}},
      {51, -1, "∠012=∠345+∠678.", needs_empty_after, {}},
      // The bisector starts at the vertex, so the vertex is typed once.
      {-50, -1, "01是∠203的平分线", needs_empty_after, {}},
      {-51, -1, "∠012的平分线与34交于5", needs_empty_after, {}},
      {36, -1, "∠012的大小.", none, {}},
      // Triangles and polygons.
      {-20, -1, "任意△012.", needs_empty_after, {}},
      {-19, -1, "任意四边形0123.", needs_empty_after, {}},
      {-18, -1, "△012是等腰三角形.", needs_empty_after, {}},
      {41, -1, "△012是等腰三角形.", needs_empty_after, {}},
      {-17, -1, "△012是等腰直角三角形.", needs_empty_after, {}},
      {42, -1, "△012是等腰直角三角形.", needs_empty_after, {}},
      {-16, -1, "△012是等边三角形.", needs_empty_after, {}},
      {40, -1, "△012是等边三角形.", needs_empty_after, {}},
      {-15, -1, "0123是梯形.", needs_empty_after, {}},
      {-14, -1, "0123是等腰梯形.", needs_empty_after, {}},
      {49, -1, "0123是等腰梯形.", needs_empty_after, {}},
      {-13, -1, "0123是长方形.", needs_empty_after, {}},
      {43, -1, "0123是长方形.", needs_empty_after, {}},
      {-12, -1, "0123是正方形.", needs_empty_after, {}},
      {44, -1, "0123是正方形.", needs_empty_after, {}},
      {-11, -1, "0123是平行四边形.", needs_empty_after, {}},
      {45, -1, "0123是平行四边形.", needs_empty_after, {}},
      {-10, -1, "0123是菱形.", needs_empty_after, {}},
      {46, -1, "0123是菱形.", needs_empty_after, {}},
      {-9, -1, "01234是正五边形.", needs_empty_after, {}},
      {-8, -1, "012345是正六边形.", needs_empty_after, {}},
      // Questions about a figure.
      {56, -1, "求△012的面积.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {59, -1, "求扇形012的面积.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {60, -1, "求△012的周长.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {57, -1, "求四边形0123的面积.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {66, -1, "求四边形0123的周长.", needs_empty_after | stop_from_start | pattern_at_start, {}},

      // Circles and tangents.
      {7, -1, "@01上任取一点2.", none, {}},
      {8, -1, "过点0、1、2作圆", pattern_at_start, {}},
      {10, -1, "过0平行12的直线交@34于5.", pattern_at_start, {}},
      {16, -1, "过0垂直12的直线交@34于5.", pattern_at_start, {}},
      {17, -1, "过0垂直12的直线交34于5.", pattern_at_start, {}},
      {11, -1, "0是直线12与@34的一个交点.", none, {}},
      {12, -1, "@01和@23相切于点4.", needs_empty_after, {{3, "@01和@23相切交点□"}}},
      {13, -1, "0是@12和@34的一个交点.", needs_empty_after, {}},
      // The circle on a diameter passes through its first end.
      {15, -1, "以01为直径作@20", needs_empty_after, {{1, "以0□为直径作⊙□(0)"}, {2, "以01为直径作⊙□(0)"}}},
      {47, -1, "直线01与@23相切于4.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {58, -1, "求@01的面积.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {61, -1, "求@01的周长.", needs_empty_after | stop_from_start | pattern_at_start, {}},
      {-53, -1, "01的垂直平分线与@23交于4", needs_empty_after | pattern_at_start, {}},
      {-52, -1, "∠012的平分线与@34交于5", needs_empty_after, {}},
      // The tangent starts at the point it is drawn through.
      {-33, -1, "过0作@12的切线03.", needs_empty_after, {}},
      {-32, -1, "过@01上的点2的切线交34于5.", needs_empty_after | pattern_at_start, {}},
      {-30, -1, "在@01上取一点2使得23=45.", needs_empty_after,
       {{1, "在@01上取一点□使得□□＝□□"}, {2, "在@01上取一点□使得□□＝□□"},
        {3, "在@01上取一点2使得2□＝□□"}, {4, "在@01上取一点2使得23＝□□"}}},
      {-24, -1, "弧01=弧23.", needs_empty_after, {}},
      {-3, -1, "过@01上的点2的切线交@34于5.", needs_empty_after | pattern_at_start, {}},
      {-2, -1, "作@01和@23的公切线45.", needs_empty_after, {}},
  };
  return table;
}

const pattern_rec* find_pattern(int code) {
  for (const pattern_rec& rec : patterns())
    if (rec.code == code) return &rec;
  return nullptr;
}

bool is_slot_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The pattern with the letters of slots below `typed` filled in.
std::string render(int row, const std::string& pattern, int typed, const std::string& value) {
  const std::u32string chars = characters_of(pattern);
  std::string text;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (is_slot_digit(c)) {
      const int slot = static_cast<int>(c - U'0');
      text += slot < typed ? letter_text(row, slot) : "□";
    } else if (c == U'@' && i + 2 < chars.size()) {
      const int centre = static_cast<int>(chars[i + 1] - U'0');
      const int point = static_cast<int>(chars[i + 2] - U'0');
      i += 2;
      if (centre >= typed) text += "⊙□_";
      else if (point >= typed) text += "⊙" + letter_text(row, centre) + "(_)";
      else text += "⊙" + letter_text(row, centre) + "(" + letter_text(row, point) + ")";
    } else if (c == U'V') {
      text += value;
    } else {
      append_character(text, c);
    }
  }
  return text;
}

int letters_in_pattern(const std::string& pattern) {
  int highest = -1;
  for (char32_t c : characters_of(pattern))
    if (is_slot_digit(c)) highest = std::max(highest, static_cast<int>(c - U'0'));
  return highest + 1;
}

// The text of a sentence still being typed, k letters in.
std::string incomplete_text(int row, const pattern_rec& rec, int k) {
  for (const auto& [letters, text] : rec.texts_by_letters)
    if (letters == k) return render(row, text, k, "_");
  if (k == 0 && !(rec.flags & pattern_at_start)) return sentence_template(rec.code);
  std::string text = render(row, rec.pattern, k, "_");
  if (!(rec.flags & stop_from_start) && !text.empty() && text.back() == '.') text.pop_back();
  return text;
}

bool compose_value_pattern(int row, const pattern_rec& rec, composed_text& out) {
  reopen_empty_value(row, rec.value_from);
  const int k = typed_letter_count(row);
  if (k <= rec.value_from) {
    out.text = incomplete_text(row, rec, k);
    out.result = compose_incomplete;
    return true;
  }
  int end = 0;
  const std::string value = slot_values_text(row, rec.value_from, last_value_slot, end);
  out.text = render(row, rec.pattern, rec.value_from, "!" + value + "~");
  out.result = (!value.empty() && value.back() == '_') ? compose_incomplete : compose_complete;
  return true;
}

}  // namespace

bool reopen_empty_value(int row, int first) {
  const char32_t c = sentence_letter(row, first);
  if (c != enter_letter && c != closed_value_letter) return false;
  set_sentence_letter(row, first, blank_letter);
  return true;
}

bool compose_by_pattern(int row, int code, composed_text& out) {
  const pattern_rec* rec = find_pattern(code);
  if (!rec) return false;
  if (rec->value_from >= 0) return compose_value_pattern(row, *rec, out);

  const int n = letters_in_pattern(rec->pattern);
  const int k = typed_letter_count(row);
  // A proportion reads its third letter as a point even when it was typed in
  // lower case.
  if ((code == -40 || code == 32) && k == 3)
    set_sentence_letter(row, 2, upper_case(sentence_letter(row, 2)));
  if (k < n) {
    out.text = incomplete_text(row, *rec, k);
    out.result = compose_incomplete;
    return true;
  }
  if (k > n && (rec->flags & needs_empty_after)) {
    out.keep_text = true;
    out.result = compose_incomplete;
    return true;
  }
  out.text = render(row, rec->pattern, n, "");
  // The circle through three points names its centre once it is known.
  const int centre = code == 8 ? statement_data.sentences[row].slots[3] : 0;
  if (centre >= 1) {
    std::string centre_name = letter_text(row, 3);
    if (sentence_letter(row, 3) == blank_letter && figure::valid_point(centre))
      centre_name = figure::point_at(centre).name;
    out.text = render(row, "过点0、1、2作⊙", n, "") + centre_name + "(" + letter_text(row, 0) + ")";
  }
  out.result = compose_complete;
  return true;
}

}  // namespace statement
