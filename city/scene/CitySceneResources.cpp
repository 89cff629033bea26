/*
 * Turns named groups of walkers into characters that can be shown and hidden, and hands out
 * speakers and lines for the random dialogues. Awake gathers the groups, Initialize pairs the
 * walkers with their animation and path, and InitializeRandomDialogue then pools those still
 * visible. The group calls look a name up in citizenLinker and switch its linkers, while GetActor
 * moves speakers between an unused and a used pool. The castle wall and the defeat effects keep
 * their own references, apart from the groups.
 */
#include "city/scene/CitySceneResources.h"

#include <algorithm>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "city/actors/CityRandom.h"
#include "core/scene/ObjectRoamingPath.h"
#include "data/TextKey.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

// IsAppear makes a repeated call a no-op, so a character already shown does not get its path
// started by a later call with enablePath true.
void CitySceneResources::CharacterLinker::Appear(bool enablePath) {
    if (IsAppear) return;
    if (AnimationAssist* animation = Animation.Get()) animation->SetEnabled(true);
    if (ObjectRoamingPath* path = Path.Get(); path != nullptr && enablePath) path->SetEnabled(true);
    if (Motor::GameObject* model = Model.Get()) model->SetActive(true);
    IsAppear = true;
}

void CitySceneResources::CharacterLinker::Disappear() {
    if (!IsAppear) return;
    if (AnimationAssist* animation = Animation.Get()) animation->SetEnabled(false);
    // The path is matched by its roaming object and may sit outside the model, so deactivating the
    // model need not stop it.
    if (ObjectRoamingPath* path = Path.Get()) path->SetEnabled(false);
    if (Motor::GameObject* model = Model.Get()) model->SetActive(false);
    IsAppear = false;
}

void CitySceneResources::Awake() {
    MonoObject::Awake();
    // Groups set beforehand win: the scene is then not read, and the guard names stay as they were
    // set.
    if (Citizen.empty())
        if (Motor::Transform* groups = transform()->Find("Citizen"))
            for (int i = 0; i < groups->childCount(); ++i) {
                Motor::Transform* group = groups->GetChild(i);
                CharacterResource resource{group->gameObject()->name(), {}};
                for (int j = 0; j < group->childCount(); ++j)
                    resource.Model.emplace_back(group->GetChild(j)->gameObject());
                if (resource.GroupName == "Guard") GuardCastleResource.GuardGroupName = resource.GroupName;
                if (resource.GroupName == "Golem") GuardCastleResource.GuardGolemName = resource.GroupName;
                Citizen.push_back(std::move(resource));
            }
    // Initialize comes first because it hides the guard groups, and the dialogue pool takes in
    // only models active at that moment; in the other order guards could become speakers.
    Initialize();
    InitializeRandomDialogue();
}

void CitySceneResources::Initialize() {
    const std::vector<ObjectRoamingPath*> paths = GetComponentsInChildren<ObjectRoamingPath>(true);
    citizenLinker.clear();
    for (const CharacterResource& group : Citizen) {
        std::vector<CharacterLinker> linkers;
        for (const auto& walker : group.Model) {
            Motor::GameObject* model = walker.Get();
            if (model == nullptr) continue;
            CharacterLinker linker;
            linker.Model = model;
            linker.Animation = model->GetOrAddComponent<AnimationAssist>();
            for (ObjectRoamingPath* path : paths)
                if (path->RoamingObject() == model->transform()) {
                    // The first match wins; a walker without a path keeps a null Path, which
                    // Appear and Disappear skip.
                    linker.Path = path;
                    break;
                }
            linkers.push_back(linker);
        }
        // Groups of the same name share one key, so the later list replaces the earlier one.
        citizenLinker[group.GroupName] = std::move(linkers);
    }
    initialized = true;
    // A new linker starts with IsAppear true, so this call really switches the guards off instead
    // of returning early.
    DisappearPvpGroup();
}

void CitySceneResources::InitializeRandomDialogue() {
    citizenModels.clear();
    usedCitizenModels.clear();
    RandomDialogues = TextKey::GetExtracts(RandomDialogueKeyworld);
    for (const CharacterResource& group : Citizen)
        for (const auto& walker : group.Model)
            if (Motor::GameObject* model = walker.Get(); model != nullptr && model->activeInHierarchy())
                citizenModels.emplace_back(model->transform());
}

void CitySceneResources::AppearCitizen(const std::string& groupName) {
    auto found = citizenLinker.find(groupName);
    if (found == citizenLinker.end()) return;
    for (CharacterLinker& linker : found->second)
        linker.Appear(true);
}

void CitySceneResources::DisappearCitizen(const std::string& groupName) {
    auto found = citizenLinker.find(groupName);
    if (found == citizenLinker.end()) return;
    for (CharacterLinker& linker : found->second)
        linker.Disappear();
}

// Leaves the guard and golem groups alone, since AppearPvpGroup and DisappearPvpGroup drive them.
void CitySceneResources::AppearAllCitizen() {
    for (auto& [name, linkers] : citizenLinker)
        if (name != GuardCastleResource.GuardGroupName && name != GuardCastleResource.GuardGolemName)
            for (CharacterLinker& linker : linkers)
                linker.Appear(true);
}

void CitySceneResources::DisappearAllCitizen() {
    for (auto& [name, linkers] : citizenLinker)
        if (name != GuardCastleResource.GuardGroupName && name != GuardCastleResource.GuardGolemName)
            for (CharacterLinker& linker : linkers)
                linker.Disappear();
}

