// The drawing layer: a white picture as large as the screen that keeps every
// stroke and text. The overlay shows the screen snapshot ANDed with it, so
// white leaves the snapshot as it was and colours tint it like a highlighter.
#pragma once
#include <QImage>
#include <QRgb>
#include <QString>

namespace markpen {

struct Clowerlayer {
  QImage image;  // Format_RGB32
};

// Makes the layer's picture, width x height, filled black.
void ProduceMemDC(Clowerlayer& layer, int width, int height);
// Fills the whole layer with one colour.
void SetBkColor(Clowerlayer& layer, QRgb colour);
// Writes the text with its top-left corner at (x, y) in the colour, on an
// opaque white background, in text_font(). An empty text writes nothing.
void WriteScr(Clowerlayer& layer, const QString& text, int x, int y, QRgb colour);
// The font of written texts: one that has the Chinese characters.
QFont text_font();

// One straight segment of a stroke with its own pen: solid, round ends so
// that the segments of a stroke join without gaps, no antialiasing so that
// the AND with the snapshot gives clean colours.
struct CLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QRgb colour = 0;
  int width = 1;
};

void SetLine(CLine& line, int x1, int y1, int x2, int y2, QRgb colour, int width);
void Draw(const CLine& line, QImage& target);
// The pixels the segment can touch.
QRect bounds(const CLine& line);

}  // namespace markpen
