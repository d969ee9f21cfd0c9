/*
 * Loads each code's template from the resources into the table, stored at code -
 * lowest_template_code, and reads it back by code.
 */
#include "statement/templates.h"

#include "resources/sentence_templates.h"
#include "statement/sentences.h"

namespace statement {

void load_sentence_templates() {
  for (int code = lowest_sentence_code; code <= highest_sentence_code; ++code)
    statement_data.sentence_templates[code - lowest_template_code] = resources::sentence_template_text(code);
}

const std::string& sentence_template(int code) {
  // Codes outside the table get a reference to this static empty string.
  static const std::string none;
  if (code < lowest_template_code || code > highest_template_code) return none;
  return statement_data.sentence_templates[code - lowest_template_code];
}

}  // namespace statement
