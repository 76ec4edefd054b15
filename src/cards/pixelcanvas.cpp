/*
 * Draws filled areas, outlines and glyphs into an image by setting single pixels. Every drawing
 * method ends in fill, which goes through plot, the one place where coordinates are checked
 * against the image.
 */
#include "cards/pixelcanvas.h"

#include "cards/glyph.h"

namespace dunko {

PixelCanvas::PixelCanvas(QSize size, QRgb paper)
    : image_(size, QImage::Format_RGB32) {
    image_.setDevicePixelRatio(1);
    image_.fill(paper);
}

void PixelCanvas::plot(int x, int y, QRgb colour) {
    if (image_.rect().contains(x, y)) {
        image_.setPixel(x, y, colour);
    }
}

void PixelCanvas::fill(const QRect& area, QRgb colour) {
    // QRect's bottom and right are the last pixels inside, hence <=; an empty area draws nothing.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            plot(x, y, colour);
        }
    }
}

void PixelCanvas::outline(const QRect& area, QRgb colour) {
    fill(QRect(area.topLeft(), QSize(area.width(), 1)), colour);
    fill(QRect(area.bottomLeft(), QSize(area.width(), 1)), colour);
    fill(QRect(area.topLeft(), QSize(1, area.height())), colour);
    fill(QRect(area.topRight(), QSize(1, area.height())), colour);
}

void PixelCanvas::stamp(const Glyph& glyph, QPoint topLeft, QRgb ink, Turn turn, int scale) {
    for (int gy = 0; gy < glyph.height(); ++gy) {
        for (int gx = 0; gx < glyph.width(); ++gx) {
            const bool turned = turn == Turn::HalfTurn;
            // Turned, the box is still walked from its top left, but the ink is read from the
            // opposite corner: in a 5 by 7 glyph, pixel (0, 0) shows (4, 6).
            if (!glyph.ink(turned ? glyph.width() - 1 - gx : gx, turned ? glyph.height() - 1 - gy : gy)) {
                continue;
            }
            fill(QRect(topLeft.x() + gx * scale, topLeft.y() + gy * scale, scale, scale), ink);
        }
    }
}

void PixelCanvas::stampCentred(const Glyph& glyph, QPoint centre, QRgb ink, Turn turn) {
    // Turning the glyph about its middle pixel moves an even-sized box by one pixel to the right or down.
    const bool turned = turn == Turn::HalfTurn;
    // With the centre at 10, a width of 6 starts at 7 upright and at 8 turned; a width of 7 starts
    // at 7 both ways.
    const int left = centre.x() - (turned ? glyph.width() - 1 - glyph.width() / 2 : glyph.width() / 2);
    const int top = centre.y() - (turned ? glyph.height() - 1 - glyph.height() / 2 : glyph.height() / 2);
    stamp(glyph, QPoint(left, top), ink, turn);
}

} // namespace dunko
