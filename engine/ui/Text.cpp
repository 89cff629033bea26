#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransformUtility.h"

namespace Motor {

namespace {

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
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool IsTag(const std::u32string& s, std::size_t at, std::size_t& end) {
    static const std::u32string names[] = {U"color", U"b", U"i", U"size", U"material", U"quad"};
    if (s[at] != U'<') return false;
    const std::size_t close = s.find(U'>', at);
    if (close == std::u32string::npos) return false;
    std::size_t nameStart = at + 1 + (at + 1 < s.size() && s[at + 1] == U'/' ? 1 : 0);
    for (const auto& name : names) {
        if (s.compare(nameStart, name.size(), name) == 0) {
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
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i * 2 + 1 < ascii.size(); ++i) {
            unsigned v = 0;
            const char* from = ascii.data() + 1 + i * 2;
            const auto [end, ec] = std::from_chars(from, from + 2, v, 16);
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

} // namespace

void Text::SetText(std::string value) {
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

std::vector<Color> Text::VisibleColors() const {
    const std::u32string all = DecodeUtf8(text_);
    std::vector<Color> out;
    std::vector<Color> stack{color};
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = 0;
        if (supportRichText && IsTag(all, i, end)) {
            const std::u32string_view tag(all.data() + i + 1, end - i - 2); // without the angle brackets
            if (tag.starts_with(U"color=")) {
                const std::optional<Color> c = TagColor(tag.substr(6));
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
    const std::u32string chars = VisibleCharacters();
    std::size_t longest = 0, current = 0;
    for (char32_t c : chars) {
        if (c == U'\n') {
            current = 0;
            continue;
        }
        longest = std::max(longest, ++current);
    }
    return static_cast<float>(longest) * static_cast<float>(fontSize) * 0.5f;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    const std::u32string chars = VisibleCharacters();
    const auto lines = 1 + std::count(chars.begin(), chars.end(), U'\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize);
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = RectTransformUtility::LocalRect(*rt);
    const float w = static_cast<float>(fontSize) * 0.5f, h = static_cast<float>(fontSize);
    std::vector<std::u32string> lines(1);
    for (char32_t c : VisibleCharacters()) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float blockHeight = h * static_cast<float>(lines.size());
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockHeight / 2 : r.yMin() + blockHeight;
    for (const std::u32string& line : lines) {
        const float lineWidth = w * static_cast<float>(line.size());
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - lineWidth / 2 : r.xMax() - lineWidth;
        for (char32_t c : line) {
            if (c != U' ' && c != U'\t') AddRectQuad(vh, x, top - h, x + w, top, color);
            x += w;
        }
        top -= h;
    }
}

} // namespace Motor
