// The city's taps and flows over the sample city: the function table and its rings, bubbles that take the
// tap, locked and finished buildings, the prices of a speed-up, the waste check of speed-up items, the
// instant and free flows and their questions to the server, the beginner-shield question, cancels, the
// HUD's queue button, the gauges, the name tags, the building camera, the production boost and the small
// widgets. Refusals show their toast and send nothing.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "app/sound/SoundManager.h"
#include "city/actors/CityLord.h"
#include "city/actors/ProductionBuildingModel.h"
#include "city/actors/TroopReview.h"
#include "city/buildings/BuildingCamera.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityBuildingEffect.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityForest.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffectSystem.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/interaction/CityWidgets.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/scene/CityScene.h"
#include "city/scene/CitySceneResources.h"
#include "city/scene/NameTagSystem.h"
#include "city/screens/CityBuildingScreens.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "city/screens/common/UIResourcePopup.h"
#include "city/screens/common/UIShortenPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/research/UIRequirementListItem.h"
#include "controllers/AllianceController.h"
#include "controllers/CompetitionController.h"
#include "controllers/TrainingController.h"
#include "controllers/WorldController.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingSlot.h"
#include "data/CityProperty.h"
#include "data/DataLoader.h"
#include "data/FunctionType.h"
#include "data/MagicValue.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "data/Toast.h"
#include "data/ToastTrait.h"
#include "engine/Animator.h"
#include "engine/DataAsset.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/HudScreenFactories.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/common/SimpleQueue.h"
#include "model/records/GameStates.h"
#include "model/records/MarchAlert.h"
#include "model/user/CityQueue.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/world/Throne.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "tests/support/ModelTesting.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BuildingModel;
using Client::CityScene;
using Model::FunctionType;
using Model::ToastTrait;

// These are family ids; adding a level gives the id of the building at that level. Castle + 1 is
// 1100101, the castle at level 1, and Castle + 5 is the one at level 5.
constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t Barrack = 1110100;
constexpr std::int32_t TradingPort = 1010300; // unlocked at castle level 2
constexpr std::int32_t Farm = 1120100;
constexpr std::int32_t Sawmill = 1120200;
constexpr std::int32_t AllHour = 1500002; // ShortenAllValue, 3600 s

// The fixture sets up a player with five buildings, and StartCity then builds the scene over that
// data. Tests that need other buildings, buffs or templates mostly prepare them first, because the
// scene takes its state at the start. Afterwards they tap or call the scene, move time with Pass
// and Frame, and check three outlets: recorded requests, `toasts`, and the popups on the UI stack.
class CityInteractionTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        // Checked after the base set-up and again after the install, since a fatal assertion in
        // either returns here and the rest would run on half a city.
        if (HasFatalFailure()) return;
        for (const char* path :
             {"UI_Prefabs/ContextMenu/ContextMenu_Upgrade_Gauge_City", "UI_Prefabs/HUD/Mark/NameMark",
              "UI_Prefabs/Building/Building_Common/Building_Production",
              "UI_Prefabs/Building/Building_Common/Building_Upgrade",
              "UI_Prefabs/Building/Building_Common/Building_Info", "UI_Prefabs/Common/Popup_Basic",
              "UI_Prefabs/Academy/Popup_Academy_Skill_GetNow"})
            AddSampleTemplate(path);
        Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
        // The city's camera rig and the buildings' colliders.
        Client::CameraTypes::Register();
        UI().ResetPopupTable();
        // This source and the toast hook below hold `this`. The source is static, so TearDown has
        // to clear it before the fixture is gone.
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        // Keys are 500 plus the slot, so 521 is the building on slot 21. Slots 12 and 22 stay
        // empty for the tests that need a free slot, and the castle starts at level 1.
        Place(1, 501, Castle + 1);
        Place(2, 502, Academy + 1);
        Place(4, 504, TradingPort + 1);
        Place(11, 511, Barrack + 1);
        Place(21, 521, Farm + 1);
        // Toasts are recorded instead of shown. The third argument is dropped; the tests look at
        // the kind, the target and the number.
        Hub().Presenter().ShowToast = [this](ToastTrait trait, const std::string& target, const std::string&,
                                             int32_t number) {
            toasts.push_back({trait, target, number});
        };
    }
    // These hooks and tables are static and would carry a finished test's callbacks into the next
    // one. They are cleared while the base fixture still stands, and the base is taken down last.
    void TearDown() override {
        Client::TouchCamera::OverUI = nullptr;
        Client::TouchCamera::DragsThroughUI = nullptr;
        Client::TouchCamera::Register3DCamera = nullptr;
        Client::SceneServices::Current() = Client::SceneServices{};
        Client::HudScreenFactories::Current().Clear();
        CityScene::ChangeToWorld() = nullptr;
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        UI().ResetPopupTable();
        CityQueueFixture::TearDown();
    }

    void Place(std::int32_t slotID, std::int32_t key, std::int32_t buildingID) {
        SampleCity::Place(*user, slotID, key, buildingID);
    }
    // What the start itself sends is cleared away, so a test that expects no requests afterwards
    // speaks about its own actions alone.
    CityScene* StartCity() {
        city = SampleCity::Start([this] { Frame(); });
        front->Clear();
        return city;
    }
    // The model belongs to the slot and may be replaced when the building changes. Tests therefore
    // ask again after a construction or a level change instead of keeping the old pointer. An
    // absent slot gives null.
    BuildingModel* ModelOn(std::int32_t slotID) const {
        Client::SlotModel* slot = (*city->Slots())[slotID];
        return slot != nullptr ? slot->GetBuildingModel() : nullptr;
    }
    // A tap reported by the touch camera on the object.
    void TapModel(BuildingModel* model) {
        ASSERT_NE(city->Camera.Get(), nullptr);
        ASSERT_TRUE(city->Camera->OnClick3DModel);
        city->Camera->OnClick3DModel(model != nullptr ? model->gameObject() : nullptr);
    }
    Client::UICityBuildingModelContextMenu* ShownRing() const {
        for (const auto& ring : city->ContextMenus())
            if (ring.Get() != nullptr && ring->IsShow) return ring.Get();
        return nullptr;
    }
    // The rings are stored by size, starting with the two-button one: index 0 gives 2 and index 4
    // gives 6. A ring that is not in the list, or none shown, gives 0.
    int RingEntries(Client::UICityBuildingModelContextMenu* ring) const {
        const auto& rings = city->ContextMenus();
        for (std::size_t i = 0; i < rings.size(); ++i)
            if (rings[i].Get() == ring) return static_cast<int>(i) + 2;
        return 0;
    }
    // The top popup's OK, as if pressed.
    void PressOk() {
        Client::CommonPopupBase* top = UI().StackTop();
        ASSERT_NE(top, nullptr) << "no popup open";
        top->InvokeOkCallback();
        Frame();
    }
    // An empty result covers both no popup and a popup without data, so a test can compare ids
    // without checking the chain first.
    std::string TopPopupID() {
        Client::CommonPopupBase* top = UI().StackTop();
        return top != nullptr && top->Factor() && top->Factor()->popupData ? top->Factor()->popupData->ID()
                                                                           : "";
    }
    // This files the job in the player's data alone. The controller's `manager` and the scene
    // learn of it through StartConstruction, which the tests call separately when they need it.
    void Constructing(std::int32_t key, std::int32_t seconds, bool demolition = false) {
        auto cost = std::make_shared<Model::Cost>(seconds, 0, 0, 0, 0);
        auto queue = std::make_shared<Model::CityQueue>(key, key, user->Time(), cost, 0);
        queue->isdemolition = demolition;
        user->City().AddQueue(queue);
    }
    // An upgrade of the farm, `seconds` beyond the free time, a minute under way, shown on its gauge.
    void StartFarmJob(std::int32_t seconds) {
        Client::SlotModel* farm = (*city->Slots())[21];
        Constructing(521, user->City().GetFreeConstructionSecond() + seconds);
        manager->StartConstruction(*user->City().Constructions().TryGet(521), farm);
        Pass(60);
        city->ShowBuildingGage(farm, "farm");
    }
    // The player a member of the alliance "Ravens" (77).
    std::shared_ptr<Model::Alliance> JoinAlliance() {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                                Localization::LanguageCode::None);
        alliance->SetID(77);
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(
            user->ID(), "me", 5, 5, 1000, Model::AllianceMemberGrade::Normal, 0));
        Hub().Alliance().SetAlliance(alliance);
        user->Alliance().SetAllianceID(77);
        return alliance;
    }
    bool Toasted(ToastTrait trait) const {
        for (const auto& t : toasts)
            if (t.trait == trait) return true;
        return false;
    }

    struct Toast {
        ToastTrait trait;
        std::string target;
        int32_t number;
    };
    std::vector<Toast> toasts;
    // Null until StartCity has run; the helpers that read it do not check.
    CityScene* city = nullptr;
};

// ---- taps and functions ----

TEST_F(CityInteractionTest, OneFunctionRunsAtOnceTwoToSixOpenTheRingOfThatSizeNoneMisses) {
    StartCity();
    // Five rings cover the sizes two to six. One function needs no ring, as it runs at once.
    ASSERT_EQ(city->ContextMenus().size(), 5u);
    BuildingModel* academy = ModelOn(2);
    ASSERT_NE(academy, nullptr);

    // Collect and Invite: Invite is not the city's, so Collect alone runs at once.
    const auto single = city->FunctionTableOf(11);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single.front().first, FunctionType::Collect);
    EXPECT_EQ(city->FunctionTableOf(10).size(), 6u);

    int ran = 0;
    auto counting = [&ran](Client::Scenes::Model*) { ++ran; };
    struct Case {
        std::size_t entries;
        int ring; // 0: none shown
        int runs;
    };
    // The table covers both borders: 1 entry runs and shows no ring, 2 and 6 open the smallest and
    // the largest ring and run nothing, and 0 does neither.
    for (const Case c : {Case{1, 0, 1}, Case{2, 2, 0}, Case{6, 6, 0}, Case{0, 0, 0}}) {
        ran = 0;
        // Rings are hidden between cases because ShownRing returns the first one showing; one left
        // over from the previous case would be taken for this case's result.
        for (const auto& ring : city->ContextMenus())
            ring->Hide(false);
        std::vector<std::pair<FunctionType, CityScene::FunctionAction>> table;
        // The numbers from 1 up just have to differ, since the same counting action hangs on each
        // entry and no real function is run.
        for (std::size_t i = 0; i < c.entries; ++i)
            table.emplace_back(static_cast<FunctionType>(static_cast<int>(i) + 1), counting);
        city->OfferFunctions(academy, table);
        EXPECT_EQ(ran, c.runs) << c.entries << " functions";
        EXPECT_EQ(RingEntries(ShownRing()), c.ring) << c.entries << " functions";
    }

    // A real tap: the idle academy offers details and research on the two-button ring (no finish of a
    // research that does not run).
    for (const auto& ring : city->ContextMenus())
        ring->Hide(false);
    TapModel(academy);
    ASSERT_NE(ShownRing(), nullptr);
    EXPECT_EQ(RingEntries(ShownRing()), 2);
    EXPECT_EQ(ShownRing()->Actions().size(), 2u);
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(CityInteractionTest, AVisibleHelpOrFreeBubbleTakesTheTapANotificationDoesNot) {
    StartCity();
    BuildingModel* academy = ModelOn(2);
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    int helped = 0;
    // The notification comes first and alone. Its tap must still reach the building, so the ring
    // shows and has to be put away again before the help bubble is tried.
    bubbles->AttachNotify(nullptr, academy->OwnSlotModel(), [] {});
    TapModel(academy);
    EXPECT_NE(ShownRing(), nullptr) << "a notification alone leaves the ring";
    for (const auto& ring : city->ContextMenus())
        ring->Hide(false);

    bubbles->AttachHelp(nullptr, academy->OwnSlotModel(), [&helped] { ++helped; });
    // The bubble has to be visible to take a tap, so it gets a frame to come up before the tap is
    // reported.
    Frame();
    TapModel(academy);
    EXPECT_EQ(helped, 1) << "the help bubble took the tap";
    EXPECT_EQ(ShownRing(), nullptr) << "no ring";
}

TEST_F(CityInteractionTest, ALockedBuildingAndAnUpgradeAtTheHighestLevelAreRefusedWithTheirToasts) {
    StartCity();
    // The castle stands at level 1 and the port opens at level 2, so the tap is refused. The
    // toast's number is the level the player is missing.
    BuildingModel* port = ModelOn(4);
    ASSERT_NE(port, nullptr);
    TapModel(port);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::LockedBuilding);
    EXPECT_EQ(toasts.back().number, port->Building()->UnlockCityLevel());
    EXPECT_EQ(ShownRing(), nullptr);

    const int32_t top = Model::Building::Get(Academy + 1)->MaxLevel();
    // The new level is written to the data first and the slot then rebuilds its model from it; the
    // refused upgrade has to be asked of that new model.
    Place(2, 502, Academy + top);
    BuildingModel* academy = (*city->Slots())[2]->UpdateBuildingModel();
    toasts.clear();
    city->OnBuildingUpgrade(academy);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::BuildingLevelMax);
    EXPECT_TRUE(Requests().Calls().empty());
}

// A locked resource slot says what still closes it: below its castle level, that level; once the castle has
// it, the forest over the slots, which the tap then clears as a tap on the forest does.
TEST_F(CityInteractionTest, ALockedResourceSlotSaysTheConditionThatHolds) {
    // Level 2 is chosen to separate the two conditions: slot 24 still lacks its castle level,
    // while slot 23 has it and is closed by the forest alone. One production slot is opened
    // beforehand, so the first forest can be cleared at this level.
    Place(1, 501, Castle + 2);
    user->City().OpenProductionBuildingSlots(1);
    StartCity();
    ASSERT_EQ(user->City().CastleLevel(), 2);
    Client::CityForests* forests = city->Forests();
    ASSERT_NE(forests, nullptr);
    ASSERT_NE(forests->First(), nullptr) << "the forest over the slots of castle level 2";
    ASSERT_TRUE(forests->FirstOpenable(2, user->City().OpenedProductionBuildingSlotsCount()));

    // Slot 24 opens at castle level 3: the castle lacks it.
    TapModel(ModelOn(24));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::ResourceSlotLocked);
    EXPECT_EQ(toasts.back().target, "3");

    // Slot 23 opens at castle level 2, which the castle has: no toast of that level, the forest is cleared.
    toasts.clear();
    TapModel(ModelOn(23));
    EXPECT_TRUE(toasts.empty()) << toasts.back().target;
    // The forest's opening animation is the sign that it accepted the tap; flashing would be its
    // sign of refusing.
    EXPECT_TRUE(forests->First()->IsOpenDirectionPlaying()) << "the forest over the slots is not cleared";
    EXPECT_FALSE(forests->First()->Flashing()) << "the forest refused the tap";
}

