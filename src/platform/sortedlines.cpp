#include "platform/sortedlines.h"

#include "platform/codepage1252.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace dunko {
namespace {

// The first 16 characters of a line as a number that orders as cp1252::precedes does: each byte replaced by
// its rank in code point order, a missing character by 0. Lines whose keys tie are told apart by precedes
// itself.
using SortKey = std::array<std::uint64_t, 2>;
constexpr std::size_t keyCharacters = sizeof(SortKey);

const std::array<std::uint8_t, 256>& codePointRanks() {
    static const std::array<std::uint8_t, 256> ranks = [] {
        std::array<unsigned char, 256> bytes{};
        std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(0));
        std::sort(bytes.begin(), bytes.end(), [](unsigned char a, unsigned char b) {
            return cp1252::toCodePoint(a) < cp1252::toCodePoint(b);
        });
        std::array<std::uint8_t, 256> rankOf{};
        for (std::size_t rank = 0; rank < bytes.size(); ++rank) {
            rankOf[bytes[rank]] = static_cast<std::uint8_t>(rank);
        }
        return rankOf;
    }();
    return ranks;
}

SortKey sortKey(std::string_view line) {
    const auto& ranks = codePointRanks();
    SortKey key{};
    const std::size_t counted = std::min(line.size(), keyCharacters);
    for (std::size_t i = 0; i < counted; ++i) {
        const auto rank = std::uint64_t{ranks[static_cast<unsigned char>(line[i])]};
        key[i / 8] |= rank << (8 * (7 - i % 8));
    }
    return key;
}

} // namespace

std::string_view SortedLines::line(std::size_t index) const {
    return text(index_.at(index));
}

std::size_t SortedLines::add(std::string_view line) {
    const std::size_t position = insertionIndex(line);
    const Entry entry = store(line);
    index_.insert(index_.begin() + static_cast<std::ptrdiff_t>(position), entry);
    return position;
}

std::size_t SortedLines::insertionIndex(std::string_view line) const {
    const auto found =
        std::upper_bound(index_.begin(), index_.end(), line, [this](std::string_view wanted, Entry entry) {
            return cp1252::precedes(wanted, text(entry));
        });
    return static_cast<std::size_t>(found - index_.begin());
}

void SortedLines::addAll(const std::function<void(const LineSink&)>& produce) {
    const std::size_t firstNew = index_.size();
    const LineSink sink = [this](std::string_view line) {
        index_.push_back(store(line));
    };
    try {
        produce(sink);
    } catch (...) {
        sortInFrom(firstNew);
        throw;
    }
    sortInFrom(firstNew);
}

std::optional<std::size_t> SortedLines::firstIndexOf(std::string_view line) const {
    const auto found =
        std::lower_bound(index_.begin(), index_.end(), line, [this](Entry entry, std::string_view wanted) {
            return cp1252::precedes(text(entry), wanted);
        });
    if (found == index_.end() || text(*found) != line) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - index_.begin());
}

void SortedLines::clear() {
    arena_.clear();
    index_.clear();
}

std::size_t SortedLines::capacityBytes() const {
    return arena_.capacity() * sizeof(char) + index_.capacity() * sizeof(Entry);
}

std::string_view SortedLines::text(Entry entry) const {
    return {arena_.data() + entry.offset, entry.length};
}

bool SortedLines::holds(std::string_view line) const {
    const std::less<const char*> before;
    return !line.empty() && !before(line.data(), arena_.data()) &&
           before(line.data(), arena_.data() + arena_.size());
}

SortedLines::Entry SortedLines::store(std::string_view line) {
    if (holds(line)) {
        // Growing the arena would move the very characters being copied.
        return store(std::string(line));
    }
    if (line.size() > std::numeric_limits<std::uint32_t>::max() - arena_.size()) {
        throw std::length_error("SortedLines: more characters than a 32-bit offset reaches");
    }
    const Entry entry{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(line.size())};
    arena_.insert(arena_.end(), line.begin(), line.end());
    return entry;
}

void SortedLines::sortInFrom(std::size_t firstNew) {
    const auto middle = index_.begin() + static_cast<std::ptrdiff_t>(firstNew);
    sortByKey(middle, index_.end());
    // The merge is stable, which puts new lines after the equal ones already held, as add does.
    std::inplace_merge(index_.begin(), middle, index_.end(),
                       [this](Entry a, Entry b) { return cp1252::precedes(text(a), text(b)); });
}

void SortedLines::sortByKey(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last) {
    // The lines lie all over the arena, so comparing their text costs a cache miss; the keys lie side by
    // side.
    struct Keyed {
        SortKey key;
        Entry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first));
    std::transform(first, last, std::back_inserter(keyed), [this](Entry entry) {
        return Keyed{sortKey(text(entry)), entry};
    });
    // Equal lines are alike to the last character, so this sort need not be stable.
    std::sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : cp1252::precedes(text(a.entry), text(b.entry));
    });
    std::transform(keyed.begin(), keyed.end(), first, [](const Keyed& item) { return item.entry; });
}

} // namespace dunko
