#pragma once

#include <QRgb>

namespace dunko {

inline constexpr QRgb cardWhite = qRgb(255, 255, 255);
inline constexpr QRgb cardBlack = qRgb(0, 0, 0);
inline constexpr QRgb cardRed = qRgb(255, 0, 0);
// What the cards lie on, in both windows and in the icon.
inline constexpr QRgb tableGreen = qRgb(0, 128, 0);

} // namespace dunko
