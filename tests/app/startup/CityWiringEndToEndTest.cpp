// The city's buildings and bubbles as a player reaches them: a returning player's client as the client
// composes it, against the local servers over loopback, tapping the 3D city the way its touch camera does.

#include <algorithm>

#include "app/animation/MaterialAnimationManager.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "app/startup/App.h"
#include "city/actors/TroopReview.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingSkin.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "city/screens/UIEmbassyPopupmenu.h"
#include "city/screens/common/UIVaultPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopOrganizationItem.h"
#include "city/screens/troops/UITroopPodium.h"
#include "controllers/CompetitionController.h"
#include "controllers/MailController.h"
#include "controllers/WorldController.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/FunctionType.h"
#include "data/GoalTrait.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/PlayerIcon.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/QuestScreens.h"
#include "hud/GuidanceTracker.h"
#include "hud/SceneScreens.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/common/UserAppearance.h"
#include "model/records/ServerRecords.h"
#include "model/user/TroopFormation.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "shop/RewardItems.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailRows.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/GuidanceFinger.h"
#include "tutorial/GuidanceProcessor.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/TimerButton.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/scene/WorldScene.h"

#include "tests/app/startup/StartupFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::FunctionType;

// A fixture that drives the client with a returning player in the city. A test first sets
// playerAtLogin if it needs a special player, then calls EnterCity, which logs in, runs that hook
// and waits until the city is ready. From there the test acts through City(), Building and
// RunFunction, lets frames pass with RunFor or RunUntil, and checks both the client's state and
// the requests the local server holds, read with Sent. The lookups return null rather than fail,
// so the tests assert on them before use.
class CityWiringEndToEnd : public StartupFixture {
protected:
    static constexpr int32_t Clinic = 1101100;
    // Set in the constructor, which googletest runs before SetUp and the test's body, so that the
    // flag already stands when EnterCity launches the client.
    CityWiringEndToEnd() { returningPlayers = true; }

    // The player's city also holds a clinic on its first town plot before the city starts (the returning
    // player's vault stands on a plot of its own).
    static void Place(Model::User& user, int32_t slotID, int32_t key, int32_t buildingID) {
        // A slot points to a building key, and the key to a building ID, so the two are set in
        // that order. A slot already taken is cleared first. EnterCity's call, for example, puts
        // key 9011 on slot 11 and then gives key 9011 the clinic's ID.
        auto& city = user.City();
        if (city.Slots().TryGet(slotID) != nullptr) city.ClearSlot(slotID);
        city.SetSlot(slotID, key);
        city.SetBuilding(key, buildingID);
    }
    // What the test adds to the player's state as it comes from the login, before the city starts.
    std::function<void(Model::User&)> playerAtLogin;
    // Call this inside ASSERT_NO_FATAL_FAILURE: a failed ASSERT here ends just this method, and
    // without the wrapper the test would go on with no city. Set playerAtLogin before the call,
    // because it is read while the login runs.
    void EnterCity() {
        // The hook is in place before Launch, since the player must be changed between the login
        // and the city's set-up. What is placed here is therefore part of the city when its scene
        // builds its models.
        afterLogin = [this] {
            Place(Player(), 11, 9011, Clinic);
            // The tests bring their own wounded: none of the local world's new player's.
            std::map<int32_t, int32_t> wounded;
            // The counts are copied to a map of their own first, so that the removal below does
            // not change the collection while it is being walked.
            for (const auto& [troop, count] : Player().Army().WoundedTroops())
                wounded[troop] = count;
            for (const auto& [troop, count] : wounded)
                Player().Army().RemoveWoundedTroops(troop, count);
            // Runs after the wounded are cleared, so that wounded a test adds in its hook stay.
            // The bronze dragon of the healing test depends on this order.
            if (playerAtLogin) playerAtLogin(Player());
        };
        Launch(true, true);
        ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
        // A login alone does not mean the scene is there: the city is loaded after it. The null
        // check comes first because City() has nothing to return until then.
        ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->ReadyToHandler; }));
        RunFor(0.2f);
    }
    // Looked up anew at each call instead of being kept, because the scene changes during some
    // tests. It gives null while there is no scene manager, so waits can poll it from the start.
    static Client::CityScene* City() {
        return Client::SceneManager::Verify()
                   ? Client::SceneManager::Instance()->SceneCast<Client::CityScene>()
                   : nullptr;
    }
    // The client's own copy of the player. It dereferences the current user, so it needs a
    // finished login. The server keeps a separate copy, which the dragon test reaches through
    // gameServer.
    static Model::User& Player() { return *Game()->CurrentUser(); }
    // Null when there is no city, when the city has no slots yet or when no building of that type
    // is found, so that a test can name the missing building in its own assertion.
    template <class T> static T* Building() {
        Client::SlotModels* slots = City() != nullptr ? City()->Slots() : nullptr;
        return slots != nullptr ? slots->GetBuildingModel<T>(-1) : nullptr;
    }
    // The building's slot model, which its bubbles float over.
    static Client::Scenes::Model* SlotOf(Client::BuildingModel* building) {
        return building != nullptr ? building->OwnSlotModel() : nullptr;
    }
    // What a press of the building's function runs: the ring's entry when the building's context row
    // offers it (the ring's button is pressed), else the city's handler of that function, which is the one
    // the ring is given.
    void RunFunction(Client::BuildingModel* building, FunctionType function) {
        // Asserts are used here, so the method returns void and the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The building must not be null, since its context ID chooses the
        // row of functions.
        Client::CityScene* city = City();
        ASSERT_NE(city, nullptr);
        ASSERT_NE(building, nullptr);
        const auto table = city->FunctionTableOf(building->ContextID());
        const auto at = std::find_if(table.begin(), table.end(),
                                     [&](const auto& entry) { return entry.first == function; });
        // A row with a single function goes the handler's way even when that function is the one
        // asked for: the ring is used from two entries up.
        if (at != table.end() && table.size() > 1) {
            city->OnClick3DObject(building->gameObject());
            Client::UICityBuildingModelContextMenu* ring = city->BuildingContextMenu.Get();
            ASSERT_NE(ring, nullptr);
            // The ring numbers its buttons from 1, while the table counts from 0. The third entry
            // of the row, at index 2, is therefore pressed as button 3.
            ring->OnClickAction(static_cast<int32_t>(at - table.begin()) + 1);
        } else {
            Client::CityScene::FunctionAction handler = city->FunctionHandler(function);
            ASSERT_TRUE(handler) << "the city handles the function";
            handler(building);
        }
        // Gives the screen that was opened a few frames before the caller looks for it.
        RunFor(0.1f);
    }
    // The city's screen held by `holder` while it is open.
    template <class Screen> static Screen* OpenScreen(const std::shared_ptr<Client::LazyPopup>& holder) {
        // One null answer covers a missing holder, a popup not made yet, a popup of another type
        // and a popup that was made but is closed. A test can thus use the same call to check that
        // a screen opened and that it went.
        auto* screen = holder ? dynamic_cast<Screen*>(holder->CreatedValue()) : nullptr;
        return screen != nullptr && screen->IsOpen ? screen : nullptr;
    }
    // The path is followed from the screen's own transform. A null screen, a wrong path and a node
    // without a button all give null, so the caller asserts the result before pressing it.
    static Client::Button* ButtonAt(Motor::Component* screen, const char* path) {
        Motor::Transform* node = screen != nullptr ? screen->transform()->Find(path) : nullptr;
        return node != nullptr ? node->GetComponent<Client::Button>() : nullptr;
    }
    // The first node of that name under the node, depth first, and the text of a label.
    static Motor::Transform* Named(Motor::Transform* node, std::string_view name) {
        // A null node and a match leave through the same return: null in, null out. The node
        // itself is tested before its children, so the search can return the node it was started
        // on. Unlike Find with a path, it needs the name alone, whatever lies between.
        if (node == nullptr || node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = Named(node->GetChild(i), name)) return found;
        return nullptr;
    }
    static std::string TextOf(Motor::Transform* node) {
        auto* label = node != nullptr ? node->GetComponent<Client::Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : std::string("<none>");
    }
    // The mail box as the HUD's mail button opens it, once it is open.
    void OpenMailBox(Client::UIBaseHUD* hud, Client::MailBoxPopupMenu*& box) {
        // The box comes back through the reference parameter because googletest's fatal assertions
        // need a function that returns void. On success it points to an open mail box.
        Client::Button* mail = ButtonAt(hud, "Group_Bottom/Group_Common/Group_Menu/03_btn");
        ASSERT_NE(mail, nullptr);
        mail->OnClick();
        // Cleared before the wait, so that a pointer handed in by the caller cannot end the wait
        // at once.
        box = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            for (auto* shown : Motor::Object::FindObjectsOfType<Client::MailBoxPopupMenu>(false))
                if (shown->IsOpen) box = shown;
            return box != nullptr;
        }));
    }
    // Returns copies of the requests on one route, in the order the server's list has them. The
    // result is empty until one has arrived, so the tests wait for it to be non-empty before they
    // take front().
    std::vector<Tools::ReceivedRequest> Sent(std::string_view route) const {
        std::vector<Tools::ReceivedRequest> found;
        for (const auto& request : gameServer->Requests())
            if (request.Route == route) found.push_back(request);
        return found;
    }
};

