// The ring menu over a tapped city building, on the sample rings for two to six functions: the buttons in
// the order of the building's function list, the live cash price on the second button, the boost count
// and timer on the fourth button of a production building, and clicks that run the city's handler.

#include <memory>
#include <string>
#include <vector>

#include "city/buildings/BuildingGuidance.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/CityModelsFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UICityBuildingModelContextMenu;
using Model::FunctionType;

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Farm = 1120100;
constexpr std::int32_t FarmBoostItem = 1620603;

// A job with time left, as the manager reports it.
struct TimedJob : ScriptedJob {
    // Both figures are in seconds and plain writable fields, read afresh on each call. A test
    // keeps the reference from JobOn and changes them while the ring is open, and the next frame
    // works with the new values.
    int32_t remain = 0;
    int32_t free = 0;
    int32_t RemainTime() const override { return remain; }
    int32_t FreeSeconds() const override { return free; }
};

class BuildingContextMenuTest : public CityModelsFixture {
protected:
    // A fatal assertion inside the base SetUp leaves just that function, so the flag is tested
    // here before anything is built on a broken fixture. The order then matters: ring templates
    // are registered, buildings are placed, and the city is made from those placements before the
    // models are read from its slots.
    void SetUp() override {
        CityModelsFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int n = 2; n <= 6; ++n)
            AddSampleTemplate(UICityBuildingModelContextMenu::AssetPath(n));
        // The arguments are slot, building key and building id, where the id is the family plus
        // the level: Castle + 5 is 1100105, a castle of level 5. The keys 501 and 502 are what a
        // job is filed under.
        Place(1, 501, Castle + 5);
        Place(21, 502, Farm + 2);
        slots = MakeCity({1, 21});
        ASSERT_NE(slots, nullptr);
        castle = (*slots)[1]->GetBuildingModel();
        farm = (*slots)[21]->GetBuildingModel();
        ASSERT_NE(castle, nullptr);
        ASSERT_NE(farm, nullptr);
    }

    // Opens the ring made for n buttons. The result can be null, so the tests assert on it before
    // use.
    UICityBuildingModelContextMenu* Ring(int n) {
        auto* ring = Open<UICityBuildingModelContextMenu>(UICityBuildingModelContextMenu::AssetPath(n));
        rings.push_back(ring);
        return ring;
    }
    // A map of the types, each action recording its type and the model it was given.
    UICityBuildingModelContextMenu::ActionMap Actions(std::initializer_list<FunctionType> types) {
        UICityBuildingModelContextMenu::ActionMap map;
        // Entries go in by emplace_back, so the ring sees the functions in the order of the call.
        // The lambda copies the type because the loop variable is gone by the time a click runs
        // the action.
        for (FunctionType type : types)
            map.emplace_back(type, [this, type](Client::Scenes::Model* model) {
                ran.push_back({type, model});
            });
        return map;
    }
    // Paths are relative to the ring's Parent. A ring without one gives null, and the helpers
    // below turn that into a plain "not there" result instead of a crash.
    Motor::Transform* Node(UICityBuildingModelContextMenu* ring, std::string_view path) {
        return ring->Parent.Get() != nullptr ? ring->Parent->Find(path) : nullptr;
    }
    std::string TextAt(UICityBuildingModelContextMenu* ring, std::string_view path) {
        Motor::Transform* node = Node(ring, path);
        auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // Asks for activeInHierarchy, so a node under a hidden ancestor counts as hidden, and so does
    // a node that does not exist.
    bool Shown(UICityBuildingModelContextMenu* ring, std::string_view path) {
        Motor::Transform* node = Node(ring, path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    // The pivot of the button group, which the ring shifts to make room for a price. (-1, -1)
    // stands for a group that was not found.
    Motor::Vector2 Pivot(UICityBuildingModelContextMenu* ring) {
        auto* group = dynamic_cast<Motor::RectTransform*>(Node(ring, "Group_Function/Group_btn"));
        return group != nullptr ? group->pivot() : Motor::Vector2(-1, -1);
    }
    // Buttons count from 1 and the name has a fixed leading zero: k = 2 gives
    // "Group_Function/Group_btn/02_btn". This holds for one-digit numbers.
    static std::string Button(int k) { return "Group_Function/Group_btn/0" + std::to_string(k) + "_btn"; }
    // Files a job under the building's key, replacing one already there. The map shares ownership
    // of the job, so the returned reference stays good while that entry remains.
    TimedJob& JobOn(int32_t key, int32_t remain, int32_t free) {
        auto job = std::make_shared<TimedJob>();
        job->remain = remain;
        job->free = free;
        job->target = key;
        queues.jobs[key] = job;
        return *job;
    }

    struct Ran {
        FunctionType type;
        Client::Scenes::Model* model;
    };
    Client::SlotModels* slots = nullptr;
    Client::BuildingModel* castle = nullptr;
    Client::BuildingModel* farm = nullptr;
    std::vector<UICityBuildingModelContextMenu*> rings;
    std::vector<Ran> ran;
};

TEST_F(BuildingContextMenuTest, EveryRingGivesEachButtonItsFunctionInTheListsOrder) {
    // The ring for n takes the first n of these, so button k must carry all[k - 1]. The longest
    // ring, with six buttons, uses the whole list.
    const std::vector<FunctionType> all = {FunctionType::Details,    FunctionType::Upgrade,
                                           FunctionType::CityInfo,   FunctionType::Research,
                                           FunctionType::TrainTroop, FunctionType::Skin};
    for (int n = 2; n <= 6; ++n) {
        UICityBuildingModelContextMenu* ring = Ring(n);
        ASSERT_NE(ring, nullptr);
        UICityBuildingModelContextMenu::ActionMap map;
        for (int i = 0; i < n; ++i)
            map.emplace_back(all[i], [this, t = all[i]](Client::Scenes::Model* model) {
                ran.push_back({t, model});
            });
        ring->SetContextMenu(castle, map);
        Frame();
        EXPECT_TRUE(ring->IsShow);
        EXPECT_EQ(TextAt(ring, "Group_Function/Title/Text"), castle->Name());
        for (int k = 1; k <= n; ++k) {
            const std::string name = Model::ToString(all[k - 1]);
            EXPECT_EQ(TextAt(ring, Button(k) + "/Text_Node/Text"), ::TextKey::Get(name)) << n << " " << k;
            // Trackers count from 0 while buttons count from 1. The tracker's target is "Context"
            // plus the function's name, and at() throws if the ring holds fewer trackers than
            // buttons.
            EXPECT_EQ(ring->Trackers().at(k - 1)->TargetName, "Context" + name);
        }
        EXPECT_EQ(Node(ring, Button(n + 1)), nullptr) << "the ring for " << n << " has " << n << " buttons";

        // The record is shared by all passes of the loop, so it is emptied before the tap to let
        // the size check count this ring's click alone.
        ran.clear();
        // Taps the last button, the one an off-by-one between buttons and entries would miss. The
        // click must hide the ring, run the action with the castle, and drop the map, the target
        // and the title.
        Tap(Button(n));
        ASSERT_EQ(ran.size(), 1u) << n;
        EXPECT_EQ(ran[0].type, all[n - 1]);
        EXPECT_EQ(ran[0].model, castle);
        EXPECT_FALSE(ring->IsShow);
        EXPECT_TRUE(ring->Actions().empty()) << "cleared after the click";
        EXPECT_EQ(ring->TargetModel.Get(), nullptr);
        EXPECT_EQ(TextAt(ring, "Group_Function/Title/Text"), "");
        // Tap receives just a path, and the rings share the same button paths, so the used ring is
        // switched off before the next one opens.
        ring->gameObject()->SetActive(false);
    }
    EXPECT_EQ(UICityBuildingModelContextMenu::AssetPath(4), "UI_Prefabs/ContextMenu/ContextMenu_Select_4ea");
}

TEST_F(BuildingContextMenuTest, AClickBeyondTheMapOnlyHidesAndABadTypeIsSkipped) {
    UICityBuildingModelContextMenu* ring = Ring(3);
    ASSERT_NE(ring, nullptr);
    {
        LogCapture log;
        // None and Max are the two refused types and each logs one error, so two are counted.
        // Details stands between them to show that a refused entry does not stop the ones after
        // it.
        ring->SetContextMenu(castle, Actions({FunctionType::None, FunctionType::Details, FunctionType::Max}));
        int bad = 0;
        for (const std::string& line : log.Messages(LogLevel::Error))
            bad += line.find("FunctionType Error") != std::string::npos ? 1 : 0;
        EXPECT_EQ(bad, 2);
    }
    // Accepted entries close up: Details was second in the list but is now entry 0 and sits on
    // button 1.
    ASSERT_EQ(ring->Actions().size(), 1u);
    EXPECT_EQ(TextAt(ring, Button(1) + "/Text_Node/Text"), ::TextKey::Get("Details"))
        << "the first accepted entry";
    Frame();
    // Button 3 would need entry 2, and the map holds one entry. The click therefore runs nothing
    // but still hides the ring.
    Tap(Button(3));
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(ring->IsShow);
}

TEST_F(BuildingContextMenuTest, TheCashPriceIsLiveAndReadsFreeAtZero) {
    UICityBuildingModelContextMenu* ring = Ring(3);
    ASSERT_NE(ring, nullptr);
    // Taken before the first SetContextMenu, as the resting position that the shift and the later
    // return are measured against.
    const Motor::Vector2 pivot = Pivot(ring);
    Player().General().SetTutorialPhase(8);
    TimedJob& job = JobOn(501, 3600, 0);
    // The expected price comes from the player's own formula with the job's figures, 3600 s left
    // and none free. It must be above 0, or the label would read as free and the test would prove
    // nothing.
    const int32_t cash = Player().GetShortenCash(3600, 0);
    ASSERT_GT(cash, 0);

    // SpeedupCash is second in the list because the price is drawn on the second button.
    ring->SetContextMenu(castle,
                         Actions({FunctionType::Details, FunctionType::SpeedupCash, FunctionType::Upgrade}));
    EXPECT_EQ(ring->QueueHelper(), castle->OwnSlotModel()) << "a building's price is its slot's job";
    EXPECT_TRUE(Shown(ring, Button(2) + "/Text_Count"));
    EXPECT_EQ(TextAt(ring, Button(2) + "/Text_Count/Time_Text"),
              Client::UITextExtension::AsOmittedString(cash));
    EXPECT_FLOAT_EQ(Pivot(ring).y, pivot.y + 0.5f) << "the group moves up for the price";
    // The price is in gold: the HUD's gold icon stands beside it, clear of the figure's box.
    Motor::Transform* icon = Node(ring, Button(2) + "/Text_Count/Icon");
    auto* coin = icon != nullptr ? icon->GetComponent<Motor::Image>() : nullptr;
    ASSERT_NE(coin, nullptr) << "the price has no gold icon";
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_EQ(coin->spriteName(), "UI_Icon/Icon_128_Gold") << "the gold coin, not the forge dust's gem";
    const auto* figure = dynamic_cast<Motor::RectTransform*>(Node(ring, Button(2) + "/Text_Count/Time_Text"));
    ASSERT_NE(figure, nullptr);
    // The icon's right edge may touch the figure's left edge but not pass it. World rectangles are
    // compared, so the two may have different parents or anchors.
    EXPECT_LE(Motor::RectTransformUtility::WorldRect(*coin->rectTransform()).xMax(),
              Motor::RectTransformUtility::WorldRect(*figure).xMin())
        << "the price's figure runs over its gold icon";

    // Within the free seconds the price is 0: "$$Free", with no gold icon.
    job.free = 3600;
    // No new SetContextMenu call is made here: the ring rereads the job during the frame, which is
    // what makes the price live.
    Frame();
    EXPECT_EQ(TextAt(ring, Button(2) + "/Text_Count/Time_Text"), Localization::Translator::Get("$$Free"));
    // Looks at the icon's own switch, since the icon must be turned off by itself while the price
    // text beside it goes on to say it is free.
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "a free finish shows a gold icon";

    // No time left: the price goes.
    job.remain = 0;
    Frame();
    EXPECT_FALSE(Shown(ring, Button(2) + "/Text_Count"));
    EXPECT_FALSE(ring->IsPriceLive());

    // A later use without a cash entry puts the group back.
    ring->Hide(false);
    ring->SetContextMenu(castle,
                         Actions({FunctionType::Details, FunctionType::Upgrade, FunctionType::CityInfo}));
    EXPECT_FALSE(Shown(ring, Button(2) + "/Text_Count"));
    // Back at the recorded height: the 0.5 shift is undone, so it does not add up when a ring is
    // used again and again.
    EXPECT_FLOAT_EQ(Pivot(ring).y, pivot.y);
}

// No JobOn call is made, so the castle has no job. The SpeedupCash entry alone is not enough to
// bring up a price.
TEST_F(BuildingContextMenuTest, ABuildingWithoutAJobShowsNoPrice) {
    UICityBuildingModelContextMenu* ring = Ring(2);
    ASSERT_NE(ring, nullptr);
    ring->SetContextMenu(castle, Actions({FunctionType::Details, FunctionType::SpeedupCash}));
    EXPECT_FALSE(Shown(ring, Button(2) + "/Text_Count"));
    EXPECT_FALSE(ring->IsPriceLive());
}

TEST_F(BuildingContextMenuTest, AProductionBoostShowsItsCountAndItsTimeInTotalHours) {
    UICityBuildingModelContextMenu* ring = Ring(4);
    ASSERT_NE(ring, nullptr);
    // ItemFarmUpgrade is fourth, which places the boost's count and timer on button 4.
    const auto boost = Actions(
        {FunctionType::Details, FunctionType::Upgrade, FunctionType::Collect, FunctionType::ItemFarmUpgrade});

    // No boost running, no item: the button is live, the count hidden.
    ring->SetContextMenu(farm, boost);
    EXPECT_FALSE(Shown(ring, Button(4) + "/Icon_Node/Num_Count"));
    EXPECT_FALSE(Shown(ring, Button(4) + "/Timer"));

    // The row is copied and the copy gets the boost item's id, leaving the table's own row as it
    // was. The new row joins the table before the inventory receives the item.
    auto item = std::make_shared<Model::Item>(*Model::Item::Get(1500001));
    FieldOf<int32_t>(*item, "ID") = FarmBoostItem;
    tables.Extend<Model::Item>("Item", {item});
    Player().Inventory().AddItem(FarmBoostItem, 3);
    struct Case {
        int64_t seconds;
        const char* shown;
    };
    // 3723 s is 1 x 3600 + 2 x 60 + 3, so 01:02:03. 26 hours must read 26:00:00: hours run on past
    // 24 and do not turn into days.
    for (const Case c : {Case{3723, "01:02:03"}, Case{26 * 3600, "26:00:00"}}) {
        // One reading serves for both start and end, so the boost lasts exactly c.seconds. A tick
        // is 100 ns, hence 10,000,000 ticks to the second.
        const DateTime now = TimeHelper::Now();
        Player().Buff().AddCityBuff(Model::ModifierTrait::ProductionFoodRate,
                                    std::make_shared<Model::SimpleQueue>(
                                        FarmBoostItem, now, DateTime(now.Ticks() + c.seconds * 10'000'000)));
        // The ring is hidden and set up anew so that it picks up the buff just added. On the
        // second pass the 26-hour buff must win over the shorter one of the same trait.
        ring->Hide(false);
        ring->SetContextMenu(farm, boost);
        EXPECT_TRUE(Shown(ring, Button(4) + "/Icon_Node/Num_Count"));
        EXPECT_EQ(TextAt(ring, Button(4) + "/Icon_Node/Num_Count/Text"), "3");
        EXPECT_TRUE(Shown(ring, Button(4) + "/Timer"));
        EXPECT_EQ(TextAt(ring, Button(4) + "/Timer/Text"), c.shown);
        auto* gray = Node(ring, Button(4) + "/Icon_Node/Icon")
                         ->gameObject()
                         ->GetComponent<Client::UIEffectGrayScale>();
        // The effect component may be present but switched off, so its existence and its enabled
        // state are checked apart.
        ASSERT_NE(gray, nullptr) << "the running boost greys the icon";
        EXPECT_TRUE(gray->enabled());
    }
    // The clock moves: the timer follows every frame.
    Clock() = DateTime(Clock().Ticks() + 10 * 10'000'000);
    Frame();
    EXPECT_EQ(TextAt(ring, Button(4) + "/Timer/Text"), "25:59:50");

    // A building that is no producer shows no boost on its fourth button.
    Player().Inventory().AddItem(FarmBoostItem, -3);
    ring->Hide(false);
    // The food boost still has 25:59:50 to run at this point, so the hidden timer comes from the
    // castle not being a producer, not from a boost that ended.
    ring->SetContextMenu(castle, boost);
    EXPECT_FALSE(Shown(ring, Button(4) + "/Icon_Node/Num_Count"));
    EXPECT_FALSE(Shown(ring, Button(4) + "/Timer"));
}

// Hide is called directly, with no button clicked: dropping the target and the map belongs to
// hiding itself and not to running an action.
TEST_F(BuildingContextMenuTest, TheEscapeKeyHidesAndClears) {
    UICityBuildingModelContextMenu* ring = Ring(2);
    ASSERT_NE(ring, nullptr);
    ring->SetContextMenu(castle, Actions({FunctionType::Details, FunctionType::Upgrade}));
    EXPECT_TRUE(ring->IsShow);
    ring->Hide(false);
    EXPECT_FALSE(ring->IsShow);
    EXPECT_EQ(ring->TargetModel.Get(), nullptr);
    EXPECT_TRUE(ring->Actions().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
