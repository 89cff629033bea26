// The popups of world sites: the monster's hunt rules (level, stamina, auto-hunt), the hell gate's torch
// and reset rules, the dungeon expedition's log and its request pace, and the resource sites' owners and tax.
#include <memory>
#include <string>
#include <vector>

#include "controllers/AlliancePreferences.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Monster.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UIBasicPopup.h"
#include "world/features/DungeonPopups.h"
#include "world/features/ResourceSitePopups.h"
#include "world/features/UIHellGateInfoPopup.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::DungeonExpeditionPopup;
using Client::UIHellGateInfoPopup;
using Client::UIMonsterSelectedPopupMenu;
using Client::Marches::UIMarchTroopOrganizer;
using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::DungeonEncounterLog;

// The level one monster can be hunted by a player who has killed nothing, the level two monster
// cannot, so the pair covers both sides of the one-level-above rule.
constexpr int32_t LevelOneMonster = 6600101;
constexpr int32_t LevelTwoMonster = 6600102;
constexpr int32_t HellGateFamily = 6600201;
// Clock ticks in one second, a tick being 100 ns: 60 * Second is 600,000,000 ticks, or one minute.
constexpr int64_t Second = 10'000'000;

// A missing widget counts as inactive, so a null pointer gives false instead of crashing the test.
// The check reads the widget's own flag and not its parents', so a widget under a hidden group can
// still count as active.
bool Active(Motor::Component* widget) {
    return widget != nullptr && widget->gameObject()->activeSelf();
}

// Gives the popup tests a player, loaded popups and map objects that share the one pinned clock. A
// test usually loads a popup, builds a site with Site, hands it over through Show or Setup, and
// then reads the nodes or the recorded toasts, popups and requests.
class WorldFeaturePopupsTest : public ScreenFixture {
protected:
    // A fatal assertion in the base set-up returns from that function alone, so the failure is
    // checked here before sample content is added to a half-built screen. The templates have to be
    // registered before a test loads a popup that uses them.
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Monster");
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Dungeon");
        AddSampleTemplate("UI_Prefabs/Common/Slot_Item_160");
        AddSampleTemplate("UI_Prefabs/Building/City_Info_Item");
    }

    // Dereferences the hub's current user without a check, so it can be called only after the base
    // set-up has put a user there.
    Model::User& Player() { return *Hub().CurrentUser(); }
    // The model clock follows the pinned clock, as the scheduler keeps it in the client.
    void Frame() override {
        // The user's time is set before the base frame runs, so whatever updates in that frame
        // compares its end times with the current clock and not with the previous frame's.
        Player().SetNow(Clock());
        ScreenFixture::Frame();
    }

    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // recorded here with the path and null is returned. Callers therefore repeat the check with
    // ASSERT_NE before they use the popup.
    template <class T> T* Popup(const char* path) {
        auto* popup = UI().LoadUI<T>(path, CurrentScene().PopupLayer()->transform());
        EXPECT_NE(popup, nullptr) << path;
        return popup;
    }

    // Builds a map object of the wanted model class and binds a fresh tile record to it. The hell
    // gate family goes through the fixed tile factory, other families through the sample world's
    // spawn; both stamp the record with the pinned clock.
    template <class T> T* Site(Coordinate at, int32_t family) {
        auto tile =
            family == HellGateFamily ? FixedTile(at, family) : SampleWorld::Spawned(at, family, Clock());
        auto* model = Motor::GameObject::Create("Site")->AddComponent<T>();
        model->InitializeTile(at, tile);
        return model;
    }

    std::shared_ptr<Model::World::Tile> FixedTile(Coordinate at, int32_t family) {
        SampleWorld::LowestRandom random;
        return Model::World::Tile::CreateFixed(family, at, Clock(), random);
    }

    // The update time is set together with the amount, so no time has passed for which stamina
    // could be regained. Without it, a value one below the cost might no longer be one below when
    // the popup reads it.
    void SetStamina(int32_t stamina) {
        Player().General().SetLastUpdatedStamina(stamina);
        Player().General().SetStaminaUpdateTime(Clock());
    }

    // Searches the whole list of toasts recorded so far, so a true result does not tell which
    // action raised the toast. Where the same toast may be shown twice, a test has to compare the
    // list's size before and after instead.
    bool Toasted(ToastTrait trait) const {
        for (const auto& [shown, text] : Presented().toasts)
            if (shown == trait) return true;
        return false;
    }
};

