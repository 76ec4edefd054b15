#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dunko::bench {

// Writes a toppfil.txt of `count` random results into the working folder, the same ones at every call, and
// returns their lines in file order.
std::vector<std::string> storeResults(std::int64_t count);

} // namespace dunko::bench