TEST_F(CityWiringEndToEnd, HealOpensTheClinicOnItsWoundedAndItsCureSendsTheSelection) {
    // The clinic opens at castle level 2: below it a tap on the clinic only says so.
    playerAtLogin = [](Model::User& user) {
        user.City().SetBuilding(user.City().CastleBuildingKey(), 1100102); // the castle at level 2
    };
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* clinic = Building<Client::ClinicModel>();
    ASSERT_NE(clinic, nullptr) << "the city has a clinic";
    // Added after the city is entered, because EnterCity takes away the wounded the player logged
    // in with. These two types are then the whole list, which is why exactly two rows are
    // expected.
    Player().Army().AddWoundedTroops(4010101, 12);
    Player().Army().AddWoundedTroops(4010102, 5);
    // Large stocks keep the cost of the cure from standing in its way. Only the client's copy of
    // the player is filled here; the test looks at the request that goes out and at the client's
    // own queue.
    Player().Inventory().Resource().SetValue(Model::ResourceType::Food, 10'000'000);
    Player().Inventory().Resource().SetValue(Model::ResourceType::Wood, 10'000'000);
    Player().Inventory().Resource().SetValue(Model::ResourceType::Iron, 10'000'000);
    Player().Inventory().Resource().SetValue(Model::ResourceType::Mana, 10'000'000);

    ASSERT_NO_FATAL_FAILURE(RunFunction(clinic, FunctionType::Heal));
    auto* screen = OpenScreen<Client::UITroopClinic>(City()->TroopClinic);
    ASSERT_NE(screen, nullptr) << "Heal opens the clinic";
    EXPECT_EQ(screen->Rows().size(), 2u) << "one row per wounded troop type";
    // The player's selection on the rows' sliders.
    for (const auto& entry : screen->Factors)
        entry->OrganizationalCount = std::min(entry->Count(), 4);
    // The counts were written straight into the rows, not by moving a slider, so the screen is
    // asked to work out its resources again before the cure is pressed.
    screen->UpdateResource();
    const auto target = screen->GetCureTarget();
    ASSERT_EQ(target, (std::map<int32_t, int32_t>{{4010101, 4}, {4010102, 4}}));

    Client::Button* cure = ButtonAt(screen, "Group_Bottom/02_btn");
    ASSERT_NE(cure, nullptr);
    cure->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !Sent("Treatment/Start").empty(); }, std::chrono::seconds(5)));
    // The treatment is the request's first argument. The result is checked twice because both the
    // holder and the pointer inside it can be empty.
    const auto sent = Tools::RouteValues::Arg<std::shared_ptr<Model::TreatmentParameter>>(
        Sent("Treatment/Start").front(), 0);
    ASSERT_TRUE(sent && *sent);
    // Copied into a plain ordered map so that it can be compared with the screen's target as a
    // whole, whatever order the parameter lists its troops in.
    std::map<int32_t, int32_t> troops;
    for (const auto& [id, count] : (*sent)->Troops())
        troops[id] = count;
    EXPECT_EQ(troops, target) << "the selection goes out";
    EXPECT_EQ(OpenScreen<Client::UITroopClinic>(City()->TroopClinic), nullptr)
        << "the start closes the clinic";
    EXPECT_TRUE(clinic->IsQueueing()) << "the clinic's queue took the treatment";
}

TEST_F(CityWiringEndToEnd, TheWoundedBubbleOpensTheClinicAndItsCloseOffersItAgain) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* clinic = Building<Client::ClinicModel>();
    ASSERT_NE(clinic, nullptr);
    Client::BubbleIndicator* bubbles = City()->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    // Added while the city is already running, so the bubble has to come from the change in the
    // count and not from the city's set-up.
    Player().Army().AddWoundedTroops(4010101, 3);
    ASSERT_TRUE(RunUntil(
        [&] {
            return bubbles->Find({SlotOf(clinic), Client::BubbleTypes::Functional});
        },
        std::chrono::seconds(5)))
        << "a new count of wounded troops raises the bubble";

    // Runs the bubble's callback through the indicator, found by the same pair of slot model and
    // bubble type that the wait used.
    bubbles->InvokeCallback(bubbles->Find({SlotOf(clinic), Client::BubbleTypes::Functional}));
    RunFor(0.1f);
    auto* screen = OpenScreen<Client::UITroopClinic>(City()->TroopClinic);
    ASSERT_NE(screen, nullptr) << "the bubble opens the clinic";
    EXPECT_EQ(screen->Rows().size(), 1u);
    RunFor(0.5f);
    screen->ClosePopupMenu();
    RunFor(0.2f);
    // Looked up again after the close, so that it does not matter whether the old bubble was shown
    // again or a new one was made. A bubble that exists but is hidden does not count.
    Client::UIBubble* offered = bubbles->Find({SlotOf(clinic), Client::BubbleTypes::Functional});
    EXPECT_TRUE(offered != nullptr && !offered->IsHide())
        << "wounded troops remain: the bubble is shown again";
}

// The parade's nests hold the dragons at home: the returning player's copper dragon rests in its nest from
// the start, and its bronze one, wounded, comes home to its own nest when its heal in the clinic completes
// (the heal paid off at once with gold, then the clinic's collector tapped), not before.
TEST_F(CityWiringEndToEnd, AHealedDragonComesHomeToItsNestWhenTheClinicsHealCompletes) {
    // Being constexpr, these IDs can be used in the hook below without being captured.
    constexpr int32_t CopperDragon = 2206001;
    constexpr int32_t BronzeDragon = 2206003;
    playerAtLogin = [](Model::User& user) {
        user.City().SetBuilding(user.City().CastleBuildingKey(), 1100102); // the clinic opens at level 2
        user.Army().AddWoundedTroops(BronzeDragon, 1); // the one the server's returning player brought back
    };
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    // The server's own copy of this player. Paying, healing and collecting are judged on both
    // sides, so the resources and the gold are given to both copies.
    const auto server = gameServer->Player(Player().ID());
    for (Model::User* side : {&Player(), server.get()}) {
        // Checked inside the loop, before the first use, since the server may not know the player.
        ASSERT_NE(side, nullptr);
        for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                Model::ResourceType::Iron, Model::ResourceType::Mana})
            side->Inventory().Resource().SetValue(type, 10'000'000);
        side->Inventory().DepositGold(100'000, 0);
    }
    Client::TroopReviewDirection* parade = City()->Parade();
    ASSERT_NE(parade, nullptr);
    // Both nests are required to exist first. HasDragon being false below then means an empty nest
    // and not a nest the parade lacks.
    ASSERT_NE(parade->GetDragonNest(CopperDragon), nullptr) << "the city's parade has the copper nest";
    ASSERT_NE(parade->GetDragonNest(BronzeDragon), nullptr) << "and the bronze one";
    EXPECT_EQ(Player().Army().GetTroopCount(CopperDragon), 1) << "the returning player keeps a copper dragon";
    EXPECT_TRUE(parade->HasDragon(CopperDragon)) << "the dragon at home rests in its nest";
    EXPECT_FALSE(parade->HasDragon(BronzeDragon)) << "the wounded dragon is not at home";

    auto* clinic = Building<Client::ClinicModel>();
    ASSERT_NE(clinic, nullptr);
    ASSERT_NO_FATAL_FAILURE(RunFunction(clinic, FunctionType::Heal));
    auto* screen = OpenScreen<Client::UITroopClinic>(City()->TroopClinic);
    ASSERT_NE(screen, nullptr);
    // One row, because EnterCity removed the other wounded before the hook added this dragon.
    ASSERT_EQ(screen->Rows().size(), 1u) << "the wounded dragon's row";
    Motor::Transform* name = screen->Rows().front()->transform()->Find("Text_Name");
    ASSERT_TRUE(name != nullptr && name->GetComponent<Client::Label>() != nullptr);
    EXPECT_EQ(name->GetComponent<Client::Label>()->Text().value_or(""), "Bronze Dragon");
    // No slider is touched here: the screen already opens with the single wounded dragon selected.
    ASSERT_EQ(screen->GetCureTarget(), (std::map<int32_t, int32_t>{{BronzeDragon, 1}}));
    Client::Button* cure = ButtonAt(screen, "Group_Bottom/02_btn");
    ASSERT_NE(cure, nullptr);
    cure->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !Sent("Treatment/Start").empty(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(clinic->IsQueueing());
    EXPECT_FALSE(parade->HasDragon(BronzeDragon)) << "in the clinic while it is healed";

    ASSERT_NE(Client::CityQueueAccess::Current(), nullptr);
    // The queue is named by the key of the building it belongs to. The city's queue access is
    // checked on the line before, as it is used directly here.
    Client::CityQueueAccess::Current()->ShortenQueue(clinic->BuildingKey());
    Client::BubbleIndicator* bubbles = City()->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    // Finishing does not end the treatment. The queue stays with the player, finished, until the
    // collector is tapped, so the wait asks for three things: a queue, its time run out, and a
    // visible bubble. The dragon must still be missing from its nest in this state.
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& queue = Player().Treatment().Queue();
            Client::UIBubble* collector = bubbles->Find({SlotOf(clinic), Client::BubbleTypes::Functional});
            return queue && queue->Finished(Player().Time()) && collector != nullptr && !collector->IsHide();
        },
        std::chrono::seconds(5)))
        << "the finished heal waits for its collector over the clinic";
    EXPECT_FALSE(parade->HasDragon(BronzeDragon)) << "healed, but not yet collected";

    // The bubble is found again here, since the pointer in the wait above lives only inside its
    // lambda. The same functional bubble that offers the clinic to the wounded now acts as the
    // collector.
    bubbles->InvokeCallback(bubbles->Find({SlotOf(clinic), Client::BubbleTypes::Functional}));
    RunFor(0.1f);
    // The client's state is read 0.1 s after the tap, before the test waits for the request to
    // reach the server: the queue is gone, the count is 1 and the nest is filled.
    EXPECT_EQ(Player().Treatment().Queue(), nullptr) << "the collector completes the heal";
    EXPECT_EQ(Player().Army().GetTroopCount(BronzeDragon), 1);
    EXPECT_TRUE(parade->HasDragon(BronzeDragon)) << "the healed dragon comes home to its nest";
    EXPECT_TRUE(parade->HasDragon(CopperDragon)) << "beside the one that stayed";
    EXPECT_TRUE(RunUntil([&] { return !Sent("Treatment/Complete").empty(); }, std::chrono::seconds(5)));
}

