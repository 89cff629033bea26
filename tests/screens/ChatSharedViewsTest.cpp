// The chat's views of shared game content on the sample row template: the battle's side panels, the scout
// report's picture and life line, the equipment's stat lines and the card game's suits, each filled from a
// line built in the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "data/AllianceBuilding.h"
#include "data/Monster.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/CardExtensions.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "model/user/ChatMessage.h"
#include "model/user/EquipmentItem.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/User.h"
#include "social/chat/ChatSharedViews.h"
#include "social/chat/UIHypertext.h"
#include "tests/screens/WidgetFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using MiniGame::FiveCardDraw::Card;
using Model::Chatting::ChatMessage;
using Model::Mails::BattleReport;
using Model::Mails::BattleUser;
using Model::Mails::BattleUserGroup;
using Model::Mails::Mail;
using Model::Mails::ScoutMailType;

// Used twice: as the building of the battle whose beaten side has no group, which must read
// "Lv.1", and as the building id in the scout reports.
constexpr std::int32_t CapitalLevel1 = 5600101; // the sample alliance capital at level 1
// The equipment test needs an item with fewer than four stats, so that some of the view's four
// stat pairs are left to empty.
constexpr std::int32_t WeaponL5 = 2610204;
constexpr std::int32_t ThroneTile = 6600501;  // the sample throne
constexpr std::int32_t ThroneGuard = 6100001; // the sample throne's first guard

// Builds a battle side of one lord from three numbers. Side(42, 9, 5) gives "lord42" with castle
// level 9 at 142,200, since 42 % 100 is 42, who brought five troops and lost all five.
std::shared_ptr<BattleUserGroup> Side(std::int32_t userID, std::int32_t level, std::int32_t lost) {
    auto user = std::make_shared<BattleUser>();
    user->userID = userID;
    user->name = "lord" + std::to_string(userID);
    user->castleLevel = level;
    user->coordinate = {100 + userID % 100, 200};
    // The army and the dead get the same count of the same troop, so the side loses everything it
    // brought; a count of 0 gives a side without losses.
    user->totalTroops->Set(4010102, lost);
    user->dead->Set(4010102, lost);
    return std::make_shared<BattleUserGroup>(user, true);
}

// Loads one chat row per test. A test builds a chat line, passes it to Fill with the name of the
// holder node, and reads the labels and objects of the view it gets back.
class ChatSharedViewsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal assertion in the base SetUp ends that function alone, so the failure has to be
        // asked for here before anything is loaded on top of it.
        if (HasFatalFailure()) return;
        for (const char* path : {"UI_Prefabs/Chatting/Chat_Item", "UI_Prefabs/Common/Alliance_Flag_Item",
                                 "UI_Prefabs/Common/Slot_Item_160"})
            AddSampleTemplate(path);
        row = Load("UI_Prefabs/Chatting/Chat_Item");
        ASSERT_NE(row, nullptr);
    }
    Model::User& Me() { return *Hub().CurrentUser(); }
    // The row's view under `holder`, shown and filled with the line.
    template <class View> View* Fill(const char* holder, std::shared_ptr<ChatMessage> line) {
        // A missing holder is recorded with EXPECT and answered with null, because the ASSERT
        // macros cannot be used in a function that returns a value. Callers check the result
        // before they use it.
        Motor::Transform* node = row->transform()->Find(holder);
        EXPECT_NE(node, nullptr) << holder;
        if (node == nullptr) return nullptr;
        node->gameObject()->SetActive(true);
        // A second Fill of the same holder in one test gets the view that is already there. Tests
        // that loop over cases therefore also check that a new line replaces what the line before
        // it left behind.
        View* view = node->gameObject()->GetOrAddComponent<View>();
        view->SetupChatting(std::make_shared<Client::ChattingFactor>(line, nullptr, nullptr, nullptr));
        return view;
    }
    // Wraps the report in a mail and makes the line with the current player as its sender, which
    // is what decides the side shown as the ally.
    std::shared_ptr<ChatMessage> BattleLine(std::shared_ptr<BattleReport> report) {
        auto mail = std::make_shared<Mail>();
        mail->content->battleReport = std::move(report);
        return ChatMessage::CreateBattleReport(Me(), Clock(), mail);
    }
    static std::string Text(Client::Label* label) {
        return label != nullptr ? label->Text().value_or("") : "<none>";
    }
    // Reads the object's own flag, whatever its parents' state. Null counts as inactive, so where
    // an object must exist the test asserts that separately.
    static bool Active(Motor::GameObject* object) { return object != nullptr && object->activeSelf(); }

    Motor::GameObject* row = nullptr;
};