// ---- monster ----

TEST_F(WorldFeaturePopupsTest, AMonsterIsHuntableUpToOneLevelAboveTheHighestKilled) {
    // With a highest killed level of 0 the limit is 0 + 1 = 1: the level one monster is huntable
    // and the level two monster is refused.
    auto* popup = Popup<UIMonsterSelectedPopupMenu>(UIMonsterSelectedPopupMenu::AssetPath);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Player().World().GetKilledMonsterMaxLevel(), 0);

    auto* goblin = Site<Client::NormalMonsterModel>(Coordinate(10, 10), LevelOneMonster);
    popup->Show(goblin);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_TRUE(popup->IsHuntable());
    // The troop screen takes the object's name: the monster's own, as its popup shows it.
    ASSERT_TRUE(Model::Monster::Get(goblin->MonsterID()));
    EXPECT_EQ(goblin->Name(), std::string(Model::Monster::Get(goblin->MonsterID())->Name()));
    EXPECT_EQ(Node("Title/Text")->gameObject()->GetComponent<Motor::Text>()->text(), goblin->Name());
    EXPECT_TRUE(Active(Node("Group_Btn/Btn_Attack")->gameObject()->GetComponent<Motor::Button>()));
    EXPECT_FALSE(Node("Group_Btn/Btn_Search")->gameObject()->activeSelf());
    EXPECT_TRUE(Node("AutoHunt/Off")->gameObject()->activeSelf());
    // Never killed: the first-kill reward is offered (a gacha row without an amount) and marked.
    EXPECT_TRUE(Node("First_Kill")->gameObject()->activeSelf());
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(popup->Rewards().empty());
    // The first-kill row stands at the end of this popup's rewards, unlike the hell gate's, where
    // such rows come first.
    EXPECT_EQ(popup->Rewards().back()->Amount, 0);

    // The same popup is shown again without being closed, so this Show has to undo what the first
    // one switched on: the attack button gives way to the search button and both auto-hunt nodes
    // go dark.
    popup->Show(Site<Client::NormalMonsterModel>(Coordinate(12, 10), LevelTwoMonster));
    EXPECT_FALSE(popup->IsHuntable());
    EXPECT_FALSE(Node("Group_Btn/Btn_Attack")->gameObject()->activeSelf());
    EXPECT_TRUE(Node("Group_Btn/Btn_Search")->gameObject()->activeSelf());
    EXPECT_FALSE(Node("AutoHunt/On")->gameObject()->activeSelf());
    EXPECT_FALSE(Node("AutoHunt/Off")->gameObject()->activeSelf());
    // The requirement names the monster to be killed first, here the one of level 1, since the
    // refused one is level 2. The text is searched for the name, so the wording around it may
    // change.
    const std::string requirement = Node("Requirement")->gameObject()->GetComponent<Motor::Text>()->text();
    EXPECT_NE(requirement.find(Model::Monster::GetbyLevel(1)->Name()), std::string::npos) << requirement;
}

