/*
 * Runs the building upgrade popup and the building information popup against a sample city and
 * checks their labels, rows, buttons and callbacks. A test sets up buildings and queues, then
 * calls its fixture's OpenOn, which loads the popup once, wires its events to recording vectors
 * and installs the model standing on the slot. Taps and direct handler calls then end up as
 * entries in those vectors, or as toasts and popups read through Presented(). A test that changes
 * the city behind the open upgrade screen calls RefreshConstructionMaterial before it checks the
 * rows or the heading again.
 */
#include <memory>
#include <string>
#include <vector>

#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "core/Subscription.h"
#include "data/Building.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"
#include "engine/ui/Image.h"
#include "tests/city/BuildingScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleAtlases.h"
#include "ui/controls/Button.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BuildingModel;
using Client::ConstructionMaterialTrait;
using Client::UIBuildingInfo;
using Client::UIBuildingUpgrade;
using Client::UITextExtension;
using Trait = ConstructionMaterialTrait;

// A job whose time left the test sets.
struct TimedJob : ScriptedJob {
    // Stands still until a test writes it, so an expected label such as 75 seconds does not depend
    // on how long the test takes.
    int32_t remain = 0;
    int32_t RemainTime() const override { return remain; }
};

class BuildingUpgradeScreenTest : public BuildingScreensFixture {
protected:
    // Loads the screen and subscribes on the first call only; a later call reuses both, so one tap
    // is never recorded twice. Returns null when the screen fails to load, which the tests check
    // through the screen member before using it.
    UIBuildingUpgrade* OpenOn(std::int32_t slotID) {
        if (screen == nullptr) {
            screen = Screen<UIBuildingUpgrade>(UIBuildingUpgrade::AssetPath);
            if (screen == nullptr) return nullptr;
            subscriptions.push_back(
                screen->RequestStartUpgrade.Subscribe([this](void*, EventArgs<BuildingModel*>& e) {
                    raised.push_back({"start", e.Value()});
                }));
            subscriptions.push_back(
                screen->RequestInstantlyUpgrade.Subscribe([this](void*, EventArgs<BuildingModel*>& e) {
                    raised.push_back({"instant", e.Value()});
                }));
            subscriptions.push_back(
                screen->RequestFreeUpgrade.Subscribe([this](void*, EventArgs<BuildingModel*>& e) {
                    raised.push_back({"free", e.Value()});
                }));
        }
        // Runs on every call, also for a reused screen, so the model is looked up afresh from the
        // slot.
        screen->InstallPopupMenu(ModelOn(slotID));
        Frame();
        return screen;
    }
    // The texts of the rows of an effect list (its heading excluded).
    static std::vector<std::string> EffectTexts(Motor::Transform* scroll, const char* column) {
        std::vector<std::string> texts;
        Motor::Transform* content = UIBuildingUpgrade::ContentOf(scroll);
        // Keeps the rows in child order, and a missing content node gives an empty list, so
        // comparing with a full vector checks the number and order of rows as well as their texts.
        for (int i = 0; content != nullptr && i < content->childCount(); ++i)
            if (content->GetChild(i)->name() != "Title_Text")
                texts.push_back(TextAt(content->GetChild(i), column));
        return texts;
    }
    // One raised request; the model is a plain pointer that is only compared, not owned.
    struct Raised {
        std::string kind;
        BuildingModel* model;
    };

    UIBuildingUpgrade* screen = nullptr;
    // Keeps what the Subscribe calls return for as long as the fixture lives, since the handlers
    // capture the fixture.
    std::vector<Subscription> subscriptions;
    // All three kinds share this one list in order of arrival, so an index also tells which
    // request came first.
    std::vector<Raised> raised;
};

