// The template text of every sentence code: "□" marks a point letter still
// to be typed, "_" a value.
#pragma once

#include <string>

namespace statement {

constexpr int lowest_sentence_code = -54;
constexpr int highest_sentence_code = 69;

// Fills the template table once at start-up from the resources; codes with
// no template stay empty.
void load_sentence_templates();

// The template of a code; the empty text outside the table.
const std::string& sentence_template(int code);

}  // namespace statement