TEST_F(WorldFeaturePopupsTest, TheAttackNeedsTheHuntingStaminaElseItOffersARefill) {
    auto* popup = Popup<UIMonsterSelectedPopupMenu>(UIMonsterSelectedPopupMenu::AssetPath);
    ASSERT_NE(popup, nullptr);
    int attacks = 0;
    // The handler captures the counter by reference, and the loop below resets it for each case.
    // The arguments must carry the coordinate of the shown monster, and auto-hunt stays false
    // because nothing in this test turns it on.
    popup->SetAttackEvent([&](void*, Client::MonsterHuntEventArgs& args) {
        ++attacks;
        EXPECT_EQ(args.Coordinate, Coordinate(10, 10));
        EXPECT_FALSE(args.IsAutoHunt);
    });
    const int32_t cost = Model::MagicValue::Get("magic.InitValue.HuntingStamina");
    // A cost of at least 1 keeps the first case, cost - 1, from becoming a negative stamina.
    ASSERT_GT(cost, 0);
    // The two sides of the limit. If the cost were 10, a stamina of 9 would give no attack and a
    // refill offer, while 10 would give one attack and no offer: having exactly the cost is
    // enough.
    struct Case {
        int32_t stamina;
        int attacks;
        bool refill;
    } cases[] = {{cost - 1, 0, true}, {cost, 1, false}};
    for (const Case& c : cases) {
        attacks = 0;
        // The list of presented popups keeps growing over the test, so the refill is recognised by
        // growth since this point.
        const auto popupsBefore = Presented().popups.size();
        SetStamina(c.stamina);
        popup->Show(Site<Client::NormalMonsterModel>(Coordinate(10, 10), LevelOneMonster));
        Tap("Group_Btn/Btn_Attack");
        EXPECT_EQ(attacks, c.attacks) << c.stamina;
        // Without stamina items the refill is the purchase question.
        EXPECT_EQ(Presented().popups.size() > popupsBefore, c.refill) << c.stamina;
        // A refused attack leaves the menu open behind the refill offer; an accepted one closes
        // it.
        EXPECT_EQ(popup->IsOpen, c.refill) << c.stamina;
    }
}

TEST_F(WorldFeaturePopupsTest, AutoHuntNeedsTheVipBonusInForceAndOffNeverChecks) {
    auto* popup = Popup<UIMonsterSelectedPopupMenu>(UIMonsterSelectedPopupMenu::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->Show(Site<Client::NormalMonsterModel>(Coordinate(10, 10), LevelOneMonster));

    // A level without the bonus: the VIP prompt, the switch stays off.
    AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
    // The prompt's template is registered before the click, since the click is what loads the
    // prompt.
    Player().Vip().SetLevel(1);
    popup->OnClickAutoHunt();
    EXPECT_FALSE(popup->IsAutoHunt());
    auto* prompt = UI().GetCommonPopup<Client::UIBasicPopup>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->IsOpen);
    // Both pointers are checked before the ID is read through them; the ID then tells that this is
    // the VIP level prompt and not some other common popup.
    ASSERT_TRUE(prompt->Factor() && prompt->Factor()->popupData);
    EXPECT_EQ(prompt->Factor()->popupData->ID(), "RequireVipLevel");
    EXPECT_FALSE(Toasted(ToastTrait::AutoHuntingActivate));
    // A level with the bonus while VIP is not active: the toast, the switch stays off.
    Player().Vip().SetLevel(3);
    // Between the two clicks only the VIP level has changed, so the different answer comes from
    // the level: too low asks for a higher level, high enough goes on to the question whether VIP
    // is active.
    popup->OnClickAutoHunt();
    EXPECT_FALSE(popup->IsAutoHunt());
    EXPECT_TRUE(Toasted(ToastTrait::ToastInactiveVIP));
    EXPECT_FALSE(Toasted(ToastTrait::AutoHuntingActivate));

    // Switching off asks nothing.
    popup->SetActiveAutoHunt(true);
    // The switch was turned on directly, without the checks, and VIP is still not active. That the
    // click still turns it off shows that the checks guard the way on and not the way off.
    popup->OnClickAutoHunt();
    EXPECT_FALSE(popup->IsAutoHunt());
    EXPECT_TRUE(Toasted(ToastTrait::AutoHuntingDeactivate));
}