// Every castle level that adds production slots has its forest, over the slot it opens: a castle that rose
// past the last such level still finds the forest over that level's slot, which the tap clears.
TEST_F(CityInteractionTest, EveryClosedProductionSlotHasItsForestOverIt) {
    Place(1, 501, Castle + 5);
    StartCity();
    ASSERT_EQ(user->City().CastleLevel(), 5);
    Client::CityForests* forests = city->Forests();
    ASSERT_NE(forests, nullptr);
    std::vector<std::int32_t> levels;
    // Each forest is matched with the slot whose unlock level equals the forest's id, and the two
    // positions are compared on the ground plane. Height is left out, so a raised model does not
    // count as distance.
    for (const auto& forest : forests->Queue()) {
        ASSERT_NE(forest.Get(), nullptr);
        ASSERT_TRUE(forest->OwnProperty);
        const std::int32_t level = forest->OwnProperty->ID();
        levels.push_back(level);
        Client::ResourceSlotModel* covered = nullptr;
        for (Client::ResourceSlotModel* slot : city->Slots()->Resources())
            if (slot->BuildingSlot() && slot->BuildingSlot()->UnlockCityLevel() == level) covered = slot;
        ASSERT_NE(covered, nullptr) << "no production slot opens at castle level " << level;
        const Motor::Vector3 at = forest->Position();
        const Motor::Vector3 slot = covered->transform()->position();
        EXPECT_LT(std::hypot(at.x - slot.x, at.z - slot.z), 8.0f)
            << "the forest of castle level " << level << " stands away from its slot";
    }
    // The order is checked as well as the content: forests are queued by rising castle level, and
    // First, used below, depends on that order.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 3, 4, 5}));

    // The slots of levels 2 to 4 are open; the slot of level 5 waits for its forest to be cleared.
    user->City().OpenProductionBuildingSlots(4);
    city->UpdateCityForest();
    // The forests below level 5 are reported as opened one after another, as the end of their
    // animation would do, until the forest of level 5 is the first in the queue.
    while (forests->First() != nullptr && forests->First()->OwnProperty->ID() < 5)
        forests->OnOpened(forests->First());
    ASSERT_NE(forests->First(), nullptr) << "no forest over the slot of castle level 5";
    toasts.clear();
    TapModel(ModelOn(26));
    EXPECT_TRUE(toasts.empty()) << "a castle of level 5 is told: " << toasts.back().target;
    EXPECT_TRUE(forests->First()->IsOpenDirectionPlaying()) << "the forest over the slot is not cleared";
}

TEST_F(CityInteractionTest, EmptySlotOpensTheConstructionScreenAndTheRingOpensTheUpgradeScreen) {
    StartCity();
    // An empty resource slot waits for an opened production slot.
    TapModel(ModelOn(22));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::ResourceSlotLocked);
    // One opened production slot is what changes the answer. The tap on slot 22 that was refused
    // above now opens the construction screen.
    user->City().OpenProductionBuildingSlots(1);
    BuildingModel* empty = ModelOn(22);
    ASSERT_NE(dynamic_cast<Client::EmptyBuildingModel*>(empty), nullptr);
    TapModel(empty);
    Client::UIBuildingConstruct* construct = city->ConstructScreen();
    ASSERT_NE(construct, nullptr);
    EXPECT_TRUE(construct->IsOpen);
    ASSERT_EQ(city->OpenedPopupMenus().size(), 1u);
    city->ClosePopupMenu();
    EXPECT_FALSE(construct->IsOpen);

    BuildingModel* castle = ModelOn(1);
    // The handler is taken from the scene's function table, so this follows the same route as the
    // ring's Upgrade button without needing the ring open.
    city->FunctionHandler(FunctionType::Upgrade)(castle);
    Client::UIBuildingUpgrade* upgrade = city->UpgradeScreen();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->IsOpen);
    EXPECT_NE(Client::BuildingCamera::Instance(), nullptr) << "the upgrade screen shows its building";
    city->ClosePopupMenu();
    // Closing the screen switches the building camera off but keeps the instance for the next
    // show.
    EXPECT_FALSE(Client::BuildingCamera::Instance()->gameObject()->activeSelf());
    // Both screens reach the scene for the free finish, the gold speed-up and the shortcut to a building.
    for (Client::ConstructBase* screen :
         {static_cast<Client::ConstructBase*>(construct), static_cast<Client::ConstructBase*>(upgrade)}) {
        EXPECT_TRUE(screen->FreeUpgrade && screen->SpeedUpCash && screen->NavigateModel)
            << screen->gameObject()->name();
    }
}

// ---- prices and speed-ups ----

TEST_F(CityInteractionTest, TheGoldPriceOfTheTimeLeft) {
    // `remain` and `free` are in seconds. `phase` is the tutorial phase, which can make the
    // speed-up cost nothing.
    struct Case {
        int32_t remain, free, phase, gold;
    };
    // The first case charges 31 minus 5, that is 26 minutes, for 78 gold, or 3 a minute. Forty
    // minutes cost 110, less than 120, so longer times get cheaper by the minute. Thirty seconds
    // cost 3, as much as a whole minute at that rate, and in phase 7 the same forty minutes cost
    // 0.
    for (const Case c : {Case{31 * 60, 5 * 60, 8, 78}, Case{40 * 60, 0, 8, 110}, Case{481 * 60, 0, 8, 1021},
                         Case{30, 0, 8, 3}, Case{40 * 60, 0, 7, 0}}) {
        user->General().SetTutorialPhase(c.phase);
        EXPECT_EQ(user->GetShortenCash(c.remain, c.free), c.gold) << c.remain << " s, " << c.free << " free";
    }
}

TEST_F(CityInteractionTest, AGoldFinishBeyondThePlayersGoldIsRefusedUnsent) {
    StartCity();
    // Paying out the whole balance leaves exactly 0, so any price above zero is out of reach.
    user->Inventory().PayGold(user->Inventory().Gold(), false, false);
    Constructing(501, 3600);
    city->Slots()->UpdateLevelTag();
    manager->StartConstruction((*user->City().Constructions().TryGet(501)), (*city->Slots())[1]);
    front->Clear();
    city->OnSpeedUpCash(501);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::NoResource);
    EXPECT_TRUE(Requests().Calls().empty());
    // The refusal comes before the confirmation: no question is put to the player for a price that
    // cannot be paid.
    EXPECT_EQ(UI().StackTop(), nullptr);

    // A training is priced for its whole time: the free construction seconds are not taken off.
    auto* barrack = dynamic_cast<Client::QueueBuildingModel*>(ModelOn(11));
    ASSERT_NE(barrack, nullptr);
    manager->StartTraining(barrack, 2201001, 10);
    const int32_t remain = manager->GetProcessor(511)->RemainTime();
    const int32_t price = user->GetShortenCash(remain, 0);
    // This keeps the check below meaningful. If taking off the free seconds did not lower the
    // price, a balance of `price - 1` could not show which of the two prices was asked.
    ASSERT_LT(user->GetShortenCash(remain, user->City().GetFreeConstructionSecond()), price);
    // One gold short of the full price. That balance would be enough for the price with the free
    // seconds taken off, so a refusal here proves that the whole time is charged.
    user->Inventory().DepositGold(price - 1, 0);
    toasts.clear();
    front->Clear();
    city->OnSpeedUpCash(barrack);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::NoResource);
    EXPECT_EQ(UI().StackTop(), nullptr);
}

TEST_F(CityInteractionTest, SpeedUpItemsBeyondTheTimeLeftWarnOfTheSurplusAndConfirmingUsesThemAll) {
    // The job needs the time left over an item's seconds, rounded up; only the items beyond are surplus.
    struct Case {
        std::int32_t remain, itemSeconds, amount, surplus;
    };
    // 5000 s over items of 3600 s is 1.39, rounded up to 2: two chosen items leave no surplus and
    // three leave 1. At 7200 s two fit exactly, and one second more needs a third. An item of 0 s
    // covers nothing, and the answer is 0 rather than a division by zero.
    for (const Case& c : {Case{5000, 3600, 2, 0}, Case{5000, 3600, 3, 1}, Case{7200, 3600, 2, 0},
                          Case{7201, 3600, 3, 0}, Case{3000, 3600, 2, 1}, Case{5000, 0, 3, 0}})
        EXPECT_EQ(CityScene::SurplusSpeedUpItems(c.remain, c.itemSeconds, c.amount), c.surplus)
            << c.remain << " s left, " << c.amount << " items of " << c.itemSeconds << " s";

    AddSampleTemplate(Client::UIShortenPopup::AssetPath);
    AddSampleTemplate(Client::UIShortenPopup::ItemCellPath);
    StartCity();
    // Three items are held but the popup proposes two, so the amount comes from the time left and
    // not from the stock.
    user->Inventory().AddItem(AllHour, 3);
    Constructing(501, 5000);
    manager->StartConstruction(*user->City().Constructions().TryGet(501), (*city->Slots())[1]);
    BuildingModel* castle = ModelOn(1);
    ASSERT_TRUE(castle->IsUpgrading());
    front->Clear();
    city->OnSpeedupItem(castle);
    auto* popup = dynamic_cast<Client::UIShortenPopup*>(UI().StackTop());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->TargetID(), AllHour);
    ASSERT_EQ(popup->Amount(), 2) << "the slider's top: the items that cover 5,000 s less the free time";

    // The popup stood open while the job ran on to 3,000 s left: the second item is one more than needed.
    Pass(2000);
    // The check works with the time left now, not with the time when the popup opened. At 3000 s
    // one item would do, so the two chosen ones leave a surplus of 1 and the question comes up.
    city->OnValidationCheckSpeedUpItemUse(501, popup);
    ASSERT_EQ(TopPopupID(), "UseSpeedUpItem");
    auto* text = UI().StackTop()->GetFactor<Client::PopupTextFactor>();
    ASSERT_NE(text, nullptr);
    const std::string message = text->Message.value_or("");
    EXPECT_NE(message.find("chose 1 more"), std::string::npos) << message;
    EXPECT_TRUE(Requests().Calls().empty()) << "nothing is used before the answer";
    PressOk();
    EXPECT_EQ(Requests().To(Routes::Item::UseItem).size(), 1u);
    // Three held less the two chosen leaves 1: confirming uses the amount the player chose, not
    // the smaller amount that was needed.
    EXPECT_EQ(user->Inventory().GetItemCount(AllHour), 1) << "both chosen items were used";
}

TEST_F(CityInteractionTest, SpeedUpItemsTheTimeLeftNeedsAreUsedWithoutAQuestion) {
    AddSampleTemplate(Client::UIShortenPopup::AssetPath);
    AddSampleTemplate(Client::UIShortenPopup::ItemCellPath);
    StartCity();
    user->Inventory().AddItem(AllHour, 3);
    // The same job and stock as in the surplus test, but with no time passing between the popup
    // and the check. That alone makes the difference between asking and using at once.
    Constructing(501, 5000);
    manager->StartConstruction(*user->City().Constructions().TryGet(501), (*city->Slots())[1]);
    BuildingModel* castle = ModelOn(1);
    front->Clear();
    city->OnSpeedupItem(castle);
    auto* popup = dynamic_cast<Client::UIShortenPopup*>(UI().StackTop());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Amount(), 2);
    // 5,000 s left and one-hour items: the job needs 2, so 2 are used at once.
    city->OnValidationCheckSpeedUpItemUse(501, popup);
    EXPECT_NE(TopPopupID(), "UseSpeedUpItem");
    EXPECT_EQ(Requests().To(Routes::Item::UseItem).size(), 1u);
    EXPECT_EQ(user->Inventory().GetItemCount(AllHour), 1);
}

TEST_F(CityInteractionTest, WithoutASpeedUpItemTheItemSpeedUpToastsNoItem) {
    StartCity();
    Constructing(501, 5000);
    manager->StartConstruction(*user->City().Constructions().TryGet(501), (*city->Slots())[1]);
    front->Clear();
    // The player's stock of speed-up items is left as the fixture gives it, and nothing is added.
    // The refusal comes before the popup would open, so no templates are needed for it.
    city->OnSpeedupItem(ModelOn(1));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::NoItem);
    EXPECT_TRUE(Requests().Calls().empty());
}

// ---- instant and free flows ----

TEST_F(CityInteractionTest, AnInstantConstructionPricedZeroAsksTheServerThenOpensTheNewBuildingsUpgrade) {
    StartCity();
    user->City().OpenProductionBuildingSlots(1);
    user->General().SetTutorialPhase(7); // nothing is charged: the price is 0
    city->OnInstantConstruction(22, Sawmill);
    // The question and the construction are separate requests. The construction waits for the
    // reply, so a building cannot be put up for free on the client's word alone.
    const auto asked = Requests().To(Routes::Construction::ConstructionPossibleForFree);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(Requests().To(Routes::Construction::Instant).empty()) << "the server is asked first";
    Requests().Reply(asked.front(), std::any(true));
    Frame();
    EXPECT_EQ(Requests().To(Routes::Construction::Instant).size(), 1u);
    // The model is asked for again here, because the construction replaced the empty slot's model
    // with the new building's.
    BuildingModel* built = ModelOn(22);
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(built->Building());
    EXPECT_EQ(built->Building()->FamilyID(), Sawmill);
    EXPECT_TRUE(Toasted(ToastTrait::BuildingBuild));
    Client::UIBuildingUpgrade* upgrade = city->UpgradeScreen();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->IsOpen);
    // The upgrade screen must hold the building that was just put up, not merely be open, since
    // its buttons act on that model.
    EXPECT_EQ(upgrade->InstalledModel(), built);
}

TEST_F(CityInteractionTest, AFalseAnswerToTheFreeQuestionChangesNothing) {
    StartCity();
    user->City().OpenProductionBuildingSlots(1);
    user->General().SetTutorialPhase(7);
    city->OnInstantConstruction(22, Sawmill);
    const auto asked = Requests().To(Routes::Construction::ConstructionPossibleForFree);
    ASSERT_EQ(asked.size(), 1u);
    // After a refusal the slot must still hold its empty model, which shows that nothing was built
    // ahead of the answer.
    Requests().Reply(asked.front(), std::any(false));
    Frame();
    EXPECT_TRUE(Requests().To(Routes::Construction::Instant).empty());
    EXPECT_NE(dynamic_cast<Client::EmptyBuildingModel*>(ModelOn(22)), nullptr);
}

