#pragma once

// Field list of the playing card of the card mini-game.

#include "model/user/Card.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"

namespace Tarnwick::Skarvo::Net {

// The suit is left out for Cavalry (0), the rank when 0 (no member); a card member is always written.
template <> struct Contract<MiniGame::FiveCardDraw::Card> {
    static constexpr const char* Name = "Card";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.suit);
        v(F<2>{}, self.rank);
    }
};

} // namespace Tarnwick::Skarvo::Net
