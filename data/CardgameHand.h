#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/HandRankTrait.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// The payout of a final hand rank of the card mini game ("CardgameHand" table, indexed by Trait). The
// payout itself comes from the server; the screens show the name and the factor.
class CardgameHand : public GameData<CardgameHand> {
public:
    static constexpr std::string_view TypeName = "CardgameHand";
    static constexpr std::string_view FileName = "CardgameHand";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const CardgameHand> Get(HandRankTrait trait) {
        return GameData<CardgameHand>::Get(static_cast<int32_t>(trait));
    }

    static std::shared_ptr<CardgameHand> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("Name", self.name);
        v("IsMultiply", self.isMultiply);
        v("Factor", self.factor);
    }

    HandRankTrait Trait() const { return trait; }
    TextView Name() const { return name.Text(); }
    // True: Factor multiplies the stake ("X{0}"); false: Factor is the whole payout ("Only {0}").
    bool IsMultiply() const { return isMultiply; }
    int32_t Factor() const { return factor; }

    HandRankTrait trait = HandRankTrait::RoyalFlush;
    TranslatedText name;
    bool isMultiply = false;
    int32_t factor = 0;
};

} // namespace Tarnwick::Skarvo::Model
