/*
 * Animates the monsters, reports gathering figures, and switches the looks and effects of sites as
 * their tile data or the throne war changes. The figures are read from the bound tile at the
 * moment of the call, with a neutral answer when a part of it is missing. Sites that change their
 * look compare it with the current data in LateUpdate, frame by frame. A monster instead runs a
 * loop: LateUpdate fires an animation trigger, and the clip callbacks registered in Awake set the
 * timer or the walk that LateUpdate works on next.
 */
#include "world/objects/SiteModels.h"

#include <limits>
#include <map>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/TimeHelper.h"
#include "data/HellGate.h"
#include "data/Monster.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/Renderer.h"
#include "model/user/User.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchGathering.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Without a running game or a current user this is a default DateTime, so callers can compare
// times without a check of their own.
DateTime ModelNow() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser()->Now() : DateTime();
}

// No running game reads as None, so the menu choice and the throne's LateUpdate need no null check
// for the controller.
Skarvo::Model::World::ThroneStateTrait WarState() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->WarOfThrone().GetStateTrait()
                           : Skarvo::Model::World::ThroneStateTrait::None;
}

// The object starts inactive so that it stays unseen until a binding or a LateUpdate decides to
// show it. Null when the asset cannot be instantiated; the callers keep the result in a Ref and
// test that before use.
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
    Motor::Animator* animator = gameObject()->GetComponentInChildren<Motor::Animator>(true);
    if (animator != nullptr) {
        animationAssist = animator->gameObject()->GetOrAddComponent<AnimationAssist>();
        // The component takes its clips when it is made; made here, they are read again.
        animationAssist->Awake();
    }
    animations = {Idle, Move, Attack};
    if (AnimationAssist* assist = animationAssist.Get()) {
        // The callbacks hold a Ref instead of a bare this and test it when they run, so a clip
        // that reports after the model is gone does nothing.
        Motor::Ref<NormalMonsterModel> self(this);
        // The clips drive the state: "Idle" restarts the idle spell and "Move" starts a walk. Any
        // other clip goes back to "Idle" through its end event; "Move" gets no end event here
        // because a walk ends by position, in EndRun, not by the clip's length.
        for (const auto& [name, clip] : assist->AnimationClips()) {
            if (name == Idle) {
                assist->RegisterStartEvent(name, [self] {
                    if (NormalMonsterModel* m = self.Get()) m->StartIdle();
                });
            } else if (name == Move) {
                assist->RegisterStartEvent(name, [self] {
                    if (NormalMonsterModel* m = self.Get()) m->StartRun();
                });
            } else {
                assist->RegisterStartEvent(name, [self] {
                    if (NormalMonsterModel* m = self.Get()) m->StartAnimation();
                });
                assist->RegisterEndEvent(name, [self] {
                    if (NormalMonsterModel* m = self.Get()) m->EndAnimation();
                });
            }
        }
    }
    FillRoaming();
}

std::string NormalMonsterModel::ResourcePath() const {
    return "Building_Prefab/world_building/" + TileModel::ResourcePath();
}

// The order matters: the base call comes first because the footprint is built from the location
// and size of the bound tile, and the target is drawn last because it is picked from that
// footprint. The list filled in Awake is replaced here.
void NormalMonsterModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    TileModel::InitializeTile(coordinate, std::move(tileData));
    FillRoaming();
    SetRoamingTargetPosition();
}

// 0 stands for "no monster" when the tile or its family is missing; Name then looks up row 0 and
// falls back to the tile's name if there is none.
int32_t NormalMonsterModel::MonsterID() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->MonsterID() : 0;
}

// The text is copied into a mutable member because the method returns a reference. A later call
// writes the same member again, so a caller that needs the name for longer should copy it.
const std::string& NormalMonsterModel::Name() const {
    const auto monster = Skarvo::Model::Monster::Get(MonsterID());
    if (!monster) return TileModel::Name();
    monsterName = std::string(monster->Name());
    return monsterName;
}

// X runs fastest. A size of 2 at (10, 20) gives (10, 20), (11, 20), (10, 21), (11, 21). The list
// is cleared first, so a repeated call does not add the tiles twice.
void NormalMonsterModel::FillRoaming() {
    rommingCoordinates.clear();
    const int32_t size = Size();
    for (int32_t i = 0; i < size; ++i)
        for (int32_t j = 0; j < size; ++j)
            rommingCoordinates.emplace_back(location.X + j, location.Y + i);
}