TEST_F(CityInteractionTest, TheCastleUpgradeThatEndsTheBeginnerShieldAsksFirst) {
    // The shield ends at the castle's second level here.
    const int32_t shieldLevel = 2;
    // The threshold is set for this test, so the outcome does not depend on the sample data's own
    // shield level.
    ScopedConstants constants({{"magic.InitValue.RemoveBeginnerShieldByLv", shieldLevel}});
    // The castle is placed one level below the threshold, at level 1, so the next upgrade is the
    // one that reaches it.
    Place(1, 501, Castle + shieldLevel - 1);
    StartCity();
    // Both conditions are needed for the question: the shield has to be running, here for a day,
    // and the upgrade has to reach the threshold.
    user->Buff().AddCityBuff(
        Model::ModifierTrait::BeginnerProtectCity,
        std::make_shared<Model::SimpleQueue>(124, user->Now(), user->Now() + TimeSpan::FromDays(1)));
    BuildingModel* castle = ModelOn(1);
    city->OnUpgradeBuilding(castle);
    EXPECT_EQ(TopPopupID(), "RemoveBeginnerShield");
    EXPECT_TRUE(Requests().To(Routes::Construction::Upgrade).empty()) << "nothing before the answer";
    // Confirming carries on with the upgrade that was held back; the player does not have to ask
    // for it a second time.
    PressOk();
    EXPECT_EQ(Requests().To(Routes::Construction::Upgrade).size(), 1u);

    // Without the shield the upgrade goes at once.
    front->Clear();
    user->Buff().RemoveCityBuff(Model::ModifierTrait::BeginnerProtectCity);
    // False means that there is nothing to ask and the caller may go on. No follow-up action is
    // passed, as none would be run.
    EXPECT_FALSE(city->CheckBeginnerShield(ModelOn(1), nullptr));
}

// Only an upgrade the controller took shows the construction: a refused one (here a full queue) leaves the
// castle looking as it stands.
TEST_F(CityInteractionTest, ARefusedUpgradeLeavesTheBuildingLookingAsItStands) {
    StartCity();
    BuildingModel* castle = ModelOn(1);
    ASSERT_NE(castle, nullptr);
    // A building without an effect is read as QueueEmpty, so the state before and after can be
    // compared without a null check.
    const auto effect = [castle] {
        return castle->CurrentEffect() != nullptr ? castle->CurrentEffect()->Type()
                                                  : BuildingModel::FxTypes::QueueEmpty;
    };
    const BuildingModel::FxTypes before = effect();
    ASSERT_NE(before, BuildingModel::FxTypes::Constructing);
    std::vector<std::int32_t> filled;
    // Jobs go on the other buildings until the player's queue is full, however many places it has.
    // The keys used are remembered so that just those are removed again below.
    for (const std::int32_t key : {502, 504, 511, 521})
        if (!user->City().ConstructionQueueFull()) {
            Constructing(key, 600);
            filled.push_back(key);
        }
    ASSERT_TRUE(user->City().ConstructionQueueFull());
    front->Clear();
    // The refusal is an exception that passes through the scene's handler. The building's look may
    // therefore change only after the controller has accepted, or the castle would be left showing
    // a construction that does not exist.
    try {
        city->OnUpgradeBuilding(castle);
        ADD_FAILURE() << "a full queue took the upgrade";
    } catch (const SkarvoException& refused) {
        EXPECT_EQ(refused.Code(), ExceptionCode::CityConstructionQueueFull);
    }
    EXPECT_TRUE(Requests().To(Routes::Construction::Upgrade).empty());
    EXPECT_EQ(effect(), before);

    // With places free again the same call on the same castle succeeds. This shows that the full
    // queue was the sole reason for the refusal above.
    for (const std::int32_t key : filled)
        user->City().RemoveQueue(key);
    city->OnUpgradeBuilding(castle);
    EXPECT_EQ(Requests().To(Routes::Construction::Upgrade).size(), 1u);
    EXPECT_EQ(effect(), BuildingModel::FxTypes::Constructing);
}

TEST_F(CityInteractionTest, ACancelEndsTheBuildingsOwnJobAndADemolitionIsNeverCancelled) {
    StartCity();
    // The academy's job is its research, even while a demolition is filed under its key; a barracks' job
    // is its training.
    user->Research().SetStudy(std::make_shared<Model::CityQueue>(
        9, 2000101, user->Time(), std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0));
    // A demolition is filed under the academy's own key, 502. A handler that looked at
    // constructions first would meet it and answer with the refusal toast.
    Constructing(502, 600, true);
    user->Army().AddTraining(
        511, std::make_shared<Model::CityQueue>(10, 2201001, 5, user->Time(),
                                                std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0, false));
    for (const std::int32_t slot : {2, 11}) {
        toasts.clear();
        // No research or training job is filed with the manager in this city, so the manager refuses the
        // cancel; what counts here is that the building's own job was chosen, not the demolition.
        try {
            city->OnCancelConstruction(ModelOn(slot));
        } catch (const SkarvoException&) {
        }
        EXPECT_FALSE(Toasted(ToastTrait::NoBuildCondition)) << "slot " << slot << " cancels its own job";
    }

    // The leftover demolition is taken out so that it does not mix with the construction cases
    // that follow.
    user->City().RemoveQueue(502);

    // Any other building: its construction.
    Constructing(521, 600);
    manager->StartConstruction(*user->City().Constructions().TryGet(521), (*city->Slots())[21]);
    front->Clear();
    city->OnCancelConstruction(ModelOn(21));
    EXPECT_EQ(Requests().To(Routes::Construction::Cancel).size(), 1u);

    // A running demolition cannot be cancelled.
    Constructing(501, 600, true);
    front->Clear();
    toasts.clear();
    city->OnCancelConstruction(ModelOn(1));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().trait, ToastTrait::NoBuildCondition);
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(CityInteractionTest, TheQueueButtonOnlyMovesTheCameraOutsideTheFreeTimeAndFinishesFreeWithinIt) {
    StartCity();
    const int32_t free = user->City().GetFreeConstructionSecond();
    // Ten minutes beyond the free time, so the first tap falls outside it and the second, 601 s
    // later, falls inside.
    Constructing(521, free + 600);
    auto queue = *user->City().Constructions().TryGet(521);
    manager->StartConstruction(queue, (*city->Slots())[21]);
    front->Clear();
    // The view stands at the ground's corner away from the building (on slot 21, near the other corner): the
    // busy builder's tap brings it over his building, which is what the player sees happen.
    Client::TouchCamera* camera = city->Camera.Get();
    ASSERT_NE(camera, nullptr);
    // The vector is a displacement far larger than the ground, and the camera stops at the
    // ground's edge. That gives a corner without the test knowing the ground's size.
    camera->SetCameraPosition(Motor::Vector3(100000.0f, 0.0f, 100000.0f));
    Frame();
    const Motor::Vector3 site = (*city->Slots())[21]->transform()->position();
    ASSERT_NE(camera->Anchor(), nullptr);
    // Distance on the ground plane. The height is cleared, since the camera's anchor and the
    // building need not stand at the same one.
    const auto away = [&] {
        Motor::Vector3 d = camera->Anchor()->position() - site;
        d.y = 0;
        return d.magnitude();
    };
    const float before = away();
    city->CityHud_ConstructionQueueClick(nullptr, queue);
    EXPECT_TRUE(Requests().Calls().empty()) << "the camera only";
    EXPECT_FALSE(Toasted(ToastTrait::BuildingBuild));
    // The camera glides rather than jumps, so it gets 100 frames, a little over three seconds,
    // before the distance is read again.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_LT(away(), before / 4) << "the view stays where it was: nothing happens for the player";

    // After 601 s fewer than the free seconds are left, and the same tap on the same queue now
    // asks the server to shorten the job.
    Pass(601);
    front->Clear();
    city->CityHud_ConstructionQueueClick(nullptr, queue);
    EXPECT_EQ(Requests().To(Routes::Construction::Shorten).size(), 1u);
    // Time goes on after the finish, so that a second report of the same job, such as its own end,
    // would have come by now and would show up in the count.
    Pass(2);
    Pass(2);
    const auto built = std::count_if(toasts.begin(), toasts.end(),
                                     [](const auto& t) { return t.trait == ToastTrait::BuildingBuild; });
    EXPECT_EQ(built, 1) << "one \"has been built\" for one building";
}

// The idle construction button says the builder is free (and, with a quest asking for a construction,
// that the quest waits for one); it never tells of a construction that finished.
TEST_F(CityInteractionTest, TheIdleConstructionButtonSaysTheBuilderIsFree) {
    StartCity();
    city->CityHud_ConstructionQueueClick(nullptr, nullptr);
    ASSERT_FALSE(toasts.empty());
    const ToastTrait shown = toasts.back().trait;
    // Either kind is accepted, because which one comes depends on whether the player's quest asks
    // for a construction.
    EXPECT_TRUE(shown == ToastTrait::RestConstruct || shown == ToastTrait::RestConstructForQuest);
    // Both texts are read from the toast table, so the row that this player did not get is checked
    // as well.
    for (const ToastTrait kind : {ToastTrait::RestConstruct, ToastTrait::RestConstructForQuest}) {
        const auto row = Model::Toast::Get(kind);
        ASSERT_NE(row, nullptr);
        const std::string text = ::TextKey::Get(row->TitleType());
        EXPECT_NE(text.find("builder is free"), std::string::npos) << text;
        EXPECT_EQ(text.find("finished"), std::string::npos) << text;
    }
}

TEST_F(CityInteractionTest, AFreeFinishIsNeverOfferedOnASlotWithoutABuilding) {
    StartCity();
    Client::SlotModel* empty = (*city->Slots())[12];
    ASSERT_FALSE(empty->HasBuildingModel());
    front->Clear();
    // The building key is 0, as an empty slot has none to give. The call must end without a
    // request, and so must the tap below with a queue filed for 0.
    city->OnClickFreeConstruction(0);
    auto queue = std::make_shared<Model::CityQueue>(77, 0, user->Time(),
                                                    std::make_shared<Model::Cost>(10, 0, 0, 0, 0), 0);
    city->CityHud_ConstructionQueueClick(nullptr, queue);
    EXPECT_TRUE(Requests().To(Routes::Construction::Instant).empty());
    EXPECT_TRUE(Requests().Calls().empty());
}

// ---- gauges, tags, camera ----

TEST_F(CityInteractionTest, AThirdJobReusesTheFirstGaugeAndGaugesScaleWithTheDistance) {
    StartCity();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    ASSERT_NE(gauges, nullptr);
    auto queue = std::make_shared<Model::CityQueue>(1, 1, user->Time(),
                                                    std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0);
    Client::SlotModel* a = (*city->Slots())[1];
    Client::SlotModel* b = (*city->Slots())[2];
    Client::SlotModel* c = (*city->Slots())[21];
    // Two gauges are taken at once, which makes the canvas create a second. Once both are given
    // back, the third job must get the first one again, and the count stays at 2.
    Client::UIBuildingGauge* first = gauges->Show(a, "one", queue);
    Client::UIBuildingGauge* second = gauges->Show(b, "two", queue);
    ASSERT_NE(first, second);
    gauges->Hide(a);
    gauges->Hide(b);
    gauges->Hide(c); // shows none: nothing happens
    EXPECT_EQ(gauges->Show(c, "three", queue), first);
    EXPECT_EQ(gauges->ProgressBars().size(), 2u);

    // The equation is a line through two points: a scale of 1.2 at distance 10 and 0.7 at distance
    // 110. Beyond the far point the scale is held, so 500 still gives 0.7. Nearer than 10 it goes
    // on growing, so 0 gives more than 1.2.
    gauges->SetScaleEquation(ScaleSimpleEquation(10.0f, 1.2f, 110.0f, 0.7f));
    EXPECT_FLOAT_EQ(gauges->ScaleAt(10.0f), 1.2f);
    EXPECT_FLOAT_EQ(gauges->ScaleAt(110.0f), 0.7f);
    EXPECT_FLOAT_EQ(gauges->ScaleAt(500.0f), 0.7f);
    EXPECT_GT(gauges->ScaleAt(0.0f), 1.2f);

    // A job whose progress is at its end frees its gauge on the next frame.
    auto ended = std::make_shared<Model::CityQueue>(2, 2, user->Time() - 700,
                                                    std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0);
    Client::UIBuildingGauge* done = gauges->Show(b, "done", ended);
    Frame();
    EXPECT_TRUE(done->Usable);
}

// The position and size of a rectangle as text for failure messages. It starts with a space so
// that it can follow a word directly.
std::string Dump(const Motor::Rect& r) {
    return " at " + std::to_string(r.x) + ", " + std::to_string(r.y) + " (" + std::to_string(r.width) +
           " x " + std::to_string(r.height) + ")";
}

// A job under way shows its gauge over the building and, in an alliance, the help bubble over the same
// building: the bubble stands above the gauge, clear of it.
TEST_F(CityInteractionTest, TheHelpBubbleOfAJobStandsAboveItsGauge) {
    // The scene services as the client connects them: the bubbles follow the city's camera, as the gauges.
    Client::UIManager::ConnectSceneServices();
    // The alliance has to be joined before the job is shown, because the help bubble is decided at
    // the moment the gauge is put up.
    JoinAlliance();
    StartCity();
    Client::Scenes::Model* target = ModelOn(21)->OwnSlotModel();
    StartFarmJob(600);
    Frame();
    Client::UIBubble* help = city->Bubbles()->Find({target, Client::BubbleTypes::Help});
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->gameObject()->activeInHierarchy());
    const std::vector<Motor::Rect> gauges = city->BuildingGaugeCanvas()->ShownAreas();
    // With one job running there is one gauge, so the first area is certain to be the farm's and
    // the comparison with its bubble is between the right two.
    ASSERT_EQ(gauges.size(), 1u) << "the farm's gauge";
    const Motor::Rect bubble = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    EXPECT_FALSE(bubble.Overlaps(gauges.front()));
    EXPECT_GT(bubble.y, gauges.front().y) << "above it";
}

