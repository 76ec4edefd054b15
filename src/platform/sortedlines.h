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

    std::size_t size() const { return index_.size(); }
    // The view stays valid until the next add, addAll or clear.
    std::string_view line(std::size_t index) const;

    // Puts the line after every line that sorts before it or equals it, found by binary search; returns its
    // index.
    std::size_t add(std::string_view line);
    // The index that add would give the line, for callers that announce an insertion before it happens.
    std::size_t insertionIndex(std::string_view line) const;
    // Adds every line that `produce` hands to its sink and sorts once, so a whole file loads in O(n log n).
    // When `produce` throws, the lines it handed over before are kept in order and the exception goes on.
    void addAll(const std::function<void(const LineSink&)>& produce);
    // The index of the first line equal to `line`, letter case counting.
    std::optional<std::size_t> firstIndexOf(std::string_view line) const;
    // Keeps the memory for the next load, which is most often the same file again.
    void clear();

    // The bytes held for the lines, spare capacity included.
    std::size_t capacityBytes() const;

private:
    // Lines live back to back in one arena; the index alone is kept sorted, so an insertion shifts 8 bytes
    // a line and no line carries an allocation of its own.
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::string_view text(Entry entry) const;
    bool holds(std::string_view line) const;
    Entry store(std::string_view line);
    void sortInFrom(std::size_t firstNew);
    void sortByKey(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last);

    std::vector<char> arena_;
    std::vector<Entry> index_;
};

} // namespace dunko
