#pragma once

#include <cstdint>
#include <memory>

namespace Motor {

// How wide each character is and how far apart the lines are in the font texts are drawn with, at a size
// in pixels. The text layout (Text) measures with the metrics installed here, so that a headless run and
// the window wrap, truncate and fit the same way: the window installs the metrics of its own fonts, and
// without a window the stand-in monospaced font (every character half its size wide, a line its size high)
// measures.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t character, float pixels) const = 0;
    virtual float LineHeight(float pixels) const = 0;
};

class MonospacedFontMetrics final : public IFontMetrics {
public:
    float Advance(char32_t character, float pixels) const override;
    float LineHeight(float pixels) const override { return pixels; }
};

// The process's font metrics. Main thread only.
class FontMetrics {
public:
    // Null restores the monospaced stand-in.
    static void Set(std::shared_ptr<const IFontMetrics> metrics);
    static const IFontMetrics& Current();
    // Changes with every Set, so that layouts measured with other metrics are made again.
    static std::uint64_t Generation();
};

} // namespace Motor
