// The board's "measure" and "set" tools: measuring lengths, distances from
// a point to a line, polygon areas and angles by clicking points, and
// fixing the unit of length from a measured standard or with the scale bar
// "Wenti_form.HScroll2" of the measuring page.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "figure/data/measure_tables.h"

namespace board {

struct measure_tool_rec {
  figure::measured_polygon_rec picked_polygon;  // the polygon being picked
  // The record, in the table of the "set" tool's sub-mode, of the standard
  // just picked; the typed true value is set against it.
  int standard_measure_index = 0;
};

extern measure_tool_rec measure_tool;

// The menu items of the two tools, by name.
std::vector<std::pair<std::string, std::function<void()>>> measure_menu_commands();

// Shows the measuring page with the ruler and every measurement, unless it
// is shown already.
void show_measuring_page();

// A left press and release on the board while "measure" or "set" is the tool.
void measure_press(int x, int y);
void measure_release();

// Enter typed into the value box for the "set" tool: the unit of length from
// the standard's true value. False when the value or the standard gives no
// usable scale (the scale is kept).
bool set_unit_of_length(float true_value);

// The scale bar of the measuring page moved to `value`.
void scale_bar_changed(int value);

}  // namespace board
