/*
 * Drives a pooled scroll list in a view 300 high. The fixture builds the list and an inactive row
 * template; the tests check which entries get rows, how the index range is held at its ends and
 * what a template without height does.
 */
#include "ui/lists/ReuseScrollRect.h"
#include "tests/ui/UITest.h"
#include "tests/ui/lists/ListTest.h"

namespace {

using namespace ListTest;

class ReuseList : public Tarnwick::Skarvo::Client::ReuseScrollRect<EntryPtr, Row> {};

class ReuseScrollRectTest : public UITest::UITest {
protected:
    // A list 300 high whose content is a vertical layout, and a row template of the given height.
    ReuseList* Make(float rowHeight) {
        Motor::GameObject* g = Node("Reuse");
        Rect(g)->SetSizeDelta(Motor::Vector2(400, 300));
        // Kept inactive until the content is attached, so the component first becomes active with
        // its content in place.
        g->SetActive(false);
        auto* list = g->AddComponent<ReuseList>();
        list->horizontal = false;
        Motor::GameObject* c = Node("Content", g->transform());
        c->AddComponent<Motor::VerticalLayoutGroup>();
        list->SetContent(Rect(c));
        Motor::GameObject* templ = Node("Row");
        templ->AddComponent<Motor::LayoutElement>()->minHeight = rowHeight;
        templ->SetActive(false);
        g->SetActive(true);
        list->SetTemplate(templ->transform());
        return list;
    }
};

TEST_F(ReuseScrollRectTest, FillsFromTheEndBackwardsOutOfItsPool) {
    ReuseList* list = Make(100);
    auto data = Entries(10);
    list->SetupData(*data);
    // Up to 1.3 views of rows, the last entries, earlier ones above.
    ASSERT_EQ(list->ActiveElements().size(), 4u);
    // 1.3 views are 390, which rows of 100 fill with four: k = 0 is entry 6 and k = 3 is entry 9.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(list->ActiveElements()[k]->bound, (*data)[6 + k]) << k;
    EXPECT_EQ(list->ItemTypeStart(), 5);
    EXPECT_EQ(list->ItemTypeEnd(), 9);
    EXPECT_EQ(list->Pool()->Count(), 0) << "the measured copy was handed out again";

    int i = 9;
    // Add and Subtract change their argument in place, so i is read back after each call.
    list->Add(i);
    EXPECT_EQ(i, 9) << "held at count - 1";
    i = 0;
    list->Subtract(i);
    EXPECT_EQ(i, 0);

    list->Release();
    EXPECT_TRUE(list->ActiveElements().empty());
    EXPECT_EQ(list->ListData().size(), 10u) << "Release keeps the data";
    list->Clear();
    EXPECT_TRUE(list->ListData().empty());
}

// Rows of height 0 never add up to the view's height, so filling by height could not end.
TEST_F(ReuseScrollRectTest, ATemplateWithoutHeightIsRefusedInsteadOfMeasuredForever) {
    ReuseList* list = Make(0);
    list->SetupData(*Entries(10));
    EXPECT_TRUE(list->ActiveElements().empty());
    EXPECT_TRUE(log.Contains(Tarnwick::Skarvo::LogLevel::Error,
                             "====== Error - ReuseScrollRect::Init - (templete min height not positive)"));
}

} // namespace
