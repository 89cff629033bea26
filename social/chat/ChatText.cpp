/*
 * Turns UTF-8 chat text and card ranks into what the chat bubbles and lists need, and holds no
 * state. SequenceLength gives the step by which ForDisplay and CodePoints walk a string, and
 * CodePoints feeds the comparison in NameLess. HighlightedCards stands apart and needs only the
 * ranks and the kind of hand.
 */
#include "social/chat/ChatText.h"

#include <algorithm>
#include <cstdint>

namespace Tarnwick::Skarvo::Client::ChatText {

namespace {

// The fullwidth less-than sign: looks like '<' and never opens a tag.
constexpr std::string_view ShownLess = "\xEF\xBC\x9C";

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
    // Bytes from 0xF8 up fail both range tests and count as one, so a caller's loop advances on
    // any input.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = std::min(SequenceLength(lead), text.size() - i);
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. So 0xC3 0xA9 becomes (3 << 6) | 0x29 = 0xE9.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

} // namespace

std::string ForDisplay(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), MaxDisplayLength * 4) + 3);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Tested before copying, so a text of exactly MaxDisplayLength characters ends without the
        // dots.
        if (characters == MaxDisplayLength) {
            out += "...";
            break;
        }
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (text[i] == '<')
            out += ShownLess;
        else
            out.append(text.substr(i, n));
        i += n;
        ++characters;
    }
    return out;
}

std::array<bool, 5> HighlightedCards(const std::array<int, 5>& ranks, Model::HandRankTrait hand) {
    using Model::HandRankTrait;
    std::array<bool, 5> lit{};
    switch (hand) {
    case HandRankTrait::RoyalFlush:
    case HandRankTrait::StraightFlush:
    case HandRankTrait::Flush:
    case HandRankTrait::Straight:
        lit.fill(true);
        break;
    case HandRankTrait::NoPair:
        break;
    default:
        // Ranks 7, 7, 2, 9, 9 light every card but the 2.
        for (std::size_t i = 0; i < ranks.size(); ++i)
            for (std::size_t j = 0; j < ranks.size(); ++j)
                if (i != j && ranks[i] == ranks[j]) lit[i] = true;
        break;
    }
    return lit;
}

bool NameLess(std::string_view a, std::string_view b) {
    const std::u32string x = CodePoints(a), y = CodePoints(b);
    const auto folded = [](char32_t l, char32_t r) { return Lower(l) < Lower(r); };
    // Names equal but for ASCII case pass both tests and have equal length. For "bob" and "Bob",
    // 'b' (0x62) is above 'B' (0x42), so "bob" goes first.
    if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), folded)) return true;
    if (std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), folded)) return false;
    // Equal but for case: lower case first, at the first place they differ.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (x[i] != y[i]) return x[i] > y[i];
    return false;
}

} // namespace Tarnwick::Skarvo::Client::ChatText
