#pragma once

#include "platform/generator.h"

#include <cstddef>
#include <vector>

namespace dunko::testing {

// Draws the scripted values in turn and starts over after the last; counts seedings and draws.
class ScriptedGenerator final : public Generator {
public:
    static constexpr float largest = 1.0f - 1.0f / 16777216.0f;

    explicit ScriptedGenerator(std::vector<float> script = {0.0f})
        : script_(std::move(script)) {}

    void seedFromClock() override { ++seedings; }
    float next() override {
        ++draws;
        const float value = script_[next_];
        next_ = (next_ + 1) % script_.size();
        return value;
    }
    void script(std::vector<float> values) {
        script_ = std::move(values);
        next_ = 0;
    }

    int seedings = 0;
    int draws = 0;

private:
    std::vector<float> script_;
    std::size_t next_ = 0;
};

} // namespace dunko::testing
