// The popups of one march over their sample templates: troop information, speed-up items with the
// countdown and the check before using one, the scout confirmation's recent report, and the team icon
// picker.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ModifierTrait.h"
#include "data/TeamIconData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/ContentIcons.h"
#include "hud/MarchHeroSeat.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/CommonIcon.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "net/connection/Routes.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "world/marches/MarchPopups.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::MarchTroopInfoPopup;
using Client::UIMarchBuffPopup;
using Client::UIMarchScoutPopup;
using Client::UIPopupTeamIcon;
using Model::World::Coordinate;
using Model::World::MarchStatus;

// Exercises four march popups by calling their setup, step and handler methods directly, then
// reading back label text, active flags and recorded requests. The fixture loads a popup under the
// popup layer, builds times as offsets from the fixture's now and puts marches into the logged-in
// user's world. Some tests also install hooks through static calls, or set the current alliance,
// and put null back when done so that later tests do not inherit them. Times are in ticks, ten
// million to the second.
constexpr int64_t Second = 10'000'000;
// Not for sale in the sample data, so owning one is the only thing that can bring up its row.
constexpr int32_t OwnedOnlySpeedUp = 1630002; // the sample's other speed-up, 1630001, is neither

class MarchPopupsTest : public ScreenFixture {
protected:
    // A failed load is only recorded here, since a fatal assertion cannot be used in a function
    // that returns a value. Callers must therefore test the result for null before using it.
    template <class T> T* Popup(const char* path) {
        AddSampleTemplate(path);
        T* popup = UI().LoadUI<T>(path, CurrentScene().PopupLayer()->transform());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    Model::User& User() { return Hub().LoggedInUser(); }
    // Negative and fractional offsets both work: At(-59 * 60) is 3540 seconds before now, or
    // 35,400,000,000 ticks less. The cast drops any fraction of a tick.
    DateTime At(double seconds) const {
        return DateTime(now.Ticks() + static_cast<int64_t>(seconds * Second));
    }
    // Makes an attack march of the logged-in user, so a user must be logged in. A negative endIn
    // gives a march whose end has already passed. The march is filled in completely before it goes
    // into the user's world.
    std::shared_ptr<Model::World::March> Mine(int32_t object, double endIn) {
        auto march = std::make_shared<Model::World::March>();
        march->SetID(Model::World::March::GetMarchID(User().ID(), object));
        march->SetTrait(Model::World::MarchTrait::AttackMonster);
        march->SetStatus(MarchStatus::Marching);
        march->SetUpdateTime(now);
        march->SetOriginalEndTime(At(endIn));
        User().World().UpdateMarch(march);
        return march;
    }
};

TEST_F(MarchPopupsTest, TroopInformationShowsOwnerTotalHeroesAndRowsInTroopOrder) {
    AddSampleTemplate("UI_Prefabs/Building/City_Info_Item");
    auto* popup = Popup<MarchTroopInfoPopup>(MarchTroopInfoPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf()); // starts hidden
    // The higher troop ID is passed first, so the check on the first row proves the rows are
    // sorted and not left in input order. The total is 12000 + 345 = 12,345.
    popup->Setup("", "Sigrid", {}, {{4010201, 12000}, {4010101, 345}});
    // The fallback differs from the expected empty text, so a label holding no text at all fails
    // here instead of passing as empty.
    EXPECT_EQ(popup->AllianceLabel()->Text().value_or("?"), "");
    EXPECT_EQ(popup->TotalLabel()->Text().value_or(""), "12,345");
    EXPECT_FALSE(popup->HeroSlotParent()->activeSelf());
    ASSERT_EQ(popup->Rows().size(), 2u);
    EXPECT_EQ(popup->Rows()[0]->TroopID, 4010101);
    // Without heroes the troop list takes the hero area, which no blank band is left of; with heroes it
    // stands under them again.
    const auto edges = [](Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        if (rect == nullptr) return std::make_pair(0.0f, 0.0f);
        // Gives the bottom edge first and the top edge second. With y = -80, h = 100 and a pivot
        // of 0.5 the pair is (-130, -30).
        const float y = rect->anchoredPosition().y, h = rect->sizeDelta().y, pivot = rect->pivot().y;
        return std::make_pair(y - h * pivot, y + h * (1.0f - pivot));
    };
    // Measured while the hero area is hidden; both this and the bare list's edges are kept as the
    // reference for the layout with heroes below.
    const auto heroArea = edges(popup->HeroSlotParent()->transform());
    const auto bare = edges(popup->TroopList());
    EXPECT_FLOAT_EQ(bare.second, heroArea.second) << "the list's top";

    auto hero = std::make_shared<Model::World::HeroAppearance>();
    hero->familyID = 1401001;
    hero->level = 5;
    popup->Setup("NWD", "Sigrid", {hero, hero}, {{4010101, 1}});
    EXPECT_EQ(popup->AllianceLabel()->Text().value_or(""), "[NWD]");
    EXPECT_TRUE(popup->HeroSlotParent()->activeSelf());
    const auto led = edges(popup->TroopList());
    // Compares the list's top with the hero area's bottom; touching is allowed, overlapping is
    // not. Together with the next check this means the list gives up height at its top only.
    EXPECT_LE(led.second, heroArea.first) << "the list stands under the heroes";
    EXPECT_FLOAT_EQ(led.first, bare.first) << "its bottom stays";
    // Each seat shows its hero's portrait at the level and rank the march carries, in the march's order.
    AddSampleTemplate(Client::HeroThumbnail::AssetPath);
    // Put in place before the Setup whose portraits are read, and taken out once they have been
    // checked.
    Client::MarchHeroSeats::Register(&Client::AttachMarchHeroSeat);
    auto other = std::make_shared<Model::World::HeroAppearance>();
    other->familyID = 1401002;
    other->level = 12;
    other->rank = 3;
    popup->Setup("NWD", "Sigrid", {hero, other}, {{4010101, 1}});
    Frame();
    // Yields {0, ""} when the slot, the thumbnail or its hero family is missing, so an empty seat
    // shows up as a failed comparison and not as a null dereference.
    const auto portrait = [popup](const char* slot) -> std::pair<int32_t, std::string> {
        Motor::Transform* node = popup->HeroSlotParent()->transform()->Find(slot);
        auto* face = node != nullptr ? node->GetComponentInChildren<Client::HeroThumbnail>(true) : nullptr;
        if (face == nullptr || !face->Family()) return {0, ""};
        Motor::Transform* level = face->transform()->Find("Text_Lv/Text");
        auto* text = level != nullptr ? level->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return {face->Family()->ID(), text != nullptr ? text->text() : ""};
    };
    EXPECT_EQ(portrait("Slot1"), std::make_pair(1401001, std::string("Lv.5")));
    EXPECT_EQ(portrait("Slot2"), std::make_pair(1401002, std::string("Lv.12")));
    Client::MarchHeroSeats::Register(nullptr);
    // The list of shown heroes has three entries, with 0 for an empty seat. Going from two heroes
    // to one checks that the second entry is reset.
    popup->Setup("NWD", "Sigrid", {hero}, {{4010101, 1}});
    EXPECT_EQ(popup->ShownHeroes(), (std::vector<int32_t>{1401001, 0, 0})); // no stale second hero
    popup->OnCompleteMarchTroopInfo(nullptr);                               // logged, unchanged
    EXPECT_EQ(popup->UserLabel()->Text().value_or(""), "Sigrid");
}

TEST_F(MarchPopupsTest, SpeedUpListsUsableItemsCountsDownAndFollowsTheMarch) {
    AddSampleTemplate("UI_Prefabs/Building/City_Buff_Item_02");
    AddSampleTemplate("UI_Prefabs/Common/Slot_Item_160");
    LoadSampleAtlas("spriteatlas.ui_item");
    auto* popup = Popup<UIMarchBuffPopup>(UIMarchBuffPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    auto march = Mine(1, 90);
    popup->Setup(Model::ModifierTrait::ShortenMarchRate, *march);
    EXPECT_TRUE(popup->Rows().empty()); // items it cannot buy and does not own are not offered
    User().Inventory().AddItem(OwnedOnlySpeedUp, 1);
    popup->Setup(Model::ModifierTrait::ShortenMarchRate, *march);
    ASSERT_EQ(popup->Rows().size(), 1u); // owned though not for sale: offered with its use button
    // The march ends 90 seconds from now, which reads as one minute thirty.
    EXPECT_EQ(popup->TimeLabel()->Text().value_or(""), "00:01:30");
    // The row shows the item's picture in its slot.
    Frame();
    auto* row = popup->transform()->GetComponentInChildren<Client::MarchBuffItem>();
    ASSERT_NE(row, nullptr);
    // Both pointers are asserted because the next check goes through them to the drawn sprite.
    ASSERT_TRUE(row->Icon() != nullptr && row->Icon()->GetImage() != nullptr);
    EXPECT_NE(row->Icon()->GetImage()->MGUIImage()->sprite(), nullptr);

    // Had the popup taken this end time, the label would read 00:00:10.
    popup->Refresh(march->ID() + 1, MarchStatus::Marching, At(10)); // another march: nothing
    EXPECT_EQ(popup->TimeLabel()->Text().value_or(""), "00:01:30");
    // No Step comes between this call and the check, so Refresh itself has to rewrite the label.
    popup->Refresh(march->ID(), MarchStatus::Marching, At(30)); // sped up: at once
    EXPECT_EQ(popup->TimeLabel()->Text().value_or(""), "00:00:30");

    popup->OnBuyAndUse(*popup->Rows()[0]->Item);
    EXPECT_EQ(Requests().To(Routes::Item::BuyAndUse).size(), 1u);
    // The end is still 30 seconds ahead; it is the change of status that closes the popup, not the
    // clock.
    popup->Refresh(march->ID(), MarchStatus::Battle, At(30)); // arrived: closes
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // A march that is no longer the player's: one toast, closed, nothing sent.
    popup->Setup(Model::ModifierTrait::ShortenMarchRate, *march);
    // Done after Setup on purpose: the popup still holds the march and its item row while the
    // user's world has already let the march go, so the check has to happen at the moment of use.
    User().World().ReturnMarch(march->ID());
    // The earlier use left a request in the record; without clearing it the check for no calls
    // would fail.
    Requests().Clear();
    popup->OnBuyAndUse(*popup->Rows()[0]->Item);
    EXPECT_TRUE(Requests().Calls().empty());
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::AlreadyArrival);
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // An end already passed closes on the first step.
    auto late = Mine(2, -1);
    popup->Setup(Model::ModifierTrait::ShortenMarchRate, *late);
    // The march ended one second before this time, so the first step already finds nothing left to
    // count down.
    popup->Step(now);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The alliance's marches and the player's own are checked separately: march 42 is added to the
// alliance only, so it passes one check and fails the other.
TEST_F(MarchPopupsTest, TheAllianceCheckPassesForTheAlliancesMarches) {
    // Asked before the test sets an alliance, so the check has to answer false rather than rely on
    // one being there.
    EXPECT_FALSE(UIMarchBuffPopup::VerifyAllianceMarch(42));
    auto alliance = std::make_shared<Model::Alliance>();
    Hub().SetCurrentAlliance(alliance);
    auto info = std::make_shared<Model::AllianceMarchInfo>();
    info->MarchID = 42;
    alliance->World().UpdateMemberMarch(info);
    EXPECT_TRUE(UIMarchBuffPopup::VerifyAllianceMarch(42));
    EXPECT_FALSE(UIMarchBuffPopup::VerifyMyMarch(42));
    // Being in an alliance is not enough; the march itself must be among those the alliance knows.
    EXPECT_FALSE(UIMarchBuffPopup::VerifyAllianceMarch(43));
    Hub().SetCurrentAlliance(nullptr);
}

TEST_F(MarchPopupsTest, ScoutShowsARecentReportUntilItsHourEnds) {
    auto* popup = Popup<UIMarchScoutPopup>(UIMarchScoutPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    const Coordinate tile(40, 50);
    // Answers for one tile only, with a report 59 minutes old and mail 77. The later target at (1,
    // 2) gets no report and so shows the cancel button straight away.
    UIMarchScoutPopup::ReportSource() = [this,
                                         tile](Coordinate at) -> std::optional<UIMarchScoutPopup::Report> {
        if (at != tile) return std::nullopt;
        return UIMarchScoutPopup::Report{At(-59 * 60), 77};
    };
    auto player = std::make_shared<Model::UserAppearance>();
    player->name = "Morwen";
    player->lordLevel = 12;
    popup->Setup(player, tile, nullptr);
    EXPECT_TRUE(popup->RecentButton()->activeSelf());
    EXPECT_FALSE(popup->CancelButton()->activeSelf());
    // The label shows the report's age, counting up, not the time left of its hour.
    EXPECT_EQ(popup->RecentTime()->Text().value_or(""), "00:59:00");
    EXPECT_EQ(popup->MailID(), 77);
    EXPECT_EQ(popup->CoordinateLabel()->Text().value_or(""), "X:40 Y:50");
    popup->Step(At(30));
    EXPECT_EQ(popup->RecentTime()->Text().value_or(""), "00:59:30");
    // The age is now 59 * 60 + 61 = 3601 seconds, one second past the hour, so the recent button
    // gives way to the cancel button.
    popup->Step(At(61));
    EXPECT_FALSE(popup->RecentButton()->activeSelf());
    EXPECT_TRUE(popup->CancelButton()->activeSelf());

    popup->Setup(9, Coordinate(1, 2), nullptr); // an alliance building: no level
    EXPECT_FALSE(popup->UserLevel()->gameObject()->activeSelf());
    EXPECT_TRUE(popup->CancelButton()->activeSelf());
    popup->BeginScout();
    EXPECT_EQ(Requests().To(Routes::World::BeginMarch).size(), 1u);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The lambda captures this, so it must be removed before the fixture is destroyed; a later
    // call would read a dead object.
    UIMarchScoutPopup::ReportSource() = nullptr;
}

// A player target shows its own alliance tag (never the one of the target before, even when that one's
// answer comes late) and its portrait; an alliance building shows neither.
TEST_F(MarchPopupsTest, ScoutNamesEachPlayersAllianceAndShowsTheirPortrait) {
    LoadSampleAtlas("spriteatlas.ui_icon");
    // Tag 41 is known at once; tag 42 is asked of the server and answered later.
    std::vector<std::function<void(const std::string&)>> pending;
    // An empty return means the tag is not known yet. For 42 the callback is stored, so the test
    // itself decides when the answer arrives, before or after the popup has moved to another
    // target.
    Client::UI::UIHelper::SetAllianceLookups(
        [&pending](int32_t id, std::function<void(const std::string&)> answer) -> std::string {
            if (id == 41) return "RVN";
            if (id == 42) pending.push_back(std::move(answer));
            return "";
        },
        nullptr);
    auto* popup = Popup<UIMarchScoutPopup>(UIMarchScoutPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Portrait(), nullptr);
    // Reads the name of the sprite really drawn, or an empty string if any link on the way to it
    // is missing.
    const auto face = [popup]() -> std::string {
        Client::Image* image = popup->Portrait()->ProfileImage();
        Motor::Image* drawn = image != nullptr ? image->MGUIImage() : nullptr;
        return drawn != nullptr && drawn->sprite() ? drawn->sprite()->name() : std::string();
    };
    const auto lord = [](const char* name, int32_t alliance, int32_t icon) {
        auto user = std::make_shared<Model::UserAppearance>();
        user->name = name;
        user->allianceID = alliance;
        user->lordIconIndex = icon;
        return user;
    };
    popup->Setup(lord("Morwen", 41, 1), Coordinate(40, 50), nullptr);
    EXPECT_EQ(popup->AllianceLabel()->Text().value_or(""), "[RVN]");
    EXPECT_TRUE(popup->Portrait()->gameObject()->activeSelf());
    EXPECT_EQ(face(), "Portrait_01");

    // The next target's alliance is asked for; before its answer the popup moves on to a lone lord, and the
    // late answer writes nothing over him.
    popup->Setup(lord("Hald", 42, 2), Coordinate(41, 50), nullptr);
    ASSERT_EQ(pending.size(), 1u);
    popup->Setup(lord("Ilse", 0, 3), Coordinate(42, 50), nullptr);
    // This is the callback from Hald's setup, called while Ilse is on show. She has alliance 0, so
    // her label must stay empty.
    pending.front()("EMB");
    EXPECT_EQ(popup->AllianceLabel()->Text().value_or("?"), "");
    EXPECT_EQ(face(), "Portrait_03");
    // Its own late answer is written.
    popup->Setup(lord("Hald", 42, 2), Coordinate(41, 50), nullptr);
    // Setting up Hald again asks again, so two callbacks are now held: the front one belongs to
    // his first setup and the back one to the current one.
    ASSERT_EQ(pending.size(), 2u);
    pending.back()("EMB");
    EXPECT_EQ(popup->AllianceLabel()->Text().value_or(""), "[EMB]");

    popup->Setup(9, Coordinate(1, 2), nullptr);
    EXPECT_FALSE(popup->Portrait()->gameObject()->activeSelf());
    // The lookup holds a reference to the local pending list, so it must be gone before that list
    // goes out of scope.
    Client::UI::UIHelper::SetAllianceLookups(nullptr, nullptr);
}

TEST_F(MarchPopupsTest, TeamIconPickerMarksOneAndReportsItOnConfirm) {
    // Needed before the popup is loaded, because the cells are expected to exist right after
    // loading, before Init or OpenPopupMenu.
    AddSampleTemplate(UIPopupTeamIcon::CellPath);
    auto* popup = Popup<UIPopupTeamIcon>(UIPopupTeamIcon::AssetPath);
    ASSERT_NE(popup, nullptr);
    const auto& rows = Model::TeamIconData::All();
    ASSERT_EQ(popup->Cells().size(), rows.size());
    EXPECT_EQ(popup->Cells()[0]->Data, rows[0]);
    for (const auto& c : popup->Cells())
        EXPECT_FALSE(c->IsMarked());
    int calls = 0, chosen = 0;
    popup->Init([&](const Model::TeamIconData& row) {
        ++calls;
        chosen = row.ID();
    });
    popup->OpenPopupMenu();
    // Nothing marked: the confirm is grey and reports nothing; the popup stays open.
    ASSERT_NE(popup->ConfirmButton(), nullptr);
    EXPECT_TRUE(popup->ConfirmButton()->IsGrayScaled());
    popup->OnClickConfirm();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    popup->Cells()[0]->Click();
    EXPECT_FALSE(popup->ConfirmButton()->IsGrayScaled());
    popup->Cells()[1]->Click();
    // A second click on the marked cell leaves it marked; it does not toggle. The mark has also
    // left the first cell, since one cell at most is marked at a time.
    popup->Cells()[1]->Click();
    EXPECT_FALSE(popup->Cells()[0]->IsMarked());
    EXPECT_TRUE(popup->Cells()[1]->IsMarked());
    // Closing this way reports nothing even though a cell is marked; only confirming does.
    popup->OnCloseClick();
    EXPECT_EQ(calls, 0);
    int second = 0;
    // Gives the popup a new callback for this opening, and the confirm below must reach it without
    // any further click on a cell.
    popup->Init([&](const Model::TeamIconData& row) { second = row.ID(); });
    popup->OpenPopupMenu();
    popup->OnClickConfirm(); // the mark survived the reopening
    EXPECT_EQ(second, rows[1]->ID());
    // With a mark set, confirming closes the popup, unlike the earlier confirm with nothing
    // marked.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