TEST_F(CityWiringEndToEnd, APodiumSlotOpensTheFormationEditorWhoseSaveReachesTheServerAndTheSlot) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    Player().Army().AddTroops(4010101, 40);
    // The sample city has no podium building: its ring's marching-army function, the city's handler of it,
    // opens the podium.
    Client::CityScene::FunctionAction marchingArmy = City()->FunctionHandler(FunctionType::MarchingArmy);
    ASSERT_TRUE(marchingArmy);
    marchingArmy(nullptr);
    RunFor(0.1f);
    auto* podium = OpenScreen<Client::UITroopPodium>(City()->TroopPodium);
    ASSERT_NE(podium, nullptr) << "the marching-army function opens the podium";
    ASSERT_EQ(podium->PresetItems.size(), 5u);
    // The list counts from 0 and the slots from 1. Index 1 is therefore slot 2, the number that
    // must come back in the composer, in the request's first argument and in the player's
    // formations.
    Client::UITroopFormationIcon* second = podium->PresetItems[1];
    Client::Button* tap = second->transform()->GetComponent<Client::Button>();
    ASSERT_NE(tap, nullptr) << "the slot icon is its own button";
    tap->OnClick();
    RunFor(0.3f);

    // The city hands the composer out under a more general type, so the cast also checks that the
    // right screen was made. It gives null if there is none.
    auto* composer = dynamic_cast<Client::Marches::UIMarchTroopOrganizer*>(City()->MarchTroopOrganizer());
    ASSERT_TRUE(composer != nullptr && composer->IsOpen) << "the slot opens the march composer";
    EXPECT_TRUE(composer->IsFormationMode());
    ASSERT_NE(composer->FormationIconChangeButton(), nullptr);
    EXPECT_EQ(composer->FormationIconChangeButton()->SlotIndex(), 2) << "for the tapped slot";
    // Enters a count as text. How it is spread over the troop types is not assumed: the choice is
    // read back from the composer and used as the expected value.
    composer->OnTextChanged("10");
    // Read before the save is pressed, because the save closes the editor.
    const auto chosen = composer->TroopsAttendant().GetMarchTroops();
    ASSERT_TRUE(chosen) << "troops chosen to save";

    Client::Button* save = ButtonAt(composer, "Group_Bottom/Btn_Confirm");
    ASSERT_NE(save, nullptr);
    save->OnClick();
    ASSERT_TRUE(
        RunUntil([&] { return !Sent("TroopFormation/SetFormation").empty(); }, std::chrono::seconds(5)))
        << "the save goes to the server";
    // Kept in a variable because both arguments are read from it: the slot first, then the
    // formation.
    const auto requests = Sent("TroopFormation/SetFormation");
    EXPECT_EQ(Tools::RouteValues::Arg<int32_t>(requests.front(), 0), 2);
    const auto sent = Tools::RouteValues::Arg<std::shared_ptr<Model::TroopFormation>>(requests.front(), 1);
    ASSERT_TRUE(sent && *sent);
    std::map<int32_t, int32_t> troops;
    for (const auto& [id, count] : (*sent)->Troops())
        troops[id] = count;
    EXPECT_EQ(troops, *chosen);
    EXPECT_NE((*sent)->IconID(), 0) << "an unchosen icon is saved as the default one";
    EXPECT_FALSE(composer->IsOpen) << "the save closes the editor";
    // The podium stays usable behind the editor, so the icon pointer taken before the tap is still
    // the one to look at. It must now show the icon that was sent.
    EXPECT_EQ(second->IconIndex, (*sent)->IconID()) << "the slot shows the saved icon";
    EXPECT_NE(Player().Formation().Formations().TryGet(2), nullptr);
}

TEST_F(CityWiringEndToEnd, TheEndOfAMarchSkillReachesTheOpenMarchComposer) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    Player().Army().AddTroops(4010101, 40);
    Client::CityScene::FunctionAction marchingArmy = City()->FunctionHandler(FunctionType::MarchingArmy);
    ASSERT_TRUE(marchingArmy);
    marchingArmy(nullptr);
    RunFor(0.1f);
    auto* podium = OpenScreen<Client::UITroopPodium>(City()->TroopPodium);
    ASSERT_NE(podium, nullptr);
    podium->PresetItems[1]->transform()->GetComponent<Client::Button>()->OnClick();
    RunFor(0.3f);
    auto* composer = dynamic_cast<Client::Marches::UIMarchTroopOrganizer*>(City()->MarchTroopOrganizer());
    ASSERT_TRUE(composer != nullptr && composer->IsOpen);

    // The sample skill 4000101 stands for each trait in turn.
    constexpr int32_t Skill = 4000101;
    // The lookup gives a record that the game reads too, which is what lets the test change the
    // skill's trait and have FinishSkill see the change.
    const auto skill = Model::DivinePower::GetSkill(Skill);
    ASSERT_TRUE(skill);
    // Reaches the trait by the field's name and takes a reference, so that each assignment in the
    // loop changes the record itself. The const_cast is needed because the lookup hands out a
    // const record.
    auto& trait =
        Testing::FieldOf<Model::DivinePowerSkillTrait>(const_cast<Model::DivinePowerSkill&>(*skill), "Trait");
    // A copy and not a reference: it has to keep the first value while the trait is overwritten.
    const Model::DivinePowerSkillTrait kept = trait;
    using Model::DivinePowerSkillTrait;
    // Each pair holds a trait and whether the end of a skill with it should reach the composer.
    // The last pair uses the skill's own trait as the case that must not be forwarded.
    for (const auto& [shown, forwarded] :
         {std::pair{DivinePowerSkillTrait::WindsofWar, true},
          std::pair{DivinePowerSkillTrait::OrderofSuppress, true}, std::pair{kept, false}}) {
        trait = shown;
        // The icon is selected anew in each round. A forwarded end clears the selection, so
        // without this the next round would start from null and could not tell whether anything
        // was cleared.
        composer->SelectFormationIcon(1);
        ASSERT_NE(composer->SelectedFormationIcon(), nullptr);
        Client::SceneHelper::DivinePower::FinishSkill(Skill);
        // A null selection is the visible sign that the composer was told. For the two forwarded
        // traits it must be null, for the last it must still stand.
        EXPECT_EQ(composer->SelectedFormationIcon() == nullptr, forwarded)
            << "trait " << static_cast<int>(shown) << ": the composer recounts its troops without the skill";
    }
    // Puts the shared record back for whatever uses this skill next.
    trait = kept;
}

