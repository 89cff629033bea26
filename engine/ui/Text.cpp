/*
 * Turns a text's UTF-8 string into lines and then into quads. The string is decoded, tags are
 * taken out, BreakLines cuts the rest into lines at one font size, and Layout picks that size,
 * drops lines below the box and keeps the result with the settings it was made from.
 * OnPopulateMesh places the kept lines in the rectangle, while preferredWidth and preferredHeight
 * measure afresh without touching the kept layout. Indices in TextLine count visible characters,
 * not bytes of text_, so they also match the entries of VisibleColors.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransformUtility.h"

namespace Motor {

namespace {

// Decodes by the lead byte, which tells how many continuation bytes follow. For bytes C3 A9, C3 >>
// 5 is 6, so one more byte is read, and (3 << 6) | 0x29 gives U+00E9.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD); // a broken sequence counts as one replacement character
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// True when a known tag opens at this index; end is then the index after its '>' and is left alone
// otherwise. A '<' that opens no known tag stays ordinary text.
bool IsTag(const std::u32string& s, std::size_t at, std::size_t& end) {
    static const std::u32string names[] = {U"color", U"b", U"i", U"size", U"material", U"quad"};
    if (s[at] != U'<') return false;
    const std::size_t close = s.find(U'>', at);
    if (close == std::u32string::npos) return false;
    std::size_t nameStart = at + 1 + (at + 1 < s.size() && s[at + 1] == U'/' ? 1 : 0);
    for (const auto& name : names) {
        if (s.compare(nameStart, name.size(), name) == 0) {
            // The name must be followed at once by '>' or '=', so "<b>" is a tag and "<bold>" is
            // not.
            const char32_t after = s[nameStart + name.size()];
            if (after == U'>' || after == U'=') {
                end = close + 1;
                return true;
            }
        }
    }
    return false;
}

// A tag's colour value: "#RRGGBB", "#RRGGBBAA" (quotes allowed) or one of the common colour names.
std::optional<Color> TagColor(std::u32string_view value) {
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string ascii;
    for (char32_t c : value) {
        if (c > 0x7F) return std::nullopt;
        ascii.push_back(static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c));
    }
    if (!ascii.empty() && ascii[0] == '#') {
        if (ascii.size() != 7 && ascii.size() != 9) return std::nullopt;
        // Alpha stays 1 for the six-digit form, whose loop ends after three channels. "#FF8000"
        // gives 1, 128 / 255 (about 0.5) and 0.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i * 2 + 1 < ascii.size(); ++i) {
            unsigned v = 0;
            const char* from = ascii.data() + 1 + i * 2;
            const auto [end, ec] = std::from_chars(from, from + 2, v, 16);
            // Both digits must be consumed: "1g" parses as 1 but stops early and is refused.
            if (ec != std::errc() || end != from + 2) return std::nullopt;
            channels[i] = static_cast<float>(v) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    static const std::pair<const char*, Color> names[] = {{"black", Color(0, 0, 0)},
                                                          {"white", Color(1, 1, 1)},
                                                          {"red", Color(1, 0, 0)},
                                                          {"green", Color(0, 0.5f, 0)},
                                                          {"lime", Color(0, 1, 0)},
                                                          {"blue", Color(0, 0, 1)},
                                                          {"yellow", Color(1, 1, 0)},
                                                          {"cyan", Color(0, 1, 1)},
                                                          {"aqua", Color(0, 1, 1)},
                                                          {"magenta", Color(1, 0, 1)},
                                                          {"grey", Color(0.5f, 0.5f, 0.5f)},
                                                          {"gray", Color(0.5f, 0.5f, 0.5f)},
                                                          {"orange", Color(1, 0.647f, 0)},
                                                          {"purple", Color(0.5f, 0, 0.5f)},
                                                          {"brown", Color(0.647f, 0.165f, 0.165f)}};
    for (const auto& [name, c] : names)
        if (ascii == name) return c;
    return std::nullopt;
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Scripts written without spaces between words (CJK ideographs, kana, Hangul syllables and their
// punctuation), where a line may break before or after any character.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Font sizes beyond this are taken as this (a bad template cannot make a layout take long).
constexpr int kMaxFontSize = 512;

// Widths are asked for at screen size and given back in local units: size 14 at scale 2 is
// measured at 28 pixels and the advance halved. It holds a reference, so the metrics must outlive
// it.
struct Measure {
    const IFontMetrics& metrics;
    float pixels; // the font size in screen pixels
    float scale;  // screen pixels per local unit

    float Advance(char32_t c) const { return metrics.Advance(c, pixels) / scale; }
};

// Trailing blanks are left out and leading ones counted, so alignment goes by the last drawn
// character.
float LineWidth(const std::u32string& chars, std::size_t begin, std::size_t end, const Measure& m) {
    while (end > begin && IsBlank(chars[end - 1]))
        --end;
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
        width += m.Advance(chars[i]);
    return width;
}

// The lines of `chars` at one size: split at line breaks and, with a positive `maxWidth`, wrapped;
// `splitWord` (when given) tells whether a word had to be broken inside.
std::vector<TextLine> BreakLines(const std::u32string& chars, float maxWidth, const Measure& m,
                                 bool* splitWord = nullptr) {
    // Layout passes the same flag for each size it tries, so a split at one size must not carry
    // over to the next.
    if (splitWord != nullptr) *splitWord = false;
    std::vector<TextLine> lines;
    std::size_t paragraph = 0;
    // The <= lets an empty text, and the place after a final line break, give one empty line: 'a'
    // plus a break yields [0, 1) and [2, 2).
    while (paragraph <= chars.size()) {
        std::size_t paragraphEnd = chars.find(U'\n', paragraph);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = chars.size();
        std::size_t start = paragraph;
        do {
            std::size_t end = paragraphEnd;
            if (maxWidth > 0.0f) {
                // With 7-unit characters and a maxWidth of 35, "ab cd ef" reaches 35 after 'd'.
                // The blank after it passes the limit unchecked, then 'e' overflows, so the line
                // ends at lastBreak, 6, and its width is 35.
                float width = 0.0f;
                std::size_t lastBreak = std::u32string::npos; // a line may end before this index
                for (std::size_t j = start; j < paragraphEnd; ++j) {
                    const char32_t c = chars[j];
                    const float advance = m.Advance(c);
                    // Blanks never cause a wrap; they hang past the edge and LineWidth drops them.
                    if (IsBlank(c)) {
                        width += advance;
                        lastBreak = j + 1;
                        continue;
                    }
                    // Marked before the width test, so an overflowing character of this kind can
                    // itself move to the next line.
                    if (BreaksAnywhere(c) && j > start) lastBreak = j;
                    // Requiring j > start keeps at least one character on the line; without it a
                    // box narrower than one character would loop forever. The 0.01 absorbs
                    // rounding in the summed widths.
                    if (j > start && width + advance > maxWidth + 0.01f) {
                        const bool atBreak = lastBreak != std::u32string::npos && lastBreak > start;
                        end = atBreak ? lastBreak : j;
                        if (!atBreak && splitWord != nullptr) *splitWord = true;
                        break;
                    }
                    width += advance;
                    // Marked after it too, so a Latin word following an ideograph can wrap whole.
                    if (BreaksAnywhere(c)) lastBreak = j + 1;
                }
            }
            lines.push_back(TextLine{start, end, LineWidth(chars, start, end, m)});
            start = end;
        } while (start < paragraphEnd);
        paragraph = paragraphEnd + 1;
    }
    return lines;
}

} // namespace

// Each character pushed to out has one entry pushed to sources, which keeps the two the same
// length. "ab cd" wrapped after its blank gives two joined lines with sources 0, 1, 2, 3, 4: the
// break stands for the blank at 2.
std::u32string TextLayout::Joined(std::vector<std::size_t>* sources) const {
    std::u32string out;
    if (sources != nullptr) sources->clear();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        std::size_t end = line.end;
        if (l > 0) {
            out.push_back(U'\n');
            if (sources != nullptr) sources->push_back(line.begin > 0 ? line.begin - 1 : 0);
        }
        // The blanks a wrap broke the line at are not drawn.
        if (l + 1 < lines.size())
            while (end > line.begin && IsBlank(characters[end - 1]))
                --end;
        for (std::size_t i = line.begin; i < end; ++i) {
            out.push_back(characters[i]);
            if (sources != nullptr) sources->push_back(i);
        }
    }
    return out;
}

// The returned reference points at the kept layout, which the next call with different settings or
// another scale overwrites.
const TextLayout& Text::Layout(float scale) const {
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    // Whatever changes the lines must go into the key, or a stale layout is returned. Alignment is
    // absent because OnPopulateMesh reads it when it places the lines.
    LayoutKey key;
    key.text = text_;
    key.richText = supportRichText;
    key.fontSize = fontSize;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.horizontal = horizontalOverflow;
    key.vertical = verticalOverflow;
    key.bestFit = resizeTextForBestFit;
    key.lineSpacing = lineSpacing;
    // Without a rectangle, width and height stay 0, which turns off wrapping, best fit and
    // truncation below.
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = RectTransformUtility::LocalRect(*rt);
        key.width = r.width;
        key.height = r.height;
    }
    key.scale = scale;
    key.metrics = FontMetrics::Generation();
    if (hasLayout_ && key == layoutKey_) return layout_;

    const IFontMetrics& metrics = FontMetrics::Current();
    TextLayout layout;
    layout.characters = VisibleCharacters();
    const float spacing = std::isfinite(lineSpacing) && lineSpacing > 0.0f ? lineSpacing : 1.0f;
    const float maxWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? key.width : 0.0f;
    bool splitWord = false;
    auto layOut = [&](int size) {
        const Measure m{metrics, static_cast<float>(size) * scale, scale};
        layout.fontSize = size;
        layout.lineHeight = metrics.LineHeight(m.pixels) / scale * spacing;
        layout.lines = BreakLines(layout.characters, maxWidth, m, &splitWord);
    };
    auto fits = [&]() {
        if (splitWord) return false; // best fit shrinks a word rather than break it
        if (key.height > 0.0f && layout.height() > key.height + 0.01f) return false;
        // Catches lines left unwrapped by the overflow mode, and a single character wider than the
        // box, which does not set splitWord.
        if (key.width > 0.0f)
            for (const TextLine& line : layout.lines)
                if (line.width > key.width + 0.01f) return false;
        return true;
    };
    if (resizeTextForBestFit && key.width > 0.0f && key.height > 0.0f) {
        // high is at least low, so a minimum above the maximum wins: 40 and 10 search size 40
        // alone.
        const int low = std::clamp(resizeTextMinSize, 1, kMaxFontSize);
        const int high = std::clamp(resizeTextMaxSize, low, kMaxFontSize);
        // The largest size that fits: sizes that fit form a run from the smallest up, so halve the range.
        int lo = low, hi = high, best = low;
        // Between 10 and 40, with 14 the largest that fits, the sizes tried are 25, 17, 13, 15 and
        // 14. When none fits, best stays the minimum.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            layOut(mid);
            if (fits()) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // The last size tried may be one that failed, so the lines are made again at the best one.
        layOut(best);
    } else {
        layOut(std::clamp(fontSize, 0, kMaxFontSize));
    }
    if (verticalOverflow == VerticalWrapMode::Truncate && key.height > 0.0f && layout.lineHeight > 0.0f) {
        // A height of 50 with lines of 14 leaves room for 3.
        const auto room = static_cast<std::size_t>(std::floor((key.height + 0.01f) / layout.lineHeight));
        if (layout.lines.size() > std::max<std::size_t>(room, 1))
            layout.lines.resize(std::max<std::size_t>(room, 1));
    }
    layout_ = std::move(layout);
    layoutKey_ = std::move(key);
    hasLayout_ = true;
    return layout_;
}

void Text::SetText(std::string value) {
    // The kept layout needs no reset on a change, as the text is part of its key.
    if (value == text_) return;
    text_ = std::move(value);
    SetVerticesDirty();
}

std::u32string Text::VisibleCharacters() const {
    const std::u32string all = DecodeUtf8(text_);
    if (!supportRichText) return all;
    std::u32string out;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = 0;
        if (IsTag(all, i, end)) {
            i = end;
            continue;
        }
        out.push_back(all[i++]);
    }
    return out;
}

// Walks the string with the same IsTag test as VisibleCharacters, so entry n is the colour of
// visible character n; the two loops must skip the same things.
std::vector<Color> Text::VisibleColors() const {
    const std::u32string all = DecodeUtf8(text_);
    std::vector<Color> out;
    // The bottom entry is the graphic's own colour and is never popped, so back() stays valid
    // after a stray "</color>".
    std::vector<Color> stack{color};
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = 0;
        if (supportRichText && IsTag(all, i, end)) {
            const std::u32string_view tag(all.data() + i + 1, end - i - 2); // without the angle brackets
            if (tag.starts_with(U"color=")) {
                const std::optional<Color> c = TagColor(tag.substr(6));
                // An unreadable colour repeats the current one, so that its closing tag pops this
                // entry and not the one outside.
                stack.push_back(c ? Color(c->r, c->g, c->b, c->a * color.a) : stack.back());
            } else if (tag == U"/color" && stack.size() > 1) {
                stack.pop_back();
            }
            i = end;
            continue;
        }
        out.push_back(stack.back());
        ++i;
    }
    return out;
}

float Text::preferredWidth() const {
    const IFontMetrics& metrics = FontMetrics::Current();
    // Works from fontSize even when best fit is on; the width of 0 passed below turns wrapping
    // off.
    const Measure m{metrics, static_cast<float>(std::clamp(fontSize, 0, kMaxFontSize)), 1.0f};
    float longest = 0.0f;
    for (const TextLine& line : BreakLines(VisibleCharacters(), 0.0f, m))
        longest = std::max(longest, line.width);
    return longest;
}

float Text::preferredHeight() const {
    // BreakLines would count an empty text as one line. A text of tags alone is not empty here and
    // still gets one line's height.
    if (text_.empty()) return 0.0f;
    const IFontMetrics& metrics = FontMetrics::Current();
    const float pixels = static_cast<float>(std::clamp(fontSize, 0, kMaxFontSize));
    const Measure m{metrics, pixels, 1.0f};
    float width = 0.0f;
    if (const RectTransform* rt = rectTransform();
        rt != nullptr && horizontalOverflow == HorizontalWrapMode::Wrap)
        width = RectTransformUtility::LocalRect(*rt).width;
    const float spacing = std::isfinite(lineSpacing) && lineSpacing > 0.0f ? lineSpacing : 1.0f;
    // Counts the lines before any truncation, so the result can exceed the rectangle's height.
    return static_cast<float>(BreakLines(VisibleCharacters(), width, m).size()) * metrics.LineHeight(pixels) *
           spacing;
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = RectTransformUtility::LocalRect(*rt);
    const TextLayout& layout = Layout();
    const IFontMetrics& metrics = FontMetrics::Current();
    // The layout was made at scale 1, so advances are measured at scale 1 too and add up to its
    // line widths.
    const Measure m{metrics, static_cast<float>(layout.fontSize), 1.0f};
    const float h = layout.lineHeight;
    // LowerCenter is 7: column 7 % 3 = 1, row 7 / 3 = 2.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float blockHeight = layout.height();
    // The upper edge of the first line, with y growing upward: two lines of 14 centred on y = 0
    // start at 14 and reach down to -14.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockHeight / 2 : r.yMin() + blockHeight;
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const TextLine& line = layout.lines[l];
        float x = column == 0   ? r.xMin()
                  : column == 1 ? r.center().x - line.width / 2
                                : r.xMax() - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = layout.characters[i];
            const float advance = m.Advance(c);
            if (!IsBlank(c)) AddRectQuad(vh, x, top - h, x + advance, top, color);
            x += advance;
        }
        top -= h;
    }
}

} // namespace Motor