// The sender's side is the winners when the sender is among them, else the losers; a side without a group at
// an alliance building shows the building with its flag and no loss.
TEST_F(ChatSharedViewsTest, TheBattleSidesFollowTheSenderAndAnEmptySideShowsTheBuilding) {
    const std::int32_t me = Me().ID();
    // The expected name joins the castle level given to Side with the name Side builds: level 7
    // and id 42 would read "Lv.7 lord42".
    const std::string myName = "Lv.7 lord" + std::to_string(me);
    struct Case {
        const char* name;
        bool senderWon;
    };
    for (const Case& c : {Case{"won", true}, Case{"lost", false}}) {
        SCOPED_TRACE(c.name);
        auto mine = Side(me, 7, 1'234);
        auto theirs = Side(42, 9, 5);
        // The sender's group is passed first in one case and second in the other, yet the ally
        // panel must show it both times. This proves that the view looks for the sender and does
        // not go by position.
        auto report = std::make_shared<BattleReport>(1, Clock(), c.senderWon, c.senderWon ? mine : theirs,
                                                     c.senderWon ? theirs : mine, 0, 0, 0);
        auto* view = Fill<Client::UIChatBattle>("Chat_Battle_Item_Link", BattleLine(report));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->Ally() != nullptr && view->Opponent() != nullptr);
        EXPECT_EQ(Text(view->Ally()->UserNameLabel()), myName);
        EXPECT_EQ(Text(view->Opponent()->UserNameLabel()), "Lv.9 lord42");
        // The ally's loss is expected as a negative number with thousands separators, taken from
        // the same user record that went into the report.
        EXPECT_EQ(Text(view->Ally()->LostPowerLabel()),
                  Client::UITextExtension::AsCommaString(-mine->RepresentativeUser()->LostPower()));
        EXPECT_TRUE(Active(view->Ally()->UserProfile()));
        // A flag that was not created and a flag that is switched off are both accepted here,
        // since a player's panel shows the portrait instead.
        EXPECT_FALSE(view->Ally()->FlagPreset() != nullptr &&
                     Active(view->Ally()->FlagPreset()->gameObject()));
        ASSERT_NE(view->Ally()->CoordinateLabel(), nullptr);
        EXPECT_EQ(view->Ally()->CoordinateLabel()->PlainText(), std::to_string(100 + me % 100) + ",200");
    }

    // The sender broke an alliance capital that had no defenders left.
    auto report =
        std::make_shared<BattleReport>(2, Clock(), true, Side(me, 7, 10), nullptr, 77,
                                       Model::World::Coordinate{300, 301}, CapitalLevel1, 0, 0, 102, 3, 203);
    // This is the view the loop above filled with players, so the opponent's portrait has to be
    // switched off again and its flag switched on.
    auto* view = Fill<Client::UIChatBattle>("Chat_Battle_Item_Link", BattleLine(report));
    ASSERT_NE(view, nullptr);
    Client::UIPlayerLeastInfo* building = view->Opponent();
    // Inside this test the name now means the building's table record and hides the fixture's
    // member, which Fill still uses.
    const auto row = Model::AllianceBuilding::Get(CapitalLevel1);
    ASSERT_TRUE(row);
    // The level is checked as a prefix and the name as a part of the text, so the test does not
    // fix what stands between them.
    EXPECT_EQ(Text(building->UserNameLabel()).rfind("Lv.1", 0), 0u) << Text(building->UserNameLabel());
    EXPECT_NE(Text(building->UserNameLabel()).find(row->Name()), std::string::npos);
    EXPECT_EQ(Text(building->LostPowerLabel()), "0");
    EXPECT_FALSE(Active(building->UserProfile()));
    ASSERT_NE(building->FlagPreset(), nullptr);
    EXPECT_TRUE(Active(building->FlagPreset()->gameObject()));
    EXPECT_EQ(building->FlagPreset()->ShapeID().Current, 102);
    EXPECT_EQ(building->CoordinateLabel()->PlainText(), "300,301");
    EXPECT_EQ(Text(view->Ally()->UserNameLabel()), myName);
}

