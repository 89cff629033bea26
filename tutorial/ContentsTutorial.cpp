/*
 * Starts a content tutorial when the lord gains levels or a city building unlocks. The connector
 * reads pairs of condition and template name from an asset, and Init keeps those the player has
 * not yet passed; a level-up or an unlock then looks for a match there and hands its template to
 * the emcee. One connector and one running emcee exist at a time, each in a static slot. Create
 * has to come before the triggers, which do nothing without a connector.
 */
#include "tutorial/ContentsTutorial.h"

#include <charconv>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/Building.h"
#include "engine/DataAsset.h"
#include "engine/ui/Canvas.h"
#include "hud/HudScene.h"
#include "hud/HudSceneFx.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tutorial/TutorialSteps.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::unique_ptr<ContentsTutorialConnector>& Connector() {
    static std::unique_ptr<ContentsTutorialConnector> connector;
    return connector;
}

Motor::Ref<ContentsTutorialEmcee>& Running() {
    static Motor::Ref<ContentsTutorialEmcee> running;
    return running;
}

// Null without a game controller or a current user. The pointer is borrowed, so each method
// fetches it anew.
const Model::User* Player() {
    using Controller::GameController;
    return GameController::Verify() ? GameController::Instance()->CurrentUser().get() : nullptr;
}

// The building's unlock lies beyond the player's castle; false for an id that names no building.
bool StillLocked(std::int32_t buildingID, const Model::User& user) {
    // A building that unlocks at castle level 12 is locked at 11 and no longer at 12.
    auto building = Model::Building::Get(buildingID);
    return building && building->UnlockCityLevel() > user.City().EffectCastleLevel();
}

} // namespace

// Reads entries of the form number:name parted by commas, keeps their order and drops malformed
// ones singly. From "5:Alpha, x:Beta,12:" only 5 with Alpha remains: x is no number, and nothing
// follows the last colon.
std::vector<ContentsTutorialFactor> ContentsTutorialConnector::ParseFactors(std::string_view text) {
    std::vector<ContentsTutorialFactor> factors;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!entry.empty() && entry.front() == ' ')
            entry.remove_prefix(1);
        const auto colon = entry.find(':');
        if (colon == std::string_view::npos || colon + 1 >= entry.size()) continue;
        ContentsTutorialFactor factor;
        // The number must reach right up to the colon, so "12a:" and "12 :" are dropped, as is a
        // number too large for the condition's type.
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + colon, factor.condition);
        if (error != std::errc() || end != entry.data() + colon) continue;
        factor.tutorialPrefabName = std::string(entry.substr(colon + 1));
        // A name is a template's name under the tutorials' folder, never a path out of it.
        if (factor.tutorialPrefabName.find('/') != std::string::npos ||
            factor.tutorialPrefabName.find("..") != std::string::npos)
            continue;
        factors.push_back(std::move(factor));
    }
    return factors;
}

ContentsTutorialConnector* ContentsTutorialConnector::Instance() {
    return Connector().get();
}

void ContentsTutorialConnector::Release() {
    Connector().reset();
}

ContentsTutorialConnector* ContentsTutorialConnector::Create(TouchCamera* touchCamera) {
    // The old connector goes first, so a failed load leaves none rather than one with an earlier
    // camera and lists.
    Connector().reset();
    auto asset = AssetAssist::LoadScriptableObject(AssetPath, "ContentsTutorialConnector");
    if (!asset) return nullptr;
    auto connector = std::make_unique<ContentsTutorialConnector>();
    const auto text = [&](std::string_view field) {
        const auto* value = std::get_if<std::string>(&asset->Get(field));
        return value != nullptr ? std::string_view(*value) : std::string_view();
    };
    connector->lordLevelUps = ParseFactors(text("lordLevelUps"));
    connector->unlockBuildings = ParseFactors(text("unlockBuildings"));
    // Init filters the two parsed lists, so both must be filled by now.
    connector->Init(touchCamera);
    Connector() = std::move(connector);
    return Connector().get();
}

// The activation lists are a snapshot of what lay ahead of the player at this moment.
// ShowUnlockCityBuilding relies on that: a building that has since unlocked would fail
// StillLocked, yet its factor is still in the list.
void ContentsTutorialConnector::Init(TouchCamera* camera) {
    activationLordLevelUpFactors.clear();
    activationUnlockCityFactors.clear();
    Camera = camera;
    const Model::User* user = Player();
    if (user == nullptr) return;
    for (const auto& factor : lordLevelUps)
        if (factor.condition > user->General().LastRewardedLevel())
            activationLordLevelUpFactors.push_back(factor);
    for (const auto& factor : unlockBuildings)
        if (StillLocked(factor.condition, *user)) activationUnlockCityFactors.push_back(factor);
}

