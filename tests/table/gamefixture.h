#pragma once

#include "support/dealscript.h"
#include "support/fakeclock.h"
#include "support/scriptedgenerator.h"
#include "table/game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace dunko::testing {

// A game whose deal lays out the layout a test asks for, through the real shuffle.
class GameOn : public ::testing::Test {
protected:
    void dealLayout(const TableCards& table) {
        generator.script(dealScript(table));
        game.deal();
        ASSERT_EQ(game.state().TableCard, table);
        game.click(0);
    }

    std::vector<CardValue> sortedValues() const {
        std::vector<CardValue> values(game.state().TableCard.begin(), game.state().TableCard.end());
        std::sort(values.begin(), values.end());
        return values;
    }

    ScriptedGenerator generator;
    FakeClock clock;
    Game game{generator, clock};
};

} // namespace dunko::testing