// The farm's job gauge and help bubble and a happening's icon over the castle, the city panned across its
// whole ground: wherever the buildings come to stand (under the HUD's sides, at the screen's edges), each
// of them stands whole on the screen, or wholly off it with its building, and clear of the HUD's buttons,
// bands and quest tip.
TEST_F(CityInteractionTest, PannedAcrossTheGroundBubblesGaugesAndHappeningIconsStayWholeAndClearOfTheHud) {
    Client::UIManager::ConnectSceneServices();
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    JoinAlliance();
    StartCity();
    // The job is long enough that the sweep, some 390 frames or 13 s, cannot bring it into its
    // free time and change the bubble halfway.
    StartFarmJob(6000);
    Client::UIBubble* help = city->Bubbles()->Find({ModelOn(21)->OwnSlotModel(), Client::BubbleTypes::Help});
    ASSERT_NE(help, nullptr);
    ASSERT_NE(city->Happenings(), nullptr);
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    happenings->Attach(ModelOn(1), Model::ControlTrait::repeat, [] {});
    Client::UIHappeningIcon* icon = happenings->IconOf(ModelOn(1), Model::ControlTrait::repeat);
    ASSERT_NE(icon, nullptr);
    Client::TouchCamera* camera = city->Camera.Get();
    ASSERT_NE(camera, nullptr);

    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*city->Bubbles()->RectTransform());
    // `cut` counts areas crossing the screen's edge, `clear` counts overlaps with the HUD, and
    // `edges` counts areas that came within two units of the left or right edge. The first two
    // have to stay 0, and the last has to rise or the sweep proved nothing.
    int cut = 0, clear = 0, edges = 0;
    const auto read = [&](const std::string& where) {
        Frame();
        // The HUD's quest tip, buttons and bands, as the HUD gives them.
        Client::UICityHUD* cityHud = city->CityHUD();
        std::vector<Motor::Rect> hud = cityHud->TipAreas();
        for (const auto& more : {cityHud->ButtonAreas(), cityHud->BandAreas()})
            hud.insert(hud.end(), more.begin(), more.end());
        std::vector<std::pair<const char*, Motor::Rect>> shown;
        if (help->gameObject()->activeInHierarchy())
            shown.emplace_back("bubble", Motor::RectTransformUtility::WorldRect(*help->RectTransform()));
        for (const Motor::Rect& gauge : city->BuildingGaugeCanvas()->ShownAreas())
            shown.emplace_back("gauge", gauge);
        if (icon->gameObject()->activeInHierarchy())
            shown.emplace_back("icon", Motor::RectTransformUtility::WorldRect(*icon->RectTransform()));
        for (const auto& [what, area] : shown) {
            // An area wholly off the screen is allowed and is skipped; what follows deals with
            // those that are at least partly in view.
            if (!area.Overlaps(screen)) continue;
            const bool whole = area.xMin() >= screen.xMin() - 0.5f && area.xMax() <= screen.xMax() + 0.5f &&
                               area.yMin() >= screen.yMin() - 0.5f && area.yMax() <= screen.yMax() + 0.5f;
            // Just the first three cases are written out, while the counter goes on. A fault that
            // shows in hundreds of positions stays readable and its size is still reported at the
            // end.
            if (!whole && cut++ < 3)
                ADD_FAILURE() << what << " cut by the screen's edge " << where << Dump(area);
            for (const Motor::Rect& button : hud)
                if (button.Overlaps(area) && clear++ < 3)
                    ADD_FAILURE() << what << " behind the HUD " << where << Dump(area) << ", the HUD's"
                                  << Dump(button);
            if (area.xMin() < screen.xMin() + 2.0f || area.xMax() > screen.xMax() - 2.0f) ++edges;
        }
    };
    // From the ground's one corner across to the other, a tenth of the screen's width a step.
    camera->SetCameraPosition(Motor::Vector3(-100000.0f, 0.0f, -100000.0f));
    // The call returns the displacement that was really made. Starting from one corner and pushing
    // past the other, `far` becomes the full width and depth of the ground, and moving by its
    // negative leads back to the first corner.
    const Motor::Vector3 far = camera->SetCameraPosition(Motor::Vector3(100000.0f, 0.0f, 100000.0f));
    camera->SetCameraPosition(Motor::Vector3(0.0f, 0.0f, 0.0f) - far);
    ASSERT_GT(far.x, 0.0f);
    ASSERT_GT(far.z, 0.0f);
    constexpr int Rows = 12, Columns = 30;
    // The path runs in a zigzag: even rows go one way by thirtieths of the width and odd rows go
    // back, so no jump is needed between rows. Thirteen rows of 30 readings cover the ground.
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            read("at row " + std::to_string(row) + ", column " + std::to_string(column));
            camera->SetCameraPosition(Motor::Vector3((row % 2 == 0 ? 1.0f : -1.0f) * far.x / Columns, 0, 0));
        }
        camera->SetCameraPosition(Motor::Vector3(0, 0, far.z / Rows));
    }
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(clear, 0);
    EXPECT_GT(edges, 0) << "the sweep never brought one to the screen's edge";
}

// A bubble, and a gauge, over a building just off the screen's left edge, on the picture of a neighbour
// that ends just off that edge too: the way off the picture, to the right, would bring it back half onto
// the screen, cut by the edge. It stays wholly off the screen, or whole on it, never cut.
TEST_F(CityInteractionTest, ABubbleOrAGaugeOffTheScreenSteppingOffANeighbourComesBackWholeOrNotAtAll) {
    Client::UIManager::ConnectSceneServices();
    StartCity();
    Client::TouchCamera* camera = city->Camera.Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Anchor(), nullptr);
    // The starting position is kept because SetCameraPosition moves by a displacement; the
    // difference to this point brings the view back for the second case.
    const Motor::Vector3 start = camera->Anchor()->position();
    Client::BubbleIndicator* bubbles = city->Bubbles();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    Client::Scenes::Model* farm = ModelOn(21)->OwnSlotModel();
    struct Case {
        const char* what;
        bool gauge;
    };
    // The bubble first, then, with the bubble gone, the farm's job gauge.
    for (const Case& c : {Case{"a bubble", false}, Case{"a gauge", true}}) {
        SCOPED_TRACE(c.what);
        camera->SetCameraPosition(start - camera->Anchor()->position());
        // The city's own sources of areas to avoid are taken away, so that the neighbour's picture
        // set further down is the one thing that can move the bubble or the gauge.
        bubbles->SetClearOf({});
        bubbles->SetKeptOffOthers({});
        gauges->SetClearOf({});
        gauges->SetKeptOffOthers({});
        Client::UIBubble* help = nullptr;
        if (c.gauge) {
            // The farm has either the bubble or the gauge in a case. With the help bubble gone,
            // the gauge is placed without having to give way to it.
            bubbles->DetachImmediately({farm, Client::BubbleTypes::Help});
            StartFarmJob(6000);
        } else {
            help = bubbles->AttachHelp(nullptr, farm, {});
        }
        // One reader for both cases: the area in world units, or nothing while the bubble or the
        // gauge is out of sight.
        const auto shown = [&]() -> std::optional<Motor::Rect> {
            if (help != nullptr)
                return help->gameObject()->activeInHierarchy()
                           ? std::optional(Motor::RectTransformUtility::WorldRect(*help->RectTransform()))
                           : std::nullopt;
            const auto areas = gauges->ShownAreas();
            return areas.empty() ? std::nullopt : std::optional(areas.front());
        };
        const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*bubbles->RectTransform());
        // Panned, the building moving left, until the bubble or gauge leaves the screen past its left edge
        // (kept whole on it till then).
        Frame();
        ASSERT_TRUE(shown());
        const float w = shown()->width, h = shown()->height;
        // Small steps of 4 units, so the first position past the edge is found closely. The limit
        // of 4000 steps ends the loop if the area never leaves; the assertions after it then
        // report that.
        for (int step = 0; step < 4000 && shown() && shown()->xMax() > screen.xMin(); ++step) {
            camera->SetCameraPosition(Motor::Vector3(4.0f, 0.0f, 0.0f));
            Frame();
        }
        ASSERT_TRUE(shown());
        const Motor::Rect off = *shown();
        ASSERT_LE(off.xMax(), screen.xMin()) << "the pan never took it off the screen";
        // It must also lie near the edge, within two of its widths. Farther out, stepping aside
        // would not bring it back into view and the case would test nothing.
        ASSERT_GT(off.xMax(), screen.xMin() - 2.0f * w);
        // The neighbour's picture under it, tall and wide, ending half its width short of the screen's edge.
        const Motor::Rect picture(screen.xMin() - 20.5f * w, off.y - 6.0f * h, 20.0f * w, 13.0f * h);
        const Motor::Transform* neighbour = ModelOn(11)->transform();
        const auto pictures = [picture, neighbour] {
            return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{neighbour, picture}};
        };
        bubbles->SetKeptOffOthers(pictures);
        gauges->SetKeptOffOthers(pictures);
        Frame();
        // Staying out of sight or off the screen is a valid answer, so the edges are checked only
        // if the area has come back into view.
        if (const auto now = shown(); now && now->Overlaps(screen)) {
            EXPECT_TRUE(now->xMin() >= screen.xMin() - 0.5f && now->xMax() <= screen.xMax() + 0.5f &&
                        now->yMin() >= screen.yMin() - 0.5f && now->yMax() <= screen.yMax() + 0.5f)
                << "it came back onto the screen cut by its edge" << Dump(*now) << " on the screen"
                << Dump(screen);
        }
    }
}

// What a ring draws of each of its buttons (world rectangles): the face with its caption hung under it and
// the price over it, as a player reads them.
std::vector<Motor::Rect> RingButtonAreas(Client::UICityBuildingModelContextMenu& ring) {
    std::vector<Motor::Rect> areas;
    for (Motor::Button* button : ring.GetComponentsInChildren<Motor::Button>())
        if (button->isActiveAndEnabled()) areas.push_back(Client::UIBaseHUD::DrawnArea(*button));
    return areas;
}

// A tap on a building frames it where the HUD leaves room for its ring: once the camera's glide has ended,
// every button of the ring, with its caption and price, stands whole on the screen and clear of the HUD's
// buttons (their captions and badges), bands, builders' buttons and quest tip. So for each building with a
// ring, tapped as the city starts and with the city dragged to its ground's corners first, where the
// building stands under the HUD's columns or off the screen.
TEST_F(CityInteractionTest, ATappedBuildingsRingStandsWholeAndClearOfTheHud) {
    Client::UIManager::ConnectSceneServices();
    StartCity();
    Client::TouchCamera* camera = city->Camera.Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Anchor(), nullptr);
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*city->Bubbles()->RectTransform());
    const Motor::Vector3 start = camera->Anchor()->position();
    const std::vector<std::pair<const char*, Motor::Vector3>> starts = {
        {"as the city starts", Motor::Vector3()},
        {"from the ground's near corner", Motor::Vector3(-100000.0f, 0.0f, -100000.0f)},
        {"from the ground's far corner", Motor::Vector3(100000.0f, 0.0f, 100000.0f)},
        {"from the ground's left corner", Motor::Vector3(-100000.0f, 0.0f, 100000.0f)},
        {"from the ground's right corner", Motor::Vector3(100000.0f, 0.0f, -100000.0f)}};
    // Bubbles about the city, which step off an open ring's buttons and its title.
    for (const int slot : {1, 2, 4, 11, 21})
        city->Bubbles()->AttachNotify(nullptr, ModelOn(slot)->OwnSlotModel(), {});
    int rings = 0;
    // Slot 4 is missing here although it has a bubble: its port is locked at this castle level, so
    // a tap on it gives a toast and no ring.
    for (const std::int32_t slotID : {1, 2, 11, 21}) {
        BuildingModel* model = ModelOn(slotID);
        ASSERT_NE(model, nullptr);
        for (const auto& [from, pan] : starts) {
            for (const auto& ring : city->ContextMenus())
                ring->Hide(false);
            // Each round first returns to the starting view and then pans, so that it does not
            // depend on where the glide of the previous round ended.
            camera->SetCameraPosition(start - camera->Anchor()->position());
            camera->SetCameraPosition(pan);
            Frame();
            TapModel(model);
            Client::UICityBuildingModelContextMenu* ring = ShownRing();
            ASSERT_NE(ring, nullptr) << "slot " << slotID << " opened no ring";
            // The camera holds its picked model while it glides to the building. The limit of 600
            // frames, 20 s, turns a glide that does not end into a failure rather than an endless
            // loop.
            for (int frame = 0; frame < 600 && camera->HasPickModel; ++frame)
                Frame();
            ASSERT_FALSE(camera->HasPickModel) << "slot " << slotID << "'s glide never ended";
            // One more frame after the glide, so that the ring and the bubbles are placed for the
            // camera's final position.
            Frame();
            ++rings;
            const std::string where = "slot " + std::to_string(slotID) + "'s ring " + from;
            for (const Motor::Rect& button : RingButtonAreas(*ring)) {
                EXPECT_TRUE(button.xMin() >= screen.xMin() && button.xMax() <= screen.xMax() &&
                            button.yMin() >= screen.yMin() && button.yMax() <= screen.yMax())
                    << where << ": a button cut by the screen's edge" << Dump(button);
                for (const Motor::Rect& area : city->HudAreas())
                    EXPECT_FALSE(button.Overlaps(area))
                        << where << ": a button" << Dump(button) << " under the HUD's" << Dump(area);
            }
            auto* title = dynamic_cast<Motor::RectTransform*>(ring->Parent->Find("Group_Function/Title"));
            ASSERT_NE(title, nullptr);
            const Motor::Rect named = Motor::RectTransformUtility::WorldRect(*title);
            for (const auto& [key, bubble] : city->Bubbles()->Bubbles()) {
                Client::UIBubble* shown = bubble.Get();
                if (shown == nullptr || !shown->gameObject()->activeInHierarchy()) continue;
                EXPECT_FALSE(Motor::RectTransformUtility::WorldRect(*shown->RectTransform()).Overlaps(named))
                    << where << ": a bubble over the ring's title" << Dump(named);
            }
        }
    }
    // Four buildings from five views make 20, which shows that no combination was left out.
    EXPECT_EQ(rings, 20);
}

// A gauge with no clear place near its building (a HUD block all round it) is out of sight, still taken,
// and frees itself when its job ends meanwhile; once the block is gone the next job's gauge shows again.
TEST_F(CityInteractionTest, AGaugeWithNoClearPlaceIsCoveredAndStillEndsWithItsJob) {
    StartCity();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    // A job only the gauge follows: nothing else hides it.
    auto job = std::make_shared<Model::CityQueue>(9, 9, user->Time() - 60,
                                                  std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0);
    Client::UIBuildingGauge* gauge = gauges->Show((*city->Slots())[21], "farm", job);
    Frame();
    ASSERT_EQ(gauges->ShownAreas().size(), 1u);
    const Motor::Rect alone = gauges->ShownAreas().front();
    // The block is seven times the gauge's width and height with the gauge in its middle, three
    // sizes of room on each side, so no clear place is left within reach.
    const Motor::Rect block(alone.x - 3.0f * alone.width, alone.y - 3.0f * alone.height, 7.0f * alone.width,
                            7.0f * alone.height);
    gauges->SetClearOf([block] { return std::vector<Motor::Rect>{block}; });
    Frame();
    EXPECT_TRUE(gauges->ShownAreas().empty()) << "out of sight behind the block";
    EXPECT_TRUE(gauge->IsCovered());
    // Covered is not the same as free: the gauge still belongs to its job and must not be handed
    // to another one.
    EXPECT_FALSE(gauge->Usable);
    // The job was 60 s old when it was shown, so 600 s more bring it to 660 of its 600 s. The end
    // has to be noticed although the gauge is not drawn.
    Pass(600);
    Frame();
    EXPECT_TRUE(gauge->Usable) << "freed with its job, while covered";
    gauges->SetClearOf({});
    StartFarmJob(600);
    Frame();
    ASSERT_EQ(gauges->ShownAreas().size(), 1u) << "shown again";
    // The exact position of before shows that hiding left no offset behind.
    EXPECT_EQ(gauges->ShownAreas().front(), alone);
}

