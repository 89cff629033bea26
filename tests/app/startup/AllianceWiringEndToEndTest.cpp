// The alliance screens as a returning player reaches them in the city: the client as it composes itself,
// against the local servers over loopback, from the HUD's alliance hub and the city's own callers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceBattleMemberListPopup.h"
#include "alliance/AllianceGiftPopup.h"
#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "alliance/AllianceUIBind.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "alliance/UIAllianceFlagEditPopup.h"
#include "alliance/UIAllianceLeafletPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "alliance/UIAllianceSupportPopup.h"
#include "app/camera/CameraTypes.h"
#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "controllers/AllianceController.h"
#include "controllers/ChatController.h"
#include "controllers/ConstructionController.h"
#include "controllers/EquipmentController.h"
#include "controllers/GameController.h"
#include "core/SkarvoException.h"
#include "data/AllianceContent.h"
#include "data/AllianceFlagPreset.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/EquipmentRecipe.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/UIBaseHUD.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/AllianceGift.h"
#include "model/user/ChatMessage.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "net/connection/Routes.h"
#include "social/chat/UIChatPopupMenu.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalRouteValues.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"
#include "world/marches/MarchPopups.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::MarchStatus;

class AllianceWiringEndToEnd : public StartupFixture {
protected:
    AllianceWiringEndToEnd() { returningPlayers = true; }
    // The player founds an alliance of his own, or looks at the alliances from outside one.
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.SampleAlliance = false;
    }

    static Client::CityScene* City() {
        return Client::SceneManager::Verify()
                   ? Client::SceneManager::Instance()->SceneCast<Client::CityScene>()
                   : nullptr;
    }
    static Model::User& Player() { return *Game()->CurrentUser(); }
    void EnterCity() {
        Launch(true, true, [] {
            Client::RegisterUIPopupTypes();
            Client::CameraTypes::Register();
            Motor::Resources::AddText("UI_Prefabs/Common/Popup_Basic", BasicPopupTemplate());
        });
        ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
        ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->HUD() != nullptr; }));
        RunFor(0.3f);
    }
    // The player founds an alliance of his own.
    void Found() {
        Game()->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"), nullptr);
        ASSERT_TRUE(RunUntil([] { return Game()->Alliance().Joined(); }, std::chrono::seconds(5)))
            << ::testing::PrintToString(popups);
        RunFor(0.1f);
    }
    // The city's alliance hub, made as the HUD's alliance button makes it.
    static Client::AllianceUIBind* Hub() {
        Client::CityScene* city = City();
        return city != nullptr && city->AllianceUI
                   ? dynamic_cast<Client::AllianceUIBind*>(city->AllianceUI->Value())
                   : nullptr;
    }
    static std::string TextAt(Motor::Component* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->transform()->Find(path) : nullptr;
        auto* label = node != nullptr ? node->GetComponent<Client::Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : std::string("<none>");
    }
    static Client::Button* ButtonAt(Motor::Component* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->transform()->Find(path) : nullptr;
        return node != nullptr ? node->GetComponent<Client::Button>() : nullptr;
    }
    // The common popup of that table row on top of the stack, answered OK; false when it does not come.
    bool Confirm(const std::string& id) {
        Client::CommonPopupBase* top = nullptr;
        const bool shown = RunUntil(
            [&] {
                top = Client::UIManager::Instance()->StackTop();
                return top != nullptr && top->IsOpen && top->Factor() && top->Factor()->popupData &&
                       top->Factor()->popupData->ID() == id;
            },
            std::chrono::seconds(5));
        if (!shown) return false;
        Motor::Transform* ok = top->FindChild("02_Confirm");
        if (ok == nullptr) return false;
        ok->gameObject()->GetComponent<Motor::Button>()->onClick.Invoke();
        RunFor(0.1f);
        return true;
    }
    // The city's popup of type T, when one was made and is open.
    template <class T> static T* OpenInCity() {
        Client::CityScene* city = City();
        Motor::Transform* layer =
            city != nullptr && city->PopupLayer() != nullptr ? city->PopupLayer()->transform() : nullptr;
        T* popup = layer != nullptr ? layer->GetComponentInChildren<T>(true) : nullptr;
        return popup != nullptr && popup->IsOpen ? popup : nullptr;
    }
};

