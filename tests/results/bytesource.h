/*
 * Feeds a string to readResults through a stream buffer that refills in pieces of a chosen size,
 * and turns the result lines into plain strings that tests can compare. linesOf joins both steps,
 * while textsOf and ByteSource also serve tests that call the reader themselves.
 */
#pragma once

#include "results/recordformat.h"

#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace dunko::testing {

// Hands out its bytes at most `pieceSize` at a time, so that lines and line ends fall across pieces.
class ByteSource : public std::streambuf {
public:
    ByteSource(std::string bytes, std::size_t pieceSize)
        : rest_(std::move(bytes))
        , pieceSize_(pieceSize) {}

protected:
    int_type underflow() override {
        // setg points into piece_, so the pieces are copied out of rest_ and kept as a member
        // until the next refill replaces them.
        piece_ = rest_.substr(0, pieceSize_);
        rest_.erase(0, pieceSize_);
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        // An empty piece means rest_ has run out. to_int_type keeps a stored 0xff byte apart from
        // the end of the stream.
        return piece_.empty() ? traits_type::eof() : traits_type::to_int_type(piece_.front());
    }

private:
    std::string rest_;
    std::string piece_;
    std::size_t pieceSize_;
};

inline std::vector<std::string> textsOf(const std::vector<ResultLine>& lines) {
    std::vector<std::string> texts;
    for (const ResultLine& line : lines) {
        texts.emplace_back(line.text());
    }
    return texts;
}

inline std::string lineOf(const ResultRecord& record) {
    return std::string(record.line().text());
}

inline std::vector<std::string> linesOf(const std::string& bytes, std::size_t pieceSize = 4096) {
    ByteSource source(bytes, pieceSize);
    std::vector<ResultLine> lines;
    readResults(source, lines);
    return textsOf(lines);
}

} // namespace dunko::testing