TEST_F(CityWiringEndToEnd, AFinishedChaptersClosingDialoguePlaysOnTheCitysDialogueScreen) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    City()->HUD()->OnClickChapterQuestDetail();
    RunFor(0.1f);
    // This is the scene's own SlotOf, which finds the holder of a popup by the popup's type, and
    // not the fixture's helper of the same name, which takes a building.
    auto slot = City()->SlotOf(Client::SceneScreens::UIChapterQuestPopup.popupType);
    auto* popup = slot ? dynamic_cast<Client::UIChapterQuestPopup*>(slot->CreatedValue()) : nullptr;
    ASSERT_NE(popup, nullptr) << "the chapter icon opens the chapter screen";
    ASSERT_TRUE(popup->OpenDialogue);
    // The dialogue must be closed at this point, so that the check at the end can be credited to
    // the call between them.
    ASSERT_FALSE(City()->DialogueOpened());
    popup->OpenDialogue(2); // what the claim runs once the reward popup closes
    RunFor(0.1f);
    EXPECT_TRUE(City()->DialogueOpened());
}

TEST_F(CityWiringEndToEnd, TheVaultOpensUnderTheMembershipNotice) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* vault = Building<Client::VaultModel>();
    ASSERT_NE(vault, nullptr) << "the city has a vault";
    Client::BubbleIndicator* bubbles = City()->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_NE(bubbles->Find({SlotOf(vault), Client::BubbleTypes::Notify}), nullptr)
        << "no membership runs: the vault carries the membership notice";
    ASSERT_NO_FATAL_FAILURE(RunFunction(vault, FunctionType::ViewRSS));
    auto* screen = OpenScreen<Client::UIVaultPopup>(City()->VaultPopup);
    ASSERT_NE(screen, nullptr) << "the vault opens whatever the membership notice";
    ASSERT_FALSE(screen->Panels().empty());
    // The popup may never have been made or may have been made and closed. Both count as not open,
    // so the pointer is allowed to be null here.
    auto* membership = City()->MembershipPopup
                           ? dynamic_cast<Client::PopupMenuBase*>(City()->MembershipPopup->CreatedValue())
                           : nullptr;
    EXPECT_FALSE(membership != nullptr && membership->IsOpen) << "not the membership popup";

    // A resource change reaches the open vault's panels.
    const Client::UIVaultPopup::ResourcePanel& panel = screen->Panels().front();
    Client::Label* stock = panel.totalAmountLabel.Get();
    ASSERT_NE(stock, nullptr);
    // The text is copied before the change. Afterwards it is compared only for being different,
    // which leaves the label's number format open.
    const std::string before = stock->Text().value_or("");
    const int64_t held = Player().Inventory().Resource().GetValue(panel.Type);
    Player().Inventory().Resource().SetValue(panel.Type, held + 1'234'567);
    Client::SceneHelper::Content::UpdateResource();
    EXPECT_NE(stock->Text().value_or(""), before) << "the open vault follows the player's resources";
}

TEST_F(CityWiringEndToEnd, ACoordinateLinkOpensTheWorldAtItsTile) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const Model::World::Coordinate link(123, 234);
    // Called while the city is showing, so the link has to change the scene first and place the
    // camera afterwards.
    Client::SceneHelper::Content::MoveToWorldWithCoordinate(link);
    // The scene is looked up in every pass, because it is replaced during the wait. ReadyToHandler
    // is asked for as well, so that the camera is not read while the map is still being set up.
    ASSERT_TRUE(RunUntil([&] {
        auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
        return world != nullptr && world->ReadyToHandler;
    }));
    auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
    Client::TouchCamera* camera = world->Camera.Get();
    ASSERT_NE(camera, nullptr);
    // The tile's indices are turned into a world position by the map's own conversion. Only x and
    // z are compared, each within one unit: they say where on the ground the camera is, while its
    // height does not come from the tile.
    const Motor::Vector3 expected = Client::TileModel::ConvertTileIndexToWorldPosition(link.X, link.Y);
    EXPECT_NEAR(camera->CameraPosition().x, expected.x, 1.0f);
    EXPECT_NEAR(camera->CameraPosition().z, expected.z, 1.0f);
}

// On the world map: a purchase's refresh reaches the open cash shop, and a content tutorial started there
// runs with the map's camera.
// A harvest quest's guidance points its finger at the harvest bubble of a building of the quest's resource:
// the bubble's guidance target carries that resource's collector name.
TEST_F(CityWiringEndToEnd, AHarvestGuidancePointsAtTheResourcesHarvestBubble) {
    // The hook is set now but runs later, inside EnterCity. Both values are shared pointers
    // captured by copy, so what the hook writes can be read here afterwards. A key of 0 stays
    // behind if no production building was found.
    auto resource = std::make_shared<Model::ResourceType>(Model::ResourceType{});
    auto buildingKey = std::make_shared<int32_t>(0);
    playerAtLogin = [resource, buildingKey](Model::User& user) {
        // The first production building has stood unharvested for an hour.
        for (const auto& [key, record] : user.City().ProductionBuildings()) {
            if (!record) continue;
            // Both times are moved back by the same 3600 seconds, measured on the player's clock,
            // so that neither of them says the building was harvested lately. The loop then stops,
            // as one building is enough.
            record->updateTime = user.Time() - 3600;
            record->collectedTime = user.Time() - 3600;
            *resource = record->ResourceType();
            *buildingKey = key;
            break;
        }
    };
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_NE(*buildingKey, 0) << "the returning player's city produces";
    Client::BubbleIndicator* bubbles = City()->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    // Found by its key, since the city can have several production buildings and only the one
    // changed at login is of interest.
    auto* building = City()->Slots()->GetBuildingModel<Client::BuildingModel>(*buildingKey);
    ASSERT_NE(building, nullptr);
    Client::UIBubble* harvest = nullptr;
    // The bubble is kept in a variable outside the lambda, because its tracker is needed below. It
    // must also be visible: a hidden bubble does not end the wait.
    ASSERT_TRUE(RunUntil([&] {
        harvest = bubbles->Find({SlotOf(building), Client::BubbleTypes::Gather});
        return harvest != nullptr && !harvest->IsHide();
    })) << "the harvest bubble shows";
    ASSERT_NE(harvest->Tracker(), nullptr);
    EXPECT_EQ(harvest->Tracker()->TargetName, "Collector" + Model::ToString(*resource));

    // The quest's goal and its resource go in as plain integers, so both enums are cast.
    City()->OnStartGuidance(nullptr, static_cast<int32_t>(Model::GoalTrait::HarvestRss),
                            static_cast<int32_t>(*resource));
    auto* processor = dynamic_cast<Client::GuidanceProcessor*>(City()->Guidance());
    ASSERT_NE(processor, nullptr);
    // Compares the trackers as pointers, so the finger has to stand on this very bubble and not
    // merely on something with the same target name.
    ASSERT_TRUE(RunUntil([&] { return processor->Finger()->Tracker() == harvest->Tracker(); }))
        << "the finger stands on the bubble";
    EXPECT_TRUE(processor->Running());
}

