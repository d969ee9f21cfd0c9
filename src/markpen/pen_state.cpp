/*
 * Defines the marker pen's shared values, its drawing layer and its windows. capture_screen grabs
 * the primary screen unless a test puts another function there.
 */
#include "markpen/pen_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "markpen/controlfrm.h"
#include "markpen/scr_top.h"

namespace markpen {

int screen_width = 0;
int screen_height = 0;
QRgb marker_colour = start_colour;
int marker_width = start_width;
bool text_mode = false;
Clowerlayer drawing_layer;

QImage capture_primary_screen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // With no screen, or no picture, the caller gets a null image.
  return screen->grabWindow(0).toImage();
}

std::function<QImage()> capture_screen = capture_primary_screen;

windows_rec windows;

}  // namespace markpen
