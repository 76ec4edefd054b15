#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace dunko {

// A one-colour bitmap written as rows of text, '#' for ink and anything else for the paper, so the artwork
// can be read and edited in the source.
class Glyph {
public:
    constexpr explicit Glyph(std::span<const std::string_view> rows)
        : rows_(rows) {}

    constexpr int width() const { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }
    constexpr int height() const { return static_cast<int>(rows_.size()); }
    constexpr bool ink(int x, int y) const {
        return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
    }

    // Every row as wide as the first; the glyph tables check it at compile time.
    constexpr bool rectangular() const {
        return std::ranges::all_of(rows_,
                                   [this](std::string_view row) { return std::ssize(row) == width(); });
    }

private:
    std::span<const std::string_view> rows_;
};

} // namespace dunko
