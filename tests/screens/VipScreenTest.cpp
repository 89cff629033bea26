// The VIP screen: the comparison of two neighbouring levels (new benefits first, greyed on the left with
// "0%"), the benefit values' texts, and the screen's progress, paging and item buttons on the screen
// fixture.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/VipLevelData.h"
#include "data/VipModifier.h"
#include "model/user/UserVipComponent.h"
#include "shop/ShopScreens.h"
#include "shop/UIVipPopup.h"
#include "shop/VipComparison.h"
#include "tests/screens/ItemScreens.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

#include <gtest/gtest.h>

namespace Tarnwick::Skarvo::Testing {
namespace {

// AddGlobalTestEnvironment has to run before RUN_ALL_TESTS, and initialising this namespace-scope
// pointer gets it called before main. GoogleTest takes ownership of the environment, so the
// pointer is kept just to give the call a place to stand.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::VipComparison;
using Model::ModifierTrait;

// The icon name is derived from the trait's number, so two benefits with the same trait carry the
// same icon whatever their value or order.
std::shared_ptr<Model::VipModifier> Benefit(ModifierTrait trait, int32_t value, int32_t order) {
    auto benefit = std::make_shared<Model::VipModifier>();
    benefit->modifierTrait = trait;
    benefit->modifierValue = value;
    benefit->showOrder = order;
    benefit->icon = "Icon_" + std::to_string(static_cast<int32_t>(trait));
    return benefit;
}

// Rows get ids counted up from 9200000 by level, so level 2 becomes 9200002 and ids stay distinct
// as long as the levels do. The benefit list is taken by value and moved into the row.
std::shared_ptr<Model::VipLevelData> Level(int32_t level, int32_t points,
                                           Model::VipLevelData::ModifierList benefits) {
    auto row = std::make_shared<Model::VipLevelData>();
    row->id = 9200000 + level;
    row->level = level;
    row->vipPoints = points;
    row->vipLevelTrait = std::move(benefits);
    return row;
}

// The unit depends on the trait: the Build value is in seconds and reads as minutes, while the
// Food and Wood rates are in thousandths and read as percentages.
constexpr auto Build = ModifierTrait::FreeConstructionValue;
constexpr auto Food = ModifierTrait::ProductionFoodRate;
constexpr auto Wood = ModifierTrait::ProductionWoodRate;

class VipComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each step up covers a different case: level 2 raises Food and Build and adds Wood, while
        // level 3 raises Food alone and adds nothing.
        tables.Replace<Model::VipLevelData>(
            "VipLevel",
            {Level(1, 0, {Benefit(Food, 50, 1), Benefit(Build, 600, 2)}),
             Level(2, 100, {Benefit(Food, 125, 1), Benefit(Build, 900, 2), Benefit(Wood, 1, 3)}),
             Level(3, 300, {Benefit(Food, 200, 1), Benefit(Build, 900, 2), Benefit(Wood, 1, 3)})});
    }
    ScopedTables tables;
};

// Rates divide by ten, so 125 reads "12.5%" and 120 drops the decimal to "12%". Build turns
// seconds into minutes and adds five: 300 gives 5 + 5 = "10m", 600 gives 10 + 5 = "15m". A value
// of 1 acts as a plain flag and has no number on either side.
TEST_F(VipComparisonTest, ValuesShowAsPercentagesMinutesOrNothing) {
    struct Case {
        int32_t left, right;
        ModifierTrait trait;
        bool grey;
        std::optional<std::string> numL, numR;
        bool arrow, isNew;
    } cases[] = {
        {100, 125, Food, false, "10%", "12.5%", true, false},
        {100, 120, Food, false, "10%", "12%", true, false},
        {1, 1, Wood, true, std::nullopt, std::nullopt, false, true},
        {300, 600, Build, false, "10m", "15m", true, false},
        // New at the upper level: the left side counts as nothing, plus the five minutes.
        {600, 600, Build, true, "5m", "15m", true, true},
    };
    for (const auto& c : cases) {
        // The same trait goes in on both sides, so a case differs in its values and the grey flag.
        // In the last case both raw values are 600, yet the arrow shows because the grey left side
        // counts as zero.
        const auto row = VipComparison::MakeRow(c.trait, c.left, "Icon", c.trait, c.right, c.grey);
        EXPECT_EQ(row.num_L, c.numL) << c.left << " / " << c.right;
        EXPECT_EQ(row.num_R, c.numR) << c.left << " / " << c.right;
        EXPECT_EQ(row.upArrow, c.arrow) << c.left << " / " << c.right;
        EXPECT_EQ(row.newText, c.isNew) << c.left << " / " << c.right;
        EXPECT_EQ(row.icon_L, std::optional<std::string>("UI_Img/Icon"));
    }
}