TEST_F(BuildingUpgradeScreenTest, TheNextLevelShowsItsEffectsRequirementsAndTimeAndTheStartRaisesAndCloses) {
    Place(11, 801, Infirmary + 1);
    SampleCity(2, 100000, 0);
    OpenOn(11);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen);
    // The level is the part of the building id above its family's base: Infirmary + 1 is level 1.
    EXPECT_EQ(screen->BuildingLevel(), 1);
    // The clinic's effects have no description lines: each with its rise to the next level.
    EXPECT_TRUE(Shown(screen->VerticalScroll()));
    EXPECT_FALSE(Shown(screen->GridScroll()));
    EXPECT_EQ(Text(screen->VerticalTitle()),
              "Next " + UITextExtension::AsPaintedString("Lv.2", "#4DAA15FF") + " Effect");
    const auto definition = Model::Modifier::Get(Model::ModifierTrait::CapacityWoundedValue);
    ASSERT_TRUE(definition);
    // A value, the wounded capacity: 200 now, 400 next.
    EXPECT_EQ(EffectTexts(screen->VerticalScroll(), "Text"),
              std::vector<std::string>{definition->Name() + " " +
                                       UITextExtension::ToUnitString(definition->Unit(), 200)});
    // The rise is the difference between the levels, 400 - 200 = 200, not the next level's total.
    EXPECT_EQ(EffectTexts(screen->VerticalScroll(), "Text_Plus"),
              std::vector<std::string>{"+" + UITextExtension::ToUnitString(definition->Unit(), 200)});
    // Food and wood 800 each and the castle of level 3 (short: a move button).
    EXPECT_EQ(Traits(screen->RequirementContent()),
              (std::vector<Trait>{Trait::ResourceCost, Trait::ResourceCost, Trait::Prerequisite}));
    EXPECT_TRUE(screen->InstantUpgradeButton()->IsGrayScaled()) << "a prerequisite is short";
    EXPECT_EQ(Text(screen->TimerLabel()), UITextExtension::AsSimpleTime(400));

    Presented();
    // The start button still answers a tap while a prerequisite is short: it shows a toast and
    // raises nothing.
    TapOn(screen->UpgradeButton());
    EXPECT_TRUE(raised.empty());
    // Must stop the test when it fails, because back() on an empty list is undefined.
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoBuildCondition);

    // With the castle at 3 the start is raised with the building and the screen closes.
    Place(1, CastleKey, Castle + 3);
    // The castle was replaced while the screen was open; this makes the screen judge its
    // requirements again.
    screen->RefreshConstructionMaterial();
    EXPECT_FALSE(screen->InstantUpgradeButton()->IsGrayScaled());
    // Taken before the tap, so the raised pointer is compared with the model that stood on the
    // slot at that moment.
    BuildingModel* clinic = ModelOn(11);
    TapOn(screen->UpgradeButton());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].kind, "start");
    EXPECT_EQ(raised[0].model, clinic);
    EXPECT_FALSE(screen->IsOpen);
    EXPECT_EQ(screen->InstalledModel(), nullptr);
}

// At level 1 the farm's upgrade fits the free time, so the free button replaces the instant one.
// Busy queues later block the start, while the instant and free requests still go through.
TEST_F(BuildingUpgradeScreenTest, APriceOfZeroLeavesTheFreeButtonAndBusyQueuesRefuseOnlyTheStart) {
    Place(21, 802, Farm + 1);
    // These two academies matter only later, when their keys 701 and 702 are set constructing to
    // fill the queues.
    Place(2, 701, Academy + 1);
    Place(3, 702, Academy + 1);
    SampleCity(1, 100000, 0);
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    // 240 s within the 300 free seconds, the wood held.
    EXPECT_FALSE(Shown(screen->InstantUpgradeButton()));
    ASSERT_TRUE(Shown(screen->FreeButton()));
    TapOn(screen->FreeButton());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].kind, "free");
    // Unlike the start, a free request leaves the screen open, so the rest of the test goes on
    // without reopening it.
    EXPECT_TRUE(screen->IsOpen);
    // The farm's effects are description lines: the description's icon and text, no rise.
    EXPECT_EQ(EffectTexts(screen->VerticalScroll(), "Text").size(), 2u);
    // Both rows still have the column, with empty text. The extra parentheses are needed because
    // the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(EffectTexts(screen->VerticalScroll(), "Text_Plus"), (std::vector<std::string>{"", ""}));

    Constructing(701, 100);
    Constructing(702, 100);
    // Each of the two running constructions then gets a queue row of its own, ahead of the cost
    // and the prerequisite.
    screen->RefreshConstructionMaterial();
    EXPECT_EQ(Traits(screen->RequirementContent()),
              (std::vector<Trait>{Trait::ConstructQueue, Trait::ConstructQueue, Trait::ResourceCost,
                                  Trait::Prerequisite}));
    // The handlers are called directly from here on, so the result does not depend on which
    // buttons are shown.
    screen->OnClickUpgrade();
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoQueue);
    screen->OnClickInstantUpgrade();
    screen->OnClickFreeUpgrade();
    // One free request from the earlier tap plus the two just made; the refused start added none.
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised[1].kind, "instant");
    EXPECT_EQ(raised[2].kind, "free");
}

