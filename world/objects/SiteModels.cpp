#include "world/objects/SiteModels.h"

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "core/TimeHelper.h"
#include "data/HellGate.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
}

DateTime ModelNow() {
    Controller::GameController* game = Game();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser()->Now() : DateTime();
}

Skarvo::Model::World::ThroneStateTrait WarState() {
    Controller::GameController* game = Game();
    return game != nullptr ? game->WarOfThrone().GetStateTrait() : Skarvo::Model::World::ThroneStateTrait::None;
}

Motor::GameObject* MakeHidden(const char* path, Motor::Transform* parent) {
    Motor::Transform* made = AssetAssist::Instantiate(path, parent);
    if (made == nullptr) return nullptr;
    made->gameObject()->SetActive(false);
    return made->gameObject();
}

} // namespace

// ---- monsters ----

void NormalMonsterModel::Awake() {
    TileModel::Awake();
    FillRoaming();
}

std::string NormalMonsterModel::ResourcePath() const {
    return "Building_Prefab/world_building/" + TileModel::ResourcePath();
}

void NormalMonsterModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    TileModel::InitializeTile(coordinate, std::move(tileData));
    FillRoaming();
    SetRoamingTargetPosition();
}

int32_t NormalMonsterModel::MonsterID() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->MonsterID() : 0;
}

void NormalMonsterModel::FillRoaming() {
    rommingCoordinates.clear();
    const int32_t size = Size();
    for (int32_t i = 0; i < size; ++i)
        for (int32_t j = 0; j < size; ++j)
            rommingCoordinates.emplace_back(location.X + j, location.Y + i);
}

void NormalMonsterModel::SetRoamingTargetPosition() {
    if (rommingCoordinates.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, rommingCoordinates.size() - 1);
    const Coordinate at = rommingCoordinates[pick(random)];
    roamingTargetPosition = ConvertTileIndexToWorldPosition(at.X, at.Y);
}

void NormalMonsterModel::StartRun() {
    SetRoamingTargetPosition();
    isRun = true;
    EndRun();
}

void NormalMonsterModel::EndRun() {
    if ((Position() - roamingTargetPosition).magnitude() < 1.17549435e-38f) isRun = false;
}

void NormalMonsterModel::LateUpdate() {
    if (!isRun) return;
    const Motor::Vector3 at = Position();
    if ((at - roamingTargetPosition).magnitude() < 0.1f) {
        EndRun();
        return;
    }
    SetPosition(Motor::Vector3::Lerp(at, roamingTargetPosition, 0.5f * Motor::Time::deltaTime()));
}

// ---- resource sites ----

int32_t ResourceTileModel::PlantationTrait() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? static_cast<int32_t>(family->PlantationTrait()) : 0;
}

int32_t NormalResourceModel::RemainingAmount() const {
    return tile && tile->Plantation() ? tile->Plantation()->RemainingAmount() : 0;
}

int32_t NormalResourceModel::OccupiedAllianceID() const {
    return tile ? tile->OccupiedAllianceID() : 0;
}

std::shared_ptr<Skarvo::Model::World::TileDetails::ElitePlantationTileDetail> EliteResourceModel::Detail() const {
    return tile ? tile->ElitePlantation() : nullptr;
}

int32_t EliteResourceModel::RemainingAmount() const {
    auto detail = Detail();
    return detail ? detail->RemainingAmount() : 0;
}

bool EliteResourceModel::IsIdle() const {
    auto detail = Detail();
    return detail ? detail->IsIdle() : true;
}

bool EliteResourceModel::IsFulled() const {
    auto detail = Detail();
    return detail ? detail->IsMarchFulled() : true;
}

int32_t EliteResourceModel::GetCurrentAmount(DateTime now) const {
    auto detail = Detail();
    return detail ? detail->GetCurrentAmount(now) : ResourceTileModel::RemainingAmount();
}

void EliteResourceModel::SetEnabled(bool enabled) {
    if (Motor::Transform* fx = transform()->Find("fx")) fx->gameObject()->SetActive(enabled);
}

void EliteResourceModel::LateUpdate() {
    const bool idle = IsIdle();
    if (idle == previousIdle) return;
    SetEnabled(!idle);
    previousIdle = idle;
}

// ---- the hell gate and dungeons ----