TEST_F(VipComparisonTest, LevelZeroComparesWithLevelOneAllNew) {
    // The table has no row for level 0, so both of level 1's benefits have no counterpart and come
    // out as new.
    const auto rows = VipComparison::Build(0);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        EXPECT_TRUE(row.grayscale);
        EXPECT_TRUE(row.newText);
        // A new benefit has no left-hand entry of its own, so its name is repeated there beside
        // the zero value.
        EXPECT_EQ(row.name_L, row.name_R);
    }
    EXPECT_EQ(rows[0].num_L, std::optional<std::string>("0%")) << "in the level's own order";
    EXPECT_EQ(rows[0].num_R, std::optional<std::string>("5%"));
    // The five minutes are added even to nothing, so a new Build benefit starts at "5m" where a
    // new rate starts at "0%". On the right, 600 seconds give 10 + 5 = "15m".
    EXPECT_EQ(rows[1].num_L, std::optional<std::string>("5m"));
    EXPECT_EQ(rows[1].num_R, std::optional<std::string>("15m"));
}

TEST_F(VipComparisonTest, NewBenefitsComeFirstAndTheOthersPairByShowOrder) {
    const auto rows = VipComparison::Build(1);
    ASSERT_EQ(rows.size(), 3u);
    // Wood has the highest show order, 3, and still leads: being new outranks the order, which
    // then sorts the remaining rows.
    EXPECT_TRUE(rows[0].grayscale) << "the wood benefit is new at level 2";
    EXPECT_TRUE(rows[0].newText);
    EXPECT_EQ(rows[0].num_R, std::nullopt) << "a value of 1 shows no number";
    EXPECT_FALSE(rows[1].grayscale);
    EXPECT_EQ(rows[1].num_L, std::optional<std::string>("5%"));
    EXPECT_EQ(rows[1].num_R, std::optional<std::string>("12.5%"));
    // Build goes from 600 to 900 seconds, which is 10 + 5 and 15 + 5 minutes.
    EXPECT_EQ(rows[2].num_L, std::optional<std::string>("15m"));
    EXPECT_EQ(rows[2].num_R, std::optional<std::string>("20m"));
    // The top pair: levels 2 and 3, nothing new.
    const auto top = VipComparison::Build(2);
    // Build and Wood have equal values at levels 2 and 3 and still get rows; an unchanged benefit
    // is not dropped from the comparison.
    ASSERT_EQ(top.size(), 3u);
    for (const auto& row : top)
        EXPECT_FALSE(row.grayscale);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

class VipScreenTest : public ItemScreens::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // checked here before the half-built fixture is used.
        if (HasFatalFailure()) return;
        Client::InstallShopPopups(UI());
        for (const char* path : {Client::UIVipPopup::AssetPath, Client::UIVipListItem::Path})
            AddSampleTemplate(path);
        {
            // The popup table is reset and read again inside this block, while the memory loader
            // is still in scope, so that it picks up the one row the buying test expects.
            ScopedMemoryLoader memory;
            memory->PutRows(
                "Popup", std::vector<std::shared_ptr<Model::Popup>>{ItemScreens::PopupRow("NoItemVipPoint")});
            UI().ResetPopupTable();
            UI().PopupTable();
        }
        // Wood appears at level 3 here, so the last pair has two rows and the earlier pairs one,
        // which lets a row count tell which pair is shown.
        tables.Replace<Model::VipLevelData>(
            "VipLevel", {Level(1, 0, {Benefit(Food, 50, 1)}), Level(2, 100, {Benefit(Food, 100, 1)}),
                         Level(3, 300, {Benefit(Food, 200, 1), Benefit(Wood, 50, 2)})});
        // No VIP item held: the sample player holds none of either kind.
        for (auto trait : {ModifierTrait::ActivateVip, ModifierTrait::AddVIPPointValue})
            if (auto items = Model::Item::Get(trait))
                for (const auto& item : *items)
                    Inv().RemoveItem(item->ID(), Inv().GetItemCount(item->ID()));
        // Loaded last, once its templates, the level rows and the emptied inventory are in place.
        popup = UI().LoadPopupUI<Client::UIVipPopup>(Client::UIVipPopup::AssetPath,
                                                     CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(popup, nullptr);
    }
    // Level and points are written before the popup's SetUp, which builds the view from them. The
    // callback counts how often the buff detail is asked for.
    void Open(int32_t level, int32_t exp) {
        auto& vip = Hub().LoggedInUser().Vip();
        vip.SetLevel(level);
        vip.SetExp(exp);
        popup->SetUp([this] { ++buffDetailOpens; });
        Frame();
    }
    std::string Text(std::string_view path) {
        Motor::Transform* node = Deep(popup->transform(), "Group_Select")->Find(path);
        auto* label = node != nullptr ? node->gameObject()->GetComponent<Client::Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : "<none>";
    }

    Client::UIVipPopup* popup = nullptr;
    int buffDetailOpens = 0;
};