// Another building's picture over a gauge's top: the gauge steps off it; over its own building's it stays,
// and with no clear way near its building it stays where it stood, in sight.
TEST_F(CityInteractionTest, AGaugeKeepsOffOtherBuildingsPicturesWhereThereIsRoom) {
    StartCity();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    // The city's own areas are removed first, so that the position read below is the gauge's
    // undisturbed place.
    gauges->SetClearOf({});
    gauges->SetKeptOffOthers({});
    Client::SlotModel* own = (*city->Slots())[21];
    Client::SlotModel* neighbour = (*city->Slots())[11];
    gauges->Show(own, "farm",
                 std::make_shared<Model::CityQueue>(9, 9, user->Time() - 60,
                                                    std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0));
    Frame();
    ASSERT_EQ(gauges->ShownAreas().size(), 1u);
    const Motor::Rect alone = gauges->ShownAreas().front();
    const float w = alone.width, h = alone.height;
    // This picture covers the upper two fifths of the gauge and a fifth of its width more on both
    // sides, leaving a clear way down. The one below reaches ten sizes out in each direction and
    // leaves none.
    const Motor::Rect upper(alone.x - 0.2f * w, alone.y + 0.6f * h, 1.4f * w, 3.0f * h);
    const Motor::Rect round(alone.x - 10.0f * w, alone.y - 10.0f * h, 21.0f * w, 21.0f * h);
    struct Case {
        const char* what;
        const Motor::Transform* owner;
        Motor::Rect picture;
        bool stays;
    };
    for (const Case& c : {Case{"a neighbour's picture over its top", neighbour->transform(), upper, false},
                          Case{"its own building's picture", own->transform(), upper, true},
                          Case{"a neighbour's picture all round", neighbour->transform(), round, true}}) {
        SCOPED_TRACE(c.what);
        const Case* each = &c;
        gauges->SetKeptOffOthers([each] {
            return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{each->owner, each->picture}};
        });
        Frame();
        ASSERT_EQ(gauges->ShownAreas().size(), 1u) << "in sight";
        const Motor::Rect now = gauges->ShownAreas().front();
        // The position is compared for equality in both directions: a gauge that should stay must
        // not have moved at all, and the one that should give way must have moved.
        EXPECT_EQ(c.stays, now == alone) << Dump(now);
        if (!c.stays) {
            EXPECT_FALSE(now.Overlaps(c.picture)) << Dump(now);
        }
    }
}

// Two gauges over one point (as over neighbouring buildings seen from afar) stand apart, both whole.
TEST_F(CityInteractionTest, GaugesOverOnePointStandClearOfEachOther) {
    StartCity();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    // Both jobs are shown on slot 21, so their gauges start from the very same point. The jobs'
    // differing ids keep them two separate jobs.
    for (const int key : {9, 10})
        gauges->Show((*city->Slots())[21], "farm",
                     std::make_shared<Model::CityQueue>(key, key, user->Time() - 60,
                                                        std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0));
    Frame();
    const std::vector<Motor::Rect> shown = gauges->ShownAreas();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].Overlaps(shown[1])) << Dump(shown[0]) << " and" << Dump(shown[1]);
}

// A gauge writes its job's name and time clear of its icon: words laid from the icon's edge lost their
// first letter under the icon's picture ("orge").
TEST_F(CityInteractionTest, AGaugesNameAndTimeStandClearOfItsIcon) {
    StartCity();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    Client::UIBuildingGauge* gauge =
        gauges->Show((*city->Slots())[21], "Forge",
                     std::make_shared<Model::CityQueue>(9, 9, user->Time() - 60,
                                                        std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0));
    Frame();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->IconGroup(), nullptr);
    auto* icon = dynamic_cast<Motor::RectTransform*>(gauge->IconGroup()->transform());
    ASSERT_NE(icon, nullptr);
    const Motor::Rect iconArea = Motor::RectTransformUtility::WorldRect(*icon);
    for (Client::Label* words : {gauge->NameLabel(), gauge->TimerLabel()}) {
        ASSERT_NE(words, nullptr);
        auto* rect = dynamic_cast<Motor::RectTransform*>(words->transform());
        ASSERT_NE(rect, nullptr);
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
        // The gap is measured against the icon, at least a twentieth of its width, so the check
        // holds whatever scale the gauge is drawn at.
        EXPECT_GE(area.xMin() - iconArea.xMax(), 0.05f * iconArea.width)
            << words->gameObject()->name() << " starts at the icon's edge:" << Dump(area) << " beside"
            << Dump(iconArea);
    }
}

// A happening's icon with no clear place near its place is out of sight but still up, a new happening on
// it as well; it shows again once the block is gone.
TEST_F(CityInteractionTest, AHappeningIconWithNoClearPlaceIsCoveredUntilItsPlaceIsClear) {
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    StartCity();
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    happenings->Attach(ModelOn(1), Model::ControlTrait::repeat, [] {});
    Client::UIHappeningIcon* icon = happenings->IconOf(ModelOn(1), Model::ControlTrait::repeat);
    ASSERT_NE(icon, nullptr);
    happenings->ClearOf = nullptr; // the city's own HUD and bubbles aside
    Frame();
    ASSERT_TRUE(icon->gameObject()->activeInHierarchy());
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*icon->RectTransform());
    const Motor::Rect block(alone.x - 3.0f * alone.width, alone.y - 3.0f * alone.height, 7.0f * alone.width,
                            7.0f * alone.height);
    happenings->ClearOf = [block] { return std::vector<Motor::Rect>{block}; };
    Frame();
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "out of sight behind the block";
    // Being covered and being put away are two states: the object is inactive, yet IsHide stays
    // false because the happening is still running.
    EXPECT_FALSE(icon->IsHide);
    // Put away while covered, then up again with the block still there: as much out of sight.
    happenings->DetachImmediately(ModelOn(1), Model::ControlTrait::repeat);
    happenings->Attach(ModelOn(1), Model::ControlTrait::repeat, [] {});
    Frame();
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "the next happening behind the block";
    happenings->ClearOf = nullptr;
    Frame();
    EXPECT_TRUE(icon->gameObject()->activeSelf()) << "shown once the block is gone";
    // Shown again, the icon stands exactly where it stood before the block came.
    EXPECT_EQ(alone, Motor::RectTransformUtility::WorldRect(*icon->RectTransform()));
}

// Happenings on one building (or on neighbours) do not overprint: each icon stands clear of those placed
// before it, all of them shown.
TEST_F(CityInteractionTest, HappeningIconsNearEachOtherStandApart) {
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    StartCity();
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    happenings->ClearOf = nullptr; // the city's own HUD and bubbles aside
    // Three kinds on one building are three separate icons with the same place to stand, the
    // closest crowding that one building can give.
    const Model::ControlTrait traits[] = {Model::ControlTrait::repeat, Model::ControlTrait::pull,
                                          Model::ControlTrait::rub};
    std::vector<Client::UIHappeningIcon*> icons;
    for (const Model::ControlTrait trait : traits) {
        happenings->Attach(ModelOn(1), trait, [] {});
        icons.push_back(happenings->IconOf(ModelOn(1), trait));
        ASSERT_NE(icons.back(), nullptr);
    }
    Frame();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ASSERT_TRUE(icons[i]->gameObject()->activeInHierarchy()) << "icon " << i << " put out of sight";
        const Motor::Rect a = Motor::RectTransformUtility::WorldRect(*icons[i]->RectTransform());
        // Each pair is compared once, as the inner loop starts behind the outer one.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            const Motor::Rect b = Motor::RectTransformUtility::WorldRect(*icons[j]->RectTransform());
            EXPECT_FALSE(a.Overlaps(b))
                << "icons " << i << " and " << j << ":" << Dump(a) << " and" << Dump(b);
        }
    }
}

// An icon under the player's finger stays where the finger holds it while the view under it moves; let go,
// it follows its building again.
TEST_F(CityInteractionTest, AHeldHappeningIconStaysUnderTheFingerWhileTheViewMoves) {
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    StartCity();
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    happenings->Attach(ModelOn(1), Model::ControlTrait::pull, [] {});
    Client::UIHappeningIcon* icon = happenings->IconOf(ModelOn(1), Model::ControlTrait::pull);
    ASSERT_NE(icon, nullptr);
    happenings->ClearOf = nullptr;
    Frame();
    ASSERT_TRUE(happenings->WorldToCanvas);
    const Motor::Vector3 rest = icon->IconPosition();
    Motor::Vector3 touch = rest;
    // The finger's position is read from this local, which stays at the icon's resting place, so
    // any movement seen later comes from the view and not from the finger.
    Client::UIHappeningIcon::TouchSource() = [&touch] { return touch; };
    icon->OnPress();
    const auto view = happenings->WorldToCanvas;
    // A pan is imitated by shifting the whole mapping 40 units to the right. The earlier mapping
    // is kept inside the new one, so the building's own place still counts.
    happenings->WorldToCanvas = [view](Motor::Vector3 world) {
        return view(world) + Motor::Vector3(40, 0, 0);
    };
    Frame();
    Frame();
    EXPECT_NEAR(icon->IconPosition().x, rest.x, 0.01f) << "held where the finger took it";
    icon->OnRelease();
    Frame();
    EXPECT_GT(icon->IconPosition().x, rest.x + 1.0f) << "let go, it follows its building";
    // The source is static and refers to a local of this test, so it has to be cleared before the
    // test ends.
    Client::UIHappeningIcon::TouchSource() = nullptr;
}

// The player's own mouse (no stand-in touch): a pull dragged up its reach and a rub swung from side to
// side complete their happenings; the finger is read in the canvas's units, whatever its anchors.
TEST_F(CityInteractionTest, AHappeningIsPulledAndRubbedWithThePlayersMouse) {
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    StartCity();
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    happenings->ClearOf = nullptr;
    // A touch source left by another test would take the place of the mouse and make this test
    // meaningless, so its absence is checked first.
    ASSERT_FALSE(Client::UIHappeningIcon::TouchSource());
    const float h = static_cast<float>(Motor::Screen::height());
    const float w = static_cast<float>(Motor::Screen::width());
    struct Gesture {
        Model::ControlTrait trait;
        std::vector<Motor::Vector2> moves; // screen steps from the press, in shares of the screen
    };
    // The moves are offsets from the press and do not add up: the pull reaches 5, 10, 15 and then
    // 20 percent of the screen's height above it, and the rub swings between 5 percent right and 5
    // percent left.
    for (const Gesture& gesture :
         {Gesture{Model::ControlTrait::pull, {{0, 0.05f}, {0, 0.1f}, {0, 0.15f}, {0, 0.2f}}},
          Gesture{Model::ControlTrait::rub,
                  {{0.05f, 0}, {-0.05f, 0}, {0.05f, 0}, {-0.05f, 0}, {0.05f, 0}, {-0.05f, 0}}}}) {
        SCOPED_TRACE(static_cast<int>(gesture.trait));
        int completed = 0;
        happenings->Attach(ModelOn(1), gesture.trait, [&completed] { ++completed; });
        Client::UIHappeningIcon* icon = happenings->IconOf(ModelOn(1), gesture.trait);
        ASSERT_NE(icon, nullptr);
        Frame();
        // The icon's position is read after the frame that placed it, so the press falls on its
        // middle wherever the layout put it.
        const Motor::Vector2 press = Motor::RectTransformUtility::WorldRect(*icon->RectTransform()).center();
        Motor::Input::mousePosition = Motor::Vector3(press.x, press.y, 0);
        icon->OnPress();
        for (const Motor::Vector2 step : gesture.moves) {
            Motor::Input::mousePosition = Motor::Vector3(press.x + step.x * w, press.y + step.y * h, 0);
            Frame();
        }
        icon->OnRelease();
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(icon->IsHide);
    }
    Motor::Input::mousePosition = Motor::Vector3();
}

// A happening at a building that shows a bubble: the icon stands beside the bubble, not over it.
TEST_F(CityInteractionTest, AHappeningIconStandsClearOfTheBubbleOverItsPlace) {
    Client::UIManager::ConnectSceneServices();
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    StartCity();
    // The bubble is attached before the happening, so the icon finds the place over the building
    // already taken when it is first laid out.
    Client::UIBubble* bubble = city->Bubbles()->AttachNotify(nullptr, ModelOn(1)->OwnSlotModel(), {});
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    happenings->Attach(ModelOn(1), Model::ControlTrait::repeat, [] {});
    Client::UIHappeningIcon* icon = happenings->IconOf(ModelOn(1), Model::ControlTrait::repeat);
    ASSERT_NE(icon, nullptr);
    Frame();
    Frame();
    ASSERT_TRUE(bubble->gameObject()->activeInHierarchy());
    ASSERT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Motor::RectTransformUtility::WorldRect(*icon->RectTransform())
                     .Overlaps(Motor::RectTransformUtility::WorldRect(*bubble->RectTransform())));
}

