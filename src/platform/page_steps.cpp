// The steps a printer page keeps: each shape and text again, in the page's
// own units, for a painter on the printer or a PDF file.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/canvas_qt.h"

namespace platform {

namespace {

QColor colour_of(colour value) { return QColor::fromRgb(value & 0xFFFFFF); }

Qt::BrushStyle brush_style(fill_style style) {
  switch (style) {
    case fill_style::solid: return Qt::SolidPattern;
    case fill_style::transparent: return Qt::NoBrush;
    case fill_style::up_diagonal: return Qt::BDiagPattern;
    case fill_style::down_diagonal: return Qt::FDiagPattern;
    case fill_style::cross: return Qt::CrossPattern;
    case fill_style::diagonal_cross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

}  // namespace

void record_path(canvas& c, const QPainterPath& path, colour value, bool closed) {
  QPen pen(colour_of(value));
  // Pen widths are pixels of the page's picture, whatever its units.
  pen.setWidthF(c.width * c.units_per_pixel);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(c.style == pen_style::solid ? Qt::RoundCap : Qt::FlatCap);
  if (c.style == pen_style::dotted) pen.setDashPattern({1.0, 2.0});
  if (c.style == pen_style::dashed) pen.setDashPattern({6.0, 3.0});
  QBrush brush(Qt::NoBrush);
  if (closed && c.fill != fill_style::transparent) brush = QBrush(colour_of(c.fill_value), brush_style(c.fill));
  c.steps.push_back([path, pen, brush](QPainter& painter) {
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(path);
  });
}

void record_text(canvas& c, const QString& text) {
  QFont font(QString::fromStdString(c.font_name));
  const double units_per_inch = c.dpi * c.units_per_pixel;
  font.setPixelSize(std::max(1, int(std::lround(c.font_size * units_per_inch / 72.0))));
  font.setBold(c.bold);
  // The cursor is the text's top left; the painter writes on the baseline.
  const QPointF at(c.x, c.y + QFontMetricsF(font).ascent());
  const QColor fore = colour_of(c.fore);
  c.steps.push_back([font, at, fore, text](QPainter& painter) {
    painter.setFont(font);
    painter.setPen(fore);
    painter.drawText(at, text);
  });
}

}  // namespace platform
