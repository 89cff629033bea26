#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/ui/UITest.h"
#include "tests/ui/lists/ListTest.h"

namespace {

using namespace ListTest;

class PooledScrollRectTest : public UITest::UITest {
protected:
    // Element k shows entry culled + k, in the content's child order after the spacer.
    static void ExpectBoundRight(const ListRig& rig, const std::vector<EntryPtr>& data, const char* where) {
        const auto& elements = rig.list->ActiveElements();
        const int first = rig.list->LastCulledAbove();
        ASSERT_GE(first, 0) << where;
        int lastSibling = -1;
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const Row* row = elements[k];
            const std::size_t index = static_cast<std::size_t>(first) + k;
            ASSERT_LT(index, data.size()) << where;
            ASSERT_EQ(row->bound, data[index]) << where << ": element " << k;
            EXPECT_EQ(row->gameObject()->name(), std::to_string(index)) << where;
            const int sibling = row->transform()->GetSiblingIndex();
            EXPECT_GT(sibling, lastSibling) << where << ": display order";
            lastSibling = sibling;
        }
    }
};

TEST_F(PooledScrollRectTest, TenThousandRowsKeepOnlyTheVisibleOnesBoundRightWhileScrollingFast) {
    ListRig rig(1000);
    auto data = Entries(10000);
    rig.list->InitData(data);
    ASSERT_EQ(rig.list->ActiveElements().size(), 11u) << "10 rows fit, plus one";
    ExpectBoundRight(rig, *data, "start");
    // Forward in uneven, fast steps (several rows per event), then all the way back.
    for (float step : {37.0f, 250.0f, 999.0f, 3333.0f, 120000.0f, 1.0f}) {
        for (int i = 0; i < 25; ++i) {
            rig.Scroll(step);
            ASSERT_EQ(rig.list->ActiveElements().size(), 11u);
            ExpectBoundRight(rig, *data, "forward");
        }
    }
    for (float step : {-45.0f, -2500.0f, -77777.0f}) {
        for (int i = 0; i < 25; ++i) {
            rig.Scroll(step);
            ExpectBoundRight(rig, *data, "backward");
        }
    }
    EXPECT_EQ(rig.list->LastCulledAbove(), 0);
    EXPECT_EQ(rig.list->Spacer()->gameObject()->activeSelf(), false) << "no rows scrolled past";
    // The spacer stands for the rows scrolled past.
    rig.Scroll(100 * 40 + 50);
    EXPECT_EQ(rig.list->LastCulledAbove(), 40);
    EXPECT_FLOAT_EQ(rig.list->Spacer()->sizeDelta().y, 4000.0f);
}

// The elements stand one under the other in the content, after the spacer of the rows scrolled past; a
// list bound while hidden is laid out when it shows.
TEST_F(PooledScrollRectTest, TheElementsStandOneUnderTheOtherAfterTheSpacer) {
    ListRig rig(450, 10);
    auto data = Entries(20);
    auto expectStacked = [&](const char* where) {
        const auto& elements = rig.list->ActiveElements();
        ASSERT_FALSE(elements.empty()) << where;
        const float spacer =
            rig.list->Spacer()->gameObject()->activeSelf() ? rig.list->Spacer()->sizeDelta().y + 10 : 0;
        for (std::size_t k = 0; k < elements.size(); ++k) {
            auto* rect = static_cast<Motor::RectTransform*>(elements[k]->transform());
            if (!rect->gameObject()->activeSelf()) continue;
            // The top edge, from the content's top: the rows above and their spacing.
            const float top = -(rect->anchoredPosition().y + (1.0f - rect->pivot().y) * rect->sizeDelta().y);
            EXPECT_NEAR(top - spacer, static_cast<float>(k) * 110.0f, 0.5f) << where << ": element " << k;
        }
    };
    rig.list->InitData(data);
    expectStacked("bound");
    rig.Scroll(560);
    ASSERT_GT(rig.list->LastCulledAbove(), 0);
    expectStacked("scrolled");

    rig.list->gameObject()->SetActive(false);
    rig.list->InitData(Entries(5));
    rig.list->gameObject()->SetActive(true);
    expectStacked("shown");
}

