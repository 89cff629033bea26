/*
 * Shows one march on the world map as a group of figures and a coloured line between its two ends.
 * Initialize makes the child objects, UpdateModel reacts to a change into or out of battle,
 * UpdateData takes over newer records, and Place moves the figures along the line for a given
 * time. They share the held record, the two world positions and delayAttackDirection, which blocks
 * UpdateData during a battle. UpdateModel must see a record before UpdateData does, because it
 * detects the change by comparing the new status with the held one.
 */
#include "world/marches/MarchAppearanceModel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/scenes/SceneHelper.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/MarchAppearance.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/MarchLineIndicator.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;
using MarchRecord = Skarvo::Model::World::MarchAppearance;

namespace {
// The source is a function-local static, so it is shared by all march models and is constructed on
// first use.
std::function<MarchAppearanceModel::Viewer()>& ViewerSource() {
    static std::function<MarchAppearanceModel::Viewer()> source;
    return source;
}
} // namespace

void MarchAppearanceModel::SetViewerSource(std::function<Viewer()> source) {
    ViewerSource() = std::move(source);
}

// An installed source wins over the current user. With neither, the default Viewer is returned.
MarchAppearanceModel::Viewer MarchAppearanceModel::CurrentViewer() const {
    if (ViewerSource()) return ViewerSource()();
    Viewer viewer;
    if (const auto user = CurrentUser()) {
        viewer.UserID = user->ID();
        viewer.AllianceID = user->Alliance().AllianceID();
        viewer.CityX = user->World().CityLocation().X;
        viewer.CityY = user->World().CityLocation().Y;
    }
    return viewer;
}

int32_t MarchAppearanceModel::GetDestinationTileSize(const MarchRecord* a) {
    return a != nullptr ? GetDestinationTileSize(a->Trait) : 1;
}

// The size goes to the tile conversion, which uses it to find the centre of the target. Traits not
// listed here count as a single tile.
int32_t MarchAppearanceModel::GetDestinationTileSize(MarchTrait trait) {
    switch (trait) {
    case MarchTrait::AttackMonster:
    case MarchTrait::AttackUser:
    case MarchTrait::ScoutUser:
    case MarchTrait::SupportUser:
    case MarchTrait::JoinRally:
    case MarchTrait::Dungeon:
    case MarchTrait::ReturningHero:
    case MarchTrait::AttackHellGate:
        return 2;
    case MarchTrait::CarryFlag:
        return 4;
    default:
        return 1;
    }
}

int32_t MarchAppearanceModel::GetOriginTileSize(const MarchRecord* a) {
    return a != nullptr && a->Trait == MarchTrait::CarryFlag ? 4 : 2;
}

// Cases are tested in order, so a player's own march stays blue even when it heads for their own
// alliance. Alliance 0 means none and must not match: without the > 0 tests, two players without
// an alliance would appear as allies. A stranger's march on the viewer's city is yellow for a
// scout and red otherwise.
Motor::Color MarchAppearanceModel::Relation(const MarchRecord& a, const Viewer& viewer) {
    if (a.UserID() == viewer.UserID ||
        (a.AllianceID > 0 && viewer.AllianceID > 0 && a.AllianceID == viewer.AllianceID))
        return Motor::Color::blue;
    const bool atUs = (a.TargetAllianceID > 0 && a.TargetAllianceID == viewer.AllianceID) ||
                      (a.Destination.X == viewer.CityX && a.Destination.Y == viewer.CityY);
    if (atUs) return a.Trait == MarchTrait::ScoutUser ? Motor::Color::yellow : Motor::Color::red;
    return Motor::Color::white;
}