// Joining an open alliance for the first time: the joining toast names the alliance, and its welcome gold
// stands on both copies of the player.
TEST_F(AllianceWiringEndToEnd, JoiningAnOpenAllianceSaysSoAndPaysItsWelcomeGoldOnBothCopies) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_FALSE(Game()->Alliance().Joined());
    const auto kept = gameServer->Player(Player().ID());
    ASSERT_NE(kept, nullptr);
    ASSERT_FALSE(Player().Alliance().ReceivedInitialReward());
    const int32_t bonus = Model::MagicValue::Get("magic.InitValue.AllianceJoinBonusGold");
    ASSERT_GT(bonus, 0);
    const int32_t gold = Player().Inventory().Gold();
    ASSERT_EQ(kept->Inventory().Gold(), gold);
    constexpr int32_t Northwind = 501; // the local world's open alliance
    Game()->Alliance().Apply(Northwind, nullptr);
    ASSERT_TRUE(RunUntil([] { return Game()->Alliance().Joined(); }, std::chrono::seconds(5)))
        << ::testing::PrintToString(popups);
    RunFor(0.1f);
    Client::ToastMessage* toast = Client::UIManager::Instance()->Toast();
    ASSERT_TRUE(toast != nullptr && toast->Opened && toast->Description() != nullptr);
    EXPECT_EQ(toast->Description()->Text().value_or(""), "You joined Northwind.");
    EXPECT_EQ(Player().Inventory().Gold(), gold + bonus);
    EXPECT_EQ(kept->Inventory().Gold(), gold + bonus);
}

// The city's gift bubble opens the gift screen; closing the main screen refreshes the city's resource
// figures.
TEST_F(AllianceWiringEndToEnd, TheGiftBubbleOpensTheGiftScreenAndClosingTheMainScreenRefreshesTheResources) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_NO_FATAL_FAILURE(Found());
    Client::AllianceUIBind* hub = Hub();
    ASSERT_NE(hub, nullptr);
    City()->OpenAllianceGift(); // what the gift bubble's tap runs
    RunFor(0.1f);
    ASSERT_NE(hub->GiftPopup(), nullptr);
    EXPECT_TRUE(hub->GiftPopup()->IsOpen) << "the gift bubble opens nothing";
    hub->GiftPopup()->ClosePopupMenu();

    Client::AllianceMainPopup* main = hub->MainPopup();
    ASSERT_NE(main, nullptr);
    main->OpenPopupMenu();
    RunFor(0.1f);
    // Each content cell shows its content's icon.
    ASSERT_NE(main->Scroll(), nullptr);
    const auto cells = main->Scroll()->GetComponentsInChildren<Client::UIAllianceLandingPageItem>(true);
    int drawn = 0;
    for (auto* cell : cells) {
        if (!cell->Data || !cell->Data->content) continue;
        ++drawn;
        ASSERT_NE(cell->Icon(), nullptr);
        ASSERT_NE(cell->Icon()->MGUIImage(), nullptr);
        EXPECT_NE(cell->Icon()->MGUIImage()->sprite(), nullptr) << cell->Data->content->Icon();
    }
    EXPECT_GT(drawn, 0);
    const std::string food = "Group_Top/Bar/resources/01_btn/Text";
    Player().Inventory().Resource().SetFood(4321);
    ASSERT_NE(TextAt(City()->HUD(), food), "4,321");
    main->ClosePopupMenu();
    EXPECT_EQ(TextAt(City()->HUD(), food), "4,321") << "the city's figures are not refreshed";
}

// An alliance's card from the recommended list shows the alliance's flag with the leaflet's mark; Contact
// leader, once the server opened the room, opens the private chat with the leader and closes the card.
// The sample alliance's Master, who founded it long ago, opens the gifts waiting for him from its gift
// screen: the server draws each box into his inventory and his row shows what it held. A second returning
// player joins the same alliance now: his gift waits the day a new member waits, the row says how long,
// and the server refuses it as the client does.
class SampleAllianceGifts : public AllianceWiringEndToEnd {
protected:
    void ConfigureGameServer(Tools::LocalGameServer::Options&) override {}
    std::size_t Opens() const {
        std::size_t count = 0;
        for (const auto& request : gameServer->Requests())
            if (request.Route == Routes::Alliance::OpenGift.Name) ++count;
        return count;
    }
    // The gift screen's first row, as the city's gift bubble opens it.
    Client::AllianceGiftListItem* FirstRow() {
        Client::AllianceUIBind* hub = Hub();
        if (hub == nullptr) return nullptr;
        City()->OpenAllianceGift();
        RunFor(0.2f);
        Client::AllianceGiftPopup* screen = hub->GiftPopup();
        if (screen == nullptr || !screen->IsOpen) return nullptr;
        for (auto* row : screen->GetComponentsInChildren<Client::AllianceGiftListItem>(false))
            if (row->Data && row->Data->Gift && !row->Data->IsOpen()) return row;
        return nullptr;
    }
};

