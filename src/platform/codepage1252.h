#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Text between the widgets and the result file, which is in the Windows-1252 code page: a byte a character.
namespace dunko::cp1252 {

// The byte of a code point, or none when the code page cannot store it.
std::optional<unsigned char> fromCodePoint(char32_t codePoint);

// A character that the code page cannot store becomes "?".
std::string encode(const QString& text);
// The five bytes that the code page leaves undefined stand for the control characters of the same number, so
// that every byte encodes back to the byte it was.
QString decode(std::string_view bytes);

} // namespace dunko::cp1252