TEST_F(BuildingUpgradeScreenTest, TheHighestLevelShowsItsEffectsInTheGridAndTheOneMaximumRow) {
    // Nothing is placed on slot 1 here: the sample city supplies the castle, at the level given
    // first, 7.
    SampleCity(7, 0, 0);
    OpenOn(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->GridScroll())) << "the castle's effects are a grid";
    EXPECT_FALSE(Shown(screen->VerticalScroll()));
    // At the top the heading names the current level, without "Next" and in another colour than a
    // coming level.
    EXPECT_EQ(Text(screen->GridTitle()), UITextExtension::AsPaintedString("Lv.7", "#f31005ff") + " Effect");
    const auto rows = Rows(screen->RequirementContent());
    // Stops the test unless there is exactly one row, which also makes rows[0] below valid.
    ASSERT_EQ(Traits(screen->RequirementContent()), std::vector<Trait>{Trait::Max});
    EXPECT_TRUE(Shown(rows[0]->transform()->Find("Text_Description")));
    EXPECT_FALSE(Shown(rows[0]->transform()->Find("GroupText")));
    EXPECT_FALSE(Shown(rows[0]->transform()->Find("Bg_True")));

    // One level below: the heading names the highest level.
    Place(1, CastleKey, Castle + 4);
    // With the castle now at 4, the heading turns to the coming level, 4 + 1 = 5, and gains its
    // "Next".
    screen->RefreshConstructionMaterial();
    EXPECT_EQ(Text(screen->GridTitle()),
              "Next " + UITextExtension::AsPaintedString("Lv.5", "#4DAA15FF") + " Effect");
}

TEST_F(BuildingUpgradeScreenTest, TheStartButtonCountsTheRunningUpgradeDown) {
    Place(21, 802, Farm + 1);
    SampleCity(1, 100000, 0);
    Constructing(802, 75);
    auto job = std::make_shared<TimedJob>();
    job->remain = 75;
    // Takes the place of the job under the farm's key before the screen opens, so that the test
    // controls the time left.
    queues.jobs[802] = job;
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->TimerLabel()), UITextExtension::AsSimpleTime(75));
    job->remain = 0;
    // A frame alone updates the timer, without a refresh; at 0 the label becomes empty instead of
    // showing a zero time.
    Frame();
    EXPECT_EQ(Text(screen->TimerLabel()), "");
}

// ---- the information screen ----

class BuildingInfoScreenTest : public BuildingScreensFixture {
protected:
    UIBuildingInfo* OpenOn(std::int32_t slotID) {
        if (screen == nullptr) {
            screen = Screen<UIBuildingInfo>(UIBuildingInfo::AssetPath);
            if (screen == nullptr) return nullptr;
            // The order matters: the first callback is for cancelling, the second for demolition.
            // Both are set once, when the screen is loaded.
            screen->SetInvokeEvent([this](BuildingModel* m) { cancelled.push_back(m); },
                                   [this](BuildingModel* m) { demolished.push_back(m); });
        }
        screen->InstallPopupMenu(ModelOn(slotID));
        Frame();
        return screen;
    }
    // Needs a successful OpenOn first, since it uses the screen without checking it. The column is
    // the name of a child node of each row, such as "Text" or "Num".
    std::vector<std::string> EffectTexts(const char* column) const {
        std::vector<std::string> texts;
        Motor::Transform* content = screen->EffectContent();
        for (int i = 0; content != nullptr && i < content->childCount(); ++i)
            if (content->GetChild(i)->name() != "Title_Text")
                texts.push_back(TextAt(content->GetChild(i), column));
        return texts;
    }

    UIBuildingInfo* screen = nullptr;
    std::vector<BuildingModel*> cancelled, demolished;
};

