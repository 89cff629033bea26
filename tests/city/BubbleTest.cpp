// The bubble canvas on the sample template: one widget per (object, type), the order of one object's
// bubbles and which of them takes a tap on the object, taps through the event system, and queue bubbles
// that go away with their queue.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/IBubbleTarget.h"
#include "model/user/UserArmyComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleIndicator;
using Client::BubbleKey;
using Client::BubbleTypes;
using Client::UIBubble;

constexpr int32_t Infantry = 2201001;
constexpr int32_t Barracks = 1020001;

// A training building as far as its bubbles care.
class Trainer : public Client::Scenes::Model, public Client::IBubbleTarget {
public:
    bool PlaysQueueCompleteSound() const override { return true; }
};

class BubbleTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(BubbleIndicator::AssetPath);
        indicator = Open<BubbleIndicator>(BubbleIndicator::AssetPath);
        ASSERT_NE(indicator, nullptr);
        building = Motor::GameObject::Create("Barracks")->AddComponent<Trainer>();
        other = Motor::GameObject::Create("Farm")->AddComponent<Client::Scenes::Model>();
    }
    // A finger on the bubble's button.
    void TapBubble(UIBubble* bubble) {
        auto* button = dynamic_cast<Motor::RectTransform*>(bubble->transform()->Find("Image"));
        ASSERT_NE(button, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*button).center());
    }

    BubbleIndicator* indicator = nullptr;
    Client::Scenes::Model* building = nullptr;
    Client::Scenes::Model* other = nullptr;
};

TEST_F(BubbleTest, TheSameKeyKeepsOneWidgetAndTheLatestBinding) {
    std::vector<std::string> taps;
    UIBubble* first =
        indicator->Attach(nullptr, building, BubbleTypes::Help, [&] { taps.emplace_back("first"); });
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsHide());
    UIBubble* again =
        indicator->Attach(nullptr, building, BubbleTypes::Help, [&] { taps.emplace_back("again"); });
    EXPECT_EQ(first, again);
    EXPECT_EQ(1u, indicator->Bubbles().size());
    // Another type or another object is another bubble.
    EXPECT_NE(first, indicator->Attach(nullptr, building, BubbleTypes::Free, {}));
    EXPECT_NE(first, indicator->Attach(nullptr, other, BubbleTypes::Help, {}));
    EXPECT_EQ(3u, indicator->Bubbles().size());
    indicator->DetachImmediately({building, BubbleTypes::Free});
    indicator->DetachImmediately({other, BubbleTypes::Free}); // never attached: nothing
    indicator->DestroyBubble({other, BubbleTypes::Help});
    EXPECT_EQ(2u, indicator->Bubbles().size());

    TapBubble(first);
    EXPECT_EQ(std::vector<std::string>{"again"}, taps);
    EXPECT_TRUE(first->IsHide()) << "a help bubble hides on its tap";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // A later attach reuses the hidden widget and shows it again.
    EXPECT_EQ(first, indicator->Attach(nullptr, building, BubbleTypes::Help, {}));
    EXPECT_FALSE(first->IsHide());
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

TEST_F(BubbleTest, HoldingFirstComesBeforeNotifyAndTakesTheTapOnTheBuilding) {
    std::vector<std::string> taps;
    UIBubble* notify = indicator->AttachNotify(nullptr, building, [&] { taps.emplace_back("notify"); });
    UIBubble* holding = indicator->AttachHolding(nullptr, building, [&] { taps.emplace_back("holding"); });
    EXPECT_EQ((std::vector<UIBubble*>{holding, notify}), indicator->IndicatingBubbles(building));
    EXPECT_LT(holding->SiblingIndex(), notify->SiblingIndex())
        << "the siblings follow the types, highest first";

    EXPECT_TRUE(indicator->InvokeIndicating(building));
    EXPECT_EQ(std::vector<std::string>{"holding"}, taps);
    EXPECT_FALSE(holding->IsHide()) << "a holding bubble stays until its own logic hides it";

    // A notify bubble alone leaves the tap to the building; a tap on it keeps it shown.
    indicator->DetachImmediately({building, BubbleTypes::HoldingFirst});
    EXPECT_EQ(std::vector<UIBubble*>{notify}, indicator->IndicatingBubbles(building));
    EXPECT_EQ(2u, indicator->IndicatingBubbles(building, true).size());
    EXPECT_FALSE(indicator->InvokeIndicating(building));
    TapBubble(notify);
    EXPECT_EQ((std::vector<std::string>{"holding", "notify"}), taps);
    EXPECT_FALSE(notify->IsHide());

    // A None bubble takes the tap on the object without running anything.
    indicator->Attach(nullptr, other, [&] { taps.emplace_back("none"); });
    EXPECT_TRUE(indicator->InvokeIndicating(other));
    EXPECT_EQ(2u, taps.size());
}