TEST_F(VipScreenTest, LevelZeroComparesZeroAndOneAndPagingStopsAtTheEnds) {
    Open(0, 0);
    EXPECT_EQ(popup->CurrentTapNum(), 0);
    EXPECT_EQ(Text("Vip/Current/Text/Text"), "VIP 0");
    EXPECT_EQ(Text("Vip/Next/Text/Text"), "VIP 1");
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_TRUE(popup->Rows()[0]->grayscale);
    EXPECT_FLOAT_EQ(popup->ExpSlider()->Value(), 0.001f) << "the bar never shows less";
    popup->OnClickLeftBtn();
    EXPECT_EQ(popup->CurrentTapNum(), 0);
    // Five clicks are more than the two steps available from 0, so the surplus ones must leave the
    // number at 2.
    for (int i = 0; i < 5; ++i)
        popup->OnClickRightBtn();
    EXPECT_EQ(popup->CurrentTapNum(), 2) << "the last pair is levels 2 and 3";
    // Food going from 100 to 200, plus Wood, which is new at level 3.
    EXPECT_EQ(popup->Rows().size(), 2u);
}

TEST_F(VipScreenTest, AtTheTopTheComparisonStartsBelowIt) {
    // Level 3 has no level above it, so the popup opens on the pair 2 and 3, with the player's own
    // level on the right.
    Open(3, 400);
    EXPECT_EQ(popup->CurrentTapNum(), 2);
    EXPECT_EQ(Text("Vip/Current/Text/Text"), "VIP 2");
}

TEST_F(VipScreenTest, WithoutItemsTheButtonsOpenTheBuffDetailOrAskToBuy) {
    Open(1, 50);
    popup->OnClickVip();
    // With no activating item held, the click runs the callback given to SetUp.
    EXPECT_EQ(buffDetailOpens, 1);
    popup->OnClickPointBtn();
    EXPECT_EQ(TopRow(), "NoItemVipPoint");
    // Neither click may reach the server when there is no item to use.
    EXPECT_TRUE(Requests().Calls().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
