// The watchtower's list and march detail: what a watchable level reveals, which alerts are listed, ignoring
// from the list or the detail, and the sections the watchtower level locks.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/assets/AssetAssist.h"
#include "controllers/WorldController.h"
#include "data/ModifierTrait.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/ContentIcons.h"
#include "model/records/MarchAlert.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HeroAppearance.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "net/connection/Routes.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "world/features/WatchtowerPopups.h"
#include "world/marches/MarchFigures.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIAlertInformationListItem;
using Client::UIWatchtowerDetailPopup;
using Client::UIWatchtowerInfoPopup;
using Model::MarchAlert;
using Model::MarchAlertTrait;

// DateTime counts in ticks of 100 nanoseconds, so one second is ten million. Alert() multiplies by
// it before the cast: half a second becomes 5,000,000 ticks instead of being cut to zero.
constexpr int64_t Second = 10'000'000;

// Puts the user's clock, the prefab templates and the sample alerts in place for the popups. The
// alerts go into the hub's world controller, the popups are loaded on the scene's popup layer, and
// both read the time of the fixture's clock.
class WatchtowerScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A failed ASSERT in the base returns from the base's SetUp alone, so the failure is asked
        // for here before its objects are used.
        if (HasFatalFailure()) return;
        for (const char* path : {UIWatchtowerInfoPopup::AssetPath, UIAlertInformationListItem::AssetPath,
                                 UIWatchtowerDetailPopup::AssetPath, "UI_Prefabs/Building/City_Info_Item",
                                 "UI_Prefabs/Mail/Player_Item", "UI_Prefabs/Common/Popup_Basic"})
            AddSampleTemplate(path);
    }
    Model::User& Player() { return *Hub().CurrentUser(); }
    // The user's time is set before the screens update, so a countdown drawn in this frame is
    // measured against the fixture's clock and not against the time of the frame before.
    void Frame() override {
        Player().SetNow(Clock());
        ScreenFixture::Frame();
    }
    // The watchable level is an ordinary status value under IncomingInfo. A test that never calls
    // this runs with whatever level the sample user has.
    void SetWatchable(int32_t level) {
        Player().Status().UpdateValue(Model::ModifierTrait::IncomingInfo, 1, level);
    }
    // An alert of one troop kind that ends secondsLeft from now. UpdateTime and EndTime come from
    // the same clock reading, so the time left is exact; the name carries the id, so alert 4 is
    // "Raider4".
    std::shared_ptr<MarchAlert> Alert(int64_t id, MarchAlertTrait trait, double secondsLeft,
                                      int32_t troops = 700) {
        auto alert = std::make_shared<MarchAlert>();
        alert->MarchID = id;
        alert->Trait = trait;
        alert->Name = "Raider" + std::to_string(id);
        alert->Level = 12;
        alert->UpdateTime = Clock();
        alert->EndTime = DateTime(Clock().Ticks() + static_cast<int64_t>(secondsLeft * Second));
        alert->troops->Set(4010101, troops);
        return alert;
    }
    // Loads the list without opening it, so a test can still change alerts before OpenPopupMenu.
    // The check here does not stop the test on null, which is why the callers assert the result
    // again.
    UIWatchtowerInfoPopup* List() {
        Player().SetNow(Clock());
        auto* popup = UI().LoadUI<UIWatchtowerInfoPopup>(UIWatchtowerInfoPopup::AssetPath,
                                                         CurrentScene().PopupLayer()->transform());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
};