// At the throne the other side is its guard: the monster whose id stands as that side's representative, at
// the throne's place, with the power it lost when the sender won.
TEST_F(ChatSharedViewsTest, AThroneBattleShowsTheGuardMonsterOppositeTheSender) {
    const std::int32_t me = Me().ID();
    const auto guard = Model::Monster::Get(ThroneGuard);
    ASSERT_TRUE(guard);
    for (const bool senderWon : {true, false}) {
        SCOPED_TRACE(senderWon ? "won" : "lost");
        auto mine = Side(me, 7, 100);
        // The side carries a name, the place 101,200 and no losses of its own. None of these may
        // show: the checks below expect the monster's name, the throne's place and, after a win,
        // the monster's power.
        auto theirs = Side(ThroneGuard, 1, 0);
        // The sender attacked the throne.
        auto report = std::make_shared<BattleReport>(3, Clock(), senderWon, mine, theirs, ThroneTile, 0, 0);
        auto* view = Fill<Client::UIChatBattle>("Chat_Battle_Item_Link", BattleLine(report));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->Ally()->UserNameLabel()), "Lv.7 lord" + std::to_string(me));
        Client::UIPlayerLeastInfo* monster = view->Opponent();
        EXPECT_EQ(Text(monster->UserNameLabel()), guard->Name());
        EXPECT_TRUE(Active(monster->UserProfile()));
        EXPECT_FALSE(monster->FlagPreset() != nullptr && Active(monster->FlagPreset()->gameObject()));
        ASSERT_NE(monster->CoordinateLabel(), nullptr);
        EXPECT_EQ(monster->CoordinateLabel()->PlainText(), "598,598");
        // The guard lost its whole power to a sender who won, nothing to one who lost.
        EXPECT_EQ(Text(monster->LostPowerLabel()),
                  senderWon ? Client::UITextExtension::AsCommaString(guard->BattlePower()) : "0");
    }
}

// A city shows the lord's health with the portrait, an alliance building its durability with the flag, a
// resource site its flag and no life line.
TEST_F(ChatSharedViewsTest, TheScoutViewShowsThePictureAndLifeOfWhatWasScouted) {
    // One flag is enough for the picture, because the portrait and the alliance flag exclude each
    // other: one is on exactly when the other is off.
    struct Case {
        ScoutMailType type;
        std::string title, life;
        bool photo;
    };
    const std::vector<Case> cases{
        {ScoutMailType::UserCity, Localization::Translator::Get("$$Lord HP"), "12,345", true},
        {ScoutMailType::AllianceBuiilding, Localization::Translator::Get("$$Durability"), "98,765", false},
        {ScoutMailType::Plantation, "", "", false},
    };
    // The cases share one view. The resource site comes last, after two cases that wrote a title
    // and a value, so its empty texts prove that the old ones were cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto report = std::make_shared<Model::Mails::ScoutReport>();
        report->scoutType = c.type;
        report->coordinate = {512, 87};
        // Each report carries both a durability and a lord's health, with different numbers, so a
        // view that reads the wrong one for the scouted type shows a wrong text.
        report->durability = 98'765;
        report->allianceBuildingID = CapitalLevel1;
        report->scoutedCity = std::make_shared<Model::Mails::ScoutedCity>();
        report->scoutedCity->hp = 12'345;
        report->scoutedCity->level = 11;
        report->scoutedCity->name = std::string("Keep");
        auto mail = std::make_shared<Mail>();
        mail->content->scoutReport = report;
        auto* view = Fill<Client::UIChatScout>("Chat_Recon_Item_Link",
                                               ChatMessage::CreateScoutReport(Me(), Clock(), mail));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->LordLifeTitle()), c.title);
        EXPECT_EQ(Text(view->LordLifeLabel()), c.life);
        Motor::GameObject* profile = view->UserProfile();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->transform()->Find("Photo_mask")->gameObject()->activeSelf(), c.photo);
        EXPECT_EQ(profile->transform()->Find("Alliance_Flag_Link")->gameObject()->activeSelf(), !c.photo);
        EXPECT_EQ(view->CoordinateHypertext()->PlainText(), "512,87");
        // The name is compared for the city alone. Here level and name stand together without a
        // space, unlike the names in the battle view.
        if (c.type == ScoutMailType::UserCity) {
            EXPECT_EQ(Text(view->TargetNameLabel()), "Lv.11Keep");
        }
    }
}

