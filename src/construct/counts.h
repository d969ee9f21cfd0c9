// How far the figure construction has got through the problem's sentences:
// the leading rows already applied to the figure and the facts, and the
// conclusions registered so far.
#pragma once

namespace construct {

struct construct_tables {
  int applied_sentences_count = 0;
  int conclusions_count = 0;
};

// The one construction state of the program.
extern construct_tables tables;

void reset_construct_tables();

}  // namespace construct