TEST_F(SampleAllianceGifts, TheFoundingMasterOpensHisGiftsAndANewMemberWaitsItsDay) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(Game()->Alliance().Joined());
    const int32_t master = Player().ID();
    ASSERT_EQ(Game()->Alliance().Alliance()->Member().MasterUserID(), master);
    Client::AllianceGiftListItem* row = FirstRow();
    ASSERT_NE(row, nullptr) << "the sample's gifts are listed";
    const int32_t key = row->Data->Key;
    row->OnClickOpen(); // the row's Open button
    ASSERT_TRUE(RunUntil([&] {
        const auto gifts = Player().Alliance().Gifts();
        return gifts.ContainsKey(key) && gifts[key] && gifts[key]->IsOpen();
    })) << ::testing::PrintToString(popups);
    const auto server = gameServer->Player(master);
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->Alliance().Gifts()[key]->IsOpen());
    EXPECT_EQ(Opens(), 1u);

    // A second player (a new account) joins the sample alliance now.
    Stop();
    std::filesystem::remove_all(root / "data");
    std::filesystem::create_directories(root / "data");
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_NE(Player().ID(), master);
    ASSERT_TRUE(Game()->Alliance().Joined());
    row = FirstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextAt(row, "Gift_Bg/Group_Text/Text_TimeExpired/Text_01"), "Opens in");
    const std::string wait = TextAt(row, "Gift_Bg/Group_Text/Text_TimeExpired/Text_Time");
    EXPECT_TRUE(wait == "1d 00:00:00" || wait.rfind("23:", 0) == 0) << wait << ": a day from his joining";
    const std::size_t before = Opens();
    // The row's Open: the client's rule refuses it (its toast), as the server would.
    EXPECT_THROW(row->OnClickOpen(), SkarvoException);
    RunFor(0.3f);
    EXPECT_EQ(Opens(), before) << "a gift the rule refuses was asked for";
    EXPECT_FALSE(Player().Alliance().Gifts()[row->Data->Key]->IsOpen());
}

// The member list shows each member's power as it stands: the sample alliance's Master builds a farm at
// once and then puts on a new piece of equipment, his power rises on both copies of him each time, and his
// row in the member list (opened from the alliance's main screen) reads the new figure, as the server's
// record of him does; a new run of the client finds it so too.
class SampleAllianceMemberPower : public SampleAllianceGifts {
protected:
    // The figure the player's own row of the member list shows, the list opened from the main screen's
    // members button with every grade unfolded; "<none>" without the row.
    std::string OwnRowPower() {
        Client::AllianceUIBind* hub = Hub();
        Client::AllianceMainPopup* main = hub != nullptr ? hub->MainPopup() : nullptr;
        if (main == nullptr) return "<no main screen>";
        main->OpenPopupMenu();
        RunFor(0.1f);
        Client::Button* members = ButtonAt(main, "Group_Bottom/Group_Btn/Btn2");
        if (members == nullptr) return "<no members button>";
        members->OnClick();
        RunFor(0.1f);
        Client::UIAllianceMemberPopup* list = hub->MemberPopup();
        if (list == nullptr || !list->IsOpen) return "<no member list>";
        for (const auto& row : std::vector<Client::AllianceMemberFactorPtr>(*list->DataList()))
            if (auto group = std::dynamic_pointer_cast<Client::AllianceMemberGradeFactor>(row))
                list->OnClickMemberList(*group);
        RunFor(0.1f);
        std::string shown = "<none>";
        for (auto* member : list->GetComponentsInChildren<Client::UIAllianceMember>(true))
            if (member->gameObject()->activeInHierarchy() && member->UserID() == Player().ID())
                shown = TextAt(member, "Battle_Point/Text");
        list->ClosePopupMenu();
        main->ClosePopupMenu();
        RunFor(0.1f);
        return shown;
    }
    int32_t ServerRecordPower(int32_t userID) {
        return FromServerThread<int32_t>(*gameServer, [&] {
            int32_t power = -1;
            gameServer->WithAllianceOf(userID, [&](Model::Alliance* alliance) {
                const auto member = alliance != nullptr ? alliance->Member().Get(userID) : nullptr;
                if (member) power = member->BattlePower();
            });
            return power;
        });
    }
};

