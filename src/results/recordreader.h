#pragma once

#include "results/resultrecord.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dunko {

// Reads result records from bytes that arrive in pieces, from a file or from memory. A line ends at LF, and a
// CR right before the LF is not part of it; a last line without its line end is a line all the same.
class RecordReader {
public:
    // Fills the front of `into` and returns how many bytes it gave, 0 only at the end of the bytes. A read
    // that fails throws std::system_error.
    using Source = std::function<std::size_t(std::span<char> into)>;

    explicit RecordReader(Source source);

    // The next record, or none when the bytes end before one. Each line is cut to its field while it is read,
    // so a line of any length costs no more memory than its field. The end is looked for only before a
    // record: a last record cut short keeps blanks in the fields it lacks.
    std::optional<ResultRecord> next();

private:
    bool atEnd();
    std::string readLine(std::size_t keep);
    template <std::size_t Width>
    void readInto(FixedField<Width>& field);

    Source source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

using RecordSink = std::function<void(const ResultRecord&)>;

// Hands every record to onRecord in order. When a read fails, the records before it have been handed on and
// the result says why reading stopped.
std::optional<std::string> readRecords(RecordReader::Source source, const RecordSink& onRecord);

} // namespace dunko