// Two bubbles of one building float over one point, and a neighbour's over nearly the same: none covers
// another, the lowest stays over its building, and a finger on each reaches that one.
TEST_F(BubbleTest, BubblesOverOnePlaceStackInsteadOfCoveringEachOther) {
    other->transform()->SetPosition(building->transform()->position() + Motor::Vector3(0.2f, 0.0f, 0.0f));
    std::vector<std::string> taps;
    UIBubble* help = indicator->AttachHelp(nullptr, building, [&] { taps.emplace_back("help"); });
    UIBubble* free = indicator->AttachFree(nullptr, building, [&] { taps.emplace_back("free"); });
    UIBubble* gather = indicator->AttachGather(nullptr, other, [&] { taps.emplace_back("gather"); });
    const Motor::Vector2 anchor = gather->RectTransform()->anchoredPosition();
    Frame();
    const std::vector<UIBubble*> all = {help, free, gather};
    std::vector<Motor::Rect> areas;
    for (UIBubble* bubble : all)
        areas.push_back(Motor::RectTransformUtility::WorldRect(*bubble->RectTransform()));
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(areas[i].Overlaps(areas[j])) << "bubbles " << i << " and " << j << " overlap";
    const float lowest = std::min({areas[0].y, areas[1].y, areas[2].y});
    EXPECT_FLOAT_EQ(
        std::min({help->RectTransform()->anchoredPosition().y, free->RectTransform()->anchoredPosition().y,
                  gather->RectTransform()->anchoredPosition().y}),
        anchor.y)
        << "the lowest stays where its building puts it";
    EXPECT_GT(std::max({areas[0].y, areas[1].y, areas[2].y}), lowest);
    for (UIBubble* bubble : all)
        TapBubble(bubble);
    std::sort(taps.begin(), taps.end());
    EXPECT_EQ((std::vector<std::string>{"free", "gather", "help"}), taps);
}