TEST(WatchtowerTextTest, TheTroopTotalShowsWhatTheWatchableLevelReveals) {
    // The levels step through the forms of the total: hidden up to 3, an upper bound at 4, a lower
    // bound at 6 and the number itself at 7. With 7000 troops, level 4 gives "< 10000" and level 7
    // gives 7000, both in the shortened notation; 150000 at level 6 gives "> 100000".
    struct Case {
        int32_t troops;
        int32_t level;
        std::string expected;
    } cases[] = {
        {7000, 0, "???"},
        {7000, 3, "???"},
        {7000, 4, "< " + Client::UITextExtension::AsOmittedString(10000)},
        {150000, 6, "> " + Client::UITextExtension::AsOmittedString(100000)},
        {7000, 7, Client::UITextExtension::AsOmittedString(7000)},
    };
    for (const Case& c : cases) {
        MarchAlert alert;
        alert.troops->Set(4010101, c.troops);
        // The text takes two steps, and both need the level: ShownTotal first turns the real total
        // into the figure that may be revealed, then TroopScaleText adds the sign or the question
        // marks. Passing the raw total to the second step would skip the rounding.
        EXPECT_EQ(UIAlertInformationListItem::TroopScaleText(
                      UIAlertInformationListItem::ShownTotal(alert, c.level), c.level),
                  c.expected)
            << c.troops << " at " << c.level;
    }
    using Titles = UIAlertInformationListItem::TitleTypes;
    EXPECT_EQ(UIAlertInformationListItem::GetTitleTypes(MarchAlertTrait::RallyPreparation), Titles::Attack);
    EXPECT_EQ(UIAlertInformationListItem::GetTitleTypes(MarchAlertTrait::Reinforcement), Titles::Support);
    EXPECT_EQ(UIAlertInformationListItem::GetTitleTypes(MarchAlertTrait::War), Titles::War);
    // None has no title. The lookup throws instead of falling back to one, so a new trait needs
    // its own entry before it can be listed.
    EXPECT_THROW(UIAlertInformationListItem::GetTitleTypes(MarchAlertTrait::None), std::out_of_range);
}

TEST_F(WatchtowerScreensTest, TheListSkipsIgnoredAndArrivingAlertsAndAppendsNewOnes) {
    // Of the three alerts one row is left: alert 1 arrives in half a second, which is too near to
    // list, and alert 2 is ignored just below, before the list is opened.
    Hub().World().AddAlert({Alert(3, MarchAlertTrait::Attack, 60), Alert(1, MarchAlertTrait::Scout, 0.5),
                            Alert(2, MarchAlertTrait::Attack, 30)});
    Player().World().AddIgnoreAlert(2, Clock());
    auto* list = List();
    ASSERT_NE(list, nullptr);
    list->OpenPopupMenu();
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->AlertMarchID, 3);

    // Id 0 is lower than the listed 3, so a list sorted by id would put it first. It must land
    // behind the row that already stands.
    Hub().World().AddAlert({Alert(0, MarchAlertTrait::War, 90)});
    // A row's arrival refreshes the list.
    list->Rows()[0]->FinishEvent(*list->Rows()[0]);
    ASSERT_EQ(list->Rows().size(), 2u);
    EXPECT_EQ(list->Rows()[1]->AlertMarchID, 0) << "a new alert goes to the end";

    int modified = 0;
    list->Modified = [&] { ++modified; };
    // Alerts are looked up by march id, so 3 names the alert and not a position. One call has four
    // effects checked here: the row goes, Modified runs once, the user's model remembers the id
    // and the server is told once.
    list->OnAlertIgnored(*Hub().World().Alerts()[3]);
    EXPECT_EQ(modified, 1);
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_TRUE(Player().World().IsIgnoreAlert(3));
    EXPECT_EQ(Requests().To(Routes::World::IgnoreMarchAlert).size(), 1u);
}

TEST_F(WatchtowerScreensTest, ALowWatchableLevelHidesTheLordLevelTimeAndOriginButNotTheDestination) {
    SetWatchable(1);
    Hub().World().AddAlert({Alert(4, MarchAlertTrait::Attack, 60, 7000)});
    auto* list = List();
    ASSERT_NE(list, nullptr);
    list->OpenPopupMenu();
    Frame();
    auto rows = Motor::Object::FindObjectsOfType<UIAlertInformationListItem>();
    UIAlertInformationListItem* row = nullptr;
    // Rows are found by search over the scene, so a row with no alert may turn up as well. The
    // match on the march id skips it.
    for (auto* each : rows)
        if (each->CurrentAlert() && each->CurrentAlert()->MarchID == 4) row = each;
    ASSERT_NE(row, nullptr);
    // The name label holds more than the level, so the question marks are searched inside the
    // text. The labels after it hold nothing else and are compared whole.
    EXPECT_NE(row->LordName()->Text().value_or("").find("???"), std::string::npos);
    EXPECT_EQ(row->OriginLabel()->Text().value_or(""), "???");
    EXPECT_FALSE(row->OriginCoord());
    EXPECT_EQ(row->TimeText()->Text().value_or(""), "???");
    EXPECT_EQ(row->TroopScale()->Text().value_or(""), "???");
    EXPECT_NE(row->DestinationLabel()->Text().value_or(""), "???");
}

