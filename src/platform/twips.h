#pragma once

#include <QRect>

// Every place and size of the windows is written in twips; this is the one place that turns them into pixels.
namespace dunko {

inline constexpr int twipsPerPixel = 15;

struct TwipsPoint {
    int left;
    int top;
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr int pixels(int twips) {
    return twips / twipsPerPixel;
}
constexpr QPoint pixels(TwipsPoint point) {
    return {pixels(point.left), pixels(point.top)};
}
constexpr QRect pixels(const TwipsRect& area) {
    return {pixels(area.left), pixels(area.top), pixels(area.width), pixels(area.height)};
}

} // namespace dunko
