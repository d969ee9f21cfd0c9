// Copying blocks between pictures with a raster operation.
#include <algorithm>

#include "platform/canvas_qt.h"

namespace platform {

void copy_block(canvas& target, int dx, int dy, int w, int h, const canvas& source, int sx,
                int sy, raster_op op) {
  // Clip the block to both pictures, moving both corners together.
  if (sx < 0) dx -= sx, w += sx, sx = 0;
  if (sy < 0) dy -= sy, h += sy, sy = 0;
  if (dx < 0) sx -= dx, w += dx, dx = 0;
  if (dy < 0) sy -= dy, h += dy, dy = 0;
  w = std::min({w, source.image.width() - sx, target.image.width() - dx});
  h = std::min({h, source.image.height() - sy, target.image.height() - dy});
  if (w <= 0 || h <= 0) return;
  // A copy first, so that a block moved within one picture reads the old pixels.
  const QImage block = source.image.copy(sx, sy, w, h);
  for (int v = 0; v < h; ++v) {
    const QRgb* from = reinterpret_cast<const QRgb*>(block.constScanLine(v));
    QRgb* to = reinterpret_cast<QRgb*>(target.image.scanLine(dy + v)) + dx;
    for (int u = 0; u < w; ++u) {
      QRgb s = from[u] & 0xFFFFFF, d = to[u] & 0xFFFFFF;
      QRgb result = s;
      if (op == raster_op::source_and) result = s & d;
      if (op == raster_op::not_source_xor) result = ~(s ^ d) & 0xFFFFFF;
      to[u] = 0xFF000000u | result;
    }
  }
  notify_changed(target);
}

void copy_picture(canvas& target, const canvas& source, raster_op op) {
  copy_block(target, 0, 0, source.image.width(), source.image.height(), source, 0, 0, op);
}

}  // namespace platform