TEST_F(BuildingInfoScreenTest, TheLevelSelectorPagesThroughTheFamilysLevelsWithinItsBounds) {
    Place(11, 801, Infirmary + 1);
    SampleCity(2, 0, 0);
    OpenOn(11);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->LevelLabel()), "Lv.1");
    const auto definition = Model::Modifier::Get(Model::ModifierTrait::CapacityWoundedValue);
    ASSERT_TRUE(definition);
    // Here the name stands alone and the value has its own "Num" column, whereas the upgrade
    // screen joins both in "Text".
    EXPECT_EQ(EffectTexts("Text"), std::vector<std::string>{definition->Name()});
    const auto unit = definition->Unit();
    EXPECT_EQ(EffectTexts("Num"), std::vector<std::string>{UITextExtension::ToUnitString(unit, 200)});
    // At level 1 there is nothing to the left: both this tap and the direct request for level 0
    // must leave the selection at 1.
    Tap("Group_Contents/Left");
    screen->ChangeSelectLevel(0);
    EXPECT_EQ(screen->SelectedLevel(), 1);
    TapOn(screen->transform()->Find("Group_Contents/Right"));
    EXPECT_EQ(Text(screen->LevelLabel()), "Lv.2");
    EXPECT_EQ(EffectTexts("Num"), std::vector<std::string>{UITextExtension::ToUnitString(unit, 400)});
    // A request past the last level is ignored, so the selection stays at 2 and the rows keep
    // showing 400.
    screen->ChangeSelectLevel(3);
    EXPECT_EQ(screen->SelectedLevel(), 2) << "beyond the highest level";
    EXPECT_EQ(EffectTexts("Num"), std::vector<std::string>{UITextExtension::ToUnitString(unit, 400)});
}

// Follows one screen through buildings at rest, upgrading and under first construction. The
// confirmation asked depends on both the kind of building and what it is doing.
TEST_F(BuildingInfoScreenTest, TheButtonsFollowWhatTheBuildingDoesAndTheCancelAsksTheRightConfirmation) {
    Place(2, 701, Academy + 2);
    Place(21, 802, Farm + 1);
    Place(11, 803, Infirmary); // under its first construction (level 0)
    SampleCity(2, 0, 0);

    // A research building at rest: neither cancel nor demolition.
    OpenOn(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->CancelButton()));
    EXPECT_FALSE(Shown(screen->DemolitionButton()));
    EXPECT_EQ(EffectTexts("Text").size(), 1u) << "the academy's description line";
    // The last child is the description row, because the content may also hold the heading, which
    // EffectTexts leaves out.
    Motor::Transform* line = screen->EffectContent()->GetChild(screen->EffectContent()->childCount() - 1);
    EXPECT_FALSE(Shown(line->Find("Num"))) << "a description line has no number";
    EXPECT_TRUE(Shown(line->Find("Icon")));
    screen->ClosePopupMenu();

    // Upgrading: the cancel asks "CancelResearchQueue" (the trait before the upgrade), and its OK cancels.
    Constructing(701, 90);
    OpenOn(2);
    EXPECT_TRUE(Shown(screen->CancelButton()));
    EXPECT_EQ(Text(screen->RemainTimeLabel()), UITextExtension::AsSimpleTime(90));
    TapOn(screen->CancelButton());
    ASSERT_EQ(Presented().popups.size(), 1u);
    EXPECT_EQ(Presented().popups[0], "CancelResearchQueue");
    // The tap only asks; the callback runs when the popup's OK is invoked below.
    EXPECT_TRUE(cancelled.empty());
    Presented().popupOks[0]();
    EXPECT_EQ(cancelled, std::vector<BuildingModel*>{ModelOn(2)});
    EXPECT_TRUE(screen->IsOpen);
    screen->ClosePopupMenu();

    // A first construction asks "CancelBuilding"; an upgrading farm shows cancel, not demolition.
    City().RemoveQueue(701);
    Constructing(803, 30);
    OpenOn(11);
    // This confirmation is never accepted, so only its name is checked and nothing more is
    // cancelled.
    screen->OnClickCancel();
    EXPECT_EQ(Presented().popups.back(), "CancelBuilding");
    screen->ClosePopupMenu();
    Constructing(802, 30);
    OpenOn(21);
    EXPECT_TRUE(Shown(screen->CancelButton()));
    EXPECT_FALSE(Shown(screen->DemolitionButton()));
    screen->OnClickCancel();
    EXPECT_EQ(Presented().popups.back(), "CancelUpgrade");
    screen->ClosePopupMenu();

    // A resting farm: demolition with its time, which runs the callback and closes.
    City().RemoveQueue(802);
    OpenOn(21);
    ASSERT_TRUE(Shown(screen->DemolitionButton()));
    EXPECT_EQ(Text(screen->DemolitionTimeLabel()),
              UITextExtension::AsSimpleTime(Model::Building::Get(Farm + 1)->DemolitionTime()));
    TapOn(screen->DemolitionButton());
    // No OK is invoked here: unlike the cancel, the tap itself reaches the callback.
    EXPECT_EQ(demolished, std::vector<BuildingModel*>{ModelOn(21)});
    EXPECT_FALSE(screen->IsOpen);

    // No help page for the academy.
    OpenOn(2);
    screen->OnClickHelp();
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::ComingSoon);
}