// ---- hell gate ----

TEST_F(WorldFeaturePopupsTest, TheHellGateStandsAtItsResetTimeAndTakesExactlyItsTorches) {
    auto* popup = Popup<UIHellGateInfoPopup>(UIHellGateInfoPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    auto* gate = Site<Client::HellGateModel>(Coordinate(30, 30), HellGateFamily);
    // The detail is the gate's own, so the reset times set through it below reach the popup. They
    // take effect when Setup is called again.
    auto detail = gate->Detail();
    ASSERT_TRUE(detail && detail->Data());
    const int32_t tickets = detail->Data()->TicketCount();
    const auto torch = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch);
    ASSERT_TRUE(torch);

    // Down until its reset time: no rally, the notice.
    detail->SetResetEndTime(DateTime(Clock().Ticks() + 60 * Second));
    // The record was last updated 30 s ago and its reset lies 60 s ahead, so the present moment
    // falls between the two and the gate counts as destroyed.
    detail->SetUpdateTime(DateTime(Clock().Ticks() - 30 * Second));
    popup->Setup(gate);
    EXPECT_TRUE(popup->IsDestroyed());
    EXPECT_FALSE(Active(popup->ConfirmButton()));
    EXPECT_TRUE(Active(popup->AttackerDescription()));
    // At exactly the reset time it stands.
    detail->SetResetEndTime(Clock());
    // The limit belongs to the standing side: the gate is down while the clock is before the reset
    // time, and up again when the two are equal.
    popup->Setup(gate);
    EXPECT_FALSE(popup->IsDestroyed());
    EXPECT_TRUE(Active(popup->ConfirmButton()));
    EXPECT_FALSE(popup->Enemies().empty());
    // Never cleared: the first-kill rows come first, each marked.
    ASSERT_FALSE(popup->Rewards().empty());
    // Front and back differ in the mark, which shows that the ordinary rewards follow the
    // first-kill rows and that the list holds both kinds.
    EXPECT_TRUE(popup->Rewards().front()->IsFirstKill);
    EXPECT_FALSE(popup->Rewards().back()->IsFirstKill);

    int rallies = 0;
    popup->Rally = [&](Client::HellGateModel*) { ++rallies; };
    // The player is put into an alliance before the first confirm, so that the number of torches
    // is what decides between the two confirms below.
    Player().Alliance().SetAllianceID(77);
    // AddItem takes a difference and not a total, so the torches already owned are subtracted.
    // With 3 tickets needed and 1 torch owned, 3 - 1 - 1 = 1 is added and the player holds 2, one
    // short.
    Player().Inventory().AddItem(torch->ID(), tickets - 1 - Player().Inventory().GetItemCount(torch->ID()));
    popup->OnConfirm();
    EXPECT_EQ(rallies, 0);
    EXPECT_TRUE(Toasted(ToastTrait::NoResource));
    // One more torch makes exactly the number of tickets. The rally callback then runs once and
    // the popup closes, while the refused confirm before it left the counter at 0.
    Player().Inventory().AddItem(torch->ID(), 1);
    popup->OnConfirm();
    EXPECT_EQ(rallies, 1);
    EXPECT_FALSE(popup->IsOpen);

    // The rally composer counts the same way: one torch short is refused, exactly the tickets open it.
    AddSampleTemplate(UIMarchTroopOrganizer::AssetPath);
    AddSampleTemplate("UI_Prefabs/Troop/Troop_ItemEdit");
    auto* composer = Popup<UIMarchTroopOrganizer>(UIMarchTroopOrganizer::AssetPath);
    ASSERT_NE(composer, nullptr);
    composer->gameObject()->SetActive(false);
    Player().Army().AddTroops(4010101, 100); // Infantry T1 at home: a march can set out
    // The city's obelisk gives the rally its troops (without one the composer says to build it).
    Player().Status().UpdateValue(Model::ModifierTrait::MaxRallyTroopValue, 1, 2000);
    // The popup's refusal above has already recorded a NoResource toast, so Toasted would be true
    // whatever the composer does. The size taken here lets the composer's own toast be counted.
    const std::size_t toasts = Presented().toasts.size();
    // The popup's confirm is expected to have left the torches in the inventory: taking one away
    // leaves one short, and giving it back below restores the exact count.
    Player().Inventory().RemoveItem(torch->ID(), 1);
    composer->OpenAttackHellGateRally(gate);
    EXPECT_FALSE(composer->IsRally());
    // Fatal, so that the next line reads the toast the composer has just added and not an older
    // one.
    ASSERT_EQ(Presented().toasts.size(), toasts + 1);
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::NoResource);
    Player().Inventory().AddItem(torch->ID(), 1);
    composer->OpenAttackHellGateRally(gate);
    EXPECT_TRUE(composer->IsRally());
    EXPECT_EQ(composer->NeededBloodyTorchCount(), tickets);
    // Still one more than before the refusal: opening the rally raises no further toast.
    EXPECT_EQ(Presented().toasts.size(), toasts + 1);
}

