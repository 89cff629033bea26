#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Motor {

// What a text does with a line wider than its box: breaks it into lines (at spaces, between CJK
// characters, inside a word only when the word alone is wider than the box), or lets it run on.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// What a text does with lines below its box: drops them (the first line always stays), or keeps them.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One laid-out line: the visible characters [begin, end) and its width without trailing blanks, in the
// text's local units.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

// A text laid out in its box: the visible characters, the lines they fall into (the lines a truncation
// dropped are gone), the font size used (best fit chooses one) and the distance between lines.
struct TextLayout {
    std::u32string characters;
    std::vector<TextLine> lines;
    int fontSize = 0;
    float lineHeight = 0.0f;

    float height() const { return lineHeight * static_cast<float>(lines.size()); }
    // The lines' characters joined by line breaks, and for each of them the index of the visible
    // character it is (a break between lines repeats the index of the blank or break it replaces, or of
    // the character it precedes).
    std::u32string Joined(std::vector<std::size_t>* sources = nullptr) const;
};

// A text graphic. It is laid out in its rectangle with the font metrics of FontMetrics (the stand-in font
// is monospaced: every character is fontSize / 2 wide and a line is fontSize high): wrapped and truncated
// as its overflow modes say, at the largest size between resizeTextMinSize and resizeTextMaxSize at which
// it fits when best fit is on, and placed by its alignment. Rich-text tags ("<color=...>", "</color>",
// "<b>" and the like) take no room when supportRichText is on. The mesh holds one quad per visible
// character of the laid-out lines that is not a blank, in text order.
class Text : public Graphic {
public:
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;

    const std::string& text() const noexcept { return text_; }
    void SetText(std::string value);

    // The characters that take room (tags removed, line breaks kept), as code points.
    std::u32string VisibleCharacters() const;
    // The colour of each visible character: `color`, or that of the "<color=...>" tags around it
    // ("#RRGGBB", "#RRGGBBAA" or a colour name; nested tags stack, the graphic's alpha applies to all).
    std::vector<Color> VisibleColors() const;
    // The widest line unwrapped, and the height of the lines as wrapped at the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;

    // The text laid out in its rectangle, measured at `scale` screen pixels per local unit (the window's
    // fonts are measured at the size they are drawn); kept until the text, its settings, its size or the
    // font metrics change.
    const TextLayout& Layout(float scale = 1.0f) const;

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    struct LayoutKey {
        std::string text;
        bool richText = true;
        int fontSize = 0, minSize = 0, maxSize = 0;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        bool bestFit = false;
        float lineSpacing = 1.0f, width = 0.0f, height = 0.0f, scale = 0.0f;
        std::uint64_t metrics = 0;
        bool operator==(const LayoutKey&) const = default;
    };

    std::string text_;
    mutable bool hasLayout_ = false;
    mutable LayoutKey layoutKey_;
    mutable TextLayout layout_;
};

} // namespace Motor