// The record's progress was measured at UpdateTime, and the rest is spread evenly up to EndTime.
// With Progress 0.25 and half of the span gone, the result is 0.25 + 0.75 * 0.5 = 0.625. A span of
// zero or less counts as arrived, which also avoids dividing by zero.
float MarchAppearanceModel::Progress(const MarchRecord& a, DateTime now) {
    const double span = static_cast<double>(a.EndTime.Ticks() - a.UpdateTime.Ticks());
    if (span <= 0.0) return 1.0f;
    const double p =
        a.Progress + (1.0 - a.Progress) * static_cast<double>(now.Ticks() - a.UpdateTime.Ticks()) / span;
    return std::clamp(static_cast<float>(p), 0.0f, 1.0f);
}

// Degrees around the vertical axis, measured from +z towards +x: a target straight along +x gives
// 90, one along -z gives 180. Height is ignored, and equal ground positions give 0.
float MarchAppearanceModel::AttackAngle(Vector3 start, Vector3 end) {
    const Vector3 d = end - start;
    if (d.x == 0.0f && d.z == 0.0f) return 0.0f;
    return std::atan2(d.x, d.z) * 57.29578f;
}

bool MarchAppearanceModel::NeedUpdate(MarchStatus status) const {
    return !appearance || appearance->Status != status;
}

// May be called again for a reused model: children that exist are kept. A returning hero gets no
// line, so code that uses the line has to accept null.
void MarchAppearanceModel::Initialize(const AppearancePtr& value) {
    if (!value) return;
    if (value->Trait != MarchTrait::ReturningHero && line.Get() == nullptr) {
        Motor::GameObject* object = Motor::GameObject::Create("[MarchLineIndicator]");
        object->transform()->SetParent(transform(), false);
        line = object->AddComponent<MarchLineIndicatorModel>();
    }
    if (markers.Get() == nullptr) {
        Motor::GameObject* object = Motor::GameObject::Create("[MarchTroops]");
        object->transform()->SetParent(transform(), false);
        markers = object->AddComponent<MarchMarkersModel>();
        markersTransform = object->transform();
    }
    gameObject()->SetActive(true);
    // The throne flag's carrier: the scene points the crown at its figures.
    if (value->Trait == MarchTrait::CarryFlag)
        SceneHelper::March::UpdateCarrayThroneFlag(markersTransform, true);
}

void MarchAppearanceModel::UpdateModel(const AppearancePtr& value) {
    if (!value) return;
    // Both ends are taken as single tiles here; UpdateData replaces them with centres that fit the
    // real sizes when it accepts the record. A march entering battle is held back from that step,
    // so its attack uses these positions.
    startWorldPosition =
        TileModel::ConvertTileIndexToWorldCenterPosition(value->Origin.X, value->Origin.Y, 1);
    endWorldPosition =
        TileModel::ConvertTileIndexToWorldCenterPosition(value->Destination.X, value->Destination.Y, 1);
    if (MarchMarkersModel* figures = markers.Get()) {
        figures->SetPosition(startWorldPosition);
        figures->SetFlagModels(value);
    }
    // The first record has nothing to be compared with, and support marches skip the battle
    // handling.
    if (!appearance || appearance->Trait == MarchTrait::SupportUser) return;
    if (appearance->Status != MarchStatus::Battle && value->Status == MarchStatus::Battle) {
        appearance = value;
        if (MarchMarkersModel* figures = markers.Get()) figures->MarchAppearance = value;
        delayAttackDirection = true;
        // The data step is held from now on: hide the line here, as a march in battle shows none.
        UpdateLineIndicator();
        if (MarchMarkersModel* figures = markers.Get())
            figures->AttackDestination(endWorldPosition, AttackAngle(startWorldPosition, endWorldPosition));
    } else if (appearance->Status == MarchStatus::Battle && value->Status != MarchStatus::Battle) {
        // Leaving battle only lifts the block; the held record is replaced by the UpdateData call
        // that follows.
        delayAttackDirection = false;
    }
}