void NormalMonsterModel::SetRoamingTargetPosition() {
    // An empty footprint keeps the former target; without this return, size() - 1 would wrap
    // around to a huge upper bound for the draw.
    if (rommingCoordinates.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, rommingCoordinates.size() - 1);
    const Coordinate at = rommingCoordinates[pick(random)];
    roamingTargetPosition = ConvertTileIndexToWorldPosition(at.X, at.Y);
}

void NormalMonsterModel::Fire(const std::string& trigger) {
    if (AnimationAssist* assist = animationAssist.Get()) assist->SetTrigger(trigger);
}

void NormalMonsterModel::StartIdle() {
    idleTimer.Play();
    // The distribution leaves out its upper bound, so the next float above 5 is passed to let 5.0
    // itself be drawn.
    std::uniform_real_distribution<float> spell(1.0f, std::nextafter(5.0f, 6.0f));
    idleRate = spell(random);
}

void NormalMonsterModel::StartRun() {
    SetRoamingTargetPosition();
    isRun = true;
    EndRun();
}

void NormalMonsterModel::EndRun() {
    // The limit is the smallest normal float, so this holds only when the position practically
    // equals the target. StartRun asks at once, which ends a walk whose drawn tile is the one the
    // monster already stands on.
    if ((Position() - roamingTargetPosition).magnitude() < std::numeric_limits<float>::min()) {
        isRun = false;
        Fire(Idle);
    }
}

void NormalMonsterModel::EndAnimation() {
    Fire(Idle);
}

void NormalMonsterModel::EndIdleEx() {
    Fire(Idle);
}

// Either walks or waits, never both in one frame: while isRun is set the idle timer is not updated
// and no new clip is picked.
void NormalMonsterModel::LateUpdate() {
    if (isRun) {
        const Motor::Vector3 at = Position();
        const Motor::Vector3 toTarget = roamingTargetPosition - at;
        if (toTarget.magnitude() < 0.1f) {
            EndRun();
            return;
        }
        const float dt = Motor::Time::deltaTime();
        // The step is a share of the distance left, so the walk slows down towards the target.
        // With 4 units left and a frame of 0.02 s the share is 0.01, a step of 0.04 units. The
        // turn below uses 5 instead of 0.5, a share of 0.1 in the same frame, so the monster faces
        // its way long before it arrives.
        SetPosition(Motor::Vector3::Lerp(at, roamingTargetPosition, 0.5f * dt));
        const Motor::Quaternion look = Motor::Quaternion::LookRotation(toTarget);
        transform()->SetRotation(Motor::Quaternion::Lerp(transform()->rotation(), look, 5.0f * dt));
        return;
    }
    idleTimer.Update();
    // At least one clip besides "Idle" must exist, since the draw below runs from 1 to count - 1
    // and would have an inverted range for a single clip.
    if (animations.size() < 2 || idleTimer.RunTime() < idleRate) return;
    // Fired each frame until a clip's callback changes the state (the timer restarts with "Idle").
    const std::size_t count = animations.size();
    std::size_t k = 1;
    if (PickAnimation) {
        k = PickAnimation(count);
    } else {
        std::uniform_int_distribution<std::size_t> pick(1, count - 1);
        k = pick(random);
    }
    // PickAnimation may return any number. Index 0 ("Idle") or one past the end fires nothing, and
    // the pick is made again in the next frame.
    if (k >= 1 && k < count) Fire(animations[k]);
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

std::shared_ptr<Skarvo::Model::World::MarchGathering> NormalResourceModel::Gathering() const {
    return tile && tile->Plantation() ? tile->Plantation()->Gathering() : nullptr;
}

namespace {
// The march shown on the site. The user, alliance, march and name getters below all go through it,
// so they agree on who is there.
std::shared_ptr<Skarvo::Model::World::MarchAppearance> GatheringAppearance(const TileModel::TilePtr& tile) {
    return tile && tile->Plantation() ? tile->Plantation()->MarchAppearance() : nullptr;
}

// A tick is 100 ns, so 25,000,000 ticks give 2.5 s. The division is done in double and narrowed
// only at the end, to keep large tick counts precise. The result is negative when now lies before
// since.
float SecondsSince(DateTime since, DateTime now) {
    return static_cast<float>(static_cast<double>((now - since).Ticks()) / 10'000'000.0);
}
} // namespace

int32_t NormalResourceModel::StationedUserID() const {
    auto appearance = GatheringAppearance(tile);
    return appearance ? appearance->UserID() : 0;
}

int32_t NormalResourceModel::StationedAllianceID() const {
    auto appearance = GatheringAppearance(tile);
    return appearance ? appearance->AllianceID : 0;
}

// The march counts only with a valid user: an appearance whose user ID is below 1 gives 0, in step
// with IsStationed.
int64_t NormalResourceModel::StationedMarchID() const {
    if (StationedUserID() < 1) return 0;
    auto appearance = GatheringAppearance(tile);
    return appearance ? appearance->ID : 0;
}

std::string NormalResourceModel::StationedUserName() const {
    auto appearance = GatheringAppearance(tile);
    return appearance && IsStationed() ? appearance->Name.value_or(std::string()) : std::string();
}

int32_t NormalResourceModel::ResourceLoad() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->ResourceLoad() : 0;
}