TEST_F(SampleAllianceMemberPower, TheMembersPowerFollowsABuildingAndAnEquippedItemAndOverARestart) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(Game()->Alliance().Joined());
    const int32_t master = Player().ID();
    const int64_t joined = Player().TotalPower();
    ASSERT_EQ(OwnRowPower(), Client::UITextExtension::AsCommaString(joined)) << "the login's figure";

    // A farm built at once on a free slot, its wood paid in gold.
    constexpr int32_t SampleFarm = 1120100;
    const auto farm = Model::Building::GetFirstLevel(SampleFarm);
    ASSERT_TRUE(farm);
    int32_t slot = 0;
    for (const auto& at : Model::BuildingSlot::All()) {
        const int32_t* taken = at ? Player().City().Slots().TryGet(at->ID()) : nullptr;
        if (at && at->Constructible(*farm) && !(taken && *taken != 0)) {
            slot = at->ID();
            break;
        }
    }
    ASSERT_NE(slot, 0) << "a free slot takes the farm";
    Player().Inventory().DepositGold(100'000, 0);
    OnServerThread(*gameServer, [&] { gameServer->Player(master)->Inventory().DepositGold(100'000, 0); });
    Game()->Construction().Instant(slot, SampleFarm);
    ASSERT_TRUE(RunUntil([&] { return Player().TotalPower() > joined; }, std::chrono::seconds(5)))
        << "the farm adds no power " << ::testing::PrintToString(popups);
    const int64_t before = Player().TotalPower();
    ASSERT_TRUE(RunUntil([&] { return ServerRecordPower(master) == before; }, std::chrono::seconds(5)))
        << "the server's record of the member says " << ServerRecordPower(master);
    ASSERT_TRUE(
        RunUntil([&] { return Game()->Alliance().Alliance()->Member().Get(master)->BattlePower() == before; },
                 std::chrono::seconds(5)))
        << "the client's copy of the alliance";
    EXPECT_EQ(OwnRowPower(), Client::UITextExtension::AsCommaString(before))
        << "the list still reads " << joined;

    // A masterwork of the tutorial's recipe, owned on both copies under the server's id.
    const auto recipe = Model::EquipmentRecipe::Get(Model::EquipmentRecipe::TutorialCompletedRewardID);
    ASSERT_TRUE(recipe);
    const int32_t id = FromServerThread<int32_t>(
        *gameServer, [&] { return gameServer->Player(master)->ReserveServerObjectID(); });
    const auto own = [&](Model::User& side) {
        auto materials = std::make_shared<Model::EquipmentItem::MaterialList>();
        side.Equipment().CompleteCraft(
            id, std::make_shared<Model::EquipmentItem>(id, recipe->ID(), Model::EquipmentItem::MaxQuality(),
                                                       materials, 0));
    };
    own(Player());
    OnServerThread(*gameServer, [&] { own(*gameServer->Player(master)); });
    ASSERT_EQ(Player().TotalPower(), before) << "an item in the bag adds no power";

    Game()->Equipment().Equip(recipe->Slot(), id);
    const int64_t after = Player().TotalPower();
    ASSERT_GT(after, before) << "the item worn adds its power";
    ASSERT_TRUE(RunUntil([&] { return ServerRecordPower(master) == after; }, std::chrono::seconds(5)))
        << "the server's record of the member says " << ServerRecordPower(master);
    EXPECT_EQ(
        FromServerThread<int64_t>(*gameServer, [&] { return gameServer->Player(master)->TotalPower(); }),
        after);
    const std::string shown = Client::UITextExtension::AsCommaString(after);
    EXPECT_EQ(OwnRowPower(), shown) << "the list still reads " << before;
    const auto record = Game()->Alliance().Alliance()->Member().Get(master);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->BattlePower(), after) << "the client's copy of the alliance";

    // A new run of the client logs in again and reads the same figure, also when the server's record held
    // an older one (as a game file kept before the record followed the player does).
    OnServerThread(*gameServer, [&] {
        gameServer->WithAllianceOf(master, [&](Model::Alliance* alliance) {
            if (alliance != nullptr)
                alliance->Member().Get(master)->SetBattlePower(static_cast<int32_t>(before));
        });
    });
    ASSERT_EQ(ServerRecordPower(master), before);
    int64_t handedOver = -1; // the record in the alliance the login hands over
    afterLogin = [&] {
        const auto member = login && login->Alliance ? login->Alliance->Member().Get(master) : nullptr;
        handedOver = member ? member->BattlePower() : -1;
    };
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(Game()->Alliance().Joined());
    EXPECT_EQ(handedOver, after);
    EXPECT_EQ(OwnRowPower(), shown);
}

// The sample alliance's Master opens the help list from the hub and taps Help all: the server's rule takes
// his help on both members' requests, his copy agrees with the server's, his help count moves on both, and
// the list, now without requests he can answer, draws no row and shows its empty text. The list is the
// same over the city and over the map: each scene's hub fills its own list again when the answer comes.
class SampleAllianceHelp : public SampleAllianceGifts {
protected:
    // The hub of the scene the player stands in: the city, or the map he went to from it.
    Client::AllianceUIBind* SceneHub(bool overTheMap) {
        if (!overTheMap) return Hub();
        auto& change = Client::CityScene::ChangeToWorld();
        if (!change) return nullptr;
        change(false);
        Client::WorldScene* world = nullptr;
        if (!RunUntil([&] {
                world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
                return world != nullptr && world->ReadyToHandler;
            }))
            return nullptr;
        RunFor(0.2f);
        return world->AllianceUI ? dynamic_cast<Client::AllianceUIBind*>(world->AllianceUI->Value())
                                 : nullptr;
    }
    void HelpAllFromTheList(bool overTheMap);
};

TEST_F(SampleAllianceHelp, HelpAllFromTheListHelpsEveryRequestOnBothCopiesAndEmptiesTheList) {
    HelpAllFromTheList(false);
}

TEST_F(SampleAllianceHelp, HelpAllFromTheListOverTheMapEmptiesTheList) {
    HelpAllFromTheList(true);
}

// A returning player whose alliance waits on him (two members' help requests, two gifts to open) sees the
// count on the HUD's alliance button as the city is shown, before he ever opened the alliance's screens.
TEST_F(SampleAllianceHelp, TheCitysAllianceBadgeCountsWhatWaitsBeforeTheAllianceWasOpened) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(Game()->Alliance().Joined());
    ASSERT_NE(City()->HUD(), nullptr);
    RunFor(0.3f);
    // The alliance button of the HUD's menu, wherever its group puts it.
    std::function<Motor::Transform*(Motor::Transform*)> button = [&](Motor::Transform* node) {
        if (node->gameObject()->name() == "05_btn") return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = button(node->GetChild(i))) return found;
        return static_cast<Motor::Transform*>(nullptr);
    };
    Motor::Transform* alliance = button(City()->HUD()->transform());
    ASSERT_NE(alliance, nullptr);
    Motor::Transform* badge = alliance->Find("New");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy()) << "no badge on the alliance button";
    EXPECT_EQ(TextAt(alliance, "New/Text"), "4") << "two help requests and two gifts wait";
}