TEST_F(WatchtowerScreensTest, TheDetailClosesWhenItsAlertHasGoneAndIgnoringThereDropsTheRow) {
    Hub().World().AddAlert({Alert(6, MarchAlertTrait::Attack, 60)});
    auto* detail = UI().LoadUI<UIWatchtowerDetailPopup>(UIWatchtowerDetailPopup::AssetPath,
                                                        CurrentScene().PopupLayer()->transform());
    ASSERT_NE(detail, nullptr);
    // The detail is opened before a frame has run, so the user's time is set by hand first.
    Player().SetNow(Clock());
    detail->Open(6);
    EXPECT_TRUE(detail->IsOpen);
    // No watchtower level grants the reveal in the sample: nothing is locked.
    EXPECT_EQ(UIWatchtowerDetailPopup::GetWatchtowerLevel(6), 0);
    ASSERT_EQ(detail->Troops().size(), 1u);
    EXPECT_EQ(detail->Troops()[0]->troopID, 4010101);
    EXPECT_EQ(detail->Troops()[0]->count, 700);
    int ignored = 0;
    detail->AlertIgnored = [&](const MarchAlert& alert) {
        EXPECT_EQ(alert.MarchID, 6);
        ++ignored;
    };
    // Ignoring in the detail reaches the list through the AlertIgnored callback, which hands over
    // the alert itself. It must run once, since the list drops a row for it.
    detail->Header()->OnOkIgnore();
    EXPECT_EQ(ignored, 1);

    detail->Open(99);
    EXPECT_FALSE(detail->IsOpen) << "an alert that is gone closes the detail";
}

// The hero section lists each hero of the alert on a hero row (the hero screens' own), as the alert reveals
// it: family, level and rank; a second alert replaces the rows.
TEST_F(WatchtowerScreensTest, TheDetailShowsEachHeroOnAHeroRow) {
    struct Row {
        Motor::Transform* parent;
        int32_t family, level, rank;
    };
    std::vector<Row> rows;
    // The row factory is shared by the whole program. This one records what it was given and also
    // hangs a child under the parent, so the test can count the calls in rows and the living rows
    // through childCount.
    Client::ContentIcons::Current().HeroRow =
        [&](Motor::Transform* parent, const std::shared_ptr<const Model::World::HeroAppearance>& hero) {
            rows.push_back({parent, hero->FamilyID(), hero->Level(), hero->Rank()});
            Motor::GameObject::Create("Row")->transform()->SetParent(parent, false);
        };
    auto withHeroes = Alert(6, MarchAlertTrait::Attack, 60);
    for (const auto& [family, level, rank] : {std::tuple{1401001, 7, 2}, std::tuple{1401002, 12, 3}}) {
        auto hero = std::make_shared<Model::Hero>(family, 1, 1, 0, nullptr);
        hero->SetLevel(level);
        hero->SetRank(rank);
        withHeroes->Heroes()->Add(family, hero);
    }
    auto withOne = Alert(7, MarchAlertTrait::Attack, 60);
    // The family id differs from the two of alert 6, so the third record proves which alert filled
    // the list.
    withOne->Heroes()->Add(1401003, std::make_shared<Model::Hero>(1401003, 4, 1, 0, nullptr));
    Hub().World().AddAlert({withHeroes, withOne});
    auto* detail = UI().LoadUI<UIWatchtowerDetailPopup>(UIWatchtowerDetailPopup::AssetPath,
                                                        CurrentScene().PopupLayer()->transform());
    ASSERT_NE(detail, nullptr);
    Player().SetNow(Clock());
    detail->Open(6);
    ASSERT_NE(detail->HeroList(), nullptr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].parent, detail->HeroList());
    EXPECT_EQ(rows[1].family, 1401002);
    EXPECT_EQ(rows[1].level, 12);
    EXPECT_EQ(rows[1].rank, 3);
    EXPECT_TRUE(detail->HeroInfoGroup()->gameObject()->activeSelf());
    detail->Open(7);
    Frame();
    // The record keeps growing, two calls for the first alert and one for the second, while the
    // list itself must hold a single child.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].family, 1401003);
    EXPECT_EQ(detail->HeroList()->childCount(), 1) << "the first alert's rows are gone";
    // The factory captures this test's local vector by reference, so it is taken out before the
    // vector goes out of scope.
    Client::ContentIcons::Current() = Client::ContentIcons{};
}