std::shared_ptr<Skarvo::Model::World::TileDetails::HellGateTileDetail> HellGateModel::Detail() const {
    return tile ? tile->HellGate() : nullptr;
}

std::string HellGateModel::ResourcePath() const {
    auto detail = Detail();
    auto family = tile ? tile->Family() : nullptr;
    auto row = family ? Skarvo::Model::HellGate::Get(family->HellGateID()) : nullptr;
    const std::string name = detail && row && !row->PrefabName().empty() ? row->PrefabName() : "hellgate";
    return "Building_Prefab/world_building/" + name;
}

void HellGateModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    TileModel::InitializeTile(coordinate, std::move(tileData));
    auto detail = Detail();
    if (detail && ModelNow() < detail->ResetEndTime()) {
        if (attackedEffect.Get() == nullptr) attackedEffect = MakeHidden(AttackedPath, transform());
        if (Motor::GameObject* effect = attackedEffect.Get()) effect->SetActive(true);
    } else if (Motor::GameObject* effect = attackedEffect.Get()) {
        effect->SetActive(false);
    }
}

void HellGateModel::LateUpdate() {
    Motor::GameObject* effect = attackedEffect.Get();
    auto detail = Detail();
    if (effect != nullptr && detail && ModelNow() > detail->ResetEndTime()) effect->SetActive(false);
}

// ---- the throne and its posts ----

void ThroneModel::Awake() {
    TileModel::Awake();
    fx = MakeHidden(fxAssetPath, transform());
    if (Motor::Transform* spot = transform()->Find("spot_spawn_bahamut"))
        bahamut = MakeHidden(bahamutPath, spot);
    if (Motor::GameObject* dragon = bahamut.Get()) dragon->GetOrAddComponent<AnimationAssist>();
}

int32_t ThroneModel::GetContextID(Skarvo::Model::World::ThroneStateTrait state) {
    using State = Skarvo::Model::World::ThroneStateTrait;
    if (state == State::Phase1) return 1320306;
    if (state == State::CarryingFlag || state == State::Phase2) return 1320311;
    return 1320305;
}

int32_t ThroneModel::GetContextID() const {
    return GetContextID(WarState());
}

void ThroneModel::LateUpdate() {
    using State = Skarvo::Model::World::ThroneStateTrait;
    const State state = WarState();
    if (Motor::GameObject* wait = fx.Get())
        wait->SetActive(!Skarvo::Model::World::ThroneStateTraitExtensions::ActiveWarState(state));
    Motor::GameObject* dragon = bahamut.Get();
    if (dragon == nullptr) return;
    if (dragon->activeSelf()) {
        // The carried flag kills the dragon once; it stays dead until it goes with the phase.
        if (state == State::CarryingFlag) {
            if (auto* animation = dragon->GetComponent<AnimationAssist>();
                animation != nullptr && !animation->EqualStateName("Die"))
                animation->SetTrigger("Die");
        } else if (state != State::Phase1) {
            dragon->SetActive(false);
        }
    } else if (state == State::Phase1) {
        dragon->SetActive(true);
    }
}

void ThronePostModel::Awake() {
    TileModel::Awake();
    fx = MakeHidden(fxAssetPath, transform());
}

int32_t ThronePostModel::GetContextID(Skarvo::Model::World::ThroneStateTrait state, int32_t conquered,
                                      int32_t viewer) {
    if (!Skarvo::Model::World::ThroneStateTraitExtensions::ActiveWarState(state)) return 1320311;
    if (conquered != 0) return conquered == viewer ? 1320308 : 1320307;
    return 1320312;
}

int32_t ThronePostModel::GetContextID(int32_t viewerAllianceID) const {
    const int32_t conquered = tile && tile->ThronePost() ? tile->ThronePost()->ConqueredAllianceID() : 0;
    return GetContextID(WarState(), conquered, viewerAllianceID);
}

void ThronePostModel::LateUpdate() {
    Motor::GameObject* wait = fx.Get();
    Controller::GameController* game = Game();
    if (wait == nullptr || game == nullptr) return;
    auto throne = game->WarOfThrone().Throne();
    wait->SetActive(throne && throne->StartTime() > TimeHelper::Now());
}

} // namespace Tarnwick::Skarvo::Client