TEST_F(PooledScrollRectTest, JumpsBindTheRowsOfTheTarget) {
    ListRig rig(1000);
    auto data = Entries(10000);
    rig.list->InitData(data);
    rig.list->Moved(0.5f);
    ExpectBoundRight(rig, *data, "half way");
    EXPECT_NEAR(rig.list->LastCulledAbove(), 4995, 1);
    rig.list->Moved((*data)[7345]);
    ExpectBoundRight(rig, *data, "to an entry");
    EXPECT_NEAR(rig.list->LastCulledAbove(), 7346 - 10 / 2, 10);
    rig.list->Moved(1.0f);
    ExpectBoundRight(rig, *data, "the end");
    EXPECT_EQ(rig.list->LastCulledAbove(), 10000 - 10 - 1) << "never past n - visible - 1";
    rig.list->ScrollToDataImmediately((*data)[2]);
    ExpectBoundRight(rig, *data, "back to the start");
    EXPECT_EQ(rig.list->LastCulledAbove(), 0);
}

TEST_F(PooledScrollRectTest, AListShrinkingUnderTheViewRebindsInPlace) {
    ListRig rig(1000);
    auto data = Entries(10000);
    rig.list->InitData(data);
    rig.list->Moved(0.8f);
    data->resize(300); // the screen's own list changed, no new InitData
    rig.list->ScrollMoved();
    ExpectBoundRight(rig, *data, "shrunk to 300");
    EXPECT_EQ(rig.list->ActiveElements().size(), 11u);
    data->resize(4);
    rig.list->ScrollMoved();
    EXPECT_EQ(rig.list->ActiveElements().size(), 4u) << "fewer entries than fit";
    ExpectBoundRight(rig, *data, "shrunk to 4");
    for (int i = 0; i < 20; ++i)
        data->push_back(std::make_shared<Entry>(Entry{100 + i}));
    rig.list->ScrollMoved();
    EXPECT_EQ(rig.list->ActiveElements().size(), 11u);
    ExpectBoundRight(rig, *data, "grown again");
    for (int i = 0; i < 10; ++i) {
        rig.Scroll(170);
        ExpectBoundRight(rig, *data, "scrolled after growing");
    }
}

TEST_F(PooledScrollRectTest, ShortListsAndTheCulledBound) {
    {
        ListRig rig(1000);
        auto data = Entries(4);
        rig.list->InitData(data);
        ASSERT_EQ(rig.list->ActiveElements().size(), 4u);
        std::vector<int> binds;
        for (Row* r : rig.list->ActiveElements())
            binds.push_back(r->binds);
        rig.Scroll(500);
        for (std::size_t i = 0; i < binds.size(); ++i)
            EXPECT_EQ(rig.list->ActiveElements()[i]->binds, binds[i]) << "never re-purposed";
    }
    {
        ListRig rig(500);
        auto data = Entries(20);
        rig.list->InitData(data);
        EXPECT_EQ(rig.list->ActiveElements().size(), 6u);
        for (int i = 0; i < 30; ++i) {
            rig.Scroll(97);
            EXPECT_LE(rig.list->LastCulledAbove(), 14);
            ExpectBoundRight(rig, *data, "20 entries");
        }
        EXPECT_EQ(rig.list->LastCulledAbove(), 14);
    }
}

TEST_F(PooledScrollRectTest, BindingAnEmptyListDropsTheElementsAndPaddingComesBack) {
    ListRig rig(1000, 10, 20);
    EXPECT_EQ(rig.group->padding.top, 10) << "the leading padding less the spacing while bound";
    auto data = Entries(50);
    rig.list->InitData(data);
    EXPECT_EQ(rig.list->ActiveElements().size(), 11u);
    ExpectBoundRight(rig, *data, "spaced");
    rig.list->InitData(std::make_shared<std::vector<EntryPtr>>());
    EXPECT_TRUE(rig.list->ActiveElements().empty());
    EXPECT_EQ(rig.list->TotalNumElements(), 0);
    rig.list->gameObject()->SetActive(false);
    EXPECT_EQ(rig.group->padding.top, 20);
}

