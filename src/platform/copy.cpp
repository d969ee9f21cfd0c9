// Copying blocks between pictures with a raster operation.
#include <algorithm>

#include "platform/canvas_qt.h"

namespace platform {

namespace {

// Combines `block` into `target` at (dx, dy) by the raster operation, clipped
// to the target.
void combine_block(canvas& target, int dx, int dy, const QImage& block, raster_op op) {
  for (int v = std::max(0, -dy); v < block.height() && dy + v < target.image.height(); ++v) {
    const QRgb* from = reinterpret_cast<const QRgb*>(block.constScanLine(v));
    QRgb* to = reinterpret_cast<QRgb*>(target.image.scanLine(dy + v));
    for (int u = std::max(0, -dx); u < block.width() && dx + u < target.image.width(); ++u) {
      QRgb s = from[u] & 0xFFFFFF, d = to[dx + u] & 0xFFFFFF;
      QRgb result = s;
      if (op == raster_op::source_and) result = s & d;
      if (op == raster_op::not_source_xor) result = ~(s ^ d) & 0xFFFFFF;
      to[dx + u] = 0xFF000000u | result;
    }
  }
  notify_changed(target);
}

}  // namespace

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
  combine_block(target, dx, dy, source.image.copy(sx, sy, w, h), op);
}

void stretch_block(canvas& target, int dx, int dy, int dw, int dh, const canvas& source, int sx, int sy,
                   int sw, int sh, raster_op op) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Every target pixel takes the AND of the source pixels it stands for, so
  // that thin dark lines and text survive a reduction.
  QImage block(dw, dh, QImage::Format_RGB32);
  for (int v = 0; v < dh; ++v) {
    const int y0 = sy + v * sh / dh, y1 = std::max(y0 + 1, sy + (v + 1) * sh / dh);
    QRgb* to = reinterpret_cast<QRgb*>(block.scanLine(v));
    for (int u = 0; u < dw; ++u) {
      const int x0 = sx + u * sw / dw, x1 = std::max(x0 + 1, sx + (u + 1) * sw / dw);
      QRgb merged = 0xFFFFFF;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) merged &= pixel(source, x, y);
      to[u] = 0xFF000000u | merged;
    }
  }
  combine_block(target, dx, dy, block, op);
}

void copy_picture(canvas& target, const canvas& source, raster_op op) {
  copy_block(target, 0, 0, source.image.width(), source.image.height(), source, 0, 0, op);
}

}  // namespace platform
