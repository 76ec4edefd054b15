#pragma once

#include "bytesource.h"
#include "results/resultfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace dunko::testing {

inline const std::string today = "2026-12-26";

inline ResultRecord recordOf(const std::string& name) {
    return finishedGameRecord(1, 4, {20, 50}, {21, 10}, today, name);
}

inline std::vector<std::string> loadLines(const ResultFile& file) {
    std::vector<ResultLine> lines;
    file.load(today, lines);
    return textsOf(lines);
}

// A result file, not there yet, in a folder of its own.
class ResultFileInFolder : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder / "toppfil.txt";
    const ResultFile file{path};
};

} // namespace dunko::testing