// ---- dungeon expedition ----

TEST(DungeonExpeditionLogTest, TheLogListsTheTitleThenNewestFirstAndSumsTheItemsFound) {
    using Log = DungeonExpeditionPopup::LogList;
    // Oldest entry first. The constructors differ by kind of encounter: an item with its count for
    // a find, two names and a flag for the player met, and a single number for the lost fight.
    Log log{std::make_shared<DungeonEncounterLog>(6600001, 1400001, 2),
            std::make_shared<DungeonEncounterLog>(std::string("Wolves"), std::string("Brann"), false),
            std::make_shared<DungeonEncounterLog>(6600002, 1400001, 3),
            std::make_shared<DungeonEncounterLog>(6600003)};
    std::vector<Client::ExpeditionDataPtr> rows;
    std::vector<Client::FeatureItemRowPtr> items;
    DungeonExpeditionPopup::BuildLog(log, rows, items);
    // One title row plus four entries. After the title the order is reversed, so rows[i] shows
    // log[4 - i]: rows[1] is the last entry and rows[4] the first.
    ASSERT_EQ(rows.size(), 5u);
    // The title row, then the lost fight (no item line), the second find, the player met, the first find.
    EXPECT_TRUE(rows[0]->TargetCount.empty());
    EXPECT_TRUE(rows[1]->TargetCount.empty());
    EXPECT_FALSE(rows[2]->TargetCount.empty());
    EXPECT_TRUE(rows[3]->TargetCount.empty());
    EXPECT_NE(rows[3]->TargetValue.find("Brann"), std::string::npos) << rows[3]->TargetValue;
    EXPECT_FALSE(rows[4]->TargetCount.empty());
    // Both finds are of the same item, so they are merged into one line with 2 + 3 = 5. The other
    // two entries add nothing to the items.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->itemID, 1400001);
    EXPECT_EQ(items[0]->count, 5);
}

