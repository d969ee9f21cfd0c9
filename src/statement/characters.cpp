/*
 * Converts between UTF-8 text and code points. append_character encodes one code point in one to
 * four bytes. characters_of decodes, passing a stray or cut byte through as its own code point.
 * The other helpers build on these two, and the case helpers change only ASCII letters.
 */
#include "statement/characters.h"

namespace statement {

void append_character(std::string& text, char32_t c) {
  // For example, U+00E9 takes the two-byte branch: 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is
  // 0x29, giving 0xA9.
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string character_text(char32_t c) {
  std::string text;
  append_character(text, c);
  return text;
}

std::u32string characters_of(const std::string& text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (lead >= 0xC0 && lead < 0xE0) extra = 1;
    else if (lead >= 0xE0 && lead < 0xF0) extra = 2;
    else if (lead >= 0xF0 && lead < 0xF8) extra = 3;
    // The mask keeps the lead byte's payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07
    // for four-byte sequences. Continuation bytes and bytes from 0xF8 up have extra 0 and stand
    // for themselves.
    char32_t c = extra == 0 ? lead : (lead & (0x3F >> extra));
    bool well_formed = i + extra < text.size();
    for (int k = 1; well_formed && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      well_formed = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!well_formed) {
      // A cut or malformed sequence: keep the byte as it is.
      out += lead;
      ++i;
      continue;
    }
    out += c;
    i += extra + 1;
  }
  return out;
}

std::string text_of(const std::u32string& characters) {
  std::string text;
  for (char32_t c : characters) append_character(text, c);
  return text;
}

char32_t first_character(const std::string& text) {
  const std::u32string characters = characters_of(text);
  return characters.empty() ? blank_letter : characters.front();
}

// Letters outside a to z come back unchanged.
char32_t upper_case(char32_t c) { return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c; }

char32_t lower_case(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

}  // namespace statement
