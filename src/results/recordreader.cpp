/*
 * Cuts a byte stream into records of five lines. readRecords pulls them one at a time through
 * next, which fills each field from readLine. atEnd alone calls the source, and refills the buffer
 * once begin_ has caught up with end_, so a line may span several refills.
 */
#include "results/recordreader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

namespace dunko {
namespace {

constexpr std::size_t bufferSize = 64 * 1024;

} // namespace

RecordReader::RecordReader(Source source)
    : source_(std::move(source))
    , buffer_(bufferSize) {}

std::optional<ResultRecord> RecordReader::next() {
    if (atEnd()) {
        return std::nullopt;
    }
    ResultRecord record;
    readInto(record.round);
    readInto(record.cardsLeft);
    readInto(record.time);
    readInto(record.date);
    readInto(record.name);
    return record;
}

bool RecordReader::atEnd() {
    if (begin_ < end_) {
        return false;
    }
    begin_ = 0;
    end_ = source_(std::span<char>(buffer_));
    return end_ == 0;
}

// Past the end of the bytes a line is empty.
std::string RecordReader::readLine(std::size_t keep) {
    std::string kept;
    // Counts the whole line, kept or not. With keep 4, "48\r" has 3 kept of 3, so the CR goes;
    // "12345\r" has 4 kept of 6, so nothing is popped.
    std::uint64_t length = 0;
    while (!atEnd()) {
        const char* from = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t taken = newline != nullptr ? static_cast<std::size_t>(newline - from) : available;
        // kept never grows past keep, so the subtraction cannot wrap; the rest of a long line is
        // counted and skipped.
        kept.append(from, std::min(taken, keep - kept.size()));
        length += taken;
        begin_ += taken;
        if (newline != nullptr) {
            ++begin_;
            // Only a CR that was kept can be the one before the LF; a longer line has its CR cut off anyway.
            if (kept.size() == length && !kept.empty() && kept.back() == '\r') {
                kept.pop_back();
            }
            break;
        }
    }
    return kept;
}

template <std::size_t Width>
void RecordReader::readInto(FixedField<Width>& field) {
    field.put(readLine(Width));
}

std::optional<std::string> readRecords(RecordReader::Source source, const RecordSink& onRecord) {
    RecordReader reader(std::move(source));
    for (;;) {
        std::optional<ResultRecord> record;
        // Only the reading is guarded: what onRecord throws goes on to the caller, even a
        // std::system_error.
        try {
            record = reader.next();
        } catch (const std::system_error& failure) {
            return failure.code().message();
        }
        if (!record) {
            return std::nullopt;
        }
        onRecord(*record);
    }
}

} // namespace dunko
