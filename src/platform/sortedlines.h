#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace dunko {

// Lines of Windows-1252 text kept in ascending order of their characters' code points, equal lines kept.
// Built to hold a player's whole result file, a million lines and more, at a few dozen bytes a line.
class SortedLines {
public:
    using LineSink = std::function<void(std::string_view)>;

    std::size_t size() const;
    std::string_view line(std::size_t index) const;

    // Puts the line after every line that sorts before it or equals it, found by binary search; returns its index.
    std::size_t add(std::string_view line);
    // Adds every line that `produce` hands to its sink and sorts once, so a whole file loads in O(n log n).
    void addAll(const std::function<void(const LineSink&)>& produce);
    // The index of the first line equal to `line`, letter case counting.
    std::optional<std::size_t> firstIndexOf(std::string_view line) const;
    void clear();
};

} // namespace dunko
