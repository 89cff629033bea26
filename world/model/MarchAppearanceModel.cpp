/*
 * Turns one march's report and a clock value into a point between two tiles. Initialize and
 * UpdateData set the report that NeedUpdate, Place and MarchID read. UpdateModel changes only the
 * figure count, taken from its argument and not from the held report.
 */
#include "world/model/MarchAppearanceModel.h"

#include <algorithm>

#include "hud/fx/ModelHelper.h"
#include "model/world/MarchAppearance.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

bool MarchAppearanceModel::NeedUpdate(Skarvo::Model::World::MarchStatus status) const {
    return !appearance || appearance->Status != status;
}

void MarchAppearanceModel::Initialize(AppearancePtr value) {
    appearance = std::move(value);
}

void MarchAppearanceModel::UpdateModel(const AppearancePtr& value) {
    markerCount = value ? ModelHelper::GetMarchTroopsMarkersCount(value->TroopCount()) : 0;
}

// An equal UpdateTime leaves the held appearance in place, whereas Initialize replaces it without
// comparing.
void MarchAppearanceModel::UpdateData(const AppearancePtr& value) {
    if (!value) return;
    if (!appearance || value->UpdateTime > appearance->UpdateTime) appearance = value;
}

void MarchAppearanceModel::Place(DateTime now) {
    if (!appearance) return;
    const auto from =
        TileModel::ConvertTileIndexToWorldCenterPosition(appearance->Origin.X, appearance->Origin.Y, 2);
    const auto to = TileModel::ConvertTileIndexToWorldCenterPosition(appearance->Destination.X,
                                                                     appearance->Destination.Y, 2);
    // Progress runs from UpdateTime to EndTime: 100 to 200 ticks with now at 125 gives a share of
    // 0.25. A span of zero or less keeps the share at 1, the destination, and avoids dividing by
    // zero.
    const int64_t span = appearance->EndTime.Ticks() - appearance->UpdateTime.Ticks();
    float share = 1.0f;
    if (span > 0)
        share =
            std::clamp(static_cast<float>(static_cast<double>(now.Ticks() - appearance->UpdateTime.Ticks()) /
                                          static_cast<double>(span)),
                       0.0f, 1.0f);
    SetPosition(from + (to - from) * share);
}

int64_t MarchAppearanceModel::MarchID() const {
    return appearance ? appearance->ID : 0;
}

} // namespace Tarnwick::Skarvo::Client
