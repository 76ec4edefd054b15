#pragma once

#include "results/resultrecord.h"

#include <cstdint>
#include <string>
#include <string_view>

// The bytes of the result file: five lines a record, in the order round, cards left, time, date, name, each
// ended by CR LF.
namespace dunko {

inline constexpr std::string_view lineEnd = "\r\n";
inline constexpr int linesPerRecord = 5;

// Every field at its full width, trailing blanks included.
std::string recordBytes(const ResultRecord& record);

// The record a new file begins with. Its lines carry no filling blanks, and the date stands as the clock
// gave it; reading brings each line to its field's width.
std::string seedBytes(std::string_view date);

// Follows the bytes of a file, in as many pieces as it comes, to tell what an append has to add before its
// record: the line end a last line lacks, then the empty lines that complete a last record cut short. What
// the stored lines read as stays the same.
class TailScan {
public:
    void take(std::string_view bytes);
    std::string repair() const;

private:
    std::uint64_t lineEnds_ = 0;
    bool insideLine_ = false;
};

} // namespace dunko
