#pragma once

#include <gtest/gtest.h>
#include <string>

namespace dunko::testing {

// Names each case of a table after its `name` member.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

} // namespace dunko::testing
