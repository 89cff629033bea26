/*
 * Keeps a plain string and a sorted set of non-overlapping links over it, and writes both to the
 * text component as colour markup. Links are stored as character positions, while searching and
 * cutting the string work in bytes, so both directions go through a table of character offsets.
 * Setting the text drops the links, so it has to come before the calls that add them. A tap
 * travels the other way: screen point to laid-out character, character to link, link to handler.
 */
#include "social/chat/UIHypertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The lead byte of a UTF-8 sequence gives its length. Continuation bytes (0x80 to 0xBF) and values
// from 0xF8 up count as one byte, so malformed text still moves the scan forward.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The byte offset of each character of the text, and the text's length at the end.
std::vector<std::size_t> CharacterOffsets(std::string_view text) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < text.size();) {
        offsets.push_back(i);
        // The step is capped at the bytes left, so a sequence cut off at the end cannot run past
        // the text. For "aéb", with a two-byte é, the offsets are 0, 1, 3 and the closing 4.
        i += std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    }
    offsets.push_back(text.size());
    return offsets;
}

std::string HtmlOf(Motor::Color c) {
    const auto byte = [](float v) {
        // Clamped before scaling, so each channel fits two hex digits: (1, 0.5, 0, 1) gives
        // #FF8000FF.
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

} // namespace

Motor::Text* UIHypertext::TextComponent() {
    if (text.Get() == nullptr) text = gameObject()->GetComponent<Motor::Text>();
    return text.Get();
}

void UIHypertext::SetText(std::string_view value) {
    plain = std::string(value);
    // Link positions refer to the old string and would point at the wrong characters, or past the
    // end, in the new one.
    links.clear();
    Render();
}

void UIHypertext::ClearLinks() {
    links.clear();
    Render();
}

void UIHypertext::SetClickableText(std::string_view matched, Motor::Color color, Handler onClick) {
    if (matched.empty()) return;
    const std::vector<std::size_t> offsets = CharacterOffsets(plain);
    const auto characterOf = [&offsets](std::size_t byte) {
        return static_cast<std::size_t>(std::lower_bound(offsets.begin(), offsets.end(), byte) -
                                        offsets.begin());
    };
    // The search resumes after the whole match, so "aa" in "aaa" is found once, at 0.
    for (std::size_t at = plain.find(matched); at != std::string::npos;
         at = plain.find(matched, at + matched.size())) {
        const std::size_t first = characterOf(at), end = characterOf(at + matched.size());
        // Ranges are half-open, so links over 0 to 3 and 3 to 5 may touch. On a real overlap the
        // link added earlier stays and the new one is skipped.
        const bool overlaps = std::any_of(links.begin(), links.end(),
                                          [&](const Link& l) { return first < l.End && l.First < end; });
        if (!overlaps) links.push_back({std::string(matched), first, end, color, onClick});
    }
    // Render walks the links from left to right and copies the gap before each one; out of order,
    // that gap's length would wrap around.
    std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.First < b.First; });
    Render();
}

const UIHypertext::Link* UIHypertext::LinkAt(std::size_t character) const {
    for (const Link& link : links)
        if (character >= link.First && character < link.End) return &link;
    return nullptr;
}

void UIHypertext::Render() {
    Motor::Text* label = TextComponent();
    if (label == nullptr) return;
    if (links.empty()) {
        label->SetText(plain);
        return;
    }
    const std::vector<std::size_t> offsets = CharacterOffsets(plain);
    std::string out;
    std::size_t done = 0;
    for (const Link& link : links) {
        // End may equal the character count; the closing entry of the offsets covers that case.
        const std::size_t from = offsets[link.First], to = offsets[link.End];
        out.append(plain, done, from - done);
        out += "<color=" + HtmlOf(link.Color) + ">";
        out.append(plain, from, to - from);
        out += "</color>";
        done = to;
    }
    out.append(plain, done, std::string::npos);
    label->SetText(out);
}

// The character under the point, found on the text's own layout (its lines, its alignment and the font's
// advances), so a link is hit where it is drawn.
std::size_t UIHypertext::CharacterAt(Motor::Vector2 screenPoint) {
    Motor::Text* label = TextComponent();
    auto* rect = RectTransform();
    if (label == nullptr || rect == nullptr) return std::string::npos;
    const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
    const Motor::Rect local = Motor::RectTransformUtility::LocalRect(*rect);
    if (area.width <= 0.0f || area.height <= 0.0f) return std::string::npos;
    // Scales the point from the on-screen rectangle into the label's own units, in which the
    // layout is measured. The size check above keeps the division from hitting zero.
    const float px = local.xMin() + (screenPoint.x - area.xMin()) * local.width / area.width;
    const float py = local.yMin() + (screenPoint.y - area.yMin()) * local.height / area.height;
    const Motor::TextLayout& layout = label->Layout();
    const Motor::IFontMetrics& metrics = Motor::FontMetrics::Current();
    const float h = layout.lineHeight;
    // The alignment value is read as a 3 by 3 grid: 5 gives column 2 and row 1, right-aligned and
    // vertically centred.
    const int column = static_cast<int>(label->alignment) % 3, row = static_cast<int>(label->alignment) / 3;
    float top = row == 0   ? local.yMax()
                : row == 1 ? local.center().y + layout.height() / 2
                           : local.yMin() + layout.height();
    for (const Motor::TextLine& line : layout.lines) {
        if (py <= top && py > top - h) {
            // Worked out per line, because centred and right-aligned lines of different widths
            // start at different places.
            float x = column == 0   ? local.xMin()
                      : column == 1 ? local.center().x - line.width / 2
                                    : local.xMax() - line.width;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const float advance =
                    metrics.Advance(layout.characters[i], static_cast<float>(layout.fontSize));
                if (px >= x && px < x + advance) return i;
                x += advance;
            }
            return std::string::npos;
        }
        top -= h;
    }
    return std::string::npos;
}

void UIHypertext::OnPointerClick(Motor::PointerEventData& eventData) {
    const std::size_t character = CharacterAt(eventData.position);
    if (character == std::string::npos) return;
    if (const Link* link = LinkAt(character)) {
        // The handler may set a new text (and so drop this link): run a copy.
        const Handler handler = link->OnClick;
        // Copied as well, since the handler receives it by reference and may still read it after
        // the link is gone.
        const std::string matched = link->Text;
        if (handler) handler(matched);
    }
}

} // namespace Tarnwick::Skarvo::Client
