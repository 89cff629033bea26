// The city's life: its lord, parade, happenings, random dialogues, health and guard effects, the castle's
// level-up show, the forests over the locked production slots and the day light.

#include <string>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/actors/CityLord.h"
#include "city/actors/TroopArrivalPaths.h"
#include "city/actors/TroopReview.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityEnvironmentLight.h"
#include "city/happenings/CityForest.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffectSystem.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/scene/CityScene.h"
#include "city/scene/CitySceneResources.h"
#include "city/scene/NameTagSystem.h"
#include "city/screens/UICityHUD.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/CityProperty.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using State = CityLord::State;

namespace {

// Lets a layer that does not exist be passed on as a null transform instead of being dereferenced.
Motor::Transform* Layer(UILayer* layer) {
    return layer != nullptr ? layer->transform() : nullptr;
}

// The end time must lie strictly after now, so bleeding is over at the very instant it names.
// LordHpEffect polls this every frame, and GuardState() asks it again once the guard is gone.
bool LordBleeds(const Model::User& user) {
    return user.General().BleedingEndTime() > TimeHelper::Now();
}

// Independent of bleeding: a lord can be both. Callers that tell the two apart test LordBleeds()
// first, so bleeding wins.
bool LordHurt(const Model::User& user) {
    return user.General().CurrentHP() < user.General().MaxHP();
}

// Without a running game the count is 0, which the guard effect reads as "not guarded", so it goes
// on waiting.
int32_t GuardCastleCount() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->World().GuardCastle() : 0;
}

} // namespace

// A settable hook kept in a function-local static and returned by reference, so other code assigns
// through the call. It is empty until then, and calling an empty std::function throws, so test it
// first.
std::function<bool(int32_t)>& CityScene::StartUnlockCityBuildingTutorial() {
    static std::function<bool(int32_t)> start;
    return start;
}

// The same kind of hook. The preference counts from 1; SetupSpecialEffects() takes 1 when none is
// installed and subtracts 1 before ChangeModel().
std::function<int32_t()>& CityScene::LordModelPreference() {
    static std::function<int32_t()> preference;
    return preference;
}

// ---- set-up ----

