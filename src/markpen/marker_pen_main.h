// The marker pen's start: one marker pen per user, then the control window.
#pragma once

namespace markpen {

// Runs the program; 0 at once, showing nothing, when another marker pen of
// the same user runs. Its arguments are not read.
int marker_pen_main(int argc, char** argv);

}  // namespace markpen