// A guidance finger on a building is tapped through to that building, each building of the city brought to
// the view's middle in turn: at its tip, and on its hand, which hangs below the tip over what stands in
// front of the building (the hand on the barracks opened the infirmary standing in front of it).
TEST_F(CityWiringEndToEnd, AGuidanceFingerOnABuildingIsTappedThroughToIt) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* processor = dynamic_cast<Client::GuidanceProcessor*>(City()->Guidance());
    ASSERT_NE(processor, nullptr);
    Client::GuidanceFinger* finger = processor->Finger();
    Client::TouchCamera* rig = City()->Camera.Get();
    ASSERT_TRUE(finger != nullptr && rig != nullptr && rig->CachedCamera() != nullptr && rig->Anchor());
    const Motor::Camera& lens = *rig->CachedCamera();
    // Kept for two uses: its height serves every step of the walk, and the whole position is put
    // back at the end.
    const Motor::Vector3 from = rig->Anchor()->position();
    int pointed = 0;
    for (Client::SlotModel* slot : City()->Slots()->All()) {
        Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
        auto* tracker =
            model != nullptr ? model->gameObject()->GetComponent<Client::GuidanceTracker>() : nullptr;
        // Buildings that guidance cannot point at, having no tracker, and those not shown are
        // passed over. The count at the end keeps the test from passing with everything skipped.
        if (tracker == nullptr || !model->gameObject()->activeInHierarchy()) continue;
        const Motor::Vector3 at = model->transform()->position();
        // Moves the anchor over the building in x and z and leaves its height alone, so that the
        // view is shifted without being raised or lowered. The short run after it lets the camera
        // follow.
        rig->Anchor()->SetPosition(Motor::Vector3(at.x, from.y, at.z));
        RunFor(0.05f);
        finger->Attach(tracker);
        // The position is worked out at once and not left to a later frame, because the areas are
        // read on the next line.
        finger->UpdatePosition();
        // The order of the areas matters: index 0 is the hand and index 1 the tip. The loop below
        // names them accordingly, the tip first.
        const std::vector<Motor::Rect> areas = finger->PointedAreas();
        ASSERT_EQ(areas.size(), 2u) << model->gameObject()->name();
        const Motor::Rect canvas = Motor::RectTransformUtility::WorldRect(*finger->RectTransform());
        for (const auto& [where, point] :
             {std::pair{"tip", areas[1].center()}, std::pair{"hand", areas[0].center()}}) {
            // From the finger's canvas to the camera's pixels.
            const Motor::Vector3 pixel = lens.ViewportToScreenPoint(Motor::Vector3(
                (point.x - canvas.x) / canvas.width, (point.y - canvas.y) / canvas.height, 0.0f));
            // Asks the camera what a tap at this pixel would hit. The object is then traced to its
            // building, and null stands for a tap that reaches nothing or something that is no
            // building.
            Motor::GameObject* reached = rig->TapReaches(pixel);
            Client::BuildingModel* tapped =
                reached != nullptr ? Client::BuildingModel::GetBuildingModel(reached) : nullptr;
            EXPECT_EQ(tapped, model) << "the finger's " << where << " on " << model->gameObject()->name()
                                     << " on slot " << slot->gameObject()->name() << " is tapped through to "
                                     << (tapped != nullptr ? tapped->gameObject()->name()
                                                           : std::string("nothing"));
        }
        ++pointed;
    }
    // The finger is taken off and the anchor returned, so that the walk leaves the camera where it
    // began.
    finger->Detach();
    rig->Anchor()->SetPosition(from);
    EXPECT_GT(pointed, 5) << "the returning player's city has its buildings";
}

TEST_F(CityWiringEndToEnd, OnTheWorldMapTheCashShopFollowsAPurchaseAndTutorialsUseTheMapsCamera) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    // The city's way out to the map is a callable held by the scene class. It is checked before
    // the call, as it may be empty.
    auto& change = Client::CityScene::ChangeToWorld();
    ASSERT_TRUE(change);
    change(false);
    Client::WorldScene* world = nullptr;
    // The pointer is set in each pass and so holds the ready map when the wait succeeds. It is
    // null whenever the current scene is not the map.
    ASSERT_TRUE(RunUntil([&] {
        world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
        return world != nullptr && world->ReadyToHandler;
    }));
    const Client::ContentsTutorialConnector* connector = Client::ContentsTutorialConnector::Instance();
    ASSERT_NE(connector, nullptr);
    ASSERT_NE(world->Camera.Get(), nullptr);
    EXPECT_EQ(connector->GetCamera(), world->Camera.Get()) << "the map's camera, not the city's";

    world->OpenCashPopup();
    Client::UICashShopPopup* shop = nullptr;
    // Being open is not enough: the shop's object must also be active, so that its labels are read
    // while it is really on screen.
    ASSERT_TRUE(RunUntil([&] {
        shop = OpenScreen<Client::UICashShopPopup>(world->CashShopPopup);
        return shop != nullptr && shop->gameObject()->activeSelf();
    }));
    ASSERT_NE(shop->GoldLabel(), nullptr);
    // Changes the inventory alone. The text expected for the new total is built with the same
    // comma format that the shop uses.
    Player().Inventory().DepositGold(1234, 0);
    const std::string gold = Client::UITextExtension::AsCommaString(Player().Inventory().Gold());
    // The label must still show the old gold here. This proves that the refresh on the next line
    // brings the new total, and not the deposit by itself.
    EXPECT_NE(shop->GoldLabel()->Text().value_or(""), gold);
    Client::SceneHelper::Payment::UpdatePopup();
    EXPECT_EQ(shop->GoldLabel()->Text().value_or(""), gold) << "the purchase's refresh re-lays the shop out";
}

// The mail box's read-all takes the rewards of the mails it reads: the returning player's event notice holds
// gold alone, and the HUD's gold shows it as soon as the server has read the mail, not only after the next
// login.
TEST_F(CityWiringEndToEnd, TheMailBoxsReadAllShowsTheMailsGoldOnTheHudAtOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    Client::UIBaseHUD* hud = City()->HUD();
    ASSERT_NE(hud, nullptr);
    // Found by name at any depth of the HUD. That this node shows the gold is confirmed below,
    // where its text is compared with the player's gold before anything changes.
    Motor::Transform* cash = Named(hud->transform(), "btn_SoulStone");
    ASSERT_NE(cash, nullptr);
    // Reads the label at each call, so the same lambda serves before and after the reward.
    const auto shownGold = [&] { return TextOf(cash->Find("Text")); };
    const int32_t before = Player().Inventory().Gold();
    ASSERT_EQ(shownGold(), Client::UITextExtension::AsCommaString(before));

    Client::MailBoxPopupMenu* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenMailBox(hud, box));
    Client::UIMailCategoryListItem* events = nullptr;
    // The list mixes kinds of rows, and the cast leaves out those that are not category rows.
    // Among the rest, the one for event mails is kept.
    for (const auto& item : box->CategoryItems())
        if (auto* row = dynamic_cast<Client::UIMailCategoryListItem*>(item.Get());
            row != nullptr && row->Categroy() == Model::Mails::MailCategory::Event)
            events = row;
    ASSERT_NE(events, nullptr);
    events->OnClick();
    // The category changes and its mails arrive over some frames. The list may be missing or empty
    // at first, so all three conditions are needed before read-all is pressed.
    ASSERT_TRUE(RunUntil([&] {
        return box->CurrentCategory == Model::Mails::MailCategory::Event && box->MailDataList() &&
               !box->MailDataList()->empty();
    })) << "the event notices are listed";
    Motor::Transform* bottom = Named(box->transform(), "Bottom");
    // The button is looked for under the bar and not in the whole box, since its name is a general
    // one that other parts could share.
    Motor::Transform* all = bottom != nullptr ? bottom->Find("Btn_1") : nullptr;
    ASSERT_NE(all, nullptr);
    all->GetComponent<Client::Button>()->OnClick();
    // Waits for the player's own gold to grow, without assuming how much the mail holds. The label
    // is compared with the total afterwards, so the amount need not be known there either.
    ASSERT_TRUE(RunUntil([&] { return Player().Inventory().Gold() > before; }, std::chrono::seconds(5)))
        << "the read mail's gold is taken";
    // The label gets a few frames to follow the player's gold.
    RunFor(0.2f);
    EXPECT_EQ(shownGold(), Client::UITextExtension::AsCommaString(Player().Inventory().Gold()))
        << "the HUD still shows the gold from before the mail's reward";
}