// A citizen's line over every point of the screen, the buildings' pictures, names (a held finger shows
// them) and bubbles and the HUD's builder buttons and bands about: wherever it is drawn it stands whole and
// clear of them; where no clear place is within its reach it is out of sight, and its time still ends it.
TEST_F(CityInteractionTest, ACitizensLineStandsWholeAndClearOfTheBubblesAndTheHudOrIsOutOfSight) {
    Client::UIManager::ConnectSceneServices();
    Motor::RegisterAnimatorType();
    AddSampleTemplate(Client::UIRandomDialogue::AssetPath);
    JoinAlliance();
    StartCity();
    StartFarmJob(6000);
    for (const int slot : {1, 2, 4, 11})
        city->Bubbles()->AttachNotify(nullptr, ModelOn(slot)->OwnSlotModel(), {});
    const auto showing = [this] {
        return city->RandomDialogue() != nullptr && city->RandomDialogue()->Showing();
    };
    // A line comes up after a pause, so the test waits for that time plus two seconds, counted at
    // 30 frames a second, and stops as soon as one shows.
    for (int frames = (Client::UIRandomDialogue::IntervalTime() + 2) * 30; frames > 0 && !showing(); --frames)
        Frame();
    ASSERT_TRUE(showing());
    Client::UIRandomDialogue* line = city->RandomDialogue();
    auto* box = dynamic_cast<Motor::RectTransform*>(line->Box());
    ASSERT_NE(box, nullptr);
    Motor::Transform* speaker = city->transform();
    const std::string said = line->Text();
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*city->Bubbles()->RectTransform());
    Client::NameTagSystem* names = city->NameTags();
    ASSERT_NE(names, nullptr);
    // The names are normally hidden and would leave nothing to avoid, so they are switched on for
    // the sweep.
    names->ShowAll();
    Frame();
    ASSERT_FALSE(names->ShownAreas().empty()) << "the buildings' names show";
    ASSERT_FALSE(city->BuildingAreas().empty()) << "the buildings stand on the screen";

    int drawn = 0, hidden = 0, behind = 0;
    Motor::Vector3 hiddenAt;
    constexpr int Columns = 24, Rows = 32;
    // The sweep goes over 33 rows of 25 points, 825 in all, from edge to edge of a canvas of 1080
    // by 1920 units with its origin in the middle.
    for (int row = 0; row <= Rows; ++row)
        for (int column = 0; column <= Columns; ++column) {
            const Motor::Vector3 at(-540.0f + 1080.0f * column / Columns, -960.0f + 1920.0f * row / Rows,
                                    0.0f);
            // The mapping returns the point being tested for any input, so the line is placed
            // there without moving a speaker or the camera.
            line->WorldToCanvas = [at](Motor::Vector3) { return at; };
            if (column == 0) line->Show(speaker, said); // its time starts again on each row
            Frame();
            if (!box->gameObject()->activeInHierarchy()) {
                // The last hidden point is remembered for the end of the test, which needs a place
                // where the line is known to find no room.
                hiddenAt = at;
                ++hidden;
                continue;
            }
            ++drawn;
            const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*box);
            std::vector<std::pair<const char*, Motor::Rect>> others;
            Client::UICityHUD* hud = city->CityHUD();
            for (const auto& [what, areas] :
                 {std::pair("the quest tip", hud->TipAreas()), std::pair("a HUD button", hud->ButtonAreas()),
                  std::pair("a HUD band", hud->BandAreas())})
                for (const Motor::Rect& one : areas)
                    others.emplace_back(what, one);
            for (const auto& [key, bubble] : city->Bubbles()->Bubbles())
                if (Client::UIBubble* shown = bubble.Get();
                    shown != nullptr && shown->gameObject()->activeInHierarchy())
                    others.emplace_back("a bubble",
                                        Motor::RectTransformUtility::WorldRect(*shown->RectTransform()));
            for (const Motor::Rect& picture : city->BuildingAreas())
                others.emplace_back("a building's picture", picture);
            for (const auto& [slot, name] : names->ShownAreas())
                others.emplace_back("a building's name", name);
            const std::string where = " over " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
            if (area.xMin() < screen.xMin() - 0.5f || area.xMax() > screen.xMax() + 0.5f ||
                area.yMin() < screen.yMin() - 0.5f || area.yMax() > screen.yMax() + 0.5f)
                if (behind++ < 4)
                    ADD_FAILURE() << "the line is cut by the screen's edge" << where << Dump(area);
            for (const auto& [what, other] : others)
                if (other.Overlaps(area) && behind++ < 4)
                    ADD_FAILURE() << "the line stands behind " << what << where << Dump(area) << ", " << what
                                  << Dump(other);
        }
    EXPECT_EQ(behind, 0);
    // More than half of the 825 points must show the line. Without this limit, a line that simply
    // stayed hidden would pass the checks on overlaps.
    EXPECT_GT(drawn, (Rows + 1) * (Columns + 1) / 2) << "the line is out of sight over most of the screen";
    EXPECT_GT(hidden, 0) << "the sweep never found a place with no clear room near it";

    // Out of sight when its time is up: it is done with at once, and the next line follows after the pause.
    line->WorldToCanvas = [hiddenAt](Motor::Vector3) { return hiddenAt; };
    // The line is shown anew at a point without room, so its whole time runs while it is out of
    // sight. The loop below waits for that time and two frames more.
    line->Show(speaker, said);
    for (int frames = Client::UIRandomDialogue::DurationTime() * 30 + 2; frames > 0; --frames)
        Frame();
    EXPECT_FALSE(line->Showing()) << "ended while out of sight";
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "ready to show the next line";
    for (int frames = (Client::UIRandomDialogue::IntervalTime() + 1) * 30; frames > 0 && !showing(); --frames)
        Frame();
    EXPECT_TRUE(showing()) << "the next line follows";
}

TEST_F(CityInteractionTest, NameTagsShowAfterAHoldOfAFifthOfASecondAndNeverOnSlot23) {
    StartCity();
    Client::NameTagSystem* tags = city->NameTags();
    ASSERT_NE(tags, nullptr);
    ASSERT_NE(tags->Canvas(), nullptr);
    for (const auto& [slot, item] : tags->Items()) {
        // The excluded slot is checked on the whole set of items, so it is certain to have no tag
        // and not merely a hidden one.
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(slot->BuildingSlot()->ID(), Client::NameTagSystem::UntaggedSlotID);
    }
    auto enabled = [tags] { return tags->Canvas()->UICanvas()->enabled(); };
    // The hold is told here rather than by the camera's own reports of the (absent) finger.
    city->Camera->SetEnabled(false);
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    };
    // Three frames of holding, a release, then nine more frames. Together that is 0.4 s, well past
    // the delay, so a delay that went on counting after the release would show the tags.
    tags->SetPressed(true);
    frames(3); // 0.1 s
    tags->SetPressed(false);
    frames(9);
    EXPECT_FALSE(enabled()) << "a short touch shows no tags";

    tags->SetPressed(true);
    frames(9); // 0.3 s
    EXPECT_TRUE(enabled());
    Client::SlotModel* castleSlot = (*city->Slots())[1];
    ASSERT_EQ(tags->Items().count(castleSlot), 1u);
    Client::CityNameTagItem* castleTag = tags->Items().at(castleSlot).Get();
    EXPECT_TRUE(castleTag->gameObject()->activeSelf());
    EXPECT_EQ(*castleTag->NameLabel()->Text(), ModelOn(1)->Name());
    Client::SlotModel* emptySlot = (*city->Slots())[12];
    // An empty slot may have an item or none at all; if it has one, the item has to be inactive
    // even while the tags are on show.
    if (tags->Items().count(emptySlot) != 0) {
        EXPECT_FALSE(tags->Items().at(emptySlot)->gameObject()->activeSelf()) << "an empty slot keeps no tag";
    }
    tags->SetPressed(false);
    EXPECT_FALSE(enabled());
}

TEST_F(CityInteractionTest, TheBuildingCameraIsOneInstanceFramedAtItsSlotAndGlidingIn) {
    StartCity();
    Client::BuildingCamera::Hide(); // before any show: nothing
    // The cast picks the overload for preview targets, since a bare null would fit more than one
    // kind of pointer.
    Client::BuildingCamera::Show(static_cast<Client::IBuildingPreviewModel*>(nullptr));
    EXPECT_EQ(Client::BuildingCamera::Instance(), nullptr) << "no preview target makes no instance";
    Client::BuildingCamera::Show((*city->Slots())[1]);
    Client::BuildingCamera* camera = Client::BuildingCamera::Instance();
    ASSERT_NE(camera, nullptr);
    // Simple values make the expected position easy to work out. At angle 0 the direction is (1,
    // 0, 1) made one long, 0.707 in x, so a distance of 10 ends at x = 7.07, while the view begins
    // at 15, x = 10.6, and glides in.
    camera->Angle = 0;
    camera->Distance = 10;
    camera->SetCamerasData();
    const Motor::Vector3 d = Motor::Vector3(1, 0, 1).normalized();
    EXPECT_NEAR(camera->LerpPos().x, d.x * 10, 1e-4);
    EXPECT_NEAR(camera->LerpPos().y, 0, 1e-4);
    EXPECT_NEAR(camera->ViewCamera()->transform()->localPosition().x, d.x * 15, 1e-4) << "starts farther out";
    Client::BuildingCamera::Show((*city->Slots())[2]);
    EXPECT_EQ(Client::BuildingCamera::Instance(), camera) << "one instance moves from slot to slot";
    EXPECT_EQ(camera->transform()->parent(), (*city->Slots())[2]->transform());
}

// ---- production ----

TEST_F(CityInteractionTest, AProductionBoostThatEndsWhileShownLosesItsEffectTheNextFrame) {
    StartCity();
    // The modifier gives the farm its production record. The boost hangs on that record, so the
    // assertion below checks it before the buff is added.
    user->City().UpdateModifier(521, *Model::Building::Get(Farm + 1), true);
    auto* farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(21));
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(farm->ProductionBuilding()) << "the farm's production record";
    user->Buff().AddCityBuff(
        Model::ModifierTrait::ProductionFoodRate,
        std::make_shared<Model::SimpleQueue>(5, user->Now(), user->Now() + TimeSpan::FromSeconds(10)));
    Frame();
    EXPECT_NE(farm->BoostEffect(), nullptr) << "the boost shows while the buff runs";
    // Eleven seconds pass for a buff of ten. The effect's removal is then up to the farm's own
    // update in the next frame, as nothing reports the end of the buff.
    Pass(11);
    Frame();
    EXPECT_EQ(farm->BoostEffect(), nullptr) << "gone once it ended";
}

// ---- small widgets ----

TEST_F(CityInteractionTest, TheFlyingRewardTextShowsTheFirstPartThatApplies) {
    StartCity();
    auto* holder = Motor::GameObject::CreateUI("Flying");
    holder->transform()->SetParent(city->MainLayer()->transform(), false);
    auto* text = holder->AddComponent<Client::UIFlyingItemText>();
    text->LoadComponents();
    // This reward holds gold and a resource. The gold icon wins, so gold is looked at before
    // resources; an empty reward falls through to the last choice, the experience icon.
    Model::Reward reward(0, 50, std::make_shared<Model::Resource>(1000, 0, 0, 0), 0, 0);
    text->Bind(ModelOn(1), reward);
    EXPECT_EQ(text->IconName(), "Icon_128_Gold");
    Model::Reward empty;
    text->Bind(ModelOn(1), empty);
    EXPECT_EQ(text->IconName(), "Icon_128_LordEXP");
}

TEST_F(CityInteractionTest, AnUpgradeRequirementOfAnUnknownKindStaysEmpty) {
    for (const auto kind :
         {static_cast<Client::RequirementType>(7), static_cast<Client::RequirementType>(-1)}) {
        // Both numbers lie outside the known kinds, and a real amount of 5 is passed along to show
        // that it is dropped as well: the kind becomes None and the value 0.
        Client::UpgradeRequirement requirement(kind, 1, 5, [](Model::ResourceType) {});
        EXPECT_EQ(requirement.ResourceKind(), Client::RequirementType::None);
        EXPECT_EQ(requirement.RequirementValue(), 0);
    }
    // A known kind with nothing required is empty too. The wood below, with 10 required, keeps its
    // kind, so the amount decides here.
    Client::UpgradeRequirement zero(Client::RequirementType::Food, 0, 0, [](Model::ResourceType) {});
    EXPECT_EQ(zero.ResourceKind(), Client::RequirementType::None);
    Client::UpgradeRequirement wood(Client::RequirementType::Wood, 0, 10, [](Model::ResourceType) {});
    EXPECT_EQ(wood.ResourceKind(), Client::RequirementType::Wood);
    EXPECT_TRUE(Client::UpgradeRequirement::IsValidResourceKind(Client::RequirementType::Mana));
    EXPECT_FALSE(Client::UpgradeRequirement::IsValidResourceKind(Client::RequirementType::Item));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, TheThroneAlarmLeavesForTheThroneExceptWithoutAThroneEvent) {
    StartCity();
    ASSERT_TRUE(Hub().GameStates());
    Hub().GameStates()->Throne = std::make_shared<Model::World::Throne>();
    int left = 0;
    // Leaving the city is replaced by a counter, so the test sees the wish to leave without a
    // change of scene.
    CityScene::ChangeToWorld() = [&left](bool) { ++left; };
    EventArgs<Model::World::ThroneStateTrait> none(Model::World::ThroneStateTrait::None);
    city->OnClickedThroneAlarm(nullptr, none);
    EXPECT_EQ(left, 0) << "no throne event: the city stays";
    EventArgs<Model::World::ThroneStateTrait> phase(Model::World::ThroneStateTrait::Phase1);
    city->OnClickedThroneAlarm(nullptr, phase);
    EXPECT_EQ(left, 1);
    // The target for the world's camera is handed over through the scene bridge, since the city is
    // gone by the time the world opens.
    EXPECT_TRUE(
        Client::SceneManager::Instance()->Bridge.Exist(Client::BridgeTrait::CacheWorldCamraMoveCoordinate));
}

TEST_F(CityInteractionTest, TheThroneAlarmAimsTheWorldCameraAtWhatEachPhaseIsAbout) {
    StartCity();
    ASSERT_TRUE(Hub().GameStates());
    // A flag half way on its carriage from (0, 0) to the capital at (100, 80); the throne sits at (7, 9).
    auto throne = std::make_shared<Model::World::Throne>();
    using Model::World::Coordinate;
    // These values have no setters, so the test writes the fields by name. A renamed field has to
    // be changed here as well.
    Testing::FieldOf<Coordinate>(*throne, "location") = Coordinate(7, 9);
    Testing::FieldOf<Coordinate>(*throne, "flagStartLocation") = Coordinate(0, 0);
    Testing::FieldOf<Coordinate>(*throne, "flagLocation") = Coordinate(100, 80);
    // The carrying began 100 s ago and ends in 100 s, so the flag is about half way, near (50,
    // 40). The test checks that it differs from both ends and then uses the computed place itself.
    Testing::FieldOf<DateTime>(*throne, "captureTime") = TimeHelper::Now().AddSeconds(-100);
    Testing::FieldOf<DateTime>(*throne, "updateTime") = TimeHelper::Now().AddSeconds(100);
    Hub().GameStates()->Throne = throne;
    CityScene::ChangeToWorld() = [](bool) {};
    const Coordinate carried = throne->CurrentFlagLocation();
    ASSERT_NE(carried, Coordinate(0, 0));
    ASSERT_NE(carried, Coordinate(100, 80));
    using Model::World::ThroneStateTrait;
    const std::pair<ThroneStateTrait, Coordinate> cases[] = {
        {ThroneStateTrait::Preparation, Coordinate(7, 9)},
        {ThroneStateTrait::Phase1, Coordinate(7, 9)},
        {ThroneStateTrait::Phase2, Coordinate(100, 80)}, // the flag at the capital
        {ThroneStateTrait::CarryingFlag, carried},       // where the flag is now
    };
    auto& bridge = Client::SceneManager::Instance()->Bridge;
    // Every round takes the value out of the bridge again, so each phase is judged by the target
    // it left there itself.
    for (const auto& [state, expected] : cases) {
        EventArgs<ThroneStateTrait> e(state);
        city->OnClickedThroneAlarm(nullptr, e);
        Client::BridgeValue aimed = bridge.Return(Client::BridgeTrait::CacheWorldCamraMoveCoordinate);
        ASSERT_NE(aimed.Get<Coordinate>(), nullptr) << static_cast<int>(state);
        EXPECT_EQ(*aimed.Get<Coordinate>(), expected) << static_cast<int>(state);
    }
    CityScene::ChangeToWorld() = nullptr;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, ACollectableStockShowsTheGatherBubbleWhoseTapCollectsIt) {
    user->City().UpdateModifier(521, *Model::Building::Get(Farm + 1), true);
    StartCity();
    auto* farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(21));
    ASSERT_NE(farm, nullptr);
    Client::BubbleIndicator* bubbles = city->Bubbles();
    const Client::BubbleKey key{farm->OwnSlotModel(), Client::BubbleTypes::Gather};
    Frame();
    EXPECT_EQ(bubbles->Find(key), nullptr) << "nothing to collect yet";
    // The waiting time after which a stock is offered comes from the model, and an hour is added
    // so that the farm has certainly produced something by then.
    Pass(Model::UserProductionBuilding::ResourcePopUpTimeValue() + 3600);
    Frame();
    ASSERT_GE(farm->Amount(), 1);
    ASSERT_TRUE(farm->ProductionBuilding()->Collectable(user->Time()));
    ASSERT_TRUE(farm->OnCollectible);
    Client::UIBubble* bubble = bubbles->Find(key);
    ASSERT_NE(bubble, nullptr) << "the gather bubble";
    // Its gauge fills with the stock over the storage.
    Frame();
    ASSERT_TRUE(bubble->Gauge() != nullptr && bubble->Gauge()->MGUIImage() != nullptr);
    EXPECT_TRUE(bubble->Gauge()->gameObject()->activeSelf());
    ASSERT_GT(farm->MaxAmount(), 0);
    // The fill is the stock divided by the storage, so a quarter-full farm would read 0.25.
    EXPECT_NEAR(bubble->Gauge()->MGUIImage()->fillAmount(),
                static_cast<float>(farm->Amount()) / static_cast<float>(farm->MaxAmount()), 1e-4f);
    front->Clear();
    // The tap goes through the bubble's own callback, and the stock is emptied on the client at
    // once, without waiting for a reply.
    bubbles->InvokeCallback(bubble);
    EXPECT_EQ(Requests().To(Routes::Construction::Collect).size(), 1u);
    EXPECT_EQ(farm->Amount(), 0);
    EXPECT_NE(farm->CollectEffect(), nullptr) << "the harvest effect plays";
}

