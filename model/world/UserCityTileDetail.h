#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/DateTime.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model::World {
class Tile;
}

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// The state of a player's city on the map: how its owner is shown (skin, banishment) and when the server
// last updated it.
class UserCityTileDetail {
public:
    static constexpr std::string_view TypeName = "UserCityTileDetail";

    UserCityTileDetail() = default;
    UserCityTileDetail(World::Tile* tile, std::shared_ptr<Model::UserAppearance> userAppearance)
        : userAppearance(std::move(userAppearance)), tile(tile) {}

    void Setup(World::Tile* owner) { tile = owner; }
    World::Tile* Tile() const { return tile; }

    const std::shared_ptr<Model::UserAppearance>& UserAppearance() const { return userAppearance; }
    void SetUserAppearance(std::shared_ptr<Model::UserAppearance> value) {
        userAppearance = std::move(value);
    }
    DateTime UpdateTime() const { return updateTime; }
    void SetUpdateTime(DateTime value) { updateTime = value; }

    // Without an appearance: never banished, no skin.
    DateTime BanishTime() const { return userAppearance ? userAppearance->BanishTime() : DateTime::MaxValue; }
    int32_t CastleSkinID() const { return userAppearance ? userAppearance->CastleSkinID() : 0; }
    DateTime CastleSkinEndTime() const {
        return userAppearance ? userAppearance->CastleSkinEndTime() : DateTime::MinValue;
    }

    // A shallow copy: the appearance is shared.
    std::shared_ptr<UserCityTileDetail> Clone() const { return std::make_shared<UserCityTileDetail>(*this); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("UserAppearance", self.userAppearance);
        v("UpdateTime", self.updateTime);
    }

    std::shared_ptr<Model::UserAppearance> userAppearance;
    DateTime updateTime;

private:
    World::Tile* tile = nullptr;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