// The unread list emptied by reading: the box still opens its contents on the unread button's tap, says it
// holds no mail and keeps its read-all and delete-all bar.
TEST_F(CityWiringEndToEnd, TheUnreadListEmptiedByReadingSaysItHoldsNoMail) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    Client::UIBaseHUD* hud = City()->HUD();
    ASSERT_NE(hud, nullptr);
    Client::MailBoxPopupMenu* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenMailBox(hud, box));
    // The box opens straight into a list, one level below its categories. The wait asks for mails
    // in it, because without unread mail there would be nothing to empty.
    ASSERT_TRUE(RunUntil([&] {
        return box->OpenDepth() == Client::MailBoxOpenDepth::Contents && box->MailDataList() &&
               !box->MailDataList()->empty();
    })) << "the box opens on its unread mail";
    // Every unread mail read, as the player does row by row; then back to the categories.
    std::optional<bool> read;
    std::vector<int64_t> ids;
    // One entry can stand for several mails, so the IDs of every entry are joined into one list.
    for (const auto& entry : *box->MailDataList())
        ids.insert(ids.end(), entry->MailIDList.begin(), entry->MailIDList.end());
    Game()->Mail().ReadList(ids, [&] { read = true; });
    ASSERT_TRUE(RunUntil([&] { return read.has_value(); }));
    // From an open list this goes one level back instead of closing the box, as the check of the
    // depth after it shows.
    box->ClosePopupMenu();
    ASSERT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::List);

    // The unread button is the first of the category items.
    Client::UIMailCategroyListBaseItem* unread = box->CategoryItems().front().Get();
    ASSERT_NE(unread, nullptr);
    unread->OnClick();
    ASSERT_TRUE(RunUntil([&] { return box->OpenDepth() == Client::MailBoxOpenDepth::Contents; }))
        << "the unread button with no unread mail leaves the box on its categories, saying nothing";
    // The list has to exist and be empty. This makes sure that the message checked next is shown
    // for an emptied list and not for one that was never loaded.
    EXPECT_TRUE(box->MailDataList()->empty());
    Motor::Transform* none = Named(box->transform(), "NoMail_Text");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->gameObject()->activeInHierarchy()) << "the empty list says nothing";
    Motor::Transform* bottom = Named(box->transform(), "Bottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(bottom->gameObject()->activeInHierarchy()) << "the read-all and delete-all bar is gone";
}

// The day's attendance reward on entering lists its items in the shop's reward rows: each row bound to its
// item, its icon showing that item's tooltip.
TEST_F(CityWiringEndToEnd, TheRewardOnEnteringListsItsItemsInTheShopsRows) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    Client::UIRewardPopup* reward = nullptr;
    // The popup was not opened by the test, so there is no holder to ask: the objects are
    // searched, and one that is active and enabled is taken.
    for (auto* popup : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
        if (popup->isActiveAndEnabled()) reward = popup;
    ASSERT_NE(reward, nullptr) << "the attendance reward shows on entering";
    // Searching by the shop's row type is itself the check: rows of another kind would leave the
    // list empty. Each row found must then hold the ID of a known item.
    const auto rows = reward->transform()->GetComponentsInChildren<Client::UIRewardListItem>(false);
    ASSERT_FALSE(rows.empty()) << "the reward's rows are the shop's";
    for (Client::UIRewardListItem* row : rows)
        EXPECT_TRUE(Model::Item::Exist(row->GetID())) << row->GetID();
}

TEST_F(CityWiringEndToEnd, AFinishedJobHidesTheRingOnlyOverItsOwnBuilding) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* vault = Building<Client::VaultModel>();
    ASSERT_NE(vault, nullptr);
    City()->OnClick3DObject(vault->gameObject());
    RunFor(0.1f);
    Client::UICityBuildingModelContextMenu* ring = City()->BuildingContextMenu.Get();
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->IsShow) << "the vault offers its functions on a ring";

    // The key plus one stands for some other building. It has to come first, because the
    // completion of the vault's own key hides the ring, and nothing could be seen after that.
    Client::SceneHelper::Construction::Complete(vault->BuildingKey() + 1, false);
    EXPECT_TRUE(ring->IsShow) << "another building's completion leaves the ring";
    Client::SceneHelper::Construction::Complete(vault->BuildingKey(), false);
    EXPECT_FALSE(ring->IsShow) << "the ring over the finished building goes";
}

// A sprite sheet's frame step, counted.
class CountedAnimation : public Client::MaterialAnimation {
public:
    CountedAnimation() : MaterialAnimation(std::make_shared<Motor::Material>()) {}
    // Replaces the base's step without calling it, so the material is left alone and just the
    // calls are counted.
    void UpdateAnimation() override { ++steps; }
    int steps = 0;
};

TEST_F(CityWiringEndToEnd, TheCitysMaterialAnimationsStepEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto animation = std::make_shared<CountedAnimation>();
    // The test keeps its own shared pointer, so that it can read the count afterwards.
    Client::MaterialAnimationManager::Instance().Add(animation);
    RunFor(0.1f);
    // At frames of 0.02 s, the length the banner test counts with, 0.1 s holds about five steps.
    // Four are asked for, which leaves room for one frame at the edge.
    EXPECT_GE(animation->steps, 4) << "one step per frame while the city shows";
}

// The application's audio listener follows the city's camera, so that the city's sounds are heard from where
// the player looks.
TEST_F(CityWiringEndToEnd, TheAudioListenerFollowsTheCitysCamera) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_NE(Client::App::Instance(), nullptr);
    Client::AudioChaser* chaser = Client::App::Instance()->GetAudioChaser();
    ASSERT_NE(chaser, nullptr);
    ASSERT_NE(City()->Camera.Get(), nullptr);
    EXPECT_TRUE(chaser->Attached());
    // Being attached could mean following anything, so the target is compared with the transform
    // of the city's own camera.
    EXPECT_EQ(chaser->Target(), City()->Camera->transform());
}

TEST_F(CityWiringEndToEnd, AFinishedCityMoveShowsTheCityOnTheWorldMap) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const Model::World::Coordinate moved(321, 123);
    // Reports the finished move straight to the client's controller, as the end of a move would.
    // The coordinate is the new place of the city, and it must end up in the player's data.
    Game()->World().MoveCityComplete(moved);
    ASSERT_TRUE(RunUntil([&] {
        auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
        return world != nullptr && world->ReadyToHandler;
    })) << "the city hands the move to the world map";
    EXPECT_EQ(Player().World().CityLocation(), moved);
    auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
    // Read as soon as the map is ready, with no frames run in between, because it asks whether the
    // move is being played at this moment.
    EXPECT_TRUE(world->PlayingMovedUserCastle()) << "the map plays the castle's move";
}

// The territory screen's flag placement, asked in the city, goes on over the castle on the map.
TEST_F(CityWiringEndToEnd, AFlagPlacementAskedInTheCityOpensItsPreviewOnTheMap) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    // Asked of the city, which has no ground for a flag. The request must therefore survive the
    // change of scene and be taken up by the map.
    City()->PutDownAllianceBuildingFlag();
    ASSERT_TRUE(RunUntil([&] {
        auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
        return world != nullptr && world->ReadyToHandler;
    }));
    auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
    Client::PutDownModel* preview = world->TeleportPreview();
    ASSERT_NE(preview, nullptr);
    // The expected model is derived from the flag family's ID, one above it, so the test does not
    // depend on the number itself.
    EXPECT_EQ(preview->TargetModelID, Model::AllianceBuilding::FlagFamilyID() + 1);
}