void CityScene::SetupCityLife() {
    // May be null. The happenings, the parade and the light are set up regardless; the forests are
    // then created but not loaded.
    Model::User* user = CurrentUser();
    happening = std::make_unique<UIHappening>();
    happening->Load(Layer(MainLayer()), CityHUD());
    if (UIHappeningCanvas* canvas = happening->GetHappeningCanvas()) {
        // The callbacks hold a Ref rather than a bare this pointer, since the canvas keeps them
        // beyond this call. Each one looks the scene up again and gives a neutral result (zero
        // vector, empty list) when it gets null.
        Motor::Ref<CityScene> self(this);
        canvas->WorldToCanvas = [self](Motor::Vector3 world) {
            CityScene* scene = self.Get();
            TouchCamera* camera = scene != nullptr ? scene->Camera.Get() : nullptr;
            // DialogueBubble() maps with the same 1080 by 1920 size. Change both together, because
            // the citizen's line is placed clear of these icons' areas and the two must share one
            // coordinate space.
            return camera != nullptr
                       ? camera->GetWorldToScreenPostion(world, Motor::Vector2(1080.0f, 1920.0f))
                       : Motor::Vector3{};
        };
        // Drawn under the HUD: the icons stand clear of its buttons and tip, and of the bubbles shown.
        canvas->ClearOf = [self] {
            CityScene* scene = self.Get();
            return scene != nullptr ? scene->HudAndBubbleAreas() : std::vector<Motor::Rect>{};
        };
    }

    // The parade and the paths that walk new troops into it.
    if (Motor::GameObject* root = Motor::GameObject::Find("TroopReview")) {
        auto* direction = root->GetOrAddComponent<TroopReviewDirection>();
        auto flag = [root](const char* name) -> TroopReviewFlag* {
            Motor::Transform* child = root->transform()->Find(name);
            if (child == nullptr) return nullptr;
            auto* made = child->gameObject()->GetOrAddComponent<TroopReviewFlag>();
            // Names already present are kept; the default is built from the child's name with tier
            // 2 first, so "Infantry" gives Infantry_2, then Infantry_1.
            if (made->assetNameEachTiers.empty())
                made->assetNameEachTiers = {std::string(name) + "_2", std::string(name) + "_1"};
            return made;
        };
        direction->infantryReviewFlag = flag("Infantry");
        direction->cavalryReviewFlag = flag("Cavalry");
        direction->gunnerReviewFlag = flag("Gunner");
        direction->magesReviewFlag = flag("Mages");
        // Each dragon kind's nest, and the model of its dragon that rests there.
        auto nest = [root](const char* name, const char* dragon) -> TroopReviewDragonNest* {
            Motor::Transform* child = root->transform()->Find(name);
            if (child == nullptr) return nullptr;
            auto* made = child->gameObject()->GetOrAddComponent<TroopReviewDragonNest>();
            // As with the flags, a name already set on the nest wins over the default dragon.
            if (made->assetName.empty()) made->assetName = dragon;
            return made;
        };
        direction->copperDragonNest = nest("CopperDragonNest", "Dragon_Copper");
        direction->brassDragonNest = nest("BrassDragonNest", "Dragon_Brass");
        direction->bronzeDragonNest = nest("BronzeDragonNest", "Dragon_Bronze");
        direction->silverDragonNest = nest("SilverDragonNest", "Dragon_Silver");
        // Must be set before the path loop below, which hands parade.Get() to every path. Without
        // a "TroopReview" object the paths get null there.
        parade = direction;
        // Comes after all flags and nests are assigned, so the first refresh sees the complete
        // parade.
        direction->RefreshAll();
    }
    SlotModels* slots = Slots();
    if (Motor::GameObject* paths = Motor::GameObject::Find("TroopReviewPath");
        paths != nullptr && slots != nullptr)
        for (int i = 0; i < paths->transform()->childCount(); ++i) {
            Motor::Transform* path = paths->transform()->GetChild(i);
            const std::string& name = path->gameObject()->name();
            // Children whose name does not begin with "Slot_" are not troop paths and are passed
            // over.
            if (name.rfind("Slot_", 0) != 0) continue;
            // Skips the five characters of "Slot_": "Slot_21" gives 21. atoi stops at the first
            // character that is not a digit and returns 0 when there is none, so a bare "Slot_"
            // asks for slot 0.
            const int32_t slotID = std::atoi(name.c_str() + 5);
            SlotModel* slot = (*slots)[slotID];
            if (slot == nullptr) continue;
            // Slots 21 and 22 get the dragons' kind of path; every other slot gets the soldiers'
            // kind. A slot that changes between the two has to be changed here as well.
            if (slotID == 21 || slotID == 22) {
                auto* dragon = path->gameObject()->GetOrAddComponent<ProductionDragonlMovementPath>();
                dragon->reviewDirectionModel = parade.Get();
                dragon->startPointSlotObject = slot->transform();
                slot->SetReviewPath(dragon);
            } else {
                auto* soldiers = path->gameObject()->GetOrAddComponent<ProductionModelMovementPath>();
                soldiers->reviewDirectionModel = parade.Get();
                soldiers->startPointSlotObject = slot->transform();
                slot->SetReviewPath(soldiers);
            }
        }

    // The forests over the production slots still locked.
    forests = std::make_unique<CityForests>();
    Motor::Ref<CityScene> self(this);
    // The three callbacks are installed before Load() and Offer() below, so that whatever those
    // report finds a receiver.
    forests->OfferBubble = [self](CityForestModel* patch) {
        if (CityScene* scene = self.Get()) scene->OfferForestBubble(patch);
    };
    // The patch can be ignored because the scene keeps a single forest bubble: offering null takes
    // down whichever one is up.
    forests->RemoveBubble = [self](CityForestModel*) {
        if (CityScene* scene = self.Get()) scene->OfferForestBubble(nullptr);
    };
    forests->Refused = [self](int32_t castleLevel) {
        if (CityScene* scene = self.Get())
            scene->Toast(Model::ToastTrait::ResourceSlotLocked, std::to_string(castleLevel));
    };
    // Both calls need the castle level and the number of opened slots from the user. The parent
    // stays null when the scene has no "Forest" object.
    if (user != nullptr) {
        Motor::Transform* parent = nullptr;
        if (Motor::GameObject* city = Motor::GameObject::Find("Forest")) parent = city->transform();
        forests->Load(parent, user->City().CastleLevel(), user->City().OpenedProductionBuildingSlotsCount());
        forests->Offer(user->City().CastleLevel(), user->City().OpenedProductionBuildingSlotsCount());
    }

    // The day light follows the clock once the introduction is over.
    light = std::make_unique<CityEnvironmemtLight>();
    // A missing user counts as one who has finished the tutorial, so the clock drives the light;
    // only a known user still in the tutorial gets the fixed morning.
    if (user == nullptr || user->General().FinishedTutorial())
        light->PlaySyncLignt();
    else
        light->PlayMorning();
}