// A place the bubbles stand clear of (the quest tip) over a building's bubble: the bubble goes to the
// nearer side of it, and a second one over the same point, stacked, stays clear of it as well.
TEST_F(BubbleTest, BubblesStandClearOfThePlacesTheyAreToldOf) {
    UIBubble* help = indicator->AttachHelp(nullptr, building, {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    struct Case {
        const char* what;
        float from, to; // the place's bottom and top, in the bubble's heights from its bottom
        bool below;     // the bubble goes below it
    };
    for (const Case& c :
         {Case{"over its upper part", 0.4f, 1.5f, true}, Case{"over its lower part", -0.5f, 0.6f, false}}) {
        SCOPED_TRACE(c.what);
        const Motor::Rect place(alone.x - 5.0f, alone.y + c.from * alone.height, alone.width + 10.0f,
                                (c.to - c.from) * alone.height);
        indicator->SetClearOf([place] { return std::vector<Motor::Rect>{place}; });
        Frame();
        const Motor::Rect moved = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
        EXPECT_FALSE(moved.Overlaps(place));
        EXPECT_EQ(c.below, moved.y < alone.y);
        EXPECT_LT(std::abs(moved.y - alone.y), 2.0f * alone.height) << "placed beside it, not far off";
    }
    UIBubble* free = indicator->AttachFree(nullptr, building, {});
    Frame();
    // The place stays the last case's.
    const Motor::Rect place(alone.x - 5.0f, alone.y - 0.5f * alone.height, alone.width + 10.0f,
                            1.1f * alone.height);
    const Motor::Rect a = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const Motor::Rect b = Motor::RectTransformUtility::WorldRect(*free->RectTransform());
    EXPECT_FALSE(a.Overlaps(b));
    EXPECT_FALSE(a.Overlaps(place));
    EXPECT_FALSE(b.Overlaps(place));
}

// A HUD button's column over a bubble, taller than the bubble may step: the bubble steps sideways off it,
// the shorter way; a block all round it, with no clear place near its building, covers it until the block
// goes, and a tap on the building still runs it meanwhile.
TEST_F(BubbleTest, ABubbleBehindAButtonColumnStepsSidewaysOrIsCovered) {
    int taps = 0;
    UIBubble* help = indicator->AttachHelp(nullptr, building, [&] { ++taps; });
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    struct Case {
        const char* what;
        float from, to; // the column's left and right, in the bubble's widths from its left
        float shift;    // where the bubble goes, in its widths: negative left
    };
    for (const Case& c :
         {Case{"over its right part", 0.3f, 1.5f, -0.7f}, Case{"over its left part", -0.5f, 0.4f, 0.4f}}) {
        SCOPED_TRACE(c.what);
        const Motor::Rect column(alone.x + c.from * alone.width, alone.y - 3.0f * alone.height,
                                 (c.to - c.from) * alone.width, 7.0f * alone.height);
        indicator->SetClearOf([column] { return std::vector<Motor::Rect>{column}; });
        Frame();
        const Motor::Rect moved = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
        EXPECT_TRUE(help->gameObject()->activeSelf());
        EXPECT_FALSE(moved.Overlaps(column));
        EXPECT_FLOAT_EQ(alone.y, moved.y) << "stepped sideways, not over the column's end";
        EXPECT_NEAR(alone.x + c.shift * alone.width, moved.x, 0.05f * alone.width);
    }
    const Motor::Rect block(alone.x - 3.0f * alone.width, alone.y - 3.0f * alone.height, 7.0f * alone.width,
                            7.0f * alone.height);
    indicator->SetClearOf([block] { return std::vector<Motor::Rect>{block}; });
    Frame();
    EXPECT_FALSE(help->gameObject()->activeSelf()) << "out of sight behind the block";
    EXPECT_FALSE(help->IsHide());
    EXPECT_TRUE(help->IsCovered());
    EXPECT_TRUE(indicator->InvokeIndicating(building));
    EXPECT_EQ(1, taps);
    help = indicator->AttachHelp(nullptr, building, [&] { ++taps; });
    indicator->SetClearOf({});
    Frame();
    EXPECT_TRUE(help->gameObject()->activeSelf()) << "shown again once the block is gone";
    EXPECT_FALSE(help->IsCovered());
    EXPECT_EQ(alone, Motor::RectTransformUtility::WorldRect(*help->RectTransform()));
}

// A building's gauge under a bubble: the bubble stands above it, as above another bubble, and never goes
// out of sight for it.
TEST_F(BubbleTest, ABubbleOverAGaugeStandsAboveIt) {
    UIBubble* help = indicator->AttachHelp(nullptr, building, [] {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    // A gauge as wide as the whole screen, across the bubble's lower half: no way round it.
    const Motor::Rect gauge(alone.x - 20.0f * alone.width, alone.y, 41.0f * alone.width, 0.5f * alone.height);
    indicator->SetStackedOver([gauge] { return std::vector<Motor::Rect>{gauge}; });
    Frame();
    const Motor::Rect moved = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    EXPECT_TRUE(help->gameObject()->activeSelf());
    EXPECT_FALSE(help->IsCovered());
    EXPECT_FALSE(moved.Overlaps(gauge));
    EXPECT_FLOAT_EQ(alone.x, moved.x) << "stacked straight above the gauge";
    indicator->SetStackedOver({});
    Frame();
    EXPECT_EQ(alone, Motor::RectTransformUtility::WorldRect(*help->RectTransform()));
}

// A place owned by another object (a neighbour's label) is stood clear of; one owned by the bubble's own
// object, or by the node its object stands under (its slot), the bubble may stand over.
TEST_F(BubbleTest, ABubbleStandsClearOfOtherObjectsPlacesNotOfItsOwn) {
    auto* slot = Motor::GameObject::Create("Slot")->transform();
    building->transform()->SetParent(slot, false);
    UIBubble* help = indicator->AttachHelp(nullptr, building, {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const Motor::Rect label(alone.x - 5.0f, alone.y + 0.4f * alone.height, alone.width + 10.0f, alone.height);
    for (const auto& [by, stays] : {std::pair<const Motor::Transform*, bool>{slot, true},
                                    {building->transform(), true},
                                    {other->transform(), false}}) {
        const Motor::Transform* owner = by;
        SCOPED_TRACE(owner->gameObject()->name());
        indicator->SetClearOfOthers([owner, label] {
            return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{owner, label}};
        });
        Frame();
        const Motor::Rect now = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
        EXPECT_EQ(stays, now == alone);
        if (!stays) {
            EXPECT_FALSE(now.Overlaps(label)) << "the neighbour's label stays covered";
        }
    }
}

// A neighbour's picture under a bubble: the bubble steps off it the nearest way clear of everything else,
// over its own building's picture it stays, and with no clear way near its building it stays where it
// stood, in sight, rather than go out of sight or onto a place it stands clear of.
TEST_F(BubbleTest, ABubbleKeepsOffOtherBuildingsPicturesWhereThereIsRoom) {
    auto* slot = Motor::GameObject::Create("Slot")->transform();
    building->transform()->SetParent(slot, false);
    UIBubble* help = indicator->AttachHelp(nullptr, building, {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const float w = alone.width, h = alone.height;
    // The neighbour's picture over the bubble's upper part and a little wider than it.
    const Motor::Rect upper(alone.x - 0.2f * w, alone.y + 0.6f * h, 1.4f * w, 3.0f * h);
    // A picture far wider and taller than a bubble may step, all round it.
    const Motor::Rect round(alone.x - 10.0f * w, alone.y - 10.0f * h, 21.0f * w, 21.0f * h);
    // The HUD's band under it and its columns beside it, with the picture over its top: no way off is near.
    const std::vector<Motor::Rect> hud = {
        Motor::Rect(alone.x - 10.0f * w, alone.y - 3.0f * h, 21.0f * w, 2.9f * h),
        Motor::Rect(alone.x - 3.0f * w, alone.y - 3.0f * h, 2.9f * w, 9.0f * h),
        Motor::Rect(alone.xMax() + 0.1f * w, alone.y - 3.0f * h, 2.9f * w, 9.0f * h)};
    // The same with short columns: the straight ways are taken, one aslant over a column is free.
    const std::vector<Motor::Rect> shortColumns = {
        hud[0], Motor::Rect(alone.x - 3.0f * w, alone.y - 3.0f * h, 2.9f * w, 4.5f * h),
        Motor::Rect(alone.xMax() + 0.1f * w, alone.y - 3.0f * h, 2.9f * w, 4.5f * h)};
    struct Case {
        const char* what;
        const Motor::Transform* owner;
        Motor::Rect picture;
        std::vector<Motor::Rect> clearOf;
        bool stays; // where it stood
    };
    for (const Case& c : {Case{"a neighbour's picture over its top", other->transform(), upper, {}, false},
                          Case{"its own building's picture", slot, upper, {}, true},
                          Case{"a neighbour's picture all round", other->transform(), round, {}, true},
                          Case{"the ways off under the HUD", other->transform(), upper, hud, true},
                          Case{"only an aslant way off", other->transform(), upper, shortColumns, false}}) {
        SCOPED_TRACE(c.what);
        const Case* each = &c;
        indicator->SetKeptOffOthers([each] {
            return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{each->owner, each->picture}};
        });
        const std::vector<Motor::Rect> clearOf = c.clearOf;
        indicator->SetClearOf([clearOf] { return clearOf; });
        Frame();
        const Motor::Rect now = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
        EXPECT_TRUE(help->gameObject()->activeSelf());
        EXPECT_FALSE(help->IsCovered());
        EXPECT_EQ(c.stays, now == alone);
        if (!c.stays) {
            EXPECT_FALSE(now.Overlaps(c.picture)) << "the neighbour's picture stays covered";
            EXPECT_LT(alone.y - now.y, 1.0f * h) << "stepped down off it, the shortest way";
        }
        for (const Motor::Rect& place : c.clearOf)
            EXPECT_FALSE(now.Overlaps(place));
    }
    // A second bubble over the same point steps off the picture as well, clear of the first.
    UIBubble* free = indicator->AttachFree(nullptr, building, {});
    indicator->SetClearOf({});
    indicator->SetKeptOffOthers([upper, this] {
        return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{other->transform(), upper}};
    });
    Frame();
    const Motor::Rect a = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const Motor::Rect b = Motor::RectTransformUtility::WorldRect(*free->RectTransform());
    EXPECT_FALSE(a.Overlaps(b));
    EXPECT_FALSE(a.Overlaps(upper));
    EXPECT_FALSE(b.Overlaps(upper));
    // A picture just above the pair: the second, stacked over the first, would land on it, and steps off.
    const Motor::Rect above(alone.x - 0.2f * w, alone.yMax() + 0.5f * h, 1.4f * w, 3.0f * h);
    indicator->SetKeptOffOthers([above, this] {
        return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{other->transform(), above}};
    });
    Frame();
    const Motor::Rect c = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const Motor::Rect d = Motor::RectTransformUtility::WorldRect(*free->RectTransform());
    EXPECT_FALSE(c.Overlaps(d));
    EXPECT_FALSE(c.Overlaps(above));
    EXPECT_FALSE(d.Overlaps(above));
}

// A bubble in the middle of a neighbour's picture too wide to step off within its reach steps off the
// picture's middle instead, which stays free for a tap on that neighbour, and from there off the picture
// where that lies within its reach again; on a picture whose middle is out of reach as well it stays where
// it stood.
TEST_F(BubbleTest, ABubbleBoxedInOnANeighboursPictureLeavesItsMiddleFree) {
    auto* slot = Motor::GameObject::Create("Slot")->transform();
    building->transform()->SetParent(slot, false);
    UIBubble* help = indicator->AttachHelp(nullptr, building, {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const float w = alone.width, h = alone.height;
    const auto around = [&](float sizes) {
        return Motor::Rect(alone.center().x - 0.5f * sizes * w, alone.center().y - 0.5f * sizes * h,
                           sizes * w, sizes * h);
    };
    struct Case {
        float sizes;
        bool stays;
    };
    for (const Case& c : {Case{6.0f, false}, Case{21.0f, true}}) {
        SCOPED_TRACE(c.sizes);
        const Motor::Rect picture = around(c.sizes);
        indicator->SetKeptOffOthers([picture, this] {
            return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{
                {other->transform(), picture}};
        });
        Frame();
        const Motor::Rect now = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
        EXPECT_FALSE(help->IsCovered());
        EXPECT_EQ(c.stays, now == alone);
        if (!c.stays) {
            const Motor::Rect middle(picture.x + 0.25f * picture.width, picture.y + 0.25f * picture.height,
                                     0.5f * picture.width, 0.5f * picture.height);
            EXPECT_FALSE(now.Overlaps(middle)) << "the neighbour's middle stays under the bubble";
            EXPECT_FALSE(now.Overlaps(picture)) << "the room off the picture lay within its reach of there";
            EXPECT_LE(std::hypot(now.x - alone.x, now.y - alone.y),
                      2.0f * Client::BubbleIndicator::KeepOffReach * std::max(w, h));
        }
    }
}

// Two bubbles of one building boxed in: the HUD's band under them and its columns beside them, and a
// neighbour's wide picture just above the first. The second, stacked onto the picture, finds no way off it
// near its building; it stays stacked, in sight, rather than drop back onto the first (which stands over
// no picture, and so seemed a way off).
TEST_F(BubbleTest, ABubbleStackedOntoAPictureWithNoWayOffStaysClearOfTheOneUnderIt) {
    auto* slot = Motor::GameObject::Create("Slot")->transform();
    building->transform()->SetParent(slot, false);
    UIBubble* help = indicator->AttachHelp(nullptr, building, {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const float w = alone.width, h = alone.height;
    const Motor::Rect picture(alone.x - 10.0f * w, alone.yMax() + 0.5f * h, 21.0f * w, 10.0f * h);
    const std::vector<Motor::Rect> hud = {
        Motor::Rect(alone.x - 10.0f * w, alone.y - 3.0f * h, 21.0f * w, 2.9f * h),
        Motor::Rect(alone.x - 3.0f * w, alone.y - 3.0f * h, 2.9f * w, 9.0f * h),
        Motor::Rect(alone.xMax() + 0.1f * w, alone.y - 3.0f * h, 2.9f * w, 9.0f * h)};
    indicator->SetClearOf([hud] { return hud; });
    indicator->SetKeptOffOthers([picture, this] {
        return std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{{other->transform(), picture}};
    });
    UIBubble* free = indicator->AttachFree(nullptr, building, {});
    Frame();
    const Motor::Rect a = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const Motor::Rect b = Motor::RectTransformUtility::WorldRect(*free->RectTransform());
    EXPECT_EQ(alone, a.y < b.y ? a : b) << "the lowest stays over its building";
    EXPECT_FALSE(free->IsCovered());
    EXPECT_TRUE(free->gameObject()->activeSelf());
    EXPECT_FALSE(a.Overlaps(b)) << "the second bubble covers the first";
    for (const Motor::Rect& place : hud) {
        EXPECT_FALSE(a.Overlaps(place));
        EXPECT_FALSE(b.Overlaps(place));
    }
}

// A stack that would run past the screen's top puts the bubble out of sight rather than cut it there.
TEST_F(BubbleTest, ABubbleStackedPastTheScreensTopIsCovered) {
    UIBubble* help = indicator->AttachHelp(nullptr, building, [] {});
    Frame();
    const Motor::Rect alone = Motor::RectTransformUtility::WorldRect(*help->RectTransform());
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*indicator->RectTransform());
    // A gauge from the bubble's foot to half a bubble under the screen's top.
    const Motor::Rect tall(alone.x, alone.y, alone.width, screen.yMax() - alone.y - 0.5f * alone.height);
    indicator->SetStackedOver([tall] { return std::vector<Motor::Rect>{tall}; });
    Frame();
    EXPECT_TRUE(help->IsCovered());
    EXPECT_FALSE(help->gameObject()->activeSelf());
}

TEST_F(BubbleTest, ATrainingCollectorCompletesTheJobAndAQueueBubbleEndsWithItsQueue) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10); // 100 seconds
    const auto* queue = user->Army().Trainings().TryGet(Barracks);
    ASSERT_TRUE(queue && *queue);
    UIBubble* help = indicator->AttachHelp(nullptr, building, {}, *queue);
    Pass(50);
    EXPECT_FALSE(help->IsHide());
    Pass(51);
    Frame(); // the frame after the clock passed the end
    EXPECT_TRUE(help->IsHide()) << "gone with its queue, without a tap";
    EXPECT_FALSE(manager->GetProcessor(Barracks)->IsQueueing());

    UIBubble* collector =
        indicator->AttachFunctional(nullptr, building, [this] { manager->CompleteQueue(Barracks); });
    sounds.clear();
    front->Clear();
    TapBubble(collector);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Training::CompleteTraining.Name, front->Last().route);
    EXPECT_FALSE(manager->GetProcessor(Barracks));
    EXPECT_TRUE(collector->IsHide());
    EXPECT_EQ(std::vector<std::string>{BubbleIndicator::QueueCompleteSound}, sounds);
}

TEST_F(BubbleTest, ACountdownBubbleGoesAwayWhenItRunsOut) {
    UIBubble* bubble = indicator->Attach(nullptr, other, BubbleTypes::Notify, {});
    bubble->SetDetachTime(now.AddSeconds(3));
    bubble->ShowTimer();
    Motor::Transform* timer = bubble->transform()->Find("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    auto* text = timer->Find("Text")->gameObject()->GetComponent<Motor::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().empty());
    EXPECT_GT(bubble->GetRemainTime().Ticks(), 0);
    Advance(7);
    EXPECT_TRUE(bubble->IsHide());
    EXPECT_EQ(0, bubble->GetRemainTime().Ticks());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