// The content holds every row, a last row of one cell included, so every cell can be scrolled into view.
TEST_F(PooledScrollRectTest, AGridCountsEveryStartedRow) {
    for (auto [entries, rows] : {std::pair{1, 1}, std::pair{4, 1}, std::pair{5, 2}, std::pair{6, 2},
                                 std::pair{8, 2}, std::pair{9, 3}}) {
        Motor::GameObject* g = Motor::GameObject::CreateUI("Grid");
        static_cast<Motor::RectTransform*>(g->transform())->SetSizeDelta(Motor::Vector2(400, 100));
        g->SetActive(false);
        auto* view = g->AddComponent<Motor::ScrollRect>();
        view->horizontal = false;
        Motor::GameObject* c = Motor::GameObject::CreateUI("Content");
        c->transform()->SetParent(g->transform(), false);
        auto* grid = c->AddComponent<Motor::GridLayoutGroup>();
        grid->constraintCount = 4;
        grid->padding.top = 10;
        view->SetContent(static_cast<Motor::RectTransform*>(c->transform()));
        Motor::GameObject* templ = Motor::GameObject::CreateUI("Cell");
        templ->AddComponent<Motor::LayoutElement>()->minHeight = 100;
        auto* list = g->AddComponent<RowList>();
        g->SetActive(true);
        list->SetTemplate(templ);
        list->InitData(Entries(entries));
        EXPECT_EQ(list->Alignment(), RowList::UIAlignment::Grid);
        EXPECT_FLOAT_EQ(static_cast<Motor::RectTransform*>(c->transform())->sizeDelta().y,
                        std::max(100.0f, 20.0f + rows * 100.0f))
            << entries << " entries";
    }
}

TEST_F(PooledScrollRectTest, TemplateErrorsAreLogged) {
    ListRig rig(1000);
    Motor::GameObject* bare = Motor::GameObject::CreateUI("Bare");
    rig.list->SetTemplate(bare);
    EXPECT_TRUE(
        log.Contains(Tarnwick::Skarvo::LogLevel::Error,
                     "====== Error - PooledScrollRect::SetTemplete - (LayoutElement Component NULL)"));
}

} // namespace

namespace {

// A row of a snapping list: it records its selection, and its refresh reports true for the chosen row.
class SnapRow : public Row {
public:
    void OnSelected() override { events.push_back("selected " + std::to_string(Index)); }
    void OnDeSelected() override { events.push_back("deselected"); }
    bool UpdateUI() override { return chosen; }
    std::vector<std::string> events;
    bool chosen = false;
};
class SnapList : public Tarnwick::Skarvo::Client::PooledScrollRect<EntryPtr, SnapRow> {};

Motor::GameObject* SnapNode(const char* name, Motor::Transform* parent = nullptr) {
    Motor::GameObject* g = Motor::GameObject::CreateUI(name);
    if (parent != nullptr) g->transform()->SetParent(parent, false);
    return g;
}

// A horizontal list 500 wide at the canvas centre, rows 100 wide 20 apart (the screen's left padding is the
// spacing), with an event system so that the finger drags it as a player does.
struct SnapRig {
    SnapList* list = nullptr;
    Motor::ScrollRect* view = nullptr;
    Motor::RectTransform* content = nullptr;
    Motor::EventSystem* input = nullptr;

    explicit SnapRig(Motor::Canvas* canvas, int entries) {
        input = SnapNode("EventSystem")->AddComponent<Motor::EventSystem>();
        Motor::GameObject* g = SnapNode("SnapList", canvas->transform());
        static_cast<Motor::RectTransform*>(g->transform())->SetSizeDelta(Motor::Vector2(500, 200));
        g->AddComponent<Motor::Image>();
        g->SetActive(false);
        view = g->AddComponent<Motor::ScrollRect>();
        view->vertical = false;
        Motor::GameObject* c = SnapNode("Content", g->transform());
        content = static_cast<Motor::RectTransform*>(c->transform());
        content->SetSizeDelta(Motor::Vector2(500, 200));
        auto* group = c->AddComponent<Motor::HorizontalLayoutGroup>();
        group->spacing = 20;
        group->padding.left = 20;
        view->SetContent(content);
        Motor::GameObject* templ = SnapNode("Cell");
        static_cast<Motor::RectTransform*>(templ->transform())->SetSizeDelta(Motor::Vector2(100, 200));
        templ->AddComponent<Motor::LayoutElement>()->minWidth = 100;
        templ->AddComponent<SnapRow>();
        templ->SetActive(false);
        list = g->AddComponent<SnapList>();
        g->SetActive(true);
        list->SetTemplate(templ);
        list->InitData(Entries(entries), true);
    }
    SnapRow* Row(int k) const { return list->ActiveElements()[static_cast<std::size_t>(k)]; }
    // Drags the finger from the centre by dx in steps, a frame after each move.
    void Drag(float dx) const {
        input->PointerDown(0, {0, 0});
        Motor::Runtime::Tick(1.0f / 60);
        for (int i = 1; i <= 10; ++i) {
            input->PointerMove(0, {dx * static_cast<float>(i) / 10, 0});
            Motor::Runtime::Tick(1.0f / 60);
        }
        input->PointerUp(0, {dx, 0});
    }
    // The distance from the view's centre to row k's centre.
    float OffCentre(int k) const {
        auto centre = [](Motor::Transform* t) {
            const Motor::Rect r =
                Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(t));
            return (r.xMin() + r.xMax()) * 0.5f;
        };
        return std::abs(centre(Row(k)->transform()) - centre(list->transform()));
    }
};