int32_t NormalResourceModel::OriginalSpeed() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->GatheringSpeed() : 0;
}

int32_t NormalResourceModel::GetGatheredAmount(DateTime now) const {
    auto gathering = Gathering();
    return gathering ? gathering->GetGatheredAmount(now) : 0;
}

// The amount left at the given time: 1000 remaining with 250 gathered by now gives 750. Without a
// gathering march nothing is subtracted.
int32_t NormalResourceModel::GetCurrentAmount(DateTime now) const {
    return RemainingAmount() - GetGatheredAmount(now);
}

int32_t NormalResourceModel::GetGatheringSpeed(DateTime now) const {
    auto gathering = Gathering();
    return gathering ? gathering->GetSpeed(now) : 0;
}

float NormalResourceModel::Progress(DateTime now) const {
    return tile && tile->Plantation() ? SecondsSince(tile->Plantation()->UpdateTime(), now) : 0.0f;
}

std::shared_ptr<Skarvo::Model::World::TileDetails::ElitePlantationTileDetail>
EliteResourceModel::Detail() const {
    return tile ? tile->ElitePlantation() : nullptr;
}

int32_t EliteResourceModel::RemainingAmount() const {
    auto detail = Detail();
    return detail ? detail->RemainingAmount() : 0;
}

// A site without its detail counts as idle, and in IsFulled as full, so missing data never makes
// it look open for gathering.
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
    // The qualified call skips this class's override and takes the base version, which is 0.
    return detail ? detail->GetCurrentAmount(now) : ResourceTileModel::RemainingAmount();
}

int32_t EliteResourceModel::OccupiedAllianceID() const {
    return tile ? tile->OccupiedAllianceID() : 0;
}

bool EliteResourceModel::IsStationed() const {
    auto detail = Detail();
    return detail && detail->Gatherings().Count() > 0;
}

int32_t EliteResourceModel::OriginalSpeed() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->GatheringSpeed() : 0;
}

int32_t EliteResourceModel::ResourceLoad() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->ResourceLoad() : 0;
}

float EliteResourceModel::Progress(DateTime now) const {
    auto detail = Detail();
    return detail ? SecondsSince(detail->UpdateTime(), now) : 0.0f;
}

// Reduces the name to its plain form before choosing the look, so the result is the same whichever
// look the renderer has now. "world_resources_a_dark (Instance)" becomes
// "Materials/world_resources_a" when enabled and "Materials/world_resources_a_dark" when not.
// Repeated suffixes are all removed, which keeps "_dark" from piling up over several switches.
std::string EliteResourceModel::MaterialPathFor(const std::string& materialName, bool enabled) {
    std::string name = materialName;
    for (std::string::size_type at; (at = name.find(" (Instance)")) != std::string::npos;)
        name.erase(at, 11);
    // The prefix must stand at the very start. Other materials give an empty path, which
    // SetEnabled takes as "leave this renderer alone".
    if (name.rfind("world_resources", 0) != 0) return std::string();
    std::string path = MaterialPath + name;
    for (std::string::size_type at; (at = path.find("_dark")) != std::string::npos;)
        path.erase(at, 5);
    if (!enabled) path += "_dark";
    return path;
}

namespace {
// One shared material per loaded path; none when the content has no such material.
std::shared_ptr<Motor::Material> SiteMaterial(const std::string& path) {
    static std::map<std::string, std::shared_ptr<Motor::Material>> made;
    if (auto found = made.find(path); found != made.end()) return found->second;
    // A failed load is not remembered, so the path is tried again at the next switch; until one
    // succeeds the renderer keeps its current material.
    if (!AssetAssist::LoadMaterial(path)) return nullptr;
    // The folder is cut off the name: "Materials/world_resources_a" becomes "world_resources_a".
    // MaterialPathFor tests the start of that name at the next switch and would reject one that
    // still carried the folder.
    auto material = std::make_shared<Motor::Material>(
        path.substr(std::string_view(EliteResourceModel::MaterialPath).size()));
    made.emplace(path, material);
    return material;
}
} // namespace