TEST(DungeonExpeditionLogTest, AGaugeWithoutAPositiveTotalStaysEmpty) {
    // A total of 0 would divide by zero and a negative one would give a negative fill, so both
    // yield 0. Otherwise the gauge is the plain share, 5 / 20 = 0.25.
    EXPECT_FLOAT_EQ(DungeonExpeditionPopup::Gauge(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(DungeonExpeditionPopup::Gauge(5, -3), 0.0f);
    EXPECT_FLOAT_EQ(DungeonExpeditionPopup::Gauge(5, 20), 0.25f);
}

// The hell gate's enemies as their list draws them: each row shows its troop's tier numeral where its
// template keeps a blank box, and its count inside the list (the rows are narrower than their template).
TEST_F(WorldFeaturePopupsTest, TheHellGatesEnemyRowsShowTheirTierAndCountInsideTheList) {
    // The atlas is loaded before the popup is set up, since the tier numerals are sprites and
    // their names are checked below.
    LoadSampleAtlas("spriteatlas.ui_frame");
    auto* popup = Popup<UIHellGateInfoPopup>(UIHellGateInfoPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    auto* gate = Site<Client::HellGateModel>(Coordinate(30, 30), HellGateFamily);
    popup->Setup(gate);
    Frame();
    Frame();
    Motor::Transform* viewport = popup->transform()->Find("Enemy/Scroll View/Viewport");
    Motor::Transform* content = popup->transform()->Find("Enemy/Scroll View/Viewport/Content");
    ASSERT_TRUE(viewport != nullptr && content != nullptr);
    // The list's visible area in world space, against which the rows are measured. The cast is
    // unchecked and relies on the viewport being a UI node with a rect transform.
    const Motor::Rect list =
        Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(viewport));
    int rows = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        Motor::Transform* row = content->GetChild(i);
        // Inactive children are not drawn and are left out of the count. The index in the messages
        // still includes them, so it is the position among the children and not among the visible
        // rows.
        if (!row->gameObject()->activeSelf()) continue;
        ++rows;
        // The child is looked up twice so that a row without it gives null, and the assertion
        // below reports it instead of the test crashing.
        auto* tier = row->Find("Image") != nullptr
                         ? row->Find("Image")->gameObject()->GetComponent<Motor::Image>()
                         : nullptr;
        ASSERT_NE(tier, nullptr);
        ASSERT_NE(tier->sprite(), nullptr) << "row " << i << " shows a blank box";
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // the name starts with the prefix.
        EXPECT_EQ(tier->sprite()->name().rfind("Roman_", 0), 0u) << tier->sprite()->name();
        Motor::Transform* count = row->Find("Num");
        ASSERT_NE(count, nullptr);
        const Motor::Rect drawn =
            Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(count));
        // Only the right edge is compared. Half a unit is allowed for rounding: with the list
        // ending at 400, a count may reach 400.5.
        EXPECT_LE(drawn.xMax(), list.xMax() + 0.5f) << "row " << i << "'s count runs out of the list";
    }
    // Closes the gap the loop leaves: rows that were never drawn would fail no check above, but
    // they make this number too small.
    EXPECT_EQ(rows, static_cast<int>(popup->Enemies().size()));
}