class PooledScrollSnapTest : public UITest::UITest {};

// After a drag the content glides until the row nearest the centre stands on it, that row is told its
// selection once, and the glide comes to rest; a new drag first takes every row's selection back.
TEST_F(PooledScrollSnapTest, ADraggedListGlidesToCentreTheNearestRow) {
    SnapRig rig(MakeCanvas("Canvas"), 6);
    ASSERT_EQ(rig.list->ActiveElements().size(), 6u);
    EXPECT_FALSE(rig.list->Spacer()->gameObject()->activeSelf()) << "no spacer while snapping";
    Frames(200, 1.0f / 60);
    EXPECT_LT(rig.OffCentre(0), 0.5f) << "at rest the first row stands on the centre";
    ASSERT_TRUE(rig.list->Selected());
    for (int k = 0; k < 6; ++k)
        rig.Row(k)->events.clear();

    rig.Drag(-290);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rig.Row(k)->events, (std::vector<std::string>{"deselected"})) << "row " << k;
    // Where the finger let go, a row other than the first is nearest, and not yet on the centre.
    int nearest = 0;
    for (int k = 1; k < 6; ++k)
        if (rig.OffCentre(k) < rig.OffCentre(nearest)) nearest = k;
    ASSERT_GT(nearest, 0);
    ASSERT_GT(rig.OffCentre(nearest), 5.0f);
    Frames(300, 1.0f / 60);
    EXPECT_LT(rig.OffCentre(nearest), 0.5f);
    EXPECT_EQ(rig.list->MinElement(), nearest);
    EXPECT_FLOAT_EQ(rig.content->anchoredPosition().x, static_cast<float>(-120 * nearest));
    EXPECT_EQ(rig.Row(nearest)->events,
              (std::vector<std::string>{"deselected", "selected " + std::to_string(nearest)}));
    EXPECT_TRUE(rig.list->Selected());
    EXPECT_FLOAT_EQ(rig.list->Velocity(), 0.0f);
}

// A refresh takes the row that reports true as the chosen one; once the glide rests it kicks the view
// toward that row and stops listening to the scroll until the glide rests again.
TEST_F(PooledScrollSnapTest, ARefreshChoosesTheReportedRowAndKicksTowardIt) {
    SnapRig rig(MakeCanvas("Canvas"), 6);
    Frames(200, 1.0f / 60);
    ASSERT_TRUE(rig.list->Selected());
    const int listening = rig.view->onValueChanged.listenerCount();
    rig.Row(3)->chosen = true;
    rig.list->UpdateListItemUI();
    EXPECT_EQ(rig.list->MinElement(), 3);
    EXPECT_FALSE(rig.list->Selected());
    EXPECT_FLOAT_EQ(rig.list->Velocity(), -300.0f) << "a later row: the content moves left";
    EXPECT_EQ(rig.view->onValueChanged.listenerCount(), listening - 1);
    Frames(300, 1.0f / 60);
    EXPECT_LT(rig.OffCentre(3), 0.5f);
    EXPECT_TRUE(rig.list->Selected());
    EXPECT_EQ(rig.view->onValueChanged.listenerCount(), listening);

    rig.Row(3)->chosen = false;
    rig.Row(1)->chosen = true;
    rig.list->UpdateListItemUI();
    EXPECT_FLOAT_EQ(rig.list->Velocity(), 300.0f) << "an earlier row: the content moves right";
    // No row reporting true: the list stays on the row it stands on.
    rig.Row(1)->chosen = false;
    rig.list->UpdateListItemUI();
    EXPECT_EQ(rig.list->MinElement(), 1);
    // Outside snapping a refresh only refreshes, and a drag leaves the rows' selection alone.
    rig.list->InitData(Entries(6), false);
    rig.Row(4)->chosen = true;
    rig.list->UpdateListItemUI();
    EXPECT_EQ(rig.list->MinElement(), 1);
    rig.Drag(-290);
    for (SnapRow* row : rig.list->ActiveElements())
        EXPECT_TRUE(row->events.empty()) << row->gameObject()->name();
}

} // namespace
