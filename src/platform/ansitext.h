#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace dunko {

// Text between the widgets and the result file, which holds Windows-1252 bytes, one byte a character.
QString fromAnsi(std::string_view bytes);
// A character that the code page cannot store becomes "?", as the platform's own conversion does.
std::string toAnsi(const QString& text);

} // namespace dunko
