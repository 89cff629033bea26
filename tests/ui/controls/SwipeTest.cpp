/*
 * Feeds hand-made pointer events straight into the swipe controls, without an EventSystem, and
 * checks which actions, snap positions and events come out. Drag positions are measured against
 * the point of the last press, so each drag here follows an OnPointerDown. The snap of a row takes
 * time and needs frames to be run before its end position can be checked.
 */
#include "engine/ui/EventSystem.h"
#include "tests/ui/UITest.h"
#include "ui/controls/UISwiper.h"
#include "ui/controls/UISwipingToSlideImage.h"

namespace {

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

class SwipeTest : public UITest::UITest {
protected:
    static Motor::PointerEventData At(float x, float y) {
        Motor::PointerEventData e;
        e.position = {x, y};
        return e;
    }
};

TEST_F(SwipeTest, SwiperRunsOneActionPerPressPastTheThreshold) {
    auto* swiper = Node("Pages")->AddComponent<UISwiper>();
    std::vector<std::string> ran;
    swiper->Init(
        SwiperSensitive::Middle, [&] { ran.push_back("left"); }, [&] { ran.push_back("right"); }, nullptr,
        [&] { ran.push_back("down"); });
    EXPECT_EQ(swiper->Threshold(), 300);
    auto down = At(500, 500);
    swiper->OnPointerDown(down);
    // 500 - 200 is a travel of exactly 300, which is not enough; the next position, 199, makes it
    // 301 and fires.
    auto exact = At(200, 500);
    swiper->OnDrag(exact);
    EXPECT_TRUE(ran.empty()) << "exactly the threshold does nothing";
    auto past = At(199, 500);
    swiper->OnDrag(past);
    auto further = At(-500, 500);
    swiper->OnDrag(further);
    EXPECT_EQ(ran, (std::vector<std::string>{"left"}));
    // A new press arms the swiper again; the drag to -500 stayed silent because its press had
    // already run an action.
    swiper->OnPointerDown(down);
    // Moves 400 left and 400 down, so both directions pass the threshold and the order of the
    // tests decides.
    auto diagonal = At(100, 100);
    swiper->OnDrag(diagonal);
    EXPECT_EQ(ran.back(), "down") << "down is tested first";
}

TEST_F(SwipeTest, RowSnapsOpenOrClosedByTheHalfWayRule) {
    Motor::GameObject* list = Node("List");
    struct ListDrag : Motor::Behaviour,
                      Motor::IBeginDragHandler,
                      Motor::IDragHandler,
                      Motor::IEndDragHandler {
        std::vector<std::string> got;
        void OnBeginDrag(Motor::PointerEventData&) override { got.push_back("begin"); }
        void OnDrag(Motor::PointerEventData&) override { got.push_back("drag"); }
        void OnEndDrag(Motor::PointerEventData&) override { got.push_back("end"); }
    };
    auto* upward = list->AddComponent<ListDrag>();
    Motor::GameObject* g = Node("Row", list->transform());
    auto* row = g->AddComponent<UISwipingToSlideImage>();
    row->SetMaxOpenSize(-200);
    // One whole row drag, where releaseX is the offset from the press at x = 500. The first 10
    // units go straight left, so the row takes the drag as a slide instead of a scroll.
    auto drag = [&](float releaseX) {
        auto down = At(500, 0);
        row->OnPointerDown(down);
        auto begin = At(490, 0);
        row->OnBeginDrag(begin);
        auto move = At(500 + releaseX, 0);
        row->OnDrag(move);
        Frames(1, 0.01f);
        row->OnEndDrag(move);
    };
    // 80 of 200 is below half, so the row heads back to the closed position 0.
    drag(-80); // 40 percent
    EXPECT_TRUE(row->IsLocating());
    EXPECT_EQ(row->TargetPosition(), 0.0f);
    Frames(40, 0.01f);
    EXPECT_FALSE(row->IsLocating());
    EXPECT_EQ(Rect(g)->anchoredPosition().x, 0.0f);
    EXPECT_EQ(row->State, SlideImageState::Returned);

    drag(-120); // 60 percent
    EXPECT_EQ(row->TargetPosition(), -200.0f);
    int frames = 0;
    while (row->IsLocating() && frames < 100) {
        Frames(1, 0.01f);
        ++frames;
    }
    EXPECT_EQ(Rect(g)->anchoredPosition().x, -200.0f);
    EXPECT_EQ(row->State, SlideImageState::Opened);
    // 0.2 seconds at 0.01 a frame makes 20 frames; the upper bound leaves two more for the start
    // and for rounding.
    EXPECT_GE(frames, 20) << "a snap lasts 0.2 seconds";
    EXPECT_LE(frames, 22);
    EXPECT_EQ(upward->got, (std::vector<std::string>{"end", "end"}))
        << "only the end of a row drag is passed up";

    upward->got.clear();
    int scrolls = 0;
    row->StartScroll.Add([&](void*, EventArgs<>&) { ++scrolls; });
    auto down = At(500, 0);
    row->OnPointerDown(down);
    auto steep = At(510, 40); // about 76 degrees from the horizontal
    // A steep start counts as a scroll, so StartScroll is raised and both begin and drag now reach
    // the list.
    row->OnBeginDrag(steep);
    row->OnDrag(steep);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(upward->got, (std::vector<std::string>{"begin", "drag"}));
}

TEST_F(SwipeTest, RowWithoutOpenSizeNeverSlidesNorPassesDragsOn) {
    Motor::GameObject* g = Node("Row");
    auto* row = g->AddComponent<UISwipingToSlideImage>();
    int drags = 0;
    row->StartDrag.Add([&](void*, EventArgs<>&) { ++drags; });
    row->StartScroll.Add([&](void*, EventArgs<>&) { ++drags; });
    auto down = At(0, 0);
    row->OnPointerDown(down);
    auto move = At(-100, 0);
    // No open size was set, so even a purely horizontal move of 100 raises neither StartDrag nor
    // StartScroll.
    row->OnBeginDrag(move);
    EXPECT_EQ(drags, 0);
    EXPECT_FALSE(row->IsOnDrag);
    auto click = At(0, 0);
    row->BeginDrag = false;
    row->OnPointerClick(click);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage OnPointerClick has no receiver!"));
}

} // namespace
