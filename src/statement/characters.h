// Sentence letters are single characters (a point letter, a typed digit, "√",
// a carriage return that closes a value); display texts are UTF-8. These
// helpers move between the two and count positions in characters, never in
// bytes, since every placeholder and sign of a sentence is a multi-byte
// character.
#pragma once

#include <string>

namespace statement {

constexpr char32_t blank_letter = U' ';
constexpr char32_t backspace_letter = U'\b';
constexpr char32_t enter_letter = U'\r';
// A carriage return that a composer rewrote, so that a recomposed row reads
// its first root as closed.
constexpr char32_t closed_value_letter = U';';

void append_character(std::string& text, char32_t c);
std::string character_text(char32_t c);

// The characters of a UTF-8 text; a malformed byte stands for itself.
std::u32string characters_of(const std::string& text);
std::string text_of(const std::u32string& characters);

// The first character of a text, or a blank for the empty text.
char32_t first_character(const std::string& text);

char32_t upper_case(char32_t c);
char32_t lower_case(char32_t c);

}  // namespace statement
