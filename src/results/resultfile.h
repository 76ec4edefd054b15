#pragma once

#include "results/recordreader.h"
#include "results/resultrecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace dunko {

class FileHandle;

struct LoadOutcome {
    bool seeded = false;
    // Why reading stopped before the end of the file, or why the file could not be made.
    std::optional<std::string> fault;
};

// The result file on disk. Every operation opens, uses and closes the file within the call. Stored results
// are never rewritten: a file that cannot be read is left as it is, and a record either goes in whole or
// not at all, even with two copies of the game appending to one file.
class ResultFile {
public:
    explicit ResultFile(std::string path);

    // Hands every record to onRecord in file order. A missing file is first created holding the seed record
    // with `seedDate`; a file that exists is only ever read, and when it cannot be read to its end, the
    // records before the fault are handed on.
    LoadOutcome load(std::string_view seedDate, const RecordSink& onRecord) const;
    // None when the record is stored; otherwise why not, and the file is as it was.
    std::optional<std::string> append(const ResultRecord& record) const;
    // A missing file counts as removed.
    std::optional<std::string> remove() const;

private:
    LoadOutcome createSeeded(std::string_view seedDate) const;
    std::optional<std::string> read(const RecordSink& onRecord) const;
    std::optional<std::string> readOpened(const FileHandle& file, const RecordSink& onRecord) const;
    std::string described(std::string_view reason) const;

    std::string path_;
};

} // namespace dunko
