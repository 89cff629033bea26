/*
 * Drives the icon cell, the five-slot reward row and the reward box with known data, then reads
 * back which nodes are shown and what texts, sprites and colours they hold. The cell comes from
 * sample templates, the row and the box from the two small templates written here; all are
 * registered in SetUp, before a test opens a screen. The expected captions and sprite names lean
 * on the sample tables and atlases that the base fixture loads. Widgets are reused from one bind
 * to the next within a test, so the order of the steps matters: many checks ask that a bind clears
 * what the step before it left.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/Reward.h"
#include "engine/ui/Image.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/UIRewardWidgets.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/screens/WidgetFixture.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CommonIcon;

constexpr int32_t SpeedUp5m = 1500001; // grade 1, amount "5m"
constexpr int32_t Execution = 1600001; // grade 0, no amount text
// Used once as a plain item with a large count, and once as the reward item that falls past the
// last slot of the row.
constexpr int32_t FoodBox = 1400001;

// A row of five reward icons, and a reward box on a screen of its own, as screens lay them out.
constexpr const char* IconSetPath = "UI_Prefabs/Test/RewardIcons";
// The tests reach the slots as Icon1 to Icon5 with the children Icon and Text, so these names are
// part of the expectations. No slot has a picture or text of its own: whatever a test reads was
// put there by Setup.
constexpr const char* IconSetTemplate = R"({"name": "RewardIcons", "ui": true, "rect": {"size": [900, 180]},
  "components": [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 10}}], "children": [
  {"name": "Icon1", "ui": true, "rect": {"size": [160, 160]}, "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]}, {"name": "Text", "ui": true, "components": [{"type": "Text"}]}]},
  {"name": "Icon2", "ui": true, "rect": {"size": [160, 160]}, "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]}, {"name": "Text", "ui": true, "components": [{"type": "Text"}]}]},
  {"name": "Icon3", "ui": true, "rect": {"size": [160, 160]}, "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]}, {"name": "Text", "ui": true, "components": [{"type": "Text"}]}]},
  {"name": "Icon4", "ui": true, "rect": {"size": [160, 160]}, "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]}, {"name": "Text", "ui": true, "components": [{"type": "Text"}]}]},
  {"name": "Icon5", "ui": true, "rect": {"size": [160, 160]}, "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]}, {"name": "Text", "ui": true, "components": [{"type": "Text"}]}]}]})";
constexpr const char* BoxPath = "UI_Prefabs/Test/RewardBox";
// The three pictures inside Group_Box and the caption take no raycasts, so a tap on the centre of
// the group reaches the image that carries the button rather than something drawn over it.
constexpr const char* BoxTemplate =
    R"({"name": "RewardBox", "ui": true, "components": [{"type": "Canvas"}], "children": [
  {"name": "Group_Box", "ui": true, "rect": {"fill": true}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 0.1]}}, {"type": "Button"}], "children": [
    {"name": "Box_Close", "ui": true, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
    {"name": "Box_Open", "ui": true, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
    {"name": "Effect", "ui": true, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]}]},
  {"name": "Text", "ui": true, "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "size": [200, 40]}, "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]})";

class WidgetIconsTest : public WidgetFixture {
protected:
    // A fatal assertion in the base SetUp leaves that function alone, so the failure is asked for
    // again here before more is built on it. The templates have to be registered before the first
    // Open of their paths.
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(CommonIcon::Asset160Path);
        AddSampleTemplate(CommonIcon::Asset208Path);
        AddTemplate(IconSetPath, IconSetTemplate);
        AddTemplate(BoxPath, BoxTemplate);
    }
    // A function that returns a value cannot use a fatal assertion, so a missing cell is recorded
    // here and handed on as null; the tests assert on it again before they use it.
    CommonIcon* Cell(const char* path = CommonIcon::Asset160Path) {
        auto* cell = Open<CommonIcon>(path);
        EXPECT_NE(cell, nullptr);
        return cell;
    }
    // Looks below the given widget, where SpriteAt of the base looks in the newest screen. A
    // missing node, a node without an image and an image without a sprite all read as "", so a
    // mistyped path looks the same as no picture. The root must not be null.
    static std::string Sprite(Motor::Component* root, std::string_view path) {
        Motor::Transform* node = root->transform()->Find(path);
        auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
        return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
    }
};

TEST_F(WidgetIconsTest, TheGradeTintsTheBackgroundOnlyForGradesOneToEight) {
    CommonIcon* cell = Cell();
    ASSERT_NE(cell, nullptr);
    // 9 and -1 come after the tinted grades on the same cell, so the background has to be hidden
    // again, not just left as it was; 0 checks the lower edge before any tint was set.
    for (int32_t grade : {0, 1, 4, 8, 9, -1}) {
        cell->SetBgGradeColor(grade);
        const bool tinted = grade >= 1 && grade <= 8;
        EXPECT_EQ(ShownAt(cell, "Icon_Mask/Gradient_Bg"), tinted) << "grade " << grade;
        if (tinted) {
            // The colour is asked of the same function for the same grade, so the test follows the
            // gradient table and holds no colour values of its own.
            const Motor::Color expected = Client::UITextExtension::GetGradientColor(grade);
            const Motor::Color shown =
                At(cell, "Icon_Mask/Gradient_Bg")->gameObject()->GetComponent<Motor::Image>()->color;
            EXPECT_TRUE(shown == expected) << "grade " << grade;
        }
    }
}

TEST_F(WidgetIconsTest, EachBindSetsOrHidesWhatAnEarlierBindShowed) {
    // One cell serves every bind below, as in a recycled list.
    CommonIcon* cell = Cell(CommonIcon::Asset208Path);
    ASSERT_NE(cell, nullptr);
    // A purchase shows the count even when it is 0; the amount caption and grade come from the item.
    cell->BindBuyItem(SpeedUp5m, 0);
    EXPECT_TRUE(ShownAt(cell, "Num_Count"));
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "0");
    EXPECT_FALSE(ShownAt(cell, "Text_Name"));
    EXPECT_EQ(TextOf(cell, "Gradient_Text/Text"), "5m");
    EXPECT_EQ(Sprite(cell, "Icon_Mask/Icon_Img"), "Item_Speedup_5m");
    EXPECT_TRUE(ShownAt(cell, "Icon_Mask/Gradient_Bg"));

    // A reward item of count 0 hides the badge and shows the name; no amount text hides the caption,
    // grade 0 the background.
    cell->BindRewardItem(Client::CommonIcon::RewardItem{Model::Item::Get(Execution), 0});
    EXPECT_FALSE(ShownAt(cell, "Num_Count"));
    EXPECT_TRUE(ShownAt(cell, "Text_Name"));
    EXPECT_EQ(TextOf(cell, "Text_Name"), Model::Item::Get(Execution)->Name());
    EXPECT_FALSE(ShownAt(cell, "Gradient_Text"));
    EXPECT_FALSE(ShownAt(cell, "Icon_Mask/Gradient_Bg"));

    // Gems read count/5, red at 4 or less; the colour is set again on every bind.
    auto gem = std::make_shared<Model::Item>(*Model::Item::Get(SpeedUp5m));
    // The trait is changed on a copy, so the item in the shared table stays a speed-up for the
    // binds that follow.
    gem->trait = Model::ItemTrait::Gem;
    // Reads the colour afresh at each call, so it can be asked after every bind.
    const auto colour = [&] {
        return At(cell, "Num_Count/Text")->gameObject()->GetComponent<Motor::Text>()->color;
    };
    cell->BindInventoryItem(gem, 3);
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "3/5");
    EXPECT_FALSE(colour() == Motor::Color::white);
    cell->BindInventoryItem(gem, 5);
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "5/5");
    EXPECT_TRUE(colour() == Motor::Color::white);
    // Turns the count red again, 3 being under 5, so that the next bind has a colour to put back.
    // The item after it is no gem and reads as a plain grouped number, without the "/5".
    cell->BindInventoryItem(gem, 3);
    cell->BindInventoryItem(Model::Item::Get(FoodBox), 1200);
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "1,200");
    EXPECT_TRUE(colour() == Motor::Color::white) << "a recycled cell keeps no red";
    // A gem count of 0 hides the badge altogether instead of reading "0/5".
    cell->BindInventoryItem(gem, 0);
    EXPECT_FALSE(ShownAt(cell, "Num_Count"));

    // The slider's owned count in short form.
    cell->BindSliderItem(Model::Item::Get(SpeedUp5m), 12345);
    // One decimal is kept: 12345 is 12.345 thousand and reads 12.3K, 1500000 reads 1.5M.
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "12.3K");
    cell->BindSliderItem(Model::Item::Get(SpeedUp5m), 1500000);
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "1.5M");

    // An emptied cell stays without its picture when a purchase row sets only the sprite.
    cell->SetEmpty();
    // Starts as true so that the false below can only have been written by the bind.
    bool usable = true;
    cell->BindPurchaseListItem(Model::Item::Get(SpeedUp5m), usable);
    EXPECT_FALSE(usable);
    EXPECT_FALSE(ShownAt(cell, "Icon_Mask/Icon_Img"));
    EXPECT_FALSE(ShownAt(cell, "Num_Count"));
    // No count is passed to the purchase row: it looks up the inventory itself. With two owned,
    // the same call turns usable to true and brings the badge back as "2".
    Hub().CurrentUser()->Inventory().AddItem(SpeedUp5m, 2);
    cell->BindPurchaseListItem(Model::Item::Get(SpeedUp5m), usable);
    EXPECT_TRUE(usable);
    EXPECT_EQ(TextOf(cell, "Num_Count/Text"), "2");

    // Icon only, after a bind: everything but the icon goes.
    cell->BindBuyItem(SpeedUp5m, 3);
    // The bind just before shows the badge, the caption and the background again, so there is
    // something to take away. The icon was hidden by SetEmpty further up and has to be back by the
    // last check.
    cell->SetTrait(Client::CommonIconTrait::OnlyIcon);
    for (const char* part :
         {"Icon_Mask/Gradient_Bg", "Text_Name", "Num_Count", "Gradient_Text", "Tag_New", "Img_Selected"})
        EXPECT_FALSE(ShownAt(cell, part)) << part;
    EXPECT_TRUE(ShownAt(cell, "Icon_Mask/Icon_Img"));
}

TEST_F(WidgetIconsTest, ARewardRowShowsItsFirstFiveEntriesInOrder) {
    auto* row = Open<Client::UIRewardIconSet>(IconSetPath);
    ASSERT_NE(row, nullptr);
    Model::Reward gold;
    // One kind of reward fills the first slot and leaves the other four hidden.
    gold.SetGold(100);
    row->Setup(gold);
    EXPECT_TRUE(ShownAt(row, "Icon1"));
    EXPECT_EQ(TextOf(row, "Icon1/Text"), "100");
    EXPECT_EQ(Sprite(row, "Icon1/Icon"), "Icon_128_Gold");
    for (const char* hidden : {"Icon2", "Icon3", "Icon4", "Icon5"})
        EXPECT_FALSE(ShownAt(row, hidden)) << hidden;

    // Experience, gold, then food, wood, iron: mana and the item are not shown.
    Model::Reward all(500, 25000, std::make_shared<Model::Resource>(1250000, 9999, 3, 4), FoodBox, 2);
    const auto data = row->CreateData(all);
    // Seven entries are made: experience, gold, the four resources and the item. The cut to five
    // slots happens in Setup, not in CreateData.
    ASSERT_EQ(data.size(), 7u);
    // The item comes last, with its count of 2 as the amount.
    EXPECT_EQ(data[6].Amount, 2);
    row->Setup(all);
    // 9999 is still written in full with a separator, while 25000 is shortened and keeps its zero
    // decimal. 1250000 reads 1.2M, not 1.3M.
    const std::vector<std::pair<std::string, std::string>> shown = {{"Icon_128_LordHP", "500"},
                                                                    {"Icon_128_Gold", "25.0K"},
                                                                    {"Icon_128_Food", "1.2M"},
                                                                    {"Icon_128_Wood", "9,999"},
                                                                    {"Icon_128_Iron", "3"}};
    // The slots are named from 1 and the list counts from 0, so entry 0 belongs to Icon1.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string icon = "Icon" + std::to_string(i + 1);
        EXPECT_TRUE(ShownAt(row, icon));
        EXPECT_EQ(Sprite(row, icon + "/Icon"), shown[i].first);
        EXPECT_EQ(TextOf(row, icon + "/Text"), shown[i].second);
    }
}

TEST_F(WidgetIconsTest, ARewardBoxShowsItsStateAndClicksOnlyWithAnAction) {
    auto* box = Open<Client::UIRewardBox>(BoxPath);
    ASSERT_NE(box, nullptr);
    bool opened = false, claimable = true;
    int clicks = 0;
    // The callbacks refer to the local flags, so changing a flag changes the answer the box gets
    // the next time it asks.
    box->Setup(std::make_unique<Client::UIRewardBoxFactor>(
        "UI_Img/Event/RewardBox", 120, [&] { return opened; }, [&] { return claimable; }, [&] { ++clicks; }));
    EXPECT_EQ(TextOf(box, "Text"), "120");
    EXPECT_TRUE(ShownAt(box, "Group_Box/Box_Close"));
    EXPECT_FALSE(ShownAt(box, "Group_Box/Box_Open"));
    EXPECT_TRUE(ShownAt(box, "Group_Box/Effect"));
    // The one image path given above yields both pictures, told apart by the endings _Closed and
    // _Opened.
    EXPECT_EQ(Sprite(box, "Group_Box/Box_Close"), "RewardBox_Closed");
    EXPECT_EQ(Sprite(box, "Group_Box/Box_Open"), "RewardBox_Opened");
    TapOn(box, "Group_Box");
    EXPECT_EQ(clicks, 1);

    opened = true;
    claimable = false;
    // Asks the same callbacks again without a new Setup; the open picture replaces the closed one
    // and the effect goes.
    box->UpdateLayout();
    EXPECT_FALSE(ShownAt(box, "Group_Box/Box_Close"));
    EXPECT_TRUE(ShownAt(box, "Group_Box/Box_Open"));
    EXPECT_FALSE(ShownAt(box, "Group_Box/Effect"));

    // Without an action a click does nothing.
    box->Setup(std::make_unique<Client::UIRewardBoxFactor>(
        "UI_Img/Event/RewardBox", 200, [] { return false; }, [] { return false; }, nullptr));
    // The count stays at 1, which also shows that the action of the first Setup is no longer wired
    // to the button.
    TapOn(box, "Group_Box");
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