// The stat lines follow the item's own order; pairs past its stats are emptied.
TEST_F(ChatSharedViewsTest, TheEquipmentViewFillsAStatLinePerStatAndEmptiesTheRest) {
    auto item = std::make_shared<Model::EquipmentItem>(
        5, WeaponL5, 2, std::make_shared<Model::EquipmentItem::MaterialList>(std::vector<int32_t>{1601001}),
        0);
    auto* view = Fill<Client::UIChatEquipItem>("Chat_Equip_Item_Link",
                                               ChatMessage::CreateItemCraft(Me(), Clock(), *item));
    ASSERT_NE(view, nullptr);
    const std::size_t stats = item->Ability().size();
    ASSERT_EQ(view->Ability().size(), 4u);
    // With four stats there would be no pair left over, and the loop below would pass without
    // checking that unused pairs are emptied.
    ASSERT_LT(stats, 4u) << "the sample weapon leaves pairs to empty";
    for (std::size_t k = 0; k < 4; ++k) {
        const auto [stat, value] = view->Ability()[k];
        // Empty is expected exactly from index stats on: an item with two stats must fill pairs 0
        // and 1 and leave 2 and 3 blank.
        EXPECT_EQ(Text(stat).empty(), k >= stats) << k;
        EXPECT_EQ(Text(value).empty(), k >= stats) << k;
    }
}

// Each card shows its suit's symbol in the suit's tint and its rank twice.
TEST_F(ChatSharedViewsTest, TheCardsShowTheirSuitsInTheirTints) {
    using Suit = Card::SuitTrait;
    using Rank = Card::RankTrait;
    // The hand mixes four suits and repeats one, so a view that drew one suit on all cards, or
    // mixed up their order, would fail.
    auto cards = std::make_shared<Model::UserComponents::MiniGameDealResponse::CardArray>(
        Model::UserComponents::MiniGameDealResponse::CardArray{{Suit::Cavalry, Rank::Ace},
                                                               {Suit::Gunner, Rank::Two},
                                                               {Suit::Infantry, Rank::Jack},
                                                               {Suit::Mage, Rank::Ten},
                                                               {Suit::Mage, Rank::King}});
    auto result =
        std::make_shared<Model::UserComponents::MiniGameDealResponse>(cards, std::pair{1000001, 1500});
    auto* view = Fill<Client::UIChatMiniGameResult>("Chat_CardGame_Item_Link",
                                                    ChatMessage::CreateMiniGameResult(Me(), Clock(), result));
    ASSERT_NE(view, nullptr);
    for (std::size_t i = 0; i < 5; ++i) {
        auto* binder = view->Cards()[i];
        ASSERT_NE(binder, nullptr) << i;
        Client::Image* suit = binder->SuitImage();
        ASSERT_NE(suit, nullptr);
        const Card& card = (*cards)[i];
        EXPECT_EQ(suit->MGUIImage()->color, MiniGame::FiveCardDraw::CardExtensions::ToColor(card.Suit()))
            << i;
        const auto sprite = Client::AssetAssist::LoadTavernSprite(card.Suit());
        // The expected sprite must exist first; otherwise two null sprites would compare equal and
        // the check would pass with no picture at all.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(suit->MGUIImage()->sprite(), sprite) << i;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