TEST_F(WatchtowerScreensTest, AnIncomingRallysParticipantsShowLevelAndPortraitAndTheTapMovesTheSelection) {
    auto alert = Alert(8, MarchAlertTrait::RallyIncoming, 60);
    alert->Rally = std::make_shared<Model::World::WarRally>();
    // Two levels serve two ends: 1500 needs a thousands separator in its label, and as the levels
    // differ they are the keys by which the elements are found below.
    for (const auto& [user, level] : {std::pair{3001, 12}, std::pair{3002, 1500}}) {
        auto p = std::make_shared<Model::World::WarRallyParticipant>();
        // A march id holds the user in its upper 32 bits and the march's number in the lower ones,
        // so the two participants get different ids although both have number 1.
        p->SetMarchID((static_cast<int64_t>(user) << 32) | 1);
        p->SetName("Raider" + std::to_string(user));
        p->SetCastleLevel(level);
        p->SetPortrait(1);
        alert->Rally->Join(p);
    }
    Hub().World().AddAlert({alert});
    auto* detail = UI().LoadUI<UIWatchtowerDetailPopup>(UIWatchtowerDetailPopup::AssetPath,
                                                        CurrentScene().PopupLayer()->transform());
    ASSERT_NE(detail, nullptr);
    detail->Open(8);
    Frame();
    const auto& data = detail->Participants();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_TRUE(data[0]->Selected) << "the first participant is shown first";
    EXPECT_FALSE(data[1]->Selected);
    // An element without data is passed over: it belongs to no participant and would have no level
    // to be found by.
    std::map<int32_t, Client::UIRallyPlayerListElement*> elements;
    for (auto* element : detail->GetComponentsInChildren<Client::UIRallyPlayerListElement>(true))
        if (element->Data) elements[element->Data->CastleLevel] = element;
    ASSERT_EQ(elements.size(), 2u);
    // Level and portrait only: the name is the header's.
    EXPECT_EQ(elements[1500]->LevelLabel()->Text().value_or(""), "Lv.1,500");
    EXPECT_TRUE(elements[12]->SelectedObject()->activeSelf());
    EXPECT_FALSE(elements[1500]->SelectedObject()->activeSelf());

    elements[1500]->Click();
    // The data changes with the click; the frame lets the elements redraw their marks before these
    // are read.
    Frame();
    EXPECT_TRUE(data[1]->Selected);
    EXPECT_FALSE(data[0]->Selected);
    EXPECT_TRUE(elements[1500]->SelectedObject()->activeSelf());
    EXPECT_FALSE(elements[12]->SelectedObject()->activeSelf());

    // Data that is not one of the participants unselects every one.
    Client::RallyPlayerListData stranger;
    // The object lives on the stack, so it cannot be one of the participants the popup holds.
    // Selecting it must clear the old choice and not keep it.
    detail->SelectData(&stranger);
    Frame();
    EXPECT_FALSE(data[0]->Selected || data[1]->Selected);
    EXPECT_FALSE(elements[1500]->SelectedObject()->activeSelf());

    // An element without data ignores taps and shows no mark.
    auto* loose = UI().LoadUI<Client::UIRallyPlayerListElement>(Client::UIRallyPlayerListElement::AssetPath,
                                                                CurrentScene().PopupLayer()->transform());
    ASSERT_NE(loose, nullptr);
    loose->Initialize();
    loose->Click();
    Frame();
    ASSERT_NE(loose->SelectedObject(), nullptr);
    EXPECT_FALSE(loose->SelectedObject()->activeSelf());
}

