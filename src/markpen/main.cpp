/*
 * Entry point that hands its arguments to marker_pen_main.
 */
#include "markpen/marker_pen_main.h"

int main(int argc, char** argv) { return markpen::marker_pen_main(argc, argv); }
