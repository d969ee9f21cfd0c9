/*
 * Keeps the drawing layer as a screen-sized RGB32 picture that is filled, written on and stroked
 * through QPainter. The segment helpers draw one piece of a stroke and report the rectangle it may
 * touch, which the overlay then combines again with the snapshot.
 */
#include "markpen/drawing_layer.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace markpen {

void ProduceMemDC(Clowerlayer& layer, int width, int height) {
  layer.image = QImage(width, height, QImage::Format_RGB32);
  layer.image.fill(Qt::black);
}

void SetBkColor(Clowerlayer& layer, QRgb colour) { layer.image.fill(colour); }

QFont text_font() {
  QFont font;
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("Noto Sans CJK")});
  font.setPixelSize(20);
  // Smoothed edges would mix with the white background and leave pale
  // fringes over the snapshot.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void WriteScr(Clowerlayer& layer, const QString& text, int x, int y, QRgb colour) {
  if (text.isEmpty()) return;
  QPainter painter(&layer.image);
  painter.setFont(text_font());
  painter.setPen(QColor(colour));
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::white);
  // drawText places the text on its baseline, so adding the ascent puts the top of the text at y.
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

void SetLine(CLine& line, int x1, int y1, int x2, int y2, QRgb colour, int width) {
  line = {x1, y1, x2, y2, colour, width};
}

void Draw(const CLine& line, QImage& target) {
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(line.colour), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

QRect bounds(const CLine& line) {
  // Half the pen width plus a margin for the round caps: a width of 10 gives 7 pixels around the
  // box of the end points.
  int reach = line.width / 2 + 2;
  return QRect(QPoint(std::min(line.x1, line.x2), std::min(line.y1, line.y2)),
               QPoint(std::max(line.x1, line.x2), std::max(line.y1, line.y2)))
      .adjusted(-reach, -reach, reach, reach);
}

}  // namespace markpen
