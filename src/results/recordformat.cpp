#include "results/recordformat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <limits>
#include <span>

namespace dunko {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::size_t linesPerRecord = 5;

std::string bytesOf(const std::array<std::string_view, linesPerRecord>& lines) {
    std::string bytes;
    for (const std::string_view line : lines) {
        bytes.append(line).append(lineEnd);
    }
    return bytes;
}

// The line is cut while it is read, so a line of any length costs no more memory than its field.
template <std::size_t Width>
void readLine(std::istream& in, FixedField<Width>& field) {
    std::array<char, Width + 2> kept; // with room for the CR and the terminating zero
    in.getline(kept.data(), kept.size());
    std::string_view line(kept.data(), static_cast<std::size_t>(in.gcount()));
    if (in.good()) {
        line.remove_suffix(1); // the LF is counted though not stored
        line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    } else if (!in.eof()) {
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    field.put(line);
}

} // namespace

std::string recordBytes(const ResultRecord& record) {
    return bytesOf({record.round.text(), record.cardsLeft.text(), record.time.text(), record.date.text(),
                    record.name.text()});
}

std::string seedBytes(std::string_view date) {
    return bytesOf({"3", "48", "59:59", date, "Dunko"});
}

void readResults(std::streambuf& bytes, std::vector<ResultLine>& lines) {
    std::istream in(&bytes);
    in.exceptions(std::ios::badbit);
    ResultRecord record;
    while (in.peek() != std::istream::traits_type::eof()) {
        readLine(in, record.round);
        readLine(in, record.cardsLeft);
        readLine(in, record.time);
        readLine(in, record.date);
        readLine(in, record.name);
        if (!record.date.isBlank() || !record.name.isBlank()) {
            lines.push_back(record.line());
        }
    }
}

std::string tailRepair(std::streambuf& bytes) {
    std::size_t lineEnds = 0;
    bool insideLine = false;
    std::array<char, 4096> piece;
    while (const std::streamsize length = bytes.sgetn(piece.data(), piece.size())) {
        // A narrow sum lets the compiler count many bytes an instruction, which std::count does not.
        std::uint16_t inPiece = 0;
        for (const char byte : std::span(piece).first(static_cast<std::size_t>(length))) {
            inPiece += byte == '\n';
        }
        lineEnds += inPiece;
        insideLine = piece[length - 1] != '\n';
    }
    std::string repair;
    for (; insideLine || lineEnds % linesPerRecord != 0; ++lineEnds) {
        repair.append(lineEnd);
        insideLine = false;
    }
    return repair;
}

} // namespace dunko