// The HUD's chat line names its sender's alliance ("[SLV]Lord1001: ...") on every scene's HUD, also when
// the line was written as the HUD was made, before the scene gave it the alliance name look-up: the player's
// line of the city's chat stands on the map's new HUD with its tag.
TEST_F(SampleAllianceHelp, TheChatLineOfANewScenesHudNamesTheSendersAlliance) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(Game()->Alliance().Joined());
    const Model::Chatting::ChatMessage line(Model::Chatting::ChatMessageTrait::None, Player(),
                                            Player().Now());
    ASSERT_NE(line.PlayerInfo(), nullptr);
    ASSERT_GT(line.PlayerInfo()->AllianceID(), 0);
    for (auto channel :
         {Model::Chatting::ChatChannelTrait::World, Model::Chatting::ChatChannelTrait::Alliance})
        Game()->Chat().OnHistory(channel, {line.Serialize()});
    ASSERT_NE(SceneHub(true), nullptr);
    auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->HUD(), nullptr);
    const std::string expected = "[SLV]" + Player().General().Name().value_or("") + ":";
    std::string shown;
    EXPECT_TRUE(RunUntil(
        [&] {
            shown = TextAt(world->HUD(), "Group_Bottom/Group_Common/Group_Chatting/Text");
            return shown.rfind(expected, 0) == 0;
        },
        std::chrono::seconds(3)))
        << "the map's chat line reads \"" << shown << "\"";
}

void SampleAllianceHelp::HelpAllFromTheList(bool overTheMap) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(Game()->Alliance().Joined());
    const int32_t me = Player().ID();
    // The day's login reward, shown over the city at his login, is taken first.
    for (auto* shown : Motor::Object::FindObjectsOfType<Client::PopupMenuBase>(false))
        if (shown->IsOpen) shown->ClosePopupMenu();
    RunFor(0.2f);
    Client::AllianceUIBind* hub = SceneHub(overTheMap);
    ASSERT_NE(hub, nullptr);
    hub->OpenAllianceSupport();
    Client::UIAllianceSupportPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = hub->SupportPopup();
        return popup != nullptr && popup->IsOpen;
    }));
    ASSERT_EQ(popup->Rows()->size(), 2u) << "the sample's two members' requests are listed";
    const auto helpedBy = [me](const Model::Alliance& alliance) {
        std::size_t helped = 0;
        for (const auto& [id, request] : alliance.Support().Requests())
            if (request && request->Helpers().ContainsKey(me)) ++helped;
        return helped;
    };
    const int32_t count = Player().Alliance().SupportCount();
    ASSERT_NE(popup->HelpAllButton(), nullptr);
    RunFor(0.1f);
    {
        // A tap on the button lands on it: nothing lies over it.
        Motor::Transform* button = popup->HelpAllButton()->transform();
        const auto centre =
            Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(button)).center();
        const auto hits = Motor::EventSystem::RaycastAll(centre);
        ASSERT_FALSE(hits.empty()) << "nothing under the help-all button";
        bool onButton = false;
        for (Motor::Transform* t = hits.front().gameObject->transform(); t != nullptr; t = t->parent())
            onButton = onButton || t == button;
        EXPECT_TRUE(onButton) << "the tap lands on " << hits.front().gameObject->name();
    }
    popup->HelpAllButton()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return helpedBy(*Game()->Alliance().Alliance()) == 2; }))
        << ::testing::PrintToString(popups);
    RunFor(0.2f);
    std::size_t kept = 0;
    gameServer->WithAllianceOf(me, [&](Model::Alliance* alliance) {
        if (alliance != nullptr) kept = helpedBy(*alliance);
    });
    EXPECT_EQ(kept, 2u) << "the server's copy";
    EXPECT_TRUE(popup->Rows()->empty()) << "the helped requests stay listed";
    std::size_t shown = 0;
    for (auto* row : popup->GetComponentsInChildren<Client::AllianceHelpScrollElement>(true))
        if (row->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 0u) << "the helped requests' rows stay drawn";
    ASSERT_NE(popup->EmptyText(), nullptr);
    EXPECT_TRUE(popup->EmptyText()->gameObject()->activeSelf()) << "the empty list does not say so";
    const auto server = gameServer->Player(me);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Alliance().SupportCount(), Player().Alliance().SupportCount());
    EXPECT_NE(Player().Alliance().SupportCount(), count);
}