TEST_F(CityWiringEndToEnd, TheCastlesSkinFunctionOpensTheSkinScreenAndItsActivationReachesTheServer) {
    constexpr int32_t Family = 8800100;
    // The player holds time of one skin family but wears the classic castle.
    playerAtLogin = [](Model::User& user) {
        // The order matters. Activating gives 3600 seconds and puts the skin on; deactivating
        // takes it off and leaves the time. The screen then starts on the classic castle and
        // offers to activate the skin instead of extending it.
        user.Skin().ActivateCastleSkin(Family, 3600);
        user.Skin().DeactivateCastle();
    };
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    // Entering already shows popups of its own, so the count is taken now and compared at the end.
    const std::size_t popupsOnEntering = popups.size();
    auto* castle = Building<Client::CastleModel>();
    ASSERT_NE(castle, nullptr);
    ASSERT_NO_FATAL_FAILURE(RunFunction(castle, FunctionType::Skin));
    auto* skin = OpenScreen<Client::UIBuildingSkin>(City()->BuildingSkin);
    ASSERT_NE(skin, nullptr) << "the skin function opens the skin screen";
    EXPECT_EQ(skin->transform()->parent(), City()->PopupLayer()->transform());
    EXPECT_EQ(skin->SelectionFamilyID(), 0) << "the classic castle first while no skin is worn";
    // The castle's object is switched off while its preview is shown, so closing the screen has to
    // switch it on again. The last checks of this test look for that.
    EXPECT_FALSE(castle->gameObject()->activeSelf()) << "the preview stands in place of the castle";
    ASSERT_NE(skin->PreviewModel(), nullptr);

    // The selection starts at 0, the classic castle, and one step to the right reaches the family
    // the player holds.
    Client::Button* next = ButtonAt(skin, "Group_Arrow/R/Right");
    ASSERT_NE(next, nullptr);
    next->OnClick();
    RunFor(0.1f);
    ASSERT_EQ(skin->SelectionFamilyID(), Family);
    // The screen has two action buttons. The blue one puts on a look that has time left, and the
    // green one, checked after the activation, extends a look already worn.
    Client::TimerButton* activate = skin->Blue();
    ASSERT_NE(activate, nullptr);
    ASSERT_TRUE(activate->gameObject()->activeInHierarchy());
    ASSERT_NE(activate->ButtonText(), nullptr);
    EXPECT_EQ(activate->ButtonText()->Text().value_or(""), "Activate") << "time left, not worn";
    activate->OnClick();
    ASSERT_TRUE(
        RunUntil([&] { return !Sent(Routes::Skin::ActivateCastle.Name).empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Tools::RouteValues::Arg<int32_t>(Sent(Routes::Skin::ActivateCastle.Name).front(), 0), Family);
    // No further wait is made: once the server holds the request, the client must already count
    // the skin as worn.
    EXPECT_TRUE(Player().Skin().IsActivateSkin(Family));
    EXPECT_TRUE(skin->Green() != nullptr && skin->Green()->gameObject()->activeInHierarchy())
        << "the worn look offers its extension";

    skin->ClosePopupMenu();
    RunFor(0.1f);
    EXPECT_EQ(OpenScreen<Client::UIBuildingSkin>(City()->BuildingSkin), nullptr);
    EXPECT_TRUE(castle->gameObject()->activeSelf()) << "closing gives the castle back";
    EXPECT_EQ(popups.size(), popupsOnEntering) << "no error popup";
}

TEST_F(CityWiringEndToEnd, ALaggingShownCastleLevelPlaysTheBannerAndTheServerRecordsTheLevel) {
    int32_t castleLevel = 0;
    // Captured by reference, which is sound because EnterCity runs the hook while this test's
    // variable is still alive. With the castle at level 2 the shown level becomes 1, and the
    // banner must then announce 2.
    playerAtLogin = [&castleLevel](Model::User& user) {
        castleLevel = user.City().CastleLevel();
        user.City().SetEffectCastleLevel(castleLevel - 1);
    };
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const std::size_t popupsOnEntering = popups.size();
    ASSERT_GE(castleLevel, 1);
    // The city's set-up queued the show; it plays once nothing covers the city, and the day's attendance
    // reward covers it on entering.
    const auto banner = [] {
        return City()->CastleLevelUpPopup
                   ? dynamic_cast<Client::UICastleLevelUpPopup*>(City()->CastleLevelUpPopup->CreatedValue())
                   : nullptr;
    };
    // The return type is written out because one path returns a popup and the other nullptr, from
    // which a single type could not be deduced.
    const auto reward = []() -> Client::UIRewardPopup* {
        for (auto* popup : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
            if (popup->isActiveAndEnabled()) return popup;
        return nullptr;
    };
    ASSERT_NE(reward(), nullptr) << "the attendance reward shows on entering";
    // The player looks elsewhere before the show starts: the show brings the camera back to where it was
    // when the show was queued.
    Client::TouchCamera* camera = City()->Camera.Get();
    ASSERT_NE(camera, nullptr);
    const Motor::Vector3 queuedAt = camera->transform()->position();
    // Moves the camera well away from where it stood. If the show did not bring it back, its x
    // would be off by 40 at the end, far beyond the 0.5 allowed there.
    camera->transform()->SetPosition(queuedAt + Motor::Vector3(40.0f, 0.0f, -25.0f));
    RunFor(1.0f);
    EXPECT_TRUE(banner() == nullptr || !banner()->gameObject()->activeSelf()) << "not over the reward";
    // A toast still on screen when the reward goes holds the show back, with the screens' input blocked.
    Client::UIManager::Instance()->Show("The castle grew.");
    Client::ToastMessage* toast = Client::UIManager::Instance()->Toast();
    ASSERT_TRUE(toast != nullptr && toast->Opened);
    reward()->OnCloseClick();
    RunFor(0.2f);
    // A guard for the two checks after it: they say something about the wait only while the toast
    // is still open.
    ASSERT_TRUE(toast->Opened) << "the toast outlasts the reward";
    // The blocks are counted and not just switched. The count is above zero from the wait on and
    // must be back at exactly zero after the show, or the screens would stay blocked.
    EXPECT_GT(Client::UIManager::Instance()->UIBlockRequest().Count(), 0)
        << "the show blocks the screens' input from the start of its wait";
    EXPECT_TRUE(banner() == nullptr || !banner()->gameObject()->activeSelf()) << "not over the toast";
    ASSERT_TRUE(RunUntil([&] { return !toast->Opened; }, std::chrono::seconds(10)));
    ASSERT_TRUE(RunUntil([&] { return banner() != nullptr && banner()->gameObject()->activeSelf(); },
                         std::chrono::seconds(10)))
        << "the banner shows";
    EXPECT_EQ(banner()->transform()->parent(), City()->PopupLayer()->transform());
    EXPECT_FALSE(City()->MainLayer()->Activate) << "the HUD slid away for the show";
    ASSERT_NE(banner()->LevelLabel(), nullptr);
    EXPECT_EQ(banner()->LevelLabel()->Text().value_or(""), std::to_string(castleLevel));
    // The request belongs to the end of the show. Finding none while the banner is up separates
    // that from a request sent at the start.
    EXPECT_TRUE(Sent(Routes::Construction::UpdateEffectCastleLevel.Name).empty()) << "not before the show";
    // The banner stands for its start clip and 0.3 s more, then plays its end clip before it goes.
    Motor::Transform* group = banner()->transform()->Find("Group");
    auto* animator = group != nullptr ? group->GetComponent<Motor::Animator>() : nullptr;
    ASSERT_TRUE(animator != nullptr && animator->runtimeAnimatorController)
        << "the banner's template plays clips";
    // The clips are taken from the banner's own controller, so their lengths below follow the
    // template and are not fixed in the test.
    const auto start = animator->runtimeAnimatorController->FindClip("Castle_Levelup_Start");
    const auto end = animator->runtimeAnimatorController->FindClip("Castle_Levelup_End");
    ASSERT_TRUE(start && end);
    EXPECT_EQ(animator->currentStateName(), "Castle_Levelup_Start");
    // Counts simulated frames of 0.02 s, so the result does not depend on how fast the machine
    // runs. For a start clip of 1 s the bound is 1 + 0.3 - 0.1 = 1.2 s, or about 60 frames; the
    // 0.1 s allows for frames that passed before counting began.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        return animator->currentStateName() == "Castle_Levelup_End";
    }));
    EXPECT_GE(frames * 0.02f, start->length + 0.3f - 0.1f) << "the start clip's time and 0.3 s";
    EXPECT_TRUE(banner()->gameObject()->activeSelf()) << "still up while its end clip plays";
    // Starts again from zero, so that the end clip is measured alone. A clip of 0.5 s would need
    // at least 0.45 s, about 23 frames.
    frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        return !banner()->gameObject()->activeSelf();
    }));
    EXPECT_GE(frames * 0.02f, end->length - 0.05f) << "the end clip's time";

    ASSERT_TRUE(RunUntil([&] { return !Sent(Routes::Construction::UpdateEffectCastleLevel.Name).empty(); },
                         std::chrono::seconds(10)))
        << "the end of the show asks the server to record the level";
    EXPECT_FALSE(banner()->gameObject()->activeSelf()) << "the banner went before";
    // The shown level rises after the server's answer, so it needs a wait of its own, separate
    // from the one for the request.
    ASSERT_TRUE(
        RunUntil([&] { return Player().City().EffectCastleLevel() == castleLevel; }, std::chrono::seconds(5)))
        << "the server's yes brings the shown level up";
    // Runs on for a while, so that a second show or a repeated request would have time to appear
    // before the count is checked.
    RunFor(0.5f);
    EXPECT_EQ(Sent(Routes::Construction::UpdateEffectCastleLevel.Name).size(), 1u) << "one show";
    // Across the screen the camera stands where it was; along its view the zoom back moves it.
    EXPECT_NEAR(camera->transform()->position().x, queuedAt.x, 0.5f);
    EXPECT_EQ(Client::UIManager::Instance()->UIBlockRequest().Count(), 0) << "the input is given back";
    EXPECT_TRUE(City()->MainLayer()->Activate) << "the HUD is back";
    EXPECT_EQ(popups.size(), popupsOnEntering) << "no error popup";
}

