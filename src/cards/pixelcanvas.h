#pragma once

#include <QImage>

namespace dunko {

class Glyph;

// How a glyph stands: upright, or turned by 180 degrees as on the lower half of a card.
enum class Turn { Upright, HalfTurn };

// An RGB32 image drawn pixel by pixel, so that no colour but the ones asked for ever reaches it: no
// antialiasing, no blending, no fonts. Whatever falls outside the image is dropped.
class PixelCanvas {
public:
    PixelCanvas(QSize size, QRgb paper);

    const QImage& image() const { return image_; }

    void fill(const QRect& area, QRgb colour);
    // The outline of the area, one pixel wide, with square corners.
    void outline(const QRect& area, QRgb colour);
    // The glyph's ink with its bounding box at topLeft; each glyph pixel becomes a square of scale pixels.
    void stamp(const Glyph& glyph, QPoint topLeft, QRgb ink, Turn turn = Turn::Upright, int scale = 1);
    // The glyph with its middle pixel on centre. Of the two middle rows or columns of an even size that is
    // the lower or right one upright and the upper or left one turned, so a turned glyph mirrors the upright
    // one.
    void stampCentred(const Glyph& glyph, QPoint centre, QRgb ink, Turn turn = Turn::Upright);

private:
    void plot(int x, int y, QRgb colour);

    QImage image_;
};

} // namespace dunko