bool ContentsTutorialConnector::CheckTutorials() const {
    const Model::User* user = Player();
    if (user == nullptr) return false;
    for (const auto& factor : lordLevelUps)
        if (factor.condition > user->General().LastRewardedLevel()) return true;
    for (const auto& factor : unlockBuildings)
        if (StillLocked(factor.condition, *user)) return true;
    return false;
}

void ContentsTutorialConnector::StartLordLevelUpTutorial(std::int32_t previousRewardedLevel) {
    if (ContentsTutorialConnector* connector = Instance()) connector->ShowLordLevelUp(previousRewardedLevel);
}

// Takes the first factor in list order above the previous level and up to the reached one. Going
// from 4 to 7 with conditions 5 and 7 listed in that order starts the tutorial of 5 alone.
void ContentsTutorialConnector::ShowLordLevelUp(std::int32_t previousRewardedLevel) {
    if (!HasTutorial()) return;
    const Model::User* user = Player();
    if (user == nullptr) return;
    const std::int32_t reached = user->General().Level();
    for (const auto& factor : activationLordLevelUpFactors)
        if (factor.condition > previousRewardedLevel && factor.condition <= reached) {
            ContentsTutorialEmcee::Start(factor.tutorialPrefabName, Camera.Get());
            return;
        }
}

bool ContentsTutorialConnector::StartUnlockCityBuildingTutorial(std::int32_t unlockBuildingID) {
    ContentsTutorialConnector* connector = Instance();
    return connector != nullptr && connector->ShowUnlockCityBuilding(unlockBuildingID);
}

bool ContentsTutorialConnector::ShowUnlockCityBuilding(std::int32_t unlockBuildingID) {
    if (!HasTutorial()) return false;
    for (const auto& factor : activationUnlockCityFactors)
        if (factor.condition == unlockBuildingID) {
            ContentsTutorialEmcee::Start(factor.tutorialPrefabName, Camera.Get());
            return true;
        }
    return false;
}

// ---- the content tutorial's emcee ----

ContentsTutorialEmcee* ContentsTutorialEmcee::Instance() {
    return Running().Get();
}

bool ContentsTutorialEmcee::IsPlaying() {
    ContentsTutorialEmcee* emcee = Instance();
    return emcee != nullptr && !emcee->IsFinish();
}

// Goes by the shared slot, not by this object's own state.
bool ContentsTutorialEmcee::IsFinish() const {
    return Running().Get() == nullptr;
}

ContentsTutorialEmcee* ContentsTutorialEmcee::Start(std::string_view emceeName, TouchCamera* camera) {
    if (ContentsTutorialEmcee* running = Instance()) TutorialEmcee::DestroyTutorial(running);
    Running() = nullptr;
    if (!UIManager::Verify()) return nullptr;
    RegisterTutorialSteps();
    UIManager& ui = *UIManager::Instance();
    Easel* easel = ui.CommonEasel();
    auto* emcee = ui.LoadUI<ContentsTutorialEmcee>(std::string(PathFormat) + std::string(emceeName),
                                                   easel != nullptr ? easel->transform() : nullptr);
    if (emcee == nullptr) return nullptr;
    // The slot is filled before Play, so IsPlaying already holds during the first step and
    // Complete finds itself there.
    Running() = emcee;
    if (Motor::Canvas* canvas = emcee->UICanvas()) {
        canvas->overrideSorting = true;
        canvas->SetSortingOrder(SortingOrder);
    }
    emcee->SetPhase(0);
    emcee->SetTouch3DCamera(camera);
    emcee->Play();
    // Read from the slot again: if Play ran through to Complete, the emcee is destroyed and the
    // slot empty, and the caller gets null.
    return Running().Get();
}

void ContentsTutorialEmcee::Complete() {
    TutorialEmcee::Complete();
    // Cleared only if the slot still holds this emcee, so one started meanwhile keeps its place.
    // Destroying comes last, as nothing may touch this object afterwards.
    if (Running().Get() == this) Running() = nullptr;
    TutorialEmcee::DestroyTutorial(this);
}

// ---- connections ----

void ConnectContentsTutorials() {
    LevelUpLordFxComponent::StartLordLevelUpTutorial() = [](std::int32_t previousRewardedLevel) {
        ContentsTutorialConnector::StartLordLevelUpTutorial(previousRewardedLevel);
    };
}

void DisconnectContentsTutorials() {
    // The hook goes first, so no level-up can start a tutorial during the teardown.
    LevelUpLordFxComponent::StartLordLevelUpTutorial() = nullptr;
    if (ContentsTutorialEmcee* running = ContentsTutorialEmcee::Instance())
        TutorialEmcee::DestroyTutorial(running);
    ContentsTutorialConnector::Release();
}

} // namespace Tarnwick::Skarvo::Client
