/*
 * Turns a number into a colour by scanning a key list sorted by time. Both constructors and
 * SetKeys leave at least one key in the list, which Evaluate relies on when it reads the first and
 * last.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Color.h"

namespace Motor {

struct GradientColorKey {
    Color color = Color::white;
    float time = 0.0f; // 0..1
};

// Colour keys over 0..1, blended linearly; before the first key its colour, after the last its colour.
class Gradient {
public:
    Gradient() : keys_{{Color::white, 0.0f}, {Color::white, 1.0f}} {}
    explicit Gradient(std::vector<GradientColorKey> keys) { SetKeys(std::move(keys)); }

    const std::vector<GradientColorKey>& colorKeys() const noexcept { return keys_; }
    void SetKeys(std::vector<GradientColorKey> keys) {
        // Stable, so keys at one time keep their given order and form a hard step: with green then
        // blue at 0.5, 0.5 gives green and anything just above starts from blue.
        std::stable_sort(keys.begin(), keys.end(), [](const GradientColorKey& a, const GradientColorKey& b) {
            return a.time < b.time;
        });
        keys_ = keys.empty() ? std::vector<GradientColorKey>{{Color::white, 0.0f}} : std::move(keys);
    }

    Color Evaluate(float t) const {
        if (t <= keys_.front().time) return keys_.front().color;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const GradientColorKey& a = keys_[i - 1];
            const GradientColorKey& b = keys_[i];
            if (t <= b.time) {
                const float span = b.time - a.time;
                // Keys at 0.2 and 0.6 with t = 0.3 give a blend of 0.1 / 0.4 = 0.25.
                return span > 0.0f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
            }
        }
        return keys_.back().color;
    }

private:
    std::vector<GradientColorKey> keys_;
};

} // namespace Motor
