#pragma once

// The view of one march on the world map: a scrolling line from the march's origin to its destination and
// a group of troop figures sliding along it as the march advances. The world model makes, refreshes and
// removes these views every frame from the appearances the server pushes; each view holds the newest
// appearance, rebuilds its figures on every status change and, entering battle, sends them to attack and
// ignores further data until the status changes again. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/scenes/Model.h"
#include "core/DateTime.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchAppearance;
}

namespace Tarnwick::Skarvo::Client {

class MarchLineIndicatorModel;
class MarchMarkersModel;

class MarchAppearanceModel : public Client::Scenes::Model {
public:
    using AppearancePtr = std::shared_ptr<Skarvo::Model::World::MarchAppearance>;
    using MarchTrait = Skarvo::Model::World::MarchTrait;
    using MarchStatus = Skarvo::Model::World::MarchStatus;

    // Who looks at the map: decides the line's colour.
    struct Viewer {
        int32_t UserID = 0;
        int32_t AllianceID = 0;
        int32_t CityX = -1, CityY = -1;
    };

    MarchAppearanceModel() = default;
    MarchAppearanceModel(const MarchAppearanceModel& other) : Client::Scenes::Model(other) {}

    // The side in tiles of what a march of that trait goes to: the block its path ends at on the map, and
    // the block the march list centres the view on.
    static int32_t GetDestinationTileSize(MarchTrait trait);
    static int32_t GetDestinationTileSize(const Skarvo::Model::World::MarchAppearance* appearance);
    static int32_t GetOriginTileSize(const Skarvo::Model::World::MarchAppearance* appearance);
    // Blue peace, red hostile, yellow scout, white neutral.
    static Motor::Color Relation(const Skarvo::Model::World::MarchAppearance& appearance,
                                 const Viewer& viewer);
    // clamp(P + (1 - P)(now - U) / (E - U), 0, 1); 1 (the march stands at its end) when E equals U.
    static float Progress(const Skarvo::Model::World::MarchAppearance& appearance, DateTime now);

    // True without an appearance or when the held one's status differs.
    bool NeedUpdate(MarchStatus status) const;
    void Initialize(const AppearancePtr& appearance);
    // The step of a status change.
    void UpdateModel(const AppearancePtr& appearance);
    // The step of every pass: takes the appearance only when it is newer and no attack is under way.
    void UpdateData(const AppearancePtr& appearance);
    float GetProgress(DateTime now) const;
    Motor::Vector3 GetCurrentPosition(DateTime now) const;
    // Moves the figures to where the march is at `now` (the view itself stays where it was made).
    void Place(DateTime now);
    void Stay();
    void Withdraw();

    const AppearancePtr& MarchAppearance() const { return appearance; }
    int64_t MarchID() const;
    MarchTrait Trait() const;
    MarchStatus Status() const;
    MarchLineIndicatorModel* LineIndicator() const { return line.Get(); }
    MarchMarkersModel* MarchMarkers() const { return markers.Get(); }
    bool IsDelayingAttack() const { return delayAttackDirection; }
    Motor::Vector3 StartWorldPosition() const { return startWorldPosition; }
    Motor::Vector3 EndWorldPosition() const { return endWorldPosition; }
    // The figure rows of the last troop build.
    int32_t MarkerCount() const;
    // The attack angle handed to the figures: the heading from start to end in degrees about +y.
    static float AttackAngle(Motor::Vector3 start, Motor::Vector3 end);

    // The viewer of the line colours: by default the current user.
    static void SetViewerSource(std::function<Viewer()> source);

private:
    void UpdateLineIndicator();
    Viewer CurrentViewer() const;

    AppearancePtr appearance;
    Motor::Vector3 startWorldPosition;
    Motor::Vector3 endWorldPosition;
    Motor::Ref<MarchLineIndicatorModel> line;
    Motor::Ref<MarchMarkersModel> markers;
    // The figures' node, kept beside `markers` (valid while it is) so that the per-frame move goes straight
    // to it.
    Motor::Transform* markersTransform = nullptr;
    bool delayAttackDirection = false;
};

} // namespace Tarnwick::Skarvo::Client
