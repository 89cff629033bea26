/*
 * Passes a world coordinate to the content handlers through Fan, in the place where Coordinate's
 * full type is known.
 */
#include "app/scenes/SceneHelper.h"

#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

void SceneHelper::Content::MoveToWorldWithCoordinate(Model::World::Coordinate focusTileCoordinate) {
    Fan<Controller::IContentControlHandler>(
        [&](Controller::IContentControlHandler& h) { h.MoveToWorldWithCoordinate(focusTileCoordinate); });
}

} // namespace Tarnwick::Skarvo::Client