// Moves the one forest bubble to the given patch, or removes it for null. forestBubbleTarget
// remembers where it hangs, so the old one can be detached by its key before the target is
// replaced.
void CityScene::OfferForestBubble(CityForestModel* patch) {
    class BubbleIndicator* bubbles = Bubbles();
    // Returns before touching forestBubbleTarget, so the record still matches what is really
    // attached.
    if (bubbles == nullptr) return;
    if (Client::Scenes::Model* shown = forestBubbleTarget.Get())
        bubbles->DetachImmediately(BubbleKey{shown, BubbleTypes::Functional});
    forestBubbleTarget = patch;
    if (patch == nullptr) return;
    // The bubble may outlive the patch, so the tap handler keeps a Ref and does nothing once the
    // patch is gone.
    Motor::Ref<CityForestModel> target(patch);
    bubbles->AttachFunctional(AssetAssist::LoadIcon(CityForests::BubbleIcon), patch, [target] {
        if (CityForestModel* live = target.Get()) live->PlayDragonDirection();
    });
}

// The result tells whether the touch hit a forest, not whether anything came of it.
bool CityScene::OnClickForest(Motor::GameObject* touched) {
    if (touched == nullptr || !forests) return false;
    CityForestModel* patch = nullptr;
    // The touched object may be a part deep inside a patch, so the search climbs from it through
    // its parents and stops at the nearest one carrying a CityForestModel.
    for (Motor::Transform* at = touched->transform(); at != nullptr && patch == nullptr; at = at->parent())
        patch = at->gameObject()->GetComponent<CityForestModel>();
    if (patch == nullptr) return false;
    Model::User* user = CurrentUser();
    // Still true: the touch did land on a forest, though without a user there are no levels to
    // judge the tap by.
    if (user == nullptr) return true;
    forests->Tap(patch, user->City().CastleLevel(), user->City().OpenedProductionBuildingSlotsCount());
    return true;
}

// Takes a CityLord::State as an integer. Without a lord the request is dropped, not kept for
// later, so cityLord must be set before anything that poses him.
void CityScene::SetLordTrigger(int32_t state) {
    if (CityLord* lord = cityLord.Get()) lord->SetTrigger(CityLordTrigger::Create(static_cast<State>(state)));
}