TEST_F(CityInteractionTest, AGatherBubblesTapHarvestsEveryBuildingThatHasOne) {
    // The clip is registered with the engine before the sound manager fills its caches, as the
    // manager can prepare a source only for clips it finds then.
    Motor::Resources::AddAudioClip("Sound/SoundEffect/Building_Select",
                                   std::make_shared<Motor::AudioClip>("Building_Select", 1.0f));
    SoundManager::Instance()->SetupCaches();
    Place(23, 523, Sawmill + 1);
    user->City().UpdateModifier(521, *Model::Building::Get(Farm + 1), true);
    user->City().UpdateModifier(523, *Model::Building::Get(Sawmill + 1), true);
    StartCity();
    auto* farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(21));
    auto* sawmill = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(23));
    ASSERT_TRUE(farm != nullptr && sawmill != nullptr);
    Pass(Model::UserProductionBuilding::ResourcePopUpTimeValue() + 3600);
    Frame();
    Client::BubbleIndicator* bubbles = city->Bubbles();
    Client::UIBubble* tapped = bubbles->Find({farm->OwnSlotModel(), Client::BubbleTypes::Gather});
    ASSERT_NE(tapped, nullptr);
    ASSERT_NE(bubbles->Find({sawmill->OwnSlotModel(), Client::BubbleTypes::Gather}), nullptr);
    front->Clear();
    bubbles->InvokeCallback(tapped);
    // One tap on the farm's bubble leads to two requests, one for the farm and one for the
    // sawmill, because the server collects building by building.
    EXPECT_EQ(Requests().To(Routes::Construction::Collect).size(), 2u) << "one collect a building";
    EXPECT_EQ(farm->Amount(), 0);
    EXPECT_EQ(sawmill->Amount(), 0) << "the other building is harvested with the tapped one";
    Client::UIBubble* other = bubbles->Find({sawmill->OwnSlotModel(), Client::BubbleTypes::Gather});
    EXPECT_TRUE(other == nullptr || other->IsHide()) << "its bubble goes with the harvest";
    // Both buildings' select sound ("Building_Select") sounds once, on the sound manager's own source.
    SoundManager* sound = SoundManager::Instance();
    // Counts the pooled sources that play this clip. With one for each harvested building the
    // sound would pile up, so the count must be 0 and the manager's base source must carry it.
    int pops = 0;
    for (Motor::AudioSource* source : sound->PopSound())
        if (source != nullptr && source->isPlaying() && source->clip != nullptr &&
            source->clip->name() == "Building_Select")
            ++pops;
    EXPECT_EQ(pops, 0) << "no pooled sound a building";
    ASSERT_NE(sound->BaseSource("Building_Select"), nullptr);
    EXPECT_TRUE(sound->BaseSource("Building_Select")->isPlaying());
}

TEST_F(CityInteractionTest, TheGatherBubbleTakesTheBuildingsRingAwayAndSitsBetweenTheGaugesAndTheRings) {
    user->City().UpdateModifier(521, *Model::Building::Get(Farm + 1), true);
    StartCity();
    auto* farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(21));
    ASSERT_NE(farm, nullptr);
    // The layers: the building gauges under the bubbles, every ring over them.
    const int bubbles = city->Bubbles()->UICanvas()->sortingOrder();
    ASSERT_NE(city->BuildingGaugeCanvas(), nullptr);
    EXPECT_LT(city->BuildingGaugeCanvas()->UICanvas()->sortingOrder(), bubbles);
    for (const auto& ring : city->ContextMenus())
        EXPECT_GT(ring->UICanvas()->sortingOrder(), bubbles);

    TapModel(farm);
    Client::UICityBuildingModelContextMenu* ring = ShownRing();
    ASSERT_NE(ring, nullptr) << "the farm's ring";
    // The ring is opened before there is anything to collect. The bubble then appears by itself as
    // time passes and has to close the ring without another tap.
    Pass(Model::UserProductionBuilding::ResourcePopUpTimeValue() + 3600);
    Frame();
    ASSERT_NE(city->Bubbles()->Find({farm->OwnSlotModel(), Client::BubbleTypes::Gather}), nullptr);
    EXPECT_FALSE(ring->IsShow) << "the harvest bubble takes the ring's place";
}

TEST_F(CityInteractionTest, AShakeOfTheDeviceHarvestsEveryBuildingAndTheAudioFollowsTheCitysCamera) {
    Motor::Transform* followed = nullptr;
    auto& attach = Client::SceneServices::Current().AttachAudioListener;
    // The hook in place is kept and put back right after the start, since the listener is attached
    // during the start and nothing later should write to this local.
    const auto kept = attach;
    attach = [&followed](Motor::Transform* target) { followed = target; };
    Place(23, 523, Sawmill + 1);
    user->City().UpdateModifier(521, *Model::Building::Get(Farm + 1), true);
    user->City().UpdateModifier(523, *Model::Building::Get(Sawmill + 1), true);
    StartCity();
    attach = kept;
    ASSERT_NE(city->Camera.Get(), nullptr);
    EXPECT_EQ(followed, city->Camera->transform()) << "the audio listener follows the city's camera";
    auto* farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(21));
    auto* sawmill = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(23));
    ASSERT_TRUE(farm != nullptr && sawmill != nullptr);
    Pass(Model::UserProductionBuilding::ResourcePopUpTimeValue() + 3600);
    Frame();
    ASSERT_GE(farm->Amount(), 1);
    front->Clear();
    Motor::Input::acceleration = Motor::Vector3(0.0f, 0.0f, 3.0f); // a jolt
    Frame();
    // The jolt lasts for one frame. Left in place, it would count as shaking in the frames and
    // tests that follow.
    Motor::Input::acceleration = Motor::Vector3();
    EXPECT_EQ(Requests().To(Routes::Construction::Collect).size(), 2u);
    EXPECT_EQ(farm->Amount(), 0);
    EXPECT_EQ(sawmill->Amount(), 0);
    for (auto* building : {farm, sawmill}) {
        Client::UIBubble* bubble =
            city->Bubbles()->Find({building->OwnSlotModel(), Client::BubbleTypes::Gather});
        EXPECT_TRUE(bubble == nullptr || bubble->IsHide()) << "every gather bubble goes at once";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, TheAcademysCategoryOpensTheTreeOnItAndTheTreesUpgradePopupCanMoveTheView) {
    for (const char* path :
         {Client::AcademyPopupMenu::AssetPath, Client::UIAcademyCategoryListItem::AssetPath,
          Client::ResearchCompleteAnimation::AssetPath, Client::AcademySkillTreePopupMenu::AssetPath,
          Client::UIAcademyCategoryTabItem::AssetPath, Client::UIAcademyTierListItem::AssetPath,
          Client::AcademyResearchItem::AssetPath, Client::UIPopupAcademyUpgrade::AssetPath,
          Client::UIPopupAcademyTimer::AssetPath, Client::UIPopupAcademyComplete::AssetPath,
          Client::UIRequirementListItem::AssetPath})
        AddSampleTemplate(path);
    StartCity();
    auto* academy = dynamic_cast<Client::AcademyModel*>(ModelOn(2));
    ASSERT_NE(academy, nullptr) << "the sample academy is the city's academy";
    auto* main = dynamic_cast<Client::AcademyPopupMenu*>(city->OpenCityScreen("AcademyPopupMenu", academy));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->IsOpen);
    ASSERT_FALSE(main->Rows().empty());
    // The tap on the last category goes through the row itself, so it also proves that the rows
    // are connected to the tree screen.
    main->Rows().back()->OnClick();
    auto* tree = city->AcademySkillTreePopup->ValueAs<Client::AcademySkillTreePopupMenu>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsOpen);
    EXPECT_EQ(tree->Academy(), academy);
    ASSERT_NE(tree->SelectedCategory(), nullptr);
    // The last row is used because a tree that ignored the choice and opened on its first category
    // would then be noticed, as long as there is more than one row.
    EXPECT_EQ(tree->SelectedCategory()->ID(), main->Rows().back()->Data()->CategoryFactor->ID());
    auto* upgrade = UI().GetScenePopup<Client::UIPopupAcademyUpgrade>();
    ASSERT_NE(upgrade, nullptr);
    // The popup belongs to the tree screen but needs the scene to move the view, so the scene must
    // have given it this callback.
    EXPECT_TRUE(static_cast<bool>(upgrade->NavigateModel));
    tree->ClosePopupMenu();
    EXPECT_TRUE(main->IsOpen) << "the main screen stays, refreshed";
}

TEST_F(CityInteractionTest, ACastleUpgradeReachesTheOpenResourcePopup) {
    for (const char* path : {Client::UIResourcePopup::AssetPath, Client::PurchaseListItem::Path})
        AddSampleTemplate(path);
    StartCity();
    city->CallResourceUI(Model::ResourceType::Wood);
    auto* resources = city->ResourcePopup ? city->ResourcePopup->ValueAs<Client::UIResourcePopup>() : nullptr;
    ASSERT_NE(resources, nullptr);
    ASSERT_TRUE(resources->IsOpen);
    EXPECT_EQ(resources->CurrentTab(), 1);
    // The slot for this resource is closed at the castle's starting level, which makes the change
    // after the upgrade visible.
    EXPECT_FALSE(resources->Available(3));
    Place(1, 501, Castle + 5);
    // The data is raised to level 5 first and the scene is told afterwards, because the open popup
    // reads the castle's level when it is refreshed.
    city->Complete(501, true);
    EXPECT_TRUE(resources->Available(3)) << "castle 5 unlocks mana";
    EXPECT_EQ(resources->CurrentTab(), 0) << "back on the food tab";
}

// ---- alliance help ----

