#include "results/recordformat.h"

#include <algorithm>

namespace dunko {

std::string recordBytes(const ResultRecord& record) {
    std::string bytes;
    for (const std::string_view field : {record.round.text(), record.cardsLeft.text(), record.time.text(),
                                         record.date.text(), record.name.text()}) {
        bytes.append(field).append(lineEnd);
    }
    return bytes;
}

std::string seedBytes(std::string_view date) {
    std::string bytes;
    using namespace std::string_view_literals;
    for (const std::string_view line : {"3"sv, "48"sv, "59:59"sv, date, "Dunko"sv}) {
        bytes.append(line).append(lineEnd);
    }
    return bytes;
}

void TailScan::take(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    lineEnds_ += static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    insideLine_ = bytes.back() != '\n';
}

std::string TailScan::repair() const {
    std::string bytes;
    std::uint64_t lines = lineEnds_;
    if (insideLine_) {
        bytes.append(lineEnd);
        ++lines;
    }
    for (; lines % linesPerRecord != 0; ++lines) {
        bytes.append(lineEnd);
    }
    return bytes;
}

} // namespace dunko