void CityScene::SetupSpecialEffects() {
    Model::User* user = CurrentUser();
    // Stored before the dialogue loop and the effects below start, because both read
    // sceneResources. The wall is handed over only if its slot exists and has a building model.
    if (Motor::GameObject* resources = Motor::GameObject::Find(CitySceneResources::ObjectName)) {
        sceneResources = resources->GetOrAddComponent<CitySceneResources>();
        if (SlotModels* slots = Slots())
            if (SlotModel* wall = slots->FindSlotModel<CastleWallModel>())
                if (BuildingModel* model = wall->GetBuildingModel())
                    sceneResources->SetCastleWall(model->transform());
    }
    // The routine begins with a pause, so the rest of this set-up is finished by the time it looks
    // for a speaker.
    StartCoroutine(RandomDialogProcess());

    if (Motor::GameObject* lordObject = Motor::GameObject::Find("CityLord")) {
        CityLord* lord = lordObject->GetComponent<CityLord>();
        if (lord == nullptr) {
            // The lord's parts are children of its object: the human models under "Models", the walking
            // root, its path, the dragon's spawn point and its flight curve.
            lordObject->SetActive(false);
            // Added while the object is inactive and switched on again only after the wiring, so
            // the component does not become active with its parts still unset.
            lord = lordObject->AddComponent<CityLord>();
            Motor::Transform* root = lordObject->transform();
            if (Motor::Transform* models = root->Find("HumanRoaming/Models"))
                for (int i = 0; i < models->childCount(); ++i)
                    lord->Models.emplace_back(models->GetChild(i));
            lord->HumanRoaming = root->Find("HumanRoaming");
            if (Motor::Transform* path = root->Find("RoamingPath"))
                lord->RoamingPath = path->gameObject()->GetOrAddComponent<RoamingPath>();
            lord->DragonSpawnPoint = root->Find("DragonSpawnPoint");
            if (Motor::Transform* curve = root->Find("DragonRoamingPath")) {
                auto* bezier = curve->gameObject()->GetComponent<BezierCurve>();
                // Only a curve component made here is filled from the children, in their order;
                // one that already exists keeps its own points, which would otherwise be added
                // twice.
                if (bezier == nullptr) {
                    bezier = curve->gameObject()->AddComponent<BezierCurve>();
                    for (int i = 0; i < curve->childCount(); ++i)
                        bezier->AddPoint(curve->GetChild(i));
                }
                lord->DragonRoamingPath = bezier;
            }
            lordObject->SetActive(true);
        }
        // Has to precede SetLordTrigger() below, which finds the lord through this field.
        cityLord = lord;
        lord->AutoSpawn(GuardCastleCount(), user);
        auto& preference = LordModelPreference();
        // With no preference installed this is 1 - 1 = 0, the first model; a preference of 2 gives
        // 1.
        lord->ChangeModel((preference ? preference() : 1) - 1);
        SetLordTrigger(static_cast<int32_t>(State::Roaming));
    }

    // The constructor starts both effect coroutines, so it runs after the lord and the scene
    // resources are in place; triggers sent earlier would be lost.
    specialEffectSystem = std::make_unique<CitySpecialEffectSystem>(*this);
    // QueueLevelUpShows() may already have created the player on an earlier call. Replacing it
    // would drop the shows queued in it.
    if (!sceneFx) sceneFx = std::make_unique<HudSceneFx>(*this);
    QueueLevelUpShows();
    ShowBanishedNotice();
}

void CityScene::ShowBanishedNotice() {
    Model::User* user = CurrentUser();
    // DateTime::MinValue stands for "not banished", and is also what the time is reset to below.
    if (user == nullptr || user->General().BanishedTime() == DateTime::MinValue) return;
    // Cleared first so that a later set-up of this session doesn't show it again.
    user->General().SetBanishedTime(DateTime::MinValue);
    // The popup and the report to the world controller are guarded separately, so either goes
    // ahead when the other's singleton is not there.
    if (UIManager::Verify()) UIManager::Instance()->CreateBasicPopup("SubDormantUserReturn");
    if (Controller::GameController::Verify())
        Controller::GameController::Instance()->World().ShownBanishedPopup();
}

void CityScene::QueueLevelUpShows() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    if (!sceneFx) sceneFx = std::make_unique<HudSceneFx>(*this);
    // The order matters: the lord's show is offered first and so takes precedence when both are
    // due.
    if (CityShowRules::LordRewardDue(*user)) sceneFx->Insert(std::make_shared<LevelUpLordFxComponent>(*this));
    // Both shows are of one kind: with the lord's queued, the castle's waits for a later profile update.
    if (CityShowRules::CastleShowPending(*user))
        sceneFx->Insert(std::make_shared<LevelUpCastleFxComponent>(*this));
}

// ---- the health and guard effects ----

namespace {

// One shared do-nothing function for every effect, so an effect's Canceler is set and callable
// even though there is nothing to cancel.
const std::shared_ptr<const std::function<void()>>& EmptyCanceler() {
    static const auto empty = std::make_shared<const std::function<void()>>([] {});
    return empty;
}

// The effect lives in the step function's frame, so as long as the scene runs it.
Motor::Routine RunEffect(std::shared_ptr<CityScene::CitySpecialEffectSystem::CitySpecialEffect> effect,
                         bool startFirst) {
    // Set for the guard effect only, whose Start() waits a frame. If the lord is wounded and the
    // castle guarded at set-up, the guard's pose therefore follows the wound's and is the one that
    // stays.
    if (startFirst) co_await effect->Start();
    co_await effect->Execute();
}

} // namespace

