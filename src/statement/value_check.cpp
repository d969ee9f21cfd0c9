#include "statement/value_check.h"

#include <algorithm>

#include "arith/numeric.h"
#include "arith/typed_expression.h"
#include "figure/data/table_counts.h"
#include "statement/sentences.h"
#include "statement/value_texts.h"

namespace statement {

namespace {

enum class quantity { any, length, area, ratio, figure_angle, angle_sum };

struct value_sentence_rec {
  int kind;
  int first_slot;  // where the typed value starts
  quantity what;
};

constexpr value_sentence_rec value_sentences[] = {
    {-5, 3, quantity::figure_angle},  // ∠□□□=_
    {-6, 2, quantity::length},        // □□=_
    {-7, 4, quantity::ratio},         // □□:□□=_
    {-34, 4, quantity::length},       // □□+□□＝_
    {-38, 6, quantity::angle_sum},    // ∠□□□+∠□□□=_
    {-41, 6, quantity::ratio},        // ∠□□□:∠□□□=_
    {-42, 5, quantity::length},       // 在⊙□_上取一点□使得□□＝_
    {-43, 5, quantity::length},       // 在□□上取一点□使得□□＝_
    {-45, 4, quantity::area},         // 四边形□□□□的面积=_
    {-46, 4, quantity::length},       // 四边形□□□□的周长=_
    {-47, 3, quantity::area},         // △□□□的面积=_
    {-48, 3, quantity::length},       // △□□□的周长=_
    {6, 3, quantity::any},            // □是线段□□上分比为_的分点
};

const value_sentence_rec* value_sentence(int kind) {
  for (const auto& entry : value_sentences)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

// What the value must be, or empty when it may be anything readable.
std::string bound_broken(quantity what, double value) {
  switch (what) {
    case quantity::length: return value > 0 ? "" : "线段的长度应大于0";
    case quantity::area: return value > 0 ? "" : "面积应大于0";
    case quantity::ratio: return value > 0 ? "" : "比值应大于0";
    case quantity::figure_angle: return value > 0 && value < 180 ? "" : "图形中角的度数应大于0°且小于180°";
    case quantity::angle_sum: return value > 0 && value < 360 ? "" : "两角的和应大于0°且小于360°";
    case quantity::any: return "";
  }
  return "";
}

// The one letter a typed value may hold: the unknown x, which the equation
// routines solve for and which stands for a quantity the figure shows. Any
// other letter would reach the facts as a number nothing gives a value to.
// Signs are no letters: "3^2" is 9, and π travels as a backslash.
constexpr char unknown_letter = 'x';
constexpr char pi_mark = '\\';

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool holds_stray_letter(const std::string& typed) {
  return std::any_of(typed.begin(), typed.end(), [](char c) { return is_letter(c) && c != unknown_letter; });
}

// The typed text as the row shows it: π and the root sign in their signs.
std::string shown_text(const std::string& typed) {
  std::string shown;
  for (char c : typed) shown += c == pi_mark ? "π" : c == '\'' ? "√" : std::string(1, c);
  return shown;
}

}  // namespace

std::string typed_value_refusal(int row) {
  const value_sentence_rec* entry = value_sentence(statement_data.sentences[row].kind);
  if (entry == nullptr) return "";
  int end = 0;
  const std::string typed = slot_values_text(row, entry->first_slot, last_value_slot, end);
  if (typed.empty()) return "";
  const std::string value = arith::parse_typed_expression(typed);
  const std::string ending = "。这一句没有输入，图形没有改变。";
  if (value == "F") return "输入的数值" + typed + "无法计算" + ending;
  if (holds_stray_letter(typed))
    return "输入的数值" + shown_text(typed) + "不合要求：未知数只能用字母x表示" + ending;
  const bool unknown = std::any_of(typed.begin(), typed.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  double number = 0;
  if (unknown || !arith::value_to_number(value, number)) return "";
  const std::string broken = bound_broken(entry->what, number);
  if (broken.empty()) return "";
  return "输入的数值" + typed + "不合要求：" + broken + ending;
}

bool conditions_hold_unknown() {
  const auto& sentences = statement_data.sentences;
  const int rows = std::min<int>(figure::table_counts.problem_rows_count, sentences.size());
  for (int row = 0; row < rows; ++row) {
    // Points are named in capitals; a small x is a value's unknown.
    const sentence_rec& s = sentences[row];
    if (s.kind < first_conclusion_code &&
        std::find(s.letters.begin(), s.letters.end(), char32_t(unknown_letter)) != s.letters.end())
      return true;
  }
  return false;
}

}  // namespace statement