TEST_F(WorldFeaturePopupsTest, TheExpeditionAsksItsLogOnceInFlightAndAtMostOnceASecond) {
    auto* popup = Popup<DungeonExpeditionPopup>(DungeonExpeditionPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    auto march = std::make_shared<Model::World::March>();
    // The ID has no setter used here, so it is written into the field by name. It is composed from
    // the player's own ID and the number 3.
    FieldOf<int64_t>(*march, "id") = Model::World::March::GetMarchID(Player().ID(), 3);
    march->SetEndTime(DateTime(Clock().Ticks() + 600 * Second));
    // An update time ahead of the clock: the log is asked for on every frame until it passes.
    march->SetUpdateTime(DateTime(Clock().Ticks() + 60 * Second));
    // The march has to be in the player's world before the popup opens, since the popup is given
    // nothing but its ID.
    Player().World().UpdateMarch(march);
    popup->ShowDungeonExpedition(march->ID(), nullptr);
    ASSERT_TRUE(popup->IsOpen);
    // Opening the popup sends the first request by itself, before any frame has run.
    EXPECT_EQ(popup->LogRequests(), 1);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(popup->LogRequests(), 1) << "a second request while the first is unanswered";
    const auto asked = Requests().To(Routes::World::GetEncounterLog);
    // One entry on the route confirms the popup's own counter and makes back() below valid.
    ASSERT_EQ(asked.size(), 1u);
    Requests().Reply(asked.back(), std::make_shared<DungeonExpeditionPopup::LogList>());
    Frame();
    // The answer alone does not release the next request. The two steps add up to 0.5 + 0.6 = 1.1
    // s, so the pace limit still holds after the first and has run out after the second.
    Advance(0.5);
    EXPECT_EQ(popup->LogRequests(), 1) << "answered, but within the second";
    Advance(0.6);
    EXPECT_EQ(popup->LogRequests(), 2);
    // Its end closes the popup.
    Clock() = DateTime(march->EndTime().Ticks());
    // The clock stands exactly at the march's end, so equality already counts as ended. The frame
    // passes the new time on to the model before the popup is updated.
    Frame();
    EXPECT_FALSE(popup->IsOpen);
}

// ---- resource sites ----

TEST_F(WorldFeaturePopupsTest, ANormalSiteOutsideAnyTerritoryHasNoOwnerAndNoTax) {
    auto* popup = Popup<Client::UIResourceInformationPopup>(Client::UIResourceInformationPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->Setup(Site<Client::NormalResourceModel>(Coordinate(200, 200), 6600001));
    // The expected text comes from the same translator the client uses, so the check holds in
    // whichever language is loaded.
    EXPECT_EQ(popup->OwnerName()->Text().value_or(""), Localization::Translator::Get("$$없음"));
    EXPECT_EQ(popup->OwnerShortName()->Text().value_or("?"), "");
    EXPECT_EQ(popup->Rent()->Text().value_or(""), "0%");
    // Nobody is on the site, so the troop count reads 0 and the speed group stays hidden.
    EXPECT_EQ(popup->TroopCount()->Text().value_or(""), "0");
    EXPECT_FALSE(popup->SpeedGroup()->gameObject()->activeSelf());
}

TEST_F(WorldFeaturePopupsTest, TheTaxFollowsTheRelationAndTheChosenOwnerSkipsTheOwnAlliance) {
    auto alliance = std::make_shared<Model::Alliance>();
    Hub().SetCurrentAlliance(alliance);
    Player().Alliance().SetAllianceID(5);
    // Three alliances take part: 5 is the player's own, 8 an enemy and 9 a friend. The relations
    // are stored in the current alliance's diplomacy, which is why it is given to the hub first.
    for (auto [id, relation] : {std::pair{8, Model::AllianceDiplomacyTrait::Enemy},
                                std::pair{9, Model::AllianceDiplomacyTrait::Friendly}}) {
        Model::AllianceLeaflet leaflet;
        leaflet.AllianceID = id;
        alliance->Diplomacy().AddDiplomacy(leaflet, relation);
    }
    const int32_t enemy = Model::Alliance::GetTaxRate(Model::AllianceDiplomacyTrait::Enemy);
    const int32_t friendly = Model::Alliance::GetTaxRate(Model::AllianceDiplomacyTrait::Friendly);
    ASSERT_GT(enemy, 0);
    // The player's own alliance takes no tax, whatever the amount.
    EXPECT_EQ(Client::ResourceTax::Of(5, 40), 0);
    // Rates are in ten-thousandths and the division drops the remainder. A rate of 2500 on 40
    // gives 100000 / 10000 = 10.
    EXPECT_EQ(Client::ResourceTax::Of(8, 40), 40 * enemy / 10000);
    // Two owners, one the player's: the other counts.
    EXPECT_EQ(Client::ResourceTax::ChosenOwner({5, 8}), 8);
    // Between two foreign owners the one with the higher rate is chosen. On equal rates the
    // expectation falls to 9, the first in the list.
    EXPECT_EQ(Client::ResourceTax::ChosenOwner({9, 8}), enemy > friendly ? 8 : 9);
    // With the own alliance left out nobody remains, and 0 stands for no owner.
    EXPECT_EQ(Client::ResourceTax::ChosenOwner({5}), 0);
    // The hub outlives this function's local pointer, so the alliance is taken out of it again.
    Hub().SetCurrentAlliance(nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