// Both effects run side by side for as long as the scene runs their coroutines. They share the
// lord's trigger and the scene resources, which is why each checks the lord's condition or state
// before sending him back to roaming.
CityScene::CitySpecialEffectSystem::CitySpecialEffectSystem(CityScene& scene) : cityScene(&scene) {
    LordHpEffect::Start(scene);
    GuardCastleEffect::Start(scene);
}

Motor::Routine CityScene::CitySpecialEffectSystem::CitySpecialEffect::Start() {
    co_await Motor::WaitForNextFrame{};
}

void CityScene::CitySpecialEffectSystem::LordHpEffect::Start(CityScene& scene) {
    auto effect = std::make_shared<LordHpEffect>(scene);
    // Set before the effect is moved into the coroutine, after which this pointer is empty.
    effect->Canceler = EmptyCanceler();
    scene.StartCoroutine(RunEffect(std::move(effect), false));
}

Motor::Routine CityScene::CitySpecialEffectSystem::LordHpEffect::End() {
    co_await Motor::WaitForNextFrame{};
}

Model::UserComponents::UserGeneralComponent*
CityScene::CitySpecialEffectSystem::LordHpEffect::UserGeneral() const {
    Model::User* user = cityScene->CurrentUser();
    return user != nullptr ? &user->General() : nullptr;
}

// Cycles through watching, then bleeding or recovery, then watching again. Each return to the top
// clears fire and smoke, so neither outlasts its state.
Motor::Routine CityScene::CitySpecialEffectSystem::LordHpEffect::Execute() {
    CityScene& scene = *cityScene;
    while (true) {
        // Watching.
        if (CitySceneResources* resources = scene.sceneResources.Get()) {
            resources->HideDefeatFire();
            resources->HideDefeatSmoke();
        }
        while (true) {
            Model::User* user = scene.CurrentUser();
            // Tested before the wait, so a lord who stops bleeding while at 40 of 100 HP passes
            // straight from Bleeding() to Recovery() without an idle frame between.
            if (user != nullptr && (LordBleeds(*user) || LordHurt(*user))) break;
            co_await Motor::WaitForNextFrame{};
        }
        Model::User* user = scene.CurrentUser();
        if (user == nullptr) continue;
        // A lord who is both bleeding and hurt gets the fire; the smoke follows once the bleeding
        // time is over.
        if (LordBleeds(*user))
            co_await Bleeding();
        else
            co_await Recovery();
    }
}

Motor::Routine CityScene::CitySpecialEffectSystem::LordHpEffect::Bleeding() {
    CityScene& scene = *cityScene;
    if (CitySceneResources* resources = scene.sceneResources.Get()) {
        // Both are hidden first so that fire and smoke are not seen together, whichever was
        // showing before.
        resources->HideDefeatFire();
        resources->HideDefeatSmoke();
        resources->ShowDefeatFire();
    }
    scene.SetLordTrigger(static_cast<int32_t>(State::DragonBleeding));
    LogAssist::Info("Bleeding Start");
    Model::User* user = nullptr;
    // The user is fetched anew each frame, because the object may change or vanish during the
    // wait. The last value fetched is the one tested after the loop.
    while ((user = scene.CurrentUser()) != nullptr && LordBleeds(*user))
        co_await Motor::WaitForNextFrame{};
    CityLord* lord = scene.cityLord.Get();
    const State now = lord != nullptr ? lord->CurrentState() : State::Idle;
    // Roaming resumes only at full health; a lord still hurt is left for Recovery() to pose. The
    // three dragon states are left alone because another routine may have set them meanwhile, as
    // GuardState() does with DragonIdle.
    if (user != nullptr && !LordHurt(*user) && now != State::DragonIdle && now != State::DragonRoaming &&
        now != State::DragonRoar)
        scene.SetLordTrigger(static_cast<int32_t>(State::Roaming));
}