// A troop row wears its own troop's tier, a hell gate's enemy row as well, with the troop's hell-gate name.
TEST_F(WatchtowerScreensTest, ATroopRowWearsItsTroopsTier) {
    std::shared_ptr<const Model::Troop> high;
    // Picks a troop of the lowest tier above 1 without relying on an id. A troop of tier 1 would
    // prove nothing, as a row stuck on the first tier's icon would pass too.
    for (const auto& troop : Model::Troop::All())
        if (troop && troop->Tier() > 1 && (!high || troop->Tier() < high->Tier())) high = troop;
    ASSERT_TRUE(high) << "the sample troops stand in more than one tier";
    // The tier icons come out of this atlas. The two checks that follow make sure the icon exists
    // and differs from tier 1's; with two null icons the comparison at the end would hold for a
    // row that draws nothing.
    LoadSampleAtlas("spriteatlas.ui_frame");
    ASSERT_NE(Client::AssetAssist::LoadTierIcon(high->Tier()), nullptr);
    ASSERT_NE(Client::AssetAssist::LoadTierIcon(high->Tier()), Client::AssetAssist::LoadTierIcon(1));
    auto* row = UI().LoadUI<Client::UIFeatureTroopListItem>(Client::UIFeatureTroopListItem::AssetPath,
                                                            CurrentScene().PopupLayer()->transform());
    ASSERT_NE(row, nullptr);
    row->Initialize();
    Motor::Transform* mark = row->transform()->Find("Image");
    ASSERT_TRUE(mark != nullptr && mark->GetComponent<Client::Image>() != nullptr);
    // The same row is entered twice, first as a march's troop and then as a hell gate's, so the
    // second pass also covers a reused row.
    for (const bool hellGate : {false, true}) {
        SCOPED_TRACE(hellGate ? "hell gate" : "march");
        row->OnEnter(std::make_shared<Client::FeatureTroopRow>(
            Client::FeatureTroopRow{high->ID(), 5, false, hellGate}));
        EXPECT_EQ(mark->GetComponent<Client::Image>()->MGUIImage()->sprite(),
                  Client::AssetAssist::LoadTierIcon(high->Tier()));
    }
}

// A rally's header shows the second portrait frame and the count badge (its label as the template has it);
// the detail of a plain attack opened next hides both again.
TEST_F(WatchtowerScreensTest, TheRallyFramesShowOnlyForARally) {
    auto rally = Alert(8, MarchAlertTrait::RallyPreparation, 60);
    rally->Rally = std::make_shared<Model::World::WarRally>();
    Hub().World().AddAlert({rally, Alert(9, MarchAlertTrait::Attack, 60)});
    auto* detail = UI().LoadUI<UIWatchtowerDetailPopup>(UIWatchtowerDetailPopup::AssetPath,
                                                        CurrentScene().PopupLayer()->transform());
    ASSERT_NE(detail, nullptr);
    const auto& frames = detail->RallyFrames();
    ASSERT_TRUE(frames[0] && frames[1]);
    EXPECT_EQ(frames[0]->name(), "Photo_Frame2");
    EXPECT_EQ(frames[1]->name(), "Num_Count");
    ASSERT_NE(detail->RallyPlayerCountLabel(), nullptr);
    // The template's text is kept from before the first Open, so the test needs no wording of its
    // own to show that the popup leaves the label alone.
    const auto templateText = detail->RallyPlayerCountLabel()->Text();
    detail->Open(8);
    EXPECT_TRUE(frames[0]->activeSelf() && frames[1]->activeSelf());
    EXPECT_EQ(detail->RallyPlayerCountLabel()->Text(), templateText);
    // The same popup goes from the rally to the plain attack. Frames switched on for a rally and
    // not switched off again would show here.
    detail->Open(9);
    EXPECT_FALSE(frames[0]->activeSelf() || frames[1]->activeSelf());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// An alert's troop row: the design row of its troop id (none for an id the table lacks) and the alert's
// count.
TEST_F(WatchtowerScreensTest, AnAlertsTroopRowCarriesItsTroopAndTheAlertsCount) {
    // The factor looks its row up by the troop id when it is built from an id and a count. An
    // unknown id leaves the row null but keeps the count, so a user of TroopRow() has to check for
    // null.
    const Client::MarchAlertTroopFactor known(4010101, 700);
    ASSERT_NE(known.TroopRow(), nullptr);
    EXPECT_EQ(known.TroopRow()->ID(), 4010101);
    EXPECT_EQ(known.Count(), 700);
    const Client::MarchAlertTroopFactor unknown(999, 5);
    EXPECT_EQ(unknown.TroopRow(), nullptr);
    EXPECT_EQ(unknown.Count(), 5);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