TEST_F(AllianceWiringEndToEnd, TheCardShowsTheFlagAndContactLeaderOpensThePrivateChat) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    // The chat service opens rooms with the local world's residents (it runs beside the game server in
    // the run command, not in this fixture): the room's answer is the leader's appearance.
    gameServer->SetRoute(Routes::Chat::InvitePrivateRoom, [](const Tools::ReceivedRequest& request) {
        const auto target = Tools::RouteValues::Arg<int32_t>(request, 0);
        for (const auto& resident : Tools::LocalResidents())
            if (target && resident->UserID() == *target)
                return Tools::ServerReply::Value(Tools::RouteValues::Body(resident));
        return Tools::ServerReply::Error(1);
    });
    Client::AllianceUIBind* hub = Hub();
    ASSERT_NE(hub, nullptr);
    hub->RequestUI(); // the HUD's alliance button outside an alliance
    Client::AllianceListPopup* list = hub->ListPopup();
    ASSERT_TRUE(RunUntil([&] { return list->IsOpen && !list->Factors()->empty(); }, std::chrono::seconds(5)));
    const auto& row = list->Factors()->front();
    ASSERT_TRUE(row && row->Leaflet);
    const int32_t leader = row->Leaflet->MasterID;
    ASSERT_NE(leader, Player().ID());
    // The alliance wears the table's last mark (a flag the emblem's defaults do not show).
    int32_t firstMark = 0;
    for (const auto& [id, markRow] : Model::AllianceFlagPreset::MarkData()) {
        if (firstMark == 0) firstMark = id;
        row->Leaflet->FlagMarkID = id;
    }
    ASSERT_NE(row->Leaflet->FlagMarkID, firstMark);
    row->OpenLeafletUI();
    RunFor(0.1f);
    Client::UIAllianceLeafletPopup* card = hub->LeafletPopup();
    ASSERT_TRUE(card != nullptr && card->IsOpen);
    ASSERT_NE(card->FlagPreset(), nullptr);
    Client::Image* mark = card->FlagPreset()->PresetImage(Model::AllianceFlagPresetTrait::Mark);
    ASSERT_TRUE(mark != nullptr && mark->MGUIImage() != nullptr);
    const auto flagMark = Client::UIAllianceFlagPreset::MarkSprite(row->Leaflet->FlagMarkID);
    ASSERT_NE(flagMark, nullptr);
    EXPECT_EQ(mark->MGUIImage()->sprite(), flagMark);
    Client::Button* contact = ButtonAt(card, "Popup_Bg/03_Btn/btn3");
    ASSERT_NE(contact, nullptr);
    contact->OnClick();
    ASSERT_TRUE(row->Leaflet->MasterName && !row->Leaflet->MasterName->empty());
    Client::CommonPopupBase* question = Client::UIManager::Instance()->StackTop();
    ASSERT_NE(question, nullptr);
    const auto* text = question->GetFactor<Client::PopupTextFactor>();
    ASSERT_TRUE(text != nullptr && text->Message);
    EXPECT_EQ(*text->Message, "Invite " + *row->Leaflet->MasterName + " to a private chat?")
        << "the question names the leader";
    ASSERT_TRUE(Confirm("InvitePrivateChat"));
    auto* chat =
        City()->UIChatPopup ? dynamic_cast<Client::UIChatPopupMenu*>(City()->UIChatPopup->Value()) : nullptr;
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(RunUntil([&] { return chat->IsOpen; }, std::chrono::seconds(5)))
        << "no private chat opened: " << ::testing::PrintToString(popups);
    EXPECT_EQ(chat->Channel(), Client::UIChatPopupMenu::ChannelTrait::Private);
    EXPECT_EQ(chat->PrivateChatTargetUserID(), leader);
    EXPECT_FALSE(card->IsOpen);
}

