#pragma once

// A random source for tests that answers from a script and records every draw, so a test can pin a rule's
// outcome and check how many numbers it drew and with which bounds.
//  - Next(), Next(max) and Next(min, max) take the next scripted whole number; it must lie in the asked
//    range (an empty range, max == 0 or min == max, answers its lower bound without using the script).
//  - NextDouble takes the next scripted fraction; NextBytes fills from the whole-number script (low bytes).
// A script that runs out, or a scripted number outside the asked range, throws std::logic_error so the test
// fails loudly instead of drawing something unplanned.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IRandom.h"

namespace Tarnwick::Skarvo::Testing {

class ScriptedRandom final : public Model::IRandom {
public:
    struct Draw {
        int64_t minValue; // inclusive
        int64_t maxValue; // exclusive
        int32_t result;
    };

    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int32_t> numbers) : numbers_(numbers) {}

    void Push(int32_t number) { numbers_.push_back(number); }
    void PushDouble(double fraction) { fractions_.push_back(fraction); }

    int32_t Next() override { return Take(0, int64_t(std::numeric_limits<int32_t>::max()) + 1); }
    int32_t Next(int32_t minValue, int32_t maxValue) override {
        if (minValue > maxValue) throw std::logic_error("ScriptedRandom: minValue above maxValue");
        return Take(minValue, maxValue);
    }
    int32_t Next(int32_t maxValue) override {
        if (maxValue < 0) throw std::logic_error("ScriptedRandom: negative maxValue");
        return Take(0, maxValue);
    }
    double NextDouble() override {
        if (fractions_.empty()) throw std::logic_error("ScriptedRandom: no scripted fraction left");
        double fraction = fractions_.front();
        fractions_.pop_front();
        return fraction;
    }
    void NextBytes(std::span<uint8_t> buffer) override {
        for (auto& byte : buffer)
            byte = static_cast<uint8_t>(Take(0, 256));
    }

    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t DrawCount() const { return draws_.size(); }
    std::size_t Remaining() const { return numbers_.size(); }

private:
    int32_t Take(int64_t minValue, int64_t maxValue) {
        if (minValue == maxValue) {
            draws_.push_back({minValue, maxValue, static_cast<int32_t>(minValue)});
            return static_cast<int32_t>(minValue);
        }
        if (numbers_.empty()) throw std::logic_error("ScriptedRandom: script exhausted");
        int32_t number = numbers_.front();
        if (number < minValue || number >= maxValue) {
            throw std::logic_error("ScriptedRandom: scripted " + std::to_string(number) + " outside [" +
                                   std::to_string(minValue) + ", " + std::to_string(maxValue) + ")");
        }
        numbers_.pop_front();
        draws_.push_back({minValue, maxValue, number});
        return number;
    }

    std::deque<int32_t> numbers_;
    std::deque<double> fractions_;
    std::vector<Draw> draws_;
};

} // namespace Tarnwick::Skarvo::Testing
