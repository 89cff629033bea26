#pragma once

// What the chat screens do to the text of a line before it is drawn, and the small rules of the chat lists
// that need no screen. A line from the channel service or a private push is the sender's own text and is
// untrusted: it is cut to a length the bubbles can hold and its markup is shown as typed, so only the
// client's own colour markup (the coordinate links, the translation colour) renders.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/HandRankTrait.h"

namespace Tarnwick::Skarvo::Client::ChatText {

// The most characters (code points) of a sender's text a row draws; the rest is cut and "..." follows.
inline constexpr std::size_t MaxDisplayLength = 500;

// The text cut to MaxDisplayLength characters (never inside a character), every '<' of a markup tag shown
// as text. Broken UTF-8 is kept byte for byte up to the cut.
std::string ForDisplay(std::string_view text);

// Which of the five cards of a final hand light up on a shared card game result: all of a straight or a
// flush, none of no pair, and for the pair hands each card whose rank another card shares.
std::array<bool, 5> HighlightedCards(const std::array<int, 5>& ranks, Model::HandRankTrait hand);

// The culture-aware order of two player names: letters compare without case first (so "bob" comes
// before "Carl"), then lower case before upper case; what the block list sorts by.
bool NameLess(std::string_view a, std::string_view b);

} // namespace Tarnwick::Skarvo::Client::ChatText
