#include "results/resultfile.h"

#include "results/lockedfile.h"
#include "results/recordformat.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace dunko {

ResultFile::ResultFile(std::string path)
    : path_(std::move(path)) {}

void ResultFile::load(std::string_view seedDate, std::vector<ResultLine>& lines) const {
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_))) {
        seed(seedDate);
    }
    LockedFile file(path_, LockedFile::Access::Read);
    // Growing would hold all lines twice for a moment, so there is room for this evening's games too.
    constexpr std::size_t spareLines = 1000;
    lines.reserve(lines.size() + file.size() / recordBytes({}).size() + spareLines);
    readResults(file, lines);
}

void ResultFile::seed(std::string_view date) const {
    LockedFile file(path_, LockedFile::Access::Append);
    if (file.size() > 0) {
        return; // another copy of the game came first
    }
    try {
        file.append(seedBytes(date));
    } catch (const std::system_error&) {
        file.removeIfEmpty(); // left empty, the file would never get its seed
        throw;
    }
}

void ResultFile::append(const ResultRecord& record) const {
    LockedFile file(path_, LockedFile::Access::Append);
    file.append(tailRepair(file) + recordBytes(record));
}

void ResultFile::remove() const {
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

} // namespace dunko
