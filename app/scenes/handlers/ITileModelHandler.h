#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model::World {
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): World tile models.
class ITileModelHandler {
public:
    virtual ~ITileModelHandler() = default;
    virtual void RefreshUserCastleModelCollider() = 0;
    virtual void RefreshTileModel(const std::shared_ptr<const Model::World::Tile>& tile) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
