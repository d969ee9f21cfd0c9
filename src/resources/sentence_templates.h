// Sentence templates: the text of every sentence kind, with "□" for a point
// letter and "_" for a value still to be typed.
#pragma once

#include <string>

namespace resources {

// Lowest and highest sentence template code. Codes -54 to 22 are conditions,
// 23 to 69 conclusions.
inline constexpr int first_template_code = -54;
inline constexpr int last_template_code = 69;

// The template text of sentence kind `code`; empty for a code that has no
// template or lies outside first_template_code..last_template_code.
std::string sentence_template_text(int code);

}  // namespace resources