void MarchAppearanceModel::UpdateData(const AppearancePtr& value) {
    if (!value || delayAttackDirection) return;
    // A record with the same or an older UpdateTime is dropped, so late or repeated data cannot
    // set the march back.
    if (appearance && appearance->UpdateTime >= value->UpdateTime) return;
    appearance = value;
    if (MarchMarkersModel* figures = markers.Get()) figures->MarchAppearance = value;
    int32_t originSize = GetOriginTileSize(value.get()),
            destinationSize = GetDestinationTileSize(value.get());
    // On the way back the record's origin is the former target, so the sizes change places: a
    // march to a single tile has 2 and 1 going out, 1 and 2 coming home.
    if (value->Status == MarchStatus::Withdrawing) std::swap(originSize, destinationSize);
    startWorldPosition =
        TileModel::ConvertTileIndexToWorldCenterPosition(value->Origin.X, value->Origin.Y, originSize);
    endWorldPosition = TileModel::ConvertTileIndexToWorldCenterPosition(
        value->Destination.X, value->Destination.Y, destinationSize);
    UpdateLineIndicator();
    if (MarchMarkersModel* figures = markers.Get()) {
        const Vector3 look = endWorldPosition - startWorldPosition;
        // A zero vector has no direction, so the figures keep their rotation when both ends
        // coincide.
        if (look.sqrMagnitude() > 0.0f)
            figures->transform()->SetRotation(Motor::Quaternion::LookRotation(look, Vector3(0, 1, 0)));
        figures->UpdateVisible(startWorldPosition, endWorldPosition);
    }
}

void MarchAppearanceModel::UpdateLineIndicator() {
    MarchLineIndicatorModel* indicator = line.Get();
    if (indicator == nullptr || !appearance) return;
    indicator->SetStartPosition(startWorldPosition);
    indicator->SetEndPosition(endWorldPosition);
    // The colour is worked out anew on each refresh, so a change in the viewer's alliance or city
    // shows at the next one.
    indicator->SetMaterial(Relation(*appearance, CurrentViewer()));
    const MarchStatus s = appearance->Status;
    indicator->gameObject()->SetActive(s == MarchStatus::Marching || s == MarchStatus::Withdrawing ||
                                       s == MarchStatus::Preparing);
}

float MarchAppearanceModel::GetProgress(DateTime now) const {
    return appearance ? Progress(*appearance, now) : 0.0f;
}

Vector3 MarchAppearanceModel::GetCurrentPosition(DateTime now) const {
    return startWorldPosition + (endWorldPosition - startWorldPosition) * GetProgress(now);
}

void MarchAppearanceModel::Place(DateTime now) {
    if (!appearance) return;
    // markersTransform is set together with markers, so this one test covers both.
    if (markers.Get() != nullptr) markersTransform->SetPosition(GetCurrentPosition(now));
}

// Stay and Withdraw switch only the line and leave the record alone; the next UpdateLineIndicator
// sets the visibility from the status again.
void MarchAppearanceModel::Stay() {
    if (MarchLineIndicatorModel* indicator = line.Get()) indicator->gameObject()->SetActive(false);
}

void MarchAppearanceModel::Withdraw() {
    if (MarchLineIndicatorModel* indicator = line.Get()) indicator->gameObject()->SetActive(true);
}

// Before the first record is taken, the ID reads 0 and the trait and status read Invalid.
int64_t MarchAppearanceModel::MarchID() const {
    return appearance ? appearance->ID : 0;
}

MarchAppearanceModel::MarchTrait MarchAppearanceModel::Trait() const {
    return appearance ? appearance->Trait : MarchTrait::Invalid;
}

MarchAppearanceModel::MarchStatus MarchAppearanceModel::Status() const {
    return appearance ? appearance->Status : MarchStatus::Invalid;
}

int32_t MarchAppearanceModel::MarkerCount() const {
    const MarchMarkersModel* figures = markers.Get();
    return figures != nullptr ? figures->RowCount() : 0;
}

} // namespace Tarnwick::Skarvo::Client
