#pragma once

#include "results/recordreader.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dunko::testing {

// Hands out `bytes` at most `pieceSize` bytes a call, so that lines and line ends fall across pieces.
inline RecordReader::Source bytesSource(std::string bytes, std::size_t pieceSize) {
    auto rest = std::make_shared<std::string>(std::move(bytes));
    return [rest, pieceSize](std::span<char> into) {
        const std::size_t count = std::min({into.size(), pieceSize, rest->size()});
        std::copy_n(rest->begin(), count, into.begin());
        rest->erase(0, count);
        return count;
    };
}

inline std::vector<std::string> linesOf(const std::string& bytes, std::size_t pieceSize = 4096) {
    std::vector<std::string> lines;
    const auto fault = readRecords(bytesSource(bytes, pieceSize),
                                   [&](const ResultRecord& record) { lines.push_back(record.line()); });
    EXPECT_FALSE(fault.has_value()) << *fault;
    return lines;
}

} // namespace dunko::testing
