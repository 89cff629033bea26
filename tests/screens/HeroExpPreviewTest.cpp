// The item slider's hero experience preview: the gauge within the hero's level and the level reached,
// and the cases that leave it as it is; and the VIP points preview's gauge, filled to the points reached.

#include <memory>
#include <string>

#include "data/Item.h"
#include "data/VipLevelData.h"
#include "engine/ui/Slider.h"
#include "model/user/Hero.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserVipComponent.h"
#include "shop/ItemSliderPopups.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// GoogleTest takes ownership of the environment, sets it up before the first test and tears it
// down after the last. Registering it from a namespace-scope initializer makes that happen before
// the tests start running; the variable itself is never read, hence maybe_unused.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

constexpr int32_t kFamily = 1401001; // a sample hero; its levels need 0, 100, 300, 600 ... experience

class HeroExpPreviewTest : public ScreenFixture {};

TEST_F(HeroExpPreviewTest, TheGaugeRunsWithinTheHerosLevel) {
    // The tree holds just the two labels that the checks read. Load_Lv starts as "before", so a
    // label that was left alone can be told from one that was written.
    AddTemplate("UI_Prefabs/Test/HeroExp", R"({"name": "Case1_ExpGauge", "ui": true, "children": [
        {"name": "Text_Exp", "ui": true, "components": [{"type": "Text"}]},
        {"name": "TextBg", "ui": true, "children": [
          {"name": "Load_Lv", "ui": true, "components": [{"type": "Text", "fields": {"text": "before"}}]}]}]})");
    Motor::GameObject* root = Load("UI_Prefabs/Test/HeroExp");
    ASSERT_NE(root, nullptr);
    auto* desc = root->AddComponent<Client::HeroExpDesc>();
    auto& user = Hub().LoggedInUser();
    auto hero = std::make_shared<Model::Hero>(kFamily, 1, 0, 0, &user);
    hero->SetLevel(2);
    hero->SetExp(150);
    user.Hero().Add(hero);
    Model::Item potion;
    potion.modifierValue = 100;
    // The preview's labels need not exist on the nodes yet, so the first check accepts a null
    // level, and both pointers are looked up again after the last Bind.
    auto* gauge = root->transform()->Find("Text_Exp")->gameObject()->GetComponent<Client::Label>();
    auto* level = root->transform()->Find("TextBg/Load_Lv")->gameObject()->GetComponent<Client::Label>();

    desc->Bind(potion, 2); // no argument: nothing changes
    EXPECT_EQ(level == nullptr ? std::string("before") : level->Text().value_or(""), "before");
    // Only kFamily was added to the user's heroes, so 1401002 finds none of them and this Bind
    // must get through without a hero.
    desc->TraitArgument = kFamily + 1; // no such hero
    desc->Bind(potion, 2);
    desc->TraitArgument = kFamily;
    desc->Bind(potion, 2);
    gauge = root->transform()->Find("Text_Exp")->gameObject()->GetComponent<Client::Label>();
    level = root->transform()->Find("TextBg/Load_Lv")->gameObject()->GetComponent<Client::Label>();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(level, nullptr);
    // Both figures count from the start of level 2, at 100 experience. The gain is not capped at
    // the level's span, so 250 of 200 is the expected text.
    EXPECT_EQ(gauge->Text().value_or(""), "<color=#4daa15>250</color>/200 to Lv.3")
        << "150 + 200 - 100 of the 300 - 100 that level 3 needs";
    // Two potions of 100 on top of 150 make 350, which is past the 300 of level 3 and short of the
    // 600 of level 4.
    EXPECT_EQ(level->Text().value_or(""), "Lv.3") << "350 in all reaches level 3";
}

// The gauge under the VIP points figure fills to the points reached, where it stood full whatever they were.
TEST_F(HeroExpPreviewTest, TheVipPointsGaugeFillsToThePointsReached) {
    AddTemplate("UI_Prefabs/Test/VipPoint", R"({"name": "Case4_VipPoint", "ui": true, "children": [
        {"name": "Slider", "ui": true, "components": [{"type": "Image"},
          {"type": "Slider", "fields": {"fillRectPath": "Fill Area/Fill"}}], "children": [
          {"name": "Fill Area", "ui": true, "rect": {"fill": true}, "children": [
            {"name": "Fill", "ui": true, "rect": {"fill": true}, "components": [{"type": "Image"}]}]}]},
        {"name": "Text_VipPoint", "ui": true, "components": [{"type": "Text"}]}]})");
    Motor::GameObject* root = Load("UI_Prefabs/Test/VipPoint");
    ASSERT_NE(root, nullptr);
    auto* desc = root->AddComponent<Client::VipPointDesc>();
    auto& user = Hub().LoggedInUser();
    user.Vip().SetLevel(1);
    const auto next = Model::VipLevelData::Get(2);
    ASSERT_TRUE(next);
    // With more than 40 points needed, the 20 reached fill less than half the gauge, so a gauge
    // left full cannot pass.
    ASSERT_GT(next->VipPoints(), 40);
    user.Vip().SetExp(0);
    Model::Item points;
    points.modifierValue = 10;
    desc->Bind(points, 2);
    auto* slider = root->transform()->Find("Slider")->gameObject()->GetComponent<Motor::Slider>();
    ASSERT_NE(slider, nullptr);
    // Starting from 0 points, two items of 10 reach 20, and the gauge shows them as a fraction of
    // the next level's points.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 20.0f / static_cast<float>(next->VipPoints()))
        << "20 of the " << next->VipPoints() << " points the next level needs";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
