// Text on a canvas: printed at the print cursor in the fore colour, in
// whole pixels, so that printing the same text again in the back colour
// takes it off exactly. The glyphs are rasterised smoothly and a pixel
// belongs to the text when the glyph covers at least half of it: the
// hinted one-bit rasteriser fills the closed strokes of characters such as
// "四" at the row size.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/canvas_qt.h"

namespace platform {

namespace {

// Sizes are points, 72 to the inch.
QFont font_of(const canvas& c) {
  QFont font(QString::fromStdString(c.font_name));
  font.setPixelSize(std::max(1, int(std::lround(c.font_size * c.dpi / 72.0))));
  font.setBold(c.bold);
  return font;
}

}  // namespace

void set_font(canvas& c, const std::string& name, double size, bool bold) {
  c.font_name = name;
  set_font_size(c, size);
  c.bold = bold;
}
void set_font_name(canvas& c, const std::string& name) { c.font_name = name; }
void set_font_size(canvas& c, double size) { c.font_size = std::max(size, 1.0); }
void set_font_bold(canvas& c, bool bold) { c.bold = bold; }
std::string font_name(const canvas& c) { return c.font_name; }
double font_size(const canvas& c) { return c.font_size; }
bool font_bold(const canvas& c) { return c.bold; }

int text_width(const canvas& c, const std::string& text) {
  return to_units(c, QFontMetrics(font_of(c)).horizontalAdvance(QString::fromStdString(text)));
}

int text_height(const canvas& c, const std::string& text) {
  return to_units(c, QFontMetrics(font_of(c)).height());
}

void print_text(canvas& c, const std::string& text) {
  QFont font = font_of(c);
  QFontMetrics metrics(font);
  QString s = QString::fromStdString(text);
  int width = metrics.horizontalAdvance(s);
  if (c.keeps_steps) record_text(c, s);
  // Glyphs may reach a little beyond their advance and line box.
  int pad = font.pixelSize();
  const int x = to_pixels(c, c.x), y = to_pixels(c, c.y);
  pixel_set set = make_pixel_set(c, x - pad, y - pad, x + width + pad, y + metrics.height() + pad);
  if (!set.covered.isNull()) {
    {
      QPainter painter(&set.covered);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setRenderHint(QPainter::TextAntialiasing, true);
      painter.translate(-set.left, -set.top);
      painter.setFont(font);
      painter.setPen(QColor(Qt::black));
      painter.drawText(QPoint(x, y + metrics.ascent()), s);
    }
    paint_pixel_set(c, set, c.fore, draw_mode::copy_pen);
    notify_changed(c);
  }
  c.x += to_units(c, width);
}

}  // namespace platform