TEST_F(CityWiringEndToEnd, ACitizenSpeaksAfterThePauseOverHisHeadAndFallsSilentAfterTheDuration) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const auto bubble = [] { return City()->RandomDialogue(); };
    // Allows for a dialogue that has not been made yet, which is the case a first check may meet.
    const auto showing = [&] { return bubble() != nullptr && bubble()->Showing(); };
    const float interval = static_cast<float>(Client::UIRandomDialogue::IntervalTime());
    const float duration = static_cast<float>(Client::UIRandomDialogue::DurationTime());
    // The pause has to be longer than 2 s for the next step to make sense: it runs for the pause
    // less 1.5 s, which leaves at least half a second of silence to observe.
    ASSERT_GT(interval, 2.0f);
    // Stops 1.5 s short of the pause because entering the city has already used up some of it.
    // With a pause of 10 s, it would run for 8.5 s.
    RunFor(interval - 1.5f, 0.1f);
    EXPECT_FALSE(showing()) << "silent during the pause";
    ASSERT_TRUE(RunUntil(showing, std::chrono::seconds(10), 0.1f)) << "a citizen speaks after the pause";
    EXPECT_EQ(bubble()->transform()->parent(), City()->MainLayer()->transform());
    // Copied, since the next line spoken would replace it. The choice among the lines is random,
    // so each of the three is accepted, and the label is then compared with the one that was
    // picked.
    const std::string line = bubble()->Text();
    EXPECT_TRUE(line == "Fine weather for the harvest!" ||
                line == "Did you see the dragon fly over the walls?" || line == "The market is busy today.")
        << line;
    Motor::Transform* text = bubble()->transform()->Find("Box/Text");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetComponent<Client::Label>(), nullptr);
    EXPECT_EQ(text->GetComponent<Client::Label>()->Text().value_or(""), line);
    RunFor(0.1f);
    auto* box = dynamic_cast<Motor::RectTransform*>(bubble()->transform()->Find("Box"));
    ASSERT_NE(box, nullptr);
    // The box is placed every frame over the speaker's head. An unmoved box would still be at
    // zero.
    EXPECT_NE(box->anchoredPosition(), Motor::Vector2(0.0f, 0.0f)) << "the box follows the speaker";

    // Some of the duration has already passed, and 0.3 s more is added, so the line must be over
    // by then whichever frame it started in.
    RunFor(duration + 0.3f, 0.1f);
    EXPECT_FALSE(showing()) << "silent after its duration";
    EXPECT_FALSE(bubble()->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil(showing, std::chrono::seconds(10), 0.1f)) << "the next line after another pause";
}

// The returning player's embassy, which an ally's troops reach: the server's reinforcement notice, then the
// embassy's function, list them with the ally's name, troops and lord portrait against the city's capacity.
TEST_F(CityWiringEndToEnd, TheEmbassyListsTheReinforcementTheServerStationedWithTheAllysPortrait) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* building = Building<Client::EmbassyModel>();
    ASSERT_NE(building, nullptr) << "the city has an embassy";

    // Built by hand as the server would describe it. The icon index 2 and the name are the values
    // looked for in the embassy's row at the end.
    auto ally = std::make_shared<Model::UserAppearance>();
    ally->userID = 900001;
    ally->name = "Ostvik";
    ally->lordIconIndex = 2;
    auto march = std::make_shared<Model::World::March>();
    march->SetID(880001);
    // Three things together make this march a reinforcement of the player: its trait, its status
    // of being stationed, and a destination equal to the player's own city.
    march->SetTrait(Model::World::MarchTrait::SupportUser);
    march->SetStatus(Model::World::MarchStatus::Reinforcing);
    march->SetDestination(Player().World().CityLocation());
    march->SetUserAppearance(ally);
    auto troops = std::make_shared<Model::World::March::TroopMap>();
    troops->Set(4010101, 1200);
    // Sets the march's troops through the field's name, using the testing helper, and replaces the
    // whole map with the one built above.
    FieldOf<std::shared_ptr<Model::World::March::TroopMap>>(*march, "troops") = troops;
    // Sent by the server to this one player, with the march as the body of the notice, so that it
    // travels the same way as a real one. The wait after it ends when the client has recorded it.
    gameServer->PushNoticeTo(Player().ID(), Notices::World::AddReinforcement,
                             {Tools::RouteValues::Body(march)});
    ASSERT_TRUE(
        RunUntil([&] { return Player().Army().Reinforcements().Count() == 1; }, std::chrono::seconds(5)));

    // A tap on the embassy answers the alliance's help requests first (the help bubble over it takes the
    // tap): the ring's reinforcements entry runs the city's handler of the function.
    Client::CityScene::FunctionAction reinforcements = City()->FunctionHandler(FunctionType::DefenseAlly);
    ASSERT_TRUE(reinforcements) << "the city handles the embassy's function";
    reinforcements(building);
    RunFor(0.1f);
    auto* screen = OpenScreen<Client::UIEmbassyPopupmenu>(City()->EmbassyPopupmenu);
    ASSERT_NE(screen, nullptr) << "the embassy's function opens nothing";
    ASSERT_EQ(screen->UpperRows().size(), 1u);
    Client::UIEmbassyItem* row = screen->UpperRows()[0];
    ASSERT_TRUE(row->NameLabel() != nullptr && row->Portrait() != nullptr);
    EXPECT_EQ(row->NameLabel()->Text().value_or(""), "Ostvik");
    const auto sprite =
        row->Portrait()->MGUIImage() != nullptr ? row->Portrait()->MGUIImage()->sprite() : nullptr;
    ASSERT_TRUE(sprite);
    // The ally's index 2 is looked up in the icon data, and the name of its icon must be that of
    // the sprite on the row.
    EXPECT_EQ(sprite->name(), Model::PlayerIcon::Get(2)->Icon()) << "the ally's lord portrait";
    ASSERT_TRUE(screen->UpperCount() && screen->UpperTroops());
    EXPECT_EQ(screen->UpperCount()->Text().value_or(""), "1");
    // Counts of thousands read with their comma, as every other count of the game does.
    EXPECT_EQ(screen->UpperTroops()->Text().value_or(""), "1,200");
    ASSERT_NE(screen->UpperCapacity(), nullptr);
    const int capacity = Player().Status().GetFinalValue(Model::ModifierTrait::MaxReinforcementValue);
    // A comma appears only from 1,000 up, so a smaller capacity would make the next check
    // meaningless. That check looks for the comma alone, because the capacity comes from the
    // player's status and not from the test.
    ASSERT_GE(capacity, 1000) << "the sample player's embassy takes thousands";
    EXPECT_NE(screen->UpperCapacity()->Text().value_or("").find(','), std::string::npos)
        << screen->UpperCapacity()->Text().value_or("");
    EXPECT_TRUE(screen->LowerRows().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The run command's game: the world's running events, the regular competition among them.
class TreeOfLifeEndToEnd : public CityWiringEndToEnd {
protected:
    // Turns on the server's sample events for the tests of this fixture. The competition that the
    // test below requires comes from them.
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.SampleEvents = true;
    }
};

TEST_F(TreeOfLifeEndToEnd, TheCitysTreeOfLifeCarriesTheRunningCompetitionAndItsTapOpensTheEvents) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    auto* tree = Building<Client::TreeOfLifeModel>();
    ASSERT_NE(tree, nullptr) << "the city has its tree of life";
    EXPECT_NE(tree->State(), Client::BuildingModelState::Lock);
    // Checked before the bubble, so that a world without a competition is reported as such and not
    // as a missing bubble.
    ASSERT_TRUE(Game()->Competition().RCStatus()) << "the local world runs its competition";
    Client::BubbleIndicator* bubbles = City()->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    Client::UIBubble* bubble = bubbles->Find({SlotOf(tree), Client::BubbleTypes::HoldingFirst});
    ASSERT_NE(bubble, nullptr) << "the competition's bubble over the tree";
    EXPECT_FALSE(bubble->IsHide());
    // Presses the bubble itself, where the clinic's tests run the callback through the indicator.
    bubble->OnClick();
    RunFor(0.3f);
    // Cast to the common popup base, which is enough because just its open state is read. Being
    // made and being open are checked apart, so a failure tells which of the two is missing.
    auto* events = City()->EventPopup
                       ? dynamic_cast<Client::PopupMenuBase*>(City()->EventPopup->CreatedValue())
                       : nullptr;
    ASSERT_NE(events, nullptr) << "the bubble's tap made the events screen";
    EXPECT_TRUE(events->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
