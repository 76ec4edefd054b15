#pragma once

#include <optional>
#include <string>
#include <string_view>

// The result file is text in the Windows-1252 code page, one byte a character, so that it moves byte for byte
// between this program and the older ones that wrote it.
namespace dunko::cp1252 {

// The five bytes that the code page leaves undefined stand for the control characters of the same number, so
// that every byte reads back to the byte it was.
char32_t toCodePoint(unsigned char byte);

// The byte of a code point, or none when the code page cannot store it.
std::optional<unsigned char> fromCodePoint(char32_t codePoint);

// Whether a player may type the character into a name: storable, and no control character.
bool isNameCharacter(char32_t codePoint);

// Ascending order of the characters' code points, which is not the order of the bytes above 0x7f.
bool precedes(std::string_view a, std::string_view b);

} // namespace dunko::cp1252