// In the city, a rally member row's speed-up and its frame open the march's speed-up items and its troops
// in popups of the city's own.
TEST_F(AllianceWiringEndToEnd, ARallyMemberRowOpensItsSpeedUpAndTroopsInTheCity) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_NO_FATAL_FAILURE(Found());
    const int32_t me = Player().ID();
    const int64_t hostMarch = (static_cast<int64_t>(me) << 32) | 1;
    const int64_t guestMarch = (static_cast<int64_t>(2001) << 32) | 1;
    const DateTime now = Player().Now();
    auto rally = std::make_shared<Model::World::WarRally>();
    rally->SetHostMarchID(hostMarch);
    rally->SetMaxParticipantCount(5);
    rally->SetMaxTroopCount(10000);
    rally->SetDepartureTime(now.AddMinutes(5));
    rally->SetDestination(Model::World::Coordinate(300, 300));
    rally->SetTargetUserName("target");
    auto host = std::make_shared<Model::World::WarRallyParticipant>();
    host->SetMarchID(hostMarch);
    host->SetName("me");
    host->SetArrivalTime(now.AddMinutes(-1));
    rally->Join(host);
    auto guest = std::make_shared<Model::World::WarRallyParticipant>();
    guest->SetMarchID(guestMarch);
    guest->SetName("Guest");
    guest->SetTroopCount(250);
    guest->SetArrivalTime(now.AddMinutes(2));
    rally->Join(guest);
    auto march = std::make_shared<Model::AllianceMarchInfo>();
    march->MarchID = hostMarch;
    march->Status = MarchStatus::Preparing;
    march->Trait = Model::World::MarchTrait::AttackUser;
    march->EndTime = now.AddMinutes(15);
    march->MarchOwnerName = "me";
    march->MarchOwnerAllianceID = Game()->CurrentAlliance()->ID();
    march->Destination = rally->Destination();
    march->RallyHostMarchID = hostMarch;
    march->Rally = rally;
    Game()->CurrentAlliance()->World().UpdateMemberMarch(march);
    Game()->CurrentAlliance()->World().DeclareRally(rally);

    Client::AllianceUIBind* hub = Hub();
    ASSERT_NE(hub, nullptr);
    hub->OpenAllianceBattleMemberListPopup(hostMarch);
    RunFor(0.1f);
    Client::AllianceBattleMemberListPopup* members = hub->BattleMemberListPopup();
    ASSERT_TRUE(members != nullptr && members->IsOpen);
    Client::AllianceBattleMemberListItem* row = nullptr;
    for (auto* each : members->MemberRows())
        if (each->UserID == 2001) row = each;
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->SpeedUpButton(), nullptr);
    row->SpeedUpButton()->OnClick();
    RunFor(0.1f);
    auto* speedUp = OpenInCity<Client::UIMarchBuffPopup>();
    ASSERT_NE(speedUp, nullptr) << "the speed-up opens nothing in the city";
    EXPECT_EQ(speedUp->MarchID(), guestMarch);
    // Its item goes only to a march that is still the alliance's.
    ASSERT_TRUE(speedUp->VerifyMarch) << "the speed-up of an ally's march checks the march";
    EXPECT_TRUE(speedUp->VerifyMarch(guestMarch));
    EXPECT_FALSE(speedUp->VerifyMarch((static_cast<int64_t>(2002) << 32) | 9)) << "a march of no ally";

    ASSERT_NE(row->FrameButton(), nullptr);
    row->FrameButton()->OnClick();
    RunFor(0.1f);
    auto* troops = OpenInCity<Client::MarchTroopInfoPopup>();
    ASSERT_NE(troops, nullptr) << "the troop details open nothing in the city";
    ASSERT_NE(troops->UserLabel(), nullptr);
    EXPECT_EQ(troops->UserLabel()->Text().value_or(""), "Guest");
}