Motor::Routine CityScene::CitySpecialEffectSystem::LordHpEffect::Recovery() {
    CityScene& scene = *cityScene;
    if (CitySceneResources* resources = scene.sceneResources.Get()) {
        resources->HideDefeatFire();
        resources->HideDefeatSmoke();
        resources->ShowDefeatSmoke();
    }
    scene.SetLordTrigger(static_cast<int32_t>(State::DragonRecovery));
    LogAssist::Info("Recovery Start");
    Model::User* user = nullptr;
    // Health alone is watched here: 99 of 100 keeps the recovery going, 100 of 100 or the loss of
    // the user ends it.
    while ((user = scene.CurrentUser()) != nullptr && LordHurt(*user))
        co_await Motor::WaitForNextFrame{};
    CityLord* lord = scene.cityLord.Get();
    const State now = lord != nullptr ? lord->CurrentState() : State::Idle;
    // Spares a dragon state set during the recovery, such as the guard's DragonIdle; GuardState()
    // chooses the next pose itself when the guard ends. Without a lord the state reads Idle and
    // the trigger does nothing.
    if (now != State::DragonIdle && now != State::DragonRoaming && now != State::DragonRoar)
        scene.SetLordTrigger(static_cast<int32_t>(State::Roaming));
    LogAssist::Info("Recovery End");
}

void CityScene::CitySpecialEffectSystem::GuardCastleEffect::Start(CityScene& scene) {
    auto effect = std::make_shared<GuardCastleEffect>(scene);
    effect->Canceler = EmptyCanceler();
    scene.StartCoroutine(RunEffect(std::move(effect), true));
}

Motor::Routine CityScene::CitySpecialEffectSystem::GuardCastleEffect::End() {
    co_await Motor::WaitForNextFrame{};
}

CitySceneResources* CityScene::CitySpecialEffectSystem::GuardCastleEffect::CitySceneResource() const {
    return cityScene->sceneResources.Get();
}

// Waits for a guard, lets GuardState() play it from beginning to end, then waits for the next one.
// A count going from 1 to 3 stays within the same guard.
Motor::Routine CityScene::CitySpecialEffectSystem::GuardCastleEffect::Execute() {
    while (true) {
        while (GuardCastleCount() < 1)
            co_await Motor::WaitForNextFrame{};
        co_await GuardState();
    }
}

Motor::Routine CityScene::CitySpecialEffectSystem::GuardCastleEffect::GuardState() {
    CityScene& scene = *cityScene;
    scene.SetLordTrigger(static_cast<int32_t>(State::DragonIdle));
    Model::User* user = scene.CurrentUser();
    if (CitySceneResources* resources = CitySceneResource()) {
        // Without a user the group appears for a golem count of 0.
        resources->AppearPvpGroup(user != nullptr ? user->Army().TotalGolemCount() : 0);
        resources->PlayCastleWallTrigger("Close");
    }
    while (GuardCastleCount() >= 1)
        co_await Motor::WaitForNextFrame{};
    // Frames have passed, so the user is fetched again. LordHpEffect sends its trigger only on
    // entering a state, and DragonIdle has replaced it since; a wound still running must be posed
    // again here, in the same order of bleeding before hurt.
    user = scene.CurrentUser();
    if (user != nullptr && LordBleeds(*user))
        scene.SetLordTrigger(static_cast<int32_t>(State::DragonBleeding));
    else if (user != nullptr && LordHurt(*user))
        scene.SetLordTrigger(static_cast<int32_t>(State::DragonRecovery));
    else
        scene.SetLordTrigger(static_cast<int32_t>(State::Roaming));
    // Undoes the two steps made on entry. The resources are looked up again since they may have
    // gone during the wait.
    if (CitySceneResources* resources = CitySceneResource()) {
        resources->DisappearPvpGroup();
        resources->PlayCastleWallTrigger("Open");
    }
}

// ---- the castle level-up show ----