void EliteResourceModel::SetEnabled(bool enabled) {
    for (Motor::Animator* animator : gameObject()->GetComponentsInChildren<Motor::Animator>(true))
        animator->SetEnabled(enabled);
    {
        // The glow of a look that carries one (a look may do without).
        const Motor::NodeLookup::Optional withoutGlow;
        if (Motor::Transform* fx = transform()->Find("fx")) fx->gameObject()->SetActive(enabled);
    }
    for (Motor::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<Motor::MeshRenderer>(true)) {
        const auto& current = renderer->sharedMaterial();
        if (!current) continue;
        const std::string path = MaterialPathFor(current->name, enabled);
        if (path.empty()) continue;
        if (auto material = SiteMaterial(path)) renderer->SetSharedMaterial(material);
    }
}

// Works only on a change, because SetEnabled walks through all child animators and renderers.
// previousIdle starts as false, so a site that is awake at first keeps its art untouched, and one
// that is idle turns dark in its first LateUpdate.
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

// The row's prefab is taken only when the tile has a hell gate detail and the row names one;
// otherwise the path ends in the common "hellgate".
std::string HellGateModel::ResourcePath() const {
    auto detail = Detail();
    auto family = tile ? tile->Family() : nullptr;
    auto row = family ? Skarvo::Model::HellGate::Get(family->HellGateID()) : nullptr;
    const std::string name = detail && row && !row->PrefabName().empty() ? row->PrefabName() : "hellgate";
    return "Building_Prefab/world_building/" + name;
}

// The effect is made the first time a binding finds the reset time still ahead, then kept and
// reused. A later binding whose reset time has passed must hide it, since the object may still
// show it from before.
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

// Only switches the effect off, once the reset time has passed; switching it on is left to
// InitializeTile.
void HellGateModel::LateUpdate() {
    Motor::GameObject* effect = attackedEffect.Get();
    auto detail = Detail();
    if (effect != nullptr && detail && ModelNow() > detail->ResetEndTime()) effect->SetActive(false);
}

// ---- the throne and its posts ----

void ThroneModel::Awake() {
    TileModel::Awake();
    fx = MakeHidden(fxAssetPath, transform());
    // The dragon hangs on a spot in the throne's art. Without that spot, or without the dragon's
    // asset, bahamut stays null and LateUpdate handles the waiting effect alone.
    if (Motor::Transform* spot = transform()->Find("spot_spawn_bahamut"))
        bahamut = MakeHidden(bahamutPath, spot);
    if (Motor::GameObject* dragon = bahamut.Get()) dragon->GetOrAddComponent<AnimationAssist>();
}

// Phase1 has its own menu, CarryingFlag and Phase2 share one, and any other state, None included,
// opens 1320305.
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
    // The dragon appears only on Phase1. A throne first seen during CarryingFlag therefore shows
    // none, as the dying branch needs one that is already active.
    Motor::GameObject* dragon = bahamut.Get();
    if (dragon == nullptr) return;
    if (dragon->activeSelf()) {
        // The carried flag kills the dragon once; it stays dead until it goes with the phase.
        if (state == State::CarryingFlag) {
            // The trigger is repeated each frame until the animator is in "Die", then held back so
            // that the clip does not start over.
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

// The war state is checked first, so an earlier conqueror has no effect outside an active war. In
// one, a post held by alliance 7 gives 1320308 to a viewer of alliance 7 and 1320307 to others. A
// viewer without an alliance (0) cannot match, because an unconquered post (0) has already been
// sorted out to 1320312.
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

// Goes by the throne's start time, not by the war state as ThroneModel does: the effect shows
// while the start is still ahead. Without a game it is left as it was; without a throne it is
// hidden.
void ThronePostModel::LateUpdate() {
    Motor::GameObject* wait = fx.Get();
    Controller::GameController* game = Controller::RunningGame();
    if (wait == nullptr || game == nullptr) return;
    auto throne = game->WarOfThrone().Throne();
    wait->SetActive(throne && throne->StartTime() > TimeHelper::Now());
}

} // namespace Tarnwick::Skarvo::Client
