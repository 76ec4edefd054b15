#pragma once

#include "results/resultrecord.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the result file: five lines a record, in the order round, cards left, time, date, name, each
// ended by CR LF. On reading a bare LF ends a line too, and so does the end of the bytes. What the bytes'
// source throws goes on to the caller.
namespace dunko {

// Every field at its full width, trailing blanks included.
std::string recordBytes(const ResultRecord& record);

// The record a new file begins with. Its lines carry no filling blanks, and the date stands as the clock
// gave it; reading brings each line to its field's width.
std::string seedBytes(std::string_view date);

// Adds the line of every result to `lines`. A last record cut short keeps blanks in the fields it lacks. A
// record with neither date nor name is no result: it is what a stray line at the end of the file reads as.
void readResults(std::streambuf& bytes, std::vector<ResultLine>& lines);

// What an append has to add before its record: the line end a last line lacks, then the empty lines that
// complete a last record cut short. What the stored lines read as stays the same.
std::string tailRepair(std::streambuf& bytes);

} // namespace dunko