TEST_F(CityInteractionTest, AJobsGaugeOffersAllianceHelpOnlyInsideTheAllianceAndOncePerQueue) {
    StartCity();
    const int32_t free = user->City().GetFreeConstructionSecond();
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    Client::SlotModel* farm = (*city->Slots())[21];
    Client::Scenes::Model* target = ModelOn(21)->OwnSlotModel();
    Constructing(521, free + 600);
    auto queue = *user->City().Constructions().TryGet(521);
    manager->StartConstruction(queue, farm);
    // An earlier bubble is destroyed before the gauge is shown again, so the result tells what is
    // offered under the present conditions and not what was left from the previous call.
    const auto shown = [&] {
        bubbles->DestroyBubble({target, Client::BubbleTypes::Help});
        city->ShowBuildingGage(farm, "farm");
        return bubbles->Find({target, Client::BubbleTypes::Help});
    };
    EXPECT_EQ(shown(), nullptr) << "without an alliance";

    auto alliance = JoinAlliance();
    Client::UIBubble* help = shown();
    ASSERT_NE(help, nullptr);
    front->Clear();
    bubbles->InvokeCallback(help);
    const auto sent = Requests().To(Routes::AllianceSupport::RequestSupport);
    ASSERT_EQ(sent.size(), 1u);
    const auto parameter = sent.front().Arg<std::shared_ptr<Model::AllianceSupportParameter>>(0);
    // The request names the job by its queue id and the building by its design, 1120101 for the
    // farm at level 1, so that other members can see what they are helping with.
    EXPECT_EQ(parameter->QueueID, queue->QueueID());
    EXPECT_EQ(parameter->TargetID, Farm + 1) << "the design of the building, not its key";
    EXPECT_EQ(parameter->TargetTrait, Model::AllianceSupportTrait::Construction);

    // An open request of the player for the queue, or a job within the free time: no bubble.
    auto open = std::make_shared<Model::AllianceSupport>();
    open->supportID = 1;
    open->userID = user->ID();
    open->queueID = queue->QueueID();
    // The open request carries this player's id and this job's queue id. It is removed again
    // before the last case, so that the time alone decides there.
    alliance->Support().Request(open);
    EXPECT_EQ(shown(), nullptr) << "already asked";
    alliance->Support().Remove(1);
    // After 601 s of a job of the free time plus 600 s, one second less than the free time is
    // left, and help is no longer worth asking for.
    Pass(601);
    EXPECT_EQ(shown(), nullptr) << "within the free time";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, DismissedTroopsLeaveTheParade) {
    // The troops are added before the city starts, so the parade is set up with them and their
    // dismissal is a real change.
    user->Army().AddTroops(2201001, 300);
    StartCity();
    Motor::GameObject* root = Motor::GameObject::Find("TroopReview");
    ASSERT_NE(root, nullptr) << "the sample city has a parade";
    auto* parade = root->GetComponent<Client::TroopReviewDirection>();
    ASSERT_NE(parade, nullptr);
    Client::TroopReviewFlag* infantry = parade->infantryReviewFlag.Get();
    ASSERT_NE(infantry, nullptr);
    // The sum covers the first two tiers, which is enough to see these troops appear and
    // disappear.
    auto marching = [infantry] { return infantry->tierTroopCount[0] + infantry->tierTroopCount[1]; };
    ASSERT_GT(marching(), 0) << "the infantry parades";
    Hub().Training().Retire(2201001, 300);
    Frame();
    EXPECT_EQ(marching(), 0) << "the dismissal refreshes the parade's arms";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, TheLordTakesTheModelThePlayerPicksOnTheProfilesRefresh) {
    // The choice counts from one and the model index from zero: a pick of 2 gives index 1, and a
    // pick of 1 gives index 0.
    int32_t picked = 2; // the player's choice counts from 1
    const auto kept = CityScene::LordModelPreference();
    CityScene::LordModelPreference() = [&picked] { return picked; };
    StartCity();
    Client::CityLord* lord = city->Lord();
    ASSERT_NE(lord, nullptr) << "the sample city has a lord";
    ASSERT_GE(lord->Models.size(), 2u);
    // The change of model is not immediate, so the lord is watched for up to 3000 frames, 100 s,
    // and the wait ends as soon as the index fits.
    auto shows = [&](int32_t index) {
        for (int i = 0; i < 3000 && lord->ModelIndex() != index; ++i)
            Frame();
        return lord->ModelIndex() == index;
    };
    EXPECT_TRUE(shows(1)) << "the second model from the start";
    // The lord reads this local through the hook, but the new value takes effect with the
    // profile's refresh, which is therefore called next.
    picked = 1;
    Client::SceneHelper::Content::UpdateProfile();
    EXPECT_TRUE(shows(0)) << "the first model once the profile refreshes";
    CityScene::LordModelPreference() = kept;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, TheChapterCounterCountsTheCompletedQuestsAndAFullChapterRaisesItsAlert) {
    // Chapter 1: a farm built (the sample city has one) and the castle at level 2 (it is at level 1).
    ASSERT_EQ(user->Quest().ChapterQuestIndex(), 1);
    StartCity();
    Motor::Transform* group = city->HUD()->transform()->Find("Group_Left/Group_Common/Group_ChapterQuest");
    ASSERT_NE(group, nullptr);
    Motor::Transform* count = group->Find("Num_Count/Text");
    Motor::Transform* alert = group->Find("Alert");
    ASSERT_TRUE(count != nullptr && alert != nullptr);
    Frame();
    auto shown = [count] { return count->GetComponent<Client::Label>()->Text().value_or("<none>"); };
    EXPECT_EQ(shown(), "1/2");
    EXPECT_FALSE(alert->gameObject()->activeSelf());
    // Raising the castle in the data is enough. The counter is not told about it and has to pick
    // the change up in the next frame.
    user->City().SetBuilding(501, Castle + 2);
    Frame();
    EXPECT_EQ(shown(), "2/2");
    EXPECT_TRUE(alert->gameObject()->activeSelf()) << "the finished chapter's alert";
    // The alert says what it marks with a picture of its own, not a plain coloured square.
    const auto images = alert->gameObject()->GetComponentsInChildren<Motor::Image>(true);
    EXPECT_TRUE(std::any_of(images.begin(), images.end(), [](const Motor::Image* image) {
        return image->spriteName() == "UI_Pictures/Mark_Check";
    })) << "the finished chapter's check mark";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample city's tree of life, unlocked from `unlockCastleLevel` on: the farm's levels under the tree's
// id.
constexpr int32_t TreeSlot = 6;

// Puts a building family into the tables for the length of the caller's ScopedTables. It copies
// the farm's family, gives it the tree's id and the wanted unlock level, and renumbers its levels.
// It uses fatal assertions, so callers wrap it in ASSERT_NO_FATAL_FAILURE and call it before the
// city starts.
void PlantTreeOfLife(ScopedTables& tables, int32_t unlockCastleLevel = 1) {
    constexpr int32_t Tree = 1100400;
    std::vector<std::shared_ptr<Model::BuildingFamily>> extra;
    for (const auto& family : Model::DataLoader::Load<Model::BuildingFamily>("Building")) {
        if (!family || family->ID() != Farm) continue;
        auto tree = std::make_shared<Model::BuildingFamily>(*family);
        FieldOf<int32_t>(*tree, "ID") = Tree;
        FieldOf<int32_t>(*tree, "UnlockCityLevel") = unlockCastleLevel;
        auto& info =
            FieldOf<std::optional<std::vector<std::shared_ptr<const Model::Building>>>>(*tree, "LevelInfo");
        std::vector<std::shared_ptr<const Model::Building>> rows;
        for (const auto& from : info.value_or(std::vector<std::shared_ptr<const Model::Building>>())) {
            // The rows are copied before they are changed, as the level list is shared with the
            // farm, whose own rows must keep their ids.
            auto row = std::make_shared<Model::Building>(*from);
            row->id = Tree + from->Level();
            // The farm's conditions would refer to the farm's levels, so the copied rows go
            // without.
            row->prerequisite = nullptr;
            rows.push_back(row);
        }
        info = rows;
        extra.push_back(tree);
    }
    // Exactly one farm family must have been found; with none, the table would be extended by
    // nothing and the tests would fail later for no visible reason.
    ASSERT_EQ(extra.size(), 1u);
    tables.Extend<Model::BuildingFamily, Model::Building>("Building", extra);
}

TEST_F(CityInteractionTest, TheTreeOfLifeCarriesTheRunningCompetitionsBubbleFromTheStart) {
    // The sample city's tree of life on its own slot, and the regular competition running.
    ScopedTables tables;
    ASSERT_NO_FATAL_FAILURE(PlantTreeOfLife(tables));
    // The competition is set up before the start, so the bubble has to come from the state the
    // city finds and not from a later event.
    Hub().Competition().Setup({std::make_shared<Model::CompetitionStatus>(1, 9100001, TimeHelper::Now())});
    ASSERT_TRUE(Hub().Competition().RCStatus());
    StartCity();
    auto* model = dynamic_cast<Client::TreeOfLifeModel*>(ModelOn(TreeSlot));
    ASSERT_NE(model, nullptr);
    Client::UIBubble* bubble =
        city->Bubbles()->Find({model->OwnSlotModel(), Client::BubbleTypes::HoldingFirst});
    ASSERT_NE(bubble, nullptr) << "the competition's bubble over the tree";
    EXPECT_FALSE(bubble->IsHide());
    // Its tap opens the event screen.
    int opened = 0;
    // The event screen is replaced by a factory that counts how often it is asked and returns no
    // screen, so the tap can be checked without its template.
    city->EventPopup = std::make_shared<Client::LazyPopup>([&opened]() -> Motor::Component* {
        ++opened;
        return nullptr;
    });
    bubble->OnClick();
    EXPECT_EQ(opened, 1) << "the bubble's tap opens the event screen";
}

TEST_F(CityInteractionTest, ALockedTreeOfLifeHasNoCompetitionBubble) {
    ScopedTables tables;
    // Level 99 is far above the castle's, so the tree stays locked. The competition runs as in the
    // test before, which leaves the lock as the reason for the missing bubble.
    ASSERT_NO_FATAL_FAILURE(PlantTreeOfLife(tables, 99));
    Hub().Competition().Setup({std::make_shared<Model::CompetitionStatus>(1, 9100001, TimeHelper::Now())});
    ASSERT_TRUE(Hub().Competition().RCStatus());
    StartCity();
    auto* model = dynamic_cast<Client::TreeOfLifeModel*>(ModelOn(TreeSlot));
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->State(), Client::BuildingModelState::Lock) << "the castle is below the tree's level";
    EXPECT_EQ(city->Bubbles()->Find({model->OwnSlotModel(), Client::BubbleTypes::HoldingFirst}), nullptr);
}

TEST_F(CityInteractionTest, WithoutARunningCompetitionTheTreeOfLifeHasNoBubble) {
    ScopedTables tables;
    ASSERT_NO_FATAL_FAILURE(PlantTreeOfLife(tables));
    // An empty list leaves no competition running, while the tree itself is unlocked at castle
    // level 1 as by default.
    Hub().Competition().Setup({});
    StartCity();
    auto* model = dynamic_cast<Client::TreeOfLifeModel*>(ModelOn(TreeSlot));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(city->Bubbles()->Find({model->OwnSlotModel(), Client::BubbleTypes::HoldingFirst}), nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityInteractionTest, ABleedingLordSetsTheCityOnFireUntilTheBleedingEnds) {
    user->General().SetBleedingEndTime(TimeHelper::Now().AddSeconds(3600));
    StartCity();
    ASSERT_NE(city->SpecialEffectSystem(), nullptr) << "the set-up starts the effects";
    Client::CitySceneResources* resources = city->SceneResources();
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(resources->DefeatFireFx(), nullptr) << "the sample city has the fire";
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(resources->DefeatFireFx()->activeSelf()) << "fire while the lord bleeds";
    // Moving the end into the past ends the bleeding at once. The effects are not told, so a few
    // frames are given for them to notice, as at the start.
    user->General().SetBleedingEndTime(TimeHelper::Now().AddSeconds(-1));
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(resources->DefeatFireFx()->activeSelf()) << "the fire goes out with the bleeding";
}

// The lord's states seen over `frames` frames, in order, each once in a row.
std::vector<Client::CityLord::State> StatesOver(Client::CityLord* lord, int frames,
                                                const std::function<void()>& frame) {
    std::vector<Client::CityLord::State> seen;
    for (int i = 0; i < frames; ++i) {
        frame();
        // A state is added only when it differs from the last one, so a state held for 200 frames
        // appears once and one that is left and entered again appears twice. The tests count on
        // this to tell a return from a stay.
        if (seen.empty() || seen.back() != lord->CurrentState()) seen.push_back(lord->CurrentState());
    }
    return seen;
}

// A bleeding lord guards the castle as a dragon while enemies stand at it; once they leave it goes back to
// bleeding, neither recovering nor walking.
TEST_F(CityInteractionTest, TheGuardingLordGoesBackToBleedingWhenTheEnemiesLeave) {
    using State = Client::CityLord::State;
    const bool bleeding = true;
    auto& general = user->General();
    // Half of the health, with the update time set to now, makes the lord wounded from this moment
    // without any recovery counted in yet.
    general.SetLastUpdatedHP(general.MaxHP() / 2);
    general.SetHPUpdateTime(TimeHelper::Now());
    general.SetBleedingEndTime(TimeHelper::Now().AddSeconds(bleeding ? 3600 : -3600));
    auto enemy = std::make_shared<Model::MarchAlert>();
    enemy->MarchID = 71;
    enemy->Trait = Model::MarchAlertTrait::Attack;
    enemy->UpdateTime = TimeHelper::Now();
    enemy->EndTime = TimeHelper::Now().AddSeconds(3600);
    Hub().World().AddAlert({enemy});
    StartCity();
    Client::CityLord* lord = city->Lord();
    ASSERT_NE(lord, nullptr);
    const State guarding = StatesOver(lord, 300, [this] { Frame(); }).back();
    ASSERT_TRUE(guarding == State::DragonIdle || guarding == State::DragonRoaming) << "it guards as a dragon";
    // The alert was handed over as a shared pointer, so moving its end into the past here changes
    // the one the game holds, and the enemies count as gone.
    enemy->EndTime = TimeHelper::Now().AddSeconds(-1);
    const auto after = StatesOver(lord, 300, [this] { Frame(); });
    const State wound = bleeding ? State::DragonBleeding : State::DragonRecovery;
    const State other = bleeding ? State::DragonRecovery : State::DragonBleeding;
    // Exactly one entry into the wounded state is expected: none would mean that the lord stayed
    // on guard, and two that it left the state and came back.
    EXPECT_EQ(std::count(after.begin(), after.end(), wound), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), other), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), State::Roaming), 0) << "no walk while wounded";
}

// A lord whose bleeding stops while it is still hurt goes on recovering as a dragon: it does not set out to
// walk in between.
TEST_F(CityInteractionTest, ALordStillHurtAfterItsBleedingRecoversWithoutWalking) {
    using State = Client::CityLord::State;
    auto& general = user->General();
    general.SetLastUpdatedHP(general.MaxHP() / 2);
    general.SetHPUpdateTime(TimeHelper::Now());
    general.SetBleedingEndTime(TimeHelper::Now().AddSeconds(3600));
    StartCity();
    Client::CityLord* lord = city->Lord();
    ASSERT_NE(lord, nullptr);
    ASSERT_EQ(StatesOver(lord, 300, [this] { Frame(); }).back(), State::DragonBleeding);
    // The health reached so far is written back together with a new update time before the
    // bleeding is ended, so the recovery is counted from here on.
    general.SetLastUpdatedHP(general.CurrentHP());
    general.SetHPUpdateTime(TimeHelper::Now());
    general.SetBleedingEndTime(TimeHelper::Now().AddSeconds(-1));
    ASSERT_LT(general.CurrentHP(), general.MaxHP());
    const auto after = StatesOver(lord, 300, [this] { Frame(); });
    EXPECT_EQ(after.back(), State::DragonRecovery);
    // None of the walking or standing states may show up even for a single frame, which is why the
    // whole sequence is searched and not just its last state.
    for (const State human : {State::Roaming, State::Stand, State::Idle})
        EXPECT_EQ(std::count(after.begin(), after.end(), human), 0) << static_cast<int>(human);
}

// A new building's construction ends in the scene once: a new farm offers its stock from then on, and a
// second end of that job reaches nothing.
TEST_F(CityInteractionTest, ANewFarmOffersItsStockOnceItsConstructionEnds) {
    // A castle at level 2 allows a second farm.
    user->City().SetBuilding(user->City().CastleBuildingKey(), 1100102);
    ASSERT_EQ(user->City().CastleLevel(), 2);
    StartCity();
    user->City().OpenProductionBuildingSlots(1);
    // Plenty of each resource is given, so the cost cannot be the reason if the construction is
    // refused.
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron})
        user->Inventory().Resource().SetValue(type, 10'000'000);
    const auto family = Model::Building::Get(Farm + 1);
    ASSERT_TRUE(family);
    city->OnStartConstruction(22, family->FamilyID());
    Client::SlotModel* slot = (*city->Slots())[22];
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(Requests().To(Routes::Construction::Start).size(), 1u);
    ASSERT_TRUE(slot->IsQueueing()) << "the farm is under construction";
    auto* farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(22));
    ASSERT_NE(farm, nullptr);
    // The callback that offers the stock must still be missing while the farm is being built;
    // having it set is the sign used below that the finish reached the building.
    EXPECT_FALSE(farm->OnCollectible);
    // The end is called on the slot directly, so no waiting is needed. The model is asked for
    // again afterwards, because finishing may replace it.
    slot->ProcessAfterFinish();
    farm = dynamic_cast<Client::ProductionBuildingModel*>(ModelOn(22));
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(farm->OnCollectible) << "the finished farm offers no stock";
    // The callback is removed by hand, so that a second finish would give itself away by setting
    // it again.
    farm->OnCollectible = nullptr;
    slot->ProcessAfterFinish();
    EXPECT_FALSE(farm->OnCollectible) << "the finish stays with the slot after its job";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
