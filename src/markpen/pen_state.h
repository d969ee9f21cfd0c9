// The marker pen's program-wide values and its windows.
#pragma once
#include <QRgb>
#include <functional>
#include <memory>

#include "markpen/drawing_layer.h"

class QImage;
class QWidget;

namespace markpen {

class Controlfrm;
class ScrTop;

inline constexpr QRgb start_colour = qRgb(0, 255, 0);
inline constexpr int start_width = 2;

extern int screen_width;
extern int screen_height;
extern QRgb marker_colour;
extern int marker_width;
extern bool text_mode;  // the next left press on the overlay writes the typed text
extern Clowerlayer drawing_layer;

// Takes the picture of the whole screen; a null image when it cannot.
// Tests put a picture of their own here.
extern std::function<QImage()> capture_screen;
QImage capture_primary_screen();

// The three windows, made when the control window loads.
struct windows_rec {
  std::unique_ptr<Controlfrm> control;
  std::unique_ptr<ScrTop> overlay;
  std::unique_ptr<QWidget> palette;  // Carcplan
};
extern windows_rec windows;

}  // namespace markpen