// Each row of a building's details shows the icon its line or effect names, drawn from the sample atlases:
// no blank box where an icon stands (the barracks' attack line among them).
TEST_F(BuildingInfoScreenTest, EveryDetailRowShowsTheIconItsLineOrEffectNames) {
    for (const char* atlas : {"spriteatlas.ui_icon", "spriteatlas.ui_pictures"}) {
        LoadSampleAtlas(atlas);
        // A fatal failure inside a helper returns only from that helper, so the test has to check
        // for it and stop by itself.
        if (HasFatalFailure()) return;
    }
    const struct {
        const char* name;
        std::int32_t slot, key, building;
    } buildings[] = {
        {"castle", 1, CastleKey, Castle + 1},
        {"academy", 2, 701, Academy + 1},
        {"barracks", 3, 702, 1110100 + 1},
        {"farm", 21, 703, Farm + 1},
    };
    // The castle is skipped because the sample city already puts it on slot 1.
    for (const auto& b : buildings)
        if (b.slot != 1) Place(b.slot, b.key, b.building);
    SampleCity(1, 0, 0);
    for (const auto& b : buildings) {
        OpenOn(b.slot);
        ASSERT_NE(screen, nullptr) << b.name;
        Motor::Transform* content = screen->EffectContent();
        ASSERT_NE(content, nullptr) << b.name;
        // Counts the visible rows other than the heading; without the check after the loop, a
        // building with no rows would pass unnoticed.
        int rows = 0;
        for (int i = 0; i < content->childCount(); ++i) {
            Motor::Transform* row = content->GetChild(i);
            if (row->name() == "Title_Text" || !Shown(row)) continue;
            ++rows;
            Motor::Transform* icon = row->Find("Icon");
            ASSERT_NE(icon, nullptr) << b.name << " row " << i;
            EXPECT_TRUE(Shown(icon)) << b.name << " row " << i << " (" << TextAt(row, "Text") << ")";
            auto* image = icon->gameObject()->GetComponent<Motor::Image>();
            ASSERT_NE(image, nullptr) << b.name;
            // An image component without a sprite would still draw, as a plain box, so finding the
            // component is not enough.
            EXPECT_NE(image->sprite(), nullptr)
                << b.name << " row " << i << " (" << TextAt(row, "Text") << ") is a blank box";
        }
        EXPECT_GT(rows, 0) << b.name << " lists nothing";
        screen->ClosePopupMenu();
    }
}

TEST_F(BuildingInfoScreenTest, SetInvokeEventNeedsBothCallbacks) {
    SampleCity(1, 0, 0);
    OpenOn(1);
    ASSERT_NE(screen, nullptr);
    // Starts after the screen has opened with both callbacks set, so the error looked for comes
    // from the call below.
    LogCapture log;
    screen->SetInvokeEvent(nullptr, [](BuildingModel*) {});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BuildingInfoPopupMenu::SetInvokeEvent"));
    // The rejected call passed null for this callback; had it been stored, the check would give
    // false.
    EXPECT_TRUE(static_cast<bool>(screen->CancelUpgrade)) << "the earlier callbacks stay";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
