#pragma once

#include "results/resultrecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace dunko {

// The result file on disk. Every operation opens, uses and closes the file within the call, and throws
// std::system_error when it fails. Stored results are never rewritten: a file that cannot be read is left as
// it is, and a record either goes in whole or not at all, even with two copies of the game on one file.
class ResultFile {
public:
    explicit ResultFile(std::string path);

    // Adds the line of every result to `lines`, in file order; after a failure, those read before it. A
    // missing file is first created holding the seed record with `seedDate`.
    void load(std::string_view seedDate, std::vector<ResultLine>& lines) const;
    void append(const ResultRecord& record) const;
    // A missing file counts as removed.
    void remove() const;

private:
    void seed(std::string_view date) const;

    std::string path_;
};

} // namespace dunko