// The founder's manage screen, from the main screen's manage button: every entry he may see stands labelled
// with its icon in a row of its own; Diplomacy and Flag open their screens, a saved flag is shown on the open
// screen, and disbanding asks the disband question and, confirmed, leaves the alliance.
TEST_F(AllianceWiringEndToEnd, TheManageScreensEntriesAreLabelledAndEachOpensItsScreen) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_NO_FATAL_FAILURE(Found());
    Client::AllianceUIBind* hub = Hub();
    ASSERT_NE(hub, nullptr);
    Client::AllianceMainPopup* main = hub->MainPopup();
    ASSERT_NE(main, nullptr);
    main->OpenPopupMenu();
    RunFor(0.1f);
    Client::Button* manageButton = ButtonAt(main, "Group_Bottom/Group_Btn/Btn3");
    ASSERT_NE(manageButton, nullptr);
    manageButton->OnClick();
    RunFor(0.1f);
    Client::AllianceManagePopup* manage = hub->ManagePopup();
    ASSERT_TRUE(manage != nullptr && manage->IsOpen);
    EXPECT_EQ(TextAt(manage, "List/Name/Title"), "[RVN] " + Player().General().Name().value_or(""))
        << "the header names the alliance's tag and its master";
    const auto& elements = manage->Elements();
    ASSERT_EQ(elements.size(), 7u) << "a Master sees every manage entry";
    std::vector<float> rows;
    Client::UIAllianceManageGridElement* flag = nullptr;
    Client::UIAllianceManageGridElement* diplomacy = nullptr;
    Client::UIAllianceManageGridElement* quit = nullptr;
    for (auto* element : elements) {
        ASSERT_NE(element->Content(), nullptr);
        ASSERT_NE(element->Title(), nullptr);
        EXPECT_FALSE(element->Title()->Text().value_or("").empty()) << element->Content()->Icon();
        EXPECT_EQ(element->Title()->Text().value_or("").find("$$"), std::string::npos);
        ASSERT_NE(element->Icon(), nullptr);
        ASSERT_NE(element->Icon()->MGUIImage(), nullptr);
        EXPECT_NE(element->Icon()->MGUIImage()->sprite(), nullptr)
            << "no icon for " << element->Content()->Icon();
        rows.push_back(dynamic_cast<Motor::RectTransform*>(element->transform())->anchoredPosition().y);
        switch (element->Content()->Trait()) {
        case Model::AllianceContentTrait::Flag:
            flag = element;
            break;
        case Model::AllianceContentTrait::Diplomacy:
            diplomacy = element;
            break;
        case Model::AllianceContentTrait::QuitAlliance:
            quit = element;
            break;
        default:
            break;
        }
    }
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i], rows[i - 1]) << "entry " << i << " does not stand under the one before it";
    ASSERT_TRUE(flag && diplomacy && quit);

    diplomacy->Click();
    RunFor(0.1f);
    ASSERT_NE(hub->DiplomacyPopup(), nullptr);
    EXPECT_TRUE(hub->DiplomacyPopup()->IsOpen) << "Diplomacy opens nothing";
    hub->DiplomacyPopup()->ClosePopupMenu();
    flag->Click();
    RunFor(0.1f);
    EXPECT_NE(OpenInCity<Client::UIAllianceFlagEditPopup>(), nullptr) << "Flag opens nothing";
    if (auto* editor = OpenInCity<Client::UIAllianceFlagEditPopup>()) editor->ClosePopupMenu();
    Client::Button* ownFlag = ButtonAt(manage, "List/Name/Flag_Link");
    ASSERT_NE(ownFlag, nullptr);
    ownFlag->OnClick();
    RunFor(0.1f);
    EXPECT_NE(OpenInCity<Client::UIAllianceFlagEditPopup>(), nullptr) << "a tap on the flag opens nothing";
    if (auto* editor = OpenInCity<Client::UIAllianceFlagEditPopup>()) editor->ClosePopupMenu();

    // A flag saved elsewhere reaches the open manage screen; its price is held on both copies.
    const int32_t price = Model::AllianceComponents::AllianceFlagComponent::PresetChangePrice();
    Player().Inventory().DepositGold(price, 0);
    if (const auto kept = gameServer->Player(Player().ID())) kept->Inventory().DepositGold(price, 0);
    const auto& saved = Game()->CurrentAlliance()->Flag();
    const int32_t shape = saved.ShapeID() == 101 ? 102 : 101;
    Game()->Alliance().SetFlagPreset(shape, saved.ColorID(), saved.MarkID());
    ASSERT_NE(manage->FlagPreset(), nullptr);
    EXPECT_EQ(manage->FlagPreset()->ShapeID().Current, shape) << "the open manage screen shows the old flag";

    quit->Click();
    ASSERT_TRUE(Confirm("AllianceDisbandConfirm")) << "no disband question";
    ASSERT_TRUE(RunUntil([] { return !Game()->Alliance().Joined(); }, std::chrono::seconds(5)))
        << ::testing::PrintToString(popups);
    EXPECT_FALSE(manage->IsOpen);
    EXPECT_FALSE(main->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