Motor::Routine CityScene::PlayCastleLevelUp() {
    SlotModels* slots = Slots();
    CastleModel* castle = slots != nullptr ? slots->GetBuildingModel<CastleModel>(-1) : nullptr;
    // Created once under the castle and reused: StopCastleLevelUp() merely deactivates it, and a
    // later show switches it on again.
    if (!castleLevelUpEffect && castle != nullptr) {
        castleLevelUpEffect = AssetAssist::InstantiateEffect3D("BuildFinishCastle", castle->transform());
        if (MonoObject* effect = castleLevelUpEffect.Get())
            effect->transform()->SetLocalPosition(Motor::Vector3::zero);
    }
    if (MonoObject* effect = castleLevelUpEffect.Get()) effect->gameObject()->SetActive(true);
    // Real time, so a changed time scale does not distort the measured length of the banner.
    const float started = Motor::Time::realtimeSinceStartup();
    Model::User* user = CurrentUser();
    if (UICastleLevelUpPopup* made = CastleLevelUpBanner()) {
        // Show() suspends this routine and the popup may be destroyed meanwhile. The Ref is asked
        // again before Hide() instead of trusting the bare pointer.
        Motor::Ref<UICastleLevelUpPopup> banner(made);
        co_await made->Show(user != nullptr ? user->City().CastleLevel() : 0);
        if (UICastleLevelUpPopup* shown = banner.Get()) co_await shown->Hide();
    }
    // Covers showing and hiding together; with no banner it is about 0.
    const float banner = Motor::Time::realtimeSinceStartup() - started;
    const float lifetime = AnimationAssist::GetParticleSystemLifetimeMax(castleLevelUpEffect.Get());
    // Weighs the banner's time against the longest particle lifetime, so the effect can play on
    // after the banner. A result of 0 or less stops it at once.
    const float extra = CityShowRules::ExtraEffectSeconds(banner, lifetime);
    if (extra > 0.0f) co_await Motor::WaitForSeconds(extra);
    StopCastleLevelUp();
}

UICastleLevelUpPopup* CityScene::CastleLevelUpBanner() {
    return CastleLevelUpPopup ? CastleLevelUpPopup->ValueAs<UICastleLevelUpPopup>() : nullptr;
}

void CityScene::StopCastleLevelUp() {
    if (MonoObject* effect = castleLevelUpEffect.Get()) effect->gameObject()->SetActive(false);
}

// ---- the parade ----

void CityScene::UpdateTroopReviewDirection() {
    TroopReviewDirection* review = parade.Get();
    if (review == nullptr) return;
    // Every marching arm follows the player's troops (dismissed ones leave the parade); the golems do not
    // parade, and the dragons have their own refresh.
    using Model::TroopCategory;
    // A category left out of this list is not refreshed from here, so a new marching arm has to be
    // added.
    for (const TroopCategory category :
         {TroopCategory::Invalid, TroopCategory::Infantry, TroopCategory::Cavalry, TroopCategory::Gunner,
          TroopCategory::Mages, TroopCategory::Monster, TroopCategory::Count})
        review->RefreshTroops(category);
    review->RefreshDragon();
}

// ---- random dialogues ----

UIRandomDialogue* CityScene::RandomDialogue() const {
    // Only looks at the dialogue through CreatedValue() and installs nothing, unlike
    // DialogueBubble(). It gives null when there is none or it is of another type.
    return RandomDialog ? dynamic_cast<UIRandomDialogue*>(RandomDialog->CreatedValue()) : nullptr;
}

