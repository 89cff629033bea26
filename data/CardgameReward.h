#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// A reward item of the card mini game with its weight ("CardgameReward" table, indexed by ItemID). The
// client only loads it; the server draws the rewards.
class CardgameReward : public GameData<CardgameReward> {
public:
    static constexpr std::string_view TypeName = "CardgameReward";
    static constexpr std::string_view FileName = "CardgameReward";

    static void LoadData(std::string_view fileName);

    static std::shared_ptr<CardgameReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ItemID", self.itemID);
        v("Rate", self.rate);
    }

    int32_t ItemID() const { return itemID; }
    int32_t Rate() const { return rate; }

    int32_t itemID = 0;
    int32_t rate = 0;
};

} // namespace Tarnwick::Skarvo::Model
