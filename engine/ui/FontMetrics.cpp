/*
 * Keeps the installed metrics and a counter of Set calls in one function-local static, which the
 * readers consult on each call.
 */
#include "engine/ui/FontMetrics.h"

namespace Motor {

namespace {

struct Installed {
    std::shared_ptr<const IFontMetrics> metrics;
    std::uint64_t generation = 0;
};

Installed& State() {
    static Installed state;
    return state;
}

} // namespace

float MonospacedFontMetrics::Advance(char32_t character, float pixels) const {
    return character == U'\n' ? 0.0f : pixels * 0.5f;
}

void FontMetrics::Set(std::shared_ptr<const IFontMetrics> metrics) {
    State().metrics = std::move(metrics);
    // Rises even when the same pointer or null is set, so a new number need not mean new widths.
    ++State().generation;
}

const IFontMetrics& FontMetrics::Current() {
    static const MonospacedFontMetrics standIn;
    const auto& installed = State().metrics;
    return installed ? *installed : standIn;
}

std::uint64_t FontMetrics::Generation() {
    return State().generation;
}

} // namespace Motor
