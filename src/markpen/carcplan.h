// The palette window: 18 colour boxes and 4 pen widths.
#pragma once
#include <QRgb>
#include <QWidget>
#include <array>
#include <memory>

namespace markpen {

struct colour_box_rec {
  int x = 0;  // top-left corner in the palette, pixels
  int y = 0;
  QRgb colour = 0;
};
extern const std::array<colour_box_rec, 18> colour_boxes;

// The palette, hidden. Its colour boxes are "ColorPlan0" .. "ColorPlan17",
// its width boxes "LinePlan0" .. "LinePlan3", its close button "Command1".
std::unique_ptr<QWidget> make_palette();

}  // namespace markpen
