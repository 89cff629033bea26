#pragma once

// The view of one march on the world map: it holds the latest appearance the server reported, stands on the
// line from the march's origin to its destination at the share of its way the model clock gives, and shows
// one troop figure per step of its troop count. Made and destroyed by the world model, never pooled.

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/scene/MonoObject.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchAppearance;
}

namespace Tarnwick::Skarvo::Client {

class MarchAppearanceModel : public MonoObject {
public:
    using AppearancePtr = std::shared_ptr<Skarvo::Model::World::MarchAppearance>;

    MarchAppearanceModel() = default;
    MarchAppearanceModel(const MarchAppearanceModel& other) : MonoObject(other) {}

    // True without an appearance or when the held one's status differs.
    bool NeedUpdate(Skarvo::Model::World::MarchStatus status) const;
    void Initialize(AppearancePtr appearance);
    // Rebuilds the figures for the appearance.
    void UpdateModel(const AppearancePtr& appearance);
    // Takes the appearance only when it is newer than the held one.
    void UpdateData(const AppearancePtr& appearance);
    // Moves the view to where the march is at `now`.
    void Place(DateTime now);

    const AppearancePtr& MarchAppearance() const { return appearance; }
    int64_t MarchID() const;
    // The troop figures shown: one per 10,000 troops, at most 4.
    int32_t MarkerCount() const { return markerCount; }

private:
    AppearancePtr appearance;
    int32_t markerCount = 0;
};

} // namespace Tarnwick::Skarvo::Client
