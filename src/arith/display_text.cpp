#include "arith/display_text.h"

#include "arith/arith.h"

namespace arith {

namespace {

// The display signs are UTF-8; value strings themselves stay ASCII.
const char* const kRootSign = "\xE2\x88\x9A";  // √
const char* const kPiSign = "\xCF\x80";        // π

bool starts_at(const std::string& text, std::size_t at, const char* sign) {
  return text.compare(at, std::char_traits<char>::length(sign), sign) == 0;
}

std::string display_characters(const std::string& value) {
  std::string shown;
  shown.reserve(value.size() + 8);
  std::size_t i = 0;
  while (i < value.size()) {
    const char c = value[i];
    if (c == '\'') {
      shown += kRootSign;
    } else if (starts_at(value, i, kRootSign)) {
      shown += kRootSign;
      i += std::char_traits<char>::length(kRootSign);
      continue;
    } else if (starts_at(value, i, kPiSign)) {
      shown += kPiSign;
      i += std::char_traits<char>::length(kPiSign);
      continue;
    } else if (c == '#') {
      shown += '+';
    } else if (c == '@') {
      shown += '-';
    } else if (c == '&') {
      shown += '/';
    } else if (c == '\\') {
      shown += kPiSign;
    } else if (c == '+') {
      const char next = i + 1 < value.size() ? value[i + 1] : '\0';
      if (next == '@' || next == '#') {
        shown += next == '@' ? '-' : '+';
        ++i;
      } else {
        shown += '+';
      }
    } else if (c == '[') {
      int end = 0;
      std::string bracket;
      const std::string radicand = get_subexpression(value, static_cast<int>(i) + 1, end, bracket);
      if (end == 0) {
        // A reference without its "]" is not written by the arithmetic; show
        // the rest as it stands rather than guess.
        shown.append(value, i, std::string::npos);
        break;
      }
      shown += kRootSign;
      shown += '(';
      shown += display_characters(radicand);
      shown += ')';
      i = static_cast<std::size_t>(end);  // 1-based "]" position: next index after it
      continue;
    } else if (c == '~' || c == '!') {
      // markers of formula pieces in problem-window texts
    } else {
      shown += c;
    }
    ++i;
  }
  return shown;
}

}  // namespace

std::string value_to_display_text(const std::string& value) {
  if (value.find('\\') == std::string::npos) return display_characters(value);
  // A multiple of pi carries its "\" last, its coefficient before it; a
  // fractional coefficient shows pi in its numerator, also when the fraction
  // stands in parentheses: (1/3)\ shows as (1π/3).
  const std::string multiple = value.substr(0, value.size() - 1);
  const std::size_t bar = multiple.find('/');
  if (bar == std::string::npos) return display_characters(value);
  return value_to_display_text(multiple.substr(0, bar)) + kPiSign + "/" +
         value_to_display_text(multiple.substr(bar + 1));
}

std::string trim_expression_signs(const std::string& text) {
  auto is_dangling = [](char c) { return c == '*' || c == '+' || c == '@' || c == '#' || c == ' '; };
  std::string t = text;
  std::size_t lead = 0;
  while (lead < t.size() && is_dangling(t[lead])) ++lead;
  t.erase(0, lead);
  while (t.size() >= 2 && t[0] == '0' && (t[1] == '@' || t[1] == '+' || t[1] == '#')) t.erase(0, 2);
  while (t.size() >= 2 && t[0] == '1' && t[1] == '*') t.erase(0, 2);
  while (!t.empty() && is_dangling(t.back())) t.pop_back();
  if (t.size() > 1) {
    auto ends_with = [&t](const char* tail) { return t.size() >= 2 && t.compare(t.size() - 2, 2, tail) == 0; };
    while (ends_with("@0") || ends_with("+0") || ends_with("#0")) t.resize(t.size() - 2);
    while (ends_with("*1")) t.resize(t.size() - 2);
  }
  return t;
}

int has_double_byte_char(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return -1;
  }
  return 0;
}

std::string rejoin_root_factors(const std::string& term) { return term; }

}  // namespace arith
