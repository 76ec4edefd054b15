#pragma once

// Places and sizes stay in twips as the layout gives them; this is the one place that turns them into pixels.
namespace dunko {

inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) {
    return twips / twipsPerPixel;
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

} // namespace dunko