// A golemAmount of 0 or less brings out the guards alone; golems already out stay until
// DisappearPvpGroup.
void CitySceneResources::AppearPvpGroup(int32_t golemAmount) {
    if (!GuardCastleResource.GuardGroupName.empty()) AppearCitizen(GuardCastleResource.GuardGroupName);
    if (golemAmount > 0 && !GuardCastleResource.GuardGolemName.empty())
        AppearCitizen(GuardCastleResource.GuardGolemName);
}

void CitySceneResources::DisappearPvpGroup() {
    if (!GuardCastleResource.GuardGroupName.empty()) DisappearCitizen(GuardCastleResource.GuardGroupName);
    if (!GuardCastleResource.GuardGolemName.empty()) DisappearCitizen(GuardCastleResource.GuardGolemName);
}

// A null model, or one in which no Animator is found, leaves the earlier assist in place.
void CitySceneResources::SetCastleWall(Motor::Transform* castleWallModel) {
    if (castleWallModel == nullptr) return;
    if (auto* animator = castleWallModel->gameObject()->GetComponentInChildren<Motor::Animator>(true))
        castleWallAnimatorAssist = animator->gameObject()->GetOrAddComponent<AnimationAssist>();
}

void CitySceneResources::PlayCastleWallTrigger(const std::string& triggerName) {
    if (AnimationAssist* wall = castleWallAnimatorAssist.Get()) wall->SetTrigger(triggerName);
}

namespace {
// The effect is created on the first show and then reused. If creation gives nothing, held stays
// empty and the next call tries again.
void ShowEffect(Motor::Ref<Motor::GameObject>& held, const char* name) {
    if (!held)
        if (MonoObject* made = AssetAssist::InstantiateEffect3D(name, nullptr)) held = made->gameObject();
    if (Motor::GameObject* effect = held.Get()) effect->SetActive(true);
}
void HideEffect(Motor::Ref<Motor::GameObject>& held) {
    if (Motor::GameObject* effect = held.Get()) effect->SetActive(false);
}
} // namespace

void CitySceneResources::ShowDefeatFire() {
    ShowEffect(defeatFireFx, defeatFireFxName);
}
void CitySceneResources::HideDefeatFire() {
    HideEffect(defeatFireFx);
}
void CitySceneResources::ShowDefeatSmoke() {
    ShowEffect(defeatSmokeFx, defeatSmokeFxName);
}
void CitySceneResources::HideDefeatSmoke() {
    HideEffect(defeatSmokeFx);
}

// Hiding both first keeps the effects exclusive: going from 2 to 1 drops the smoke before the fire
// shows, and a value other than 1 or 2 leaves neither.
void CitySceneResources::SetupHpEffects(int32_t hpCase) {
    HideDefeatFire();
    HideDefeatSmoke();
    if (hpCase == 2) ShowDefeatSmoke();
    if (hpCase == 1) ShowDefeatFire();
}

Motor::Transform* CitySceneResources::GetActor(Vector3 cameraPosition) {
    const int n = CityRandom::Range(2, 4);
    // The draw excludes its upper bound, so n is 2 or 3. With three used speakers, n = 2 returns
    // all three to the pool, while n = 3 keeps them resting.
    if (static_cast<int>(usedCitizenModels.size()) > n) {
        for (auto& used : usedCitizenModels)
            citizenModels.push_back(used);
        usedCitizenModels.clear();
    }
    // Dead references must go before the sort, whose comparison dereferences each entry.
    citizenModels.erase(
        std::remove_if(citizenModels.begin(), citizenModels.end(), [](const auto& each) { return !each; }),
        citizenModels.end());
    if (citizenModels.empty()) return nullptr;
    std::stable_sort(citizenModels.begin(), citizenModels.end(),
                     [cameraPosition](const auto& a, const auto& b) {
                         return Vector3::Distance(a->position(), cameraPosition) <
                                Vector3::Distance(b->position(), cameraPosition);
                     });
    // A short pool lowers the bound: with n = 3 and one citizen left, candidates is 1 and pick is
    // 0.
    const int candidates = std::min<int>(n, static_cast<int>(citizenModels.size()));
    const int pick = CityRandom::Range(0, candidates);
    Motor::Ref<Motor::Transform> speaker = citizenModels[static_cast<std::size_t>(pick)];
    citizenModels.erase(citizenModels.begin() + pick);
    usedCitizenModels.push_back(speaker);
    // Finding the anchor by name lets a speaker reuse the one made on an earlier turn. As a child
    // of the speaker it moves along with it.
    Motor::Transform* anchor = speaker->Find(RandomDialogAnchorName);
    if (anchor == nullptr) {
        anchor = Motor::GameObject::Create(RandomDialogAnchorName)->transform();
        anchor->SetParent(speaker.Get(), false);
        anchor->SetLocalPosition(RandomDialogAnchorPosition);
    }
    return anchor;
}

std::string CitySceneResources::GetDialogue() const {
    // An empty list has no valid index for the draw below.
    if (RandomDialogues.empty()) return {};
    return RandomDialogues[static_cast<std::size_t>(
        CityRandom::Range(0, static_cast<int>(RandomDialogues.size())))];
}

} // namespace Tarnwick::Skarvo::Client