// Fetches the dialogue and, the first time, connects it to this scene: its place under the
// bubbles, its follow-up, the areas to avoid and the mapping to the canvas. A wired one is
// returned as it stands.
UIRandomDialogue* CityScene::DialogueBubble() {
    UIRandomDialogue* dialogue = RandomDialog ? RandomDialog->ValueAs<UIRandomDialogue>() : nullptr;
    if (dialogue == nullptr || IsWired(dialogue)) return dialogue;
    // Under the bubbles of the buildings, which stay on top of a citizen's talk.
    if (class BubbleIndicator* bubbles = Bubbles()) dialogue->SetUnder(bubbles);
    Motor::Ref<CityScene> self(this);
    // Closes the loop of talk: a line shown by RandomDialogProcess() hides, this starts the
    // routine again, and that pauses before the next line. Without it the citizens would speak
    // once.
    dialogue->OnHideComplete = [self] {
        if (CityScene* scene = self.Get()) scene->StartRandomDialogue();
    };
    // Drawn under the HUD, the bubbles and the happenings' icons: the line stands clear of the HUD's buttons
    // and tip, of the bubbles shown and of the icons in sight, which would print over its words; and of the
    // buildings' pictures and shown names, which it would hide (a line with no clear place near its
    // speaker is not drawn).
    dialogue->ClearOf = [self] {
        CityScene* scene = self.Get();
        if (scene == nullptr) return std::vector<Motor::Rect>{};
        // A dialogue over the city (its speaker and words over the dimmed city) quiets the citizens: their
        // line stands nowhere clear, out of sight, until it closes.
        if (scene->DialogueOpened())
            if (auto* root = scene->HUD() != nullptr
                                 ? dynamic_cast<Motor::RectTransform*>(scene->HUD()->transform())
                                 : nullptr)
                return std::vector<Motor::Rect>{Motor::RectTransformUtility::WorldRect(*root)};
        std::vector<Motor::Rect> areas = scene->HudAndBubbleAreas();
        if (UIHappeningCanvas* icons =
                scene->Happenings() != nullptr ? scene->Happenings()->GetHappeningCanvas() : nullptr) {
            // ShownAreas() returns a new vector on each call, so it is stored first; begin() and
            // end() must come from the same one.
            const std::vector<Motor::Rect> shown = icons->ShownAreas();
            areas.insert(areas.end(), shown.begin(), shown.end());
        }
        const std::vector<Motor::Rect> buildings = scene->BuildingAreas();
        areas.insert(areas.end(), buildings.begin(), buildings.end());
        if (NameTagSystem* labels = scene->NameTags())
            for (const auto& [slot, area] : labels->ShownAreas())
                areas.push_back(area);
        return areas;
    };
    dialogue->WorldToCanvas = [self](Motor::Vector3 world) {
        CityScene* scene = self.Get();
        TouchCamera* camera = scene != nullptr ? scene->Camera.Get() : nullptr;
        return camera != nullptr ? camera->GetWorldToScreenPostion(world, Motor::Vector2(1080.0f, 1920.0f))
                                 : Motor::Vector3{};
    };
    return dialogue;
}

// Starts a fresh coroutine for each round, so the finished one can end instead of growing into a
// chain of nested calls.
void CityScene::StartRandomDialogue() {
    StartCoroutine(RandomDialogProcess());
}

Motor::Routine CityScene::RandomDialogProcess() {
    co_await Motor::WaitForSeconds(static_cast<float>(UIRandomDialogue::IntervalTime()));
    // A missing HUD or canvas counts as not hidden; otherwise the wait below would not end in a
    // scene without one.
    const auto hudHidden = [this] {
        UICityHUD* hud = CityHUD();
        Motor::Canvas* canvas = hud != nullptr ? hud->UICanvas() : nullptr;
        return canvas != nullptr && !canvas->enabled();
    };
    co_await Motor::WaitWhile(hudHidden);
    // The scene may have been left or switched off during the waits. The loop then ends here
    // without starting another round.
    if (!gameObject()->activeInHierarchy() || !SceneManager::Verify() ||
        dynamic_cast<CityScene*>(SceneManager::Instance()->CurrentScene()) != this)
        co_return;
    CitySceneResources* resources = sceneResources.Get();
    if (resources == nullptr) co_return;
    // Requested only after the checks above, so a scene no longer current does not bring up a
    // dialogue.
    UIRandomDialogue* dialogue = DialogueBubble();
    TouchCamera* camera = Camera.Get();
    if (dialogue == nullptr) co_return;
    // The actor is chosen with the camera's position, or the origin when there is no camera.
    Motor::Transform* speaker =
        resources->GetActor(camera != nullptr ? camera->transform()->position() : Motor::Vector3{});
    if (speaker == nullptr) {
        // No citizen to speak now: try again after another pause rather than ending the loop.
        StartRandomDialogue();
        co_return;
    }
    // The lines are text keys (a "$$" line is its own text): shown as translated.
    dialogue->Show(speaker, Localization::Translator::Get(resources->GetDialogue()));
}

} // namespace Tarnwick::Skarvo::Client
