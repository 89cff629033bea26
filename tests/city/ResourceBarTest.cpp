// The four-button resource bar: amounts in the short or the full form, iron and mana only from the castle
// levels that gather them, and a template without a button.

#include <string>

#include "city/screens/common/UIResourceBar.h"
#include "engine/ui/Text.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Opens a resource bar from a small JSON template and checks which of its buttons show and what
// their labels read. A test builds the JSON with BarTemplate, registers it under BarPath, and only
// then opens the bar, since Open looks the template up by that path. Amounts go into the player's
// inventory and the castle level into the city; the test then calls UpdateResource to carry both
// to the buttons.
constexpr const char* BarPath = "UI_Prefabs/Test/ResourceBar";

// A bar of `buttons` resource buttons named "0i_btn", each with its "Text".
std::string BarTemplate(std::initializer_list<const char*> buttons) {
    std::string children;
    for (const char* name : buttons) {
        // A comma goes before each name but the first, when children is still empty, so the
        // objects join into a valid JSON array.
        if (!children.empty()) children += ",";
        children +=
            std::string(R"({"name": ")") + name +
            R"(", "ui": true, "rect": {"size": [170, 90]}, "components": [{"type": "Image"}, {"type": "Button"}],
                       "children": [{"name": "Text", "ui": true, "rect": {"fill": true}, "components": [{"type": "Text"}]}]})";
    }
    return R"({"name": "ResourceBar", "ui": true, "components": [{"type": "Canvas"}], "children": [)" +
           children + "]}";
}

class ResourceBarTest : public ScreenFixture {
protected:
    Model::User& Player() { return *Hub().CurrentUser(); }
    // Writes the level into the castle's building id: level 15 becomes 1100115. A key of 0 is
    // taken as no castle yet, so slot 1 first gets key 501; a key already there is kept, and a
    // later call just swaps the building.
    void CastleAt(int32_t level) {
        auto& city = Player().City();
        int32_t key = city.CastleBuildingKey();
        if (key == 0) {
            city.SetSlot(1, 501);
            key = 501;
        }
        city.SetBuilding(key, 1100100 + level);
    }
    // A missing button and a button without text give different words, so a failed comparison
    // tells which it was.
    std::string TextOf(Client::UIResourceButton* button) {
        return button != nullptr ? button->Text().value_or("<none>") : "<no button>";
    }
    static bool Shown(Client::UIResourceButton* button) {
        return button != nullptr && button->gameObject()->activeSelf();
    }
};

TEST_F(ResourceBarTest, IronFromCastleLevelTenAndManaFromFifteen) {
    AddTemplate(BarPath, BarTemplate({"01_btn", "02_btn", "03_btn", "04_btn"}));
    auto* bar = Open<Client::UIDefaultResourceBar>(BarPath);
    ASSERT_NE(bar, nullptr);
    auto& resource = Player().Inventory().Resource();
    resource.SetFood(1234567);
    resource.SetWood(999);
    resource.SetIron(12000);
    resource.SetMana(5);

    struct Case {
        int32_t level;
        bool iron, mana;
    };
    // The levels stand on both sides of each threshold: 9 and 10 for iron, 14 and 15 for mana.
    for (const Case c :
         {Case{9, false, false}, Case{10, true, false}, Case{14, true, false}, Case{15, true, true}}) {
        CastleAt(c.level);
        ASSERT_EQ(Player().City().CastleLevel(), c.level);
        bar->UpdateResource();
        EXPECT_TRUE(Shown(bar->Food())) << c.level;
        EXPECT_TRUE(Shown(bar->Wood())) << c.level;
        EXPECT_EQ(Shown(bar->Iron()), c.iron) << c.level;
        EXPECT_EQ(Shown(bar->Mana()), c.mana) << c.level;
    }
    EXPECT_EQ(TextOf(bar->Food()), "1.2M");
    EXPECT_EQ(TextOf(bar->Wood()), "999");
    EXPECT_EQ(TextOf(bar->Iron()), "12.0K");
    EXPECT_EQ(TextOf(bar->Mana()), "5");

    // The last argument picks the form: false writes 1234567 in full with separators, true
    // shortens it to millions.
    Client::SetResourceValue(*bar->Food(), 1234567, false);
    EXPECT_EQ(TextOf(bar->Food()), "1,234,567");
    Client::SetResourceValue(*bar->Food(), 1234567, true);
    EXPECT_EQ(TextOf(bar->Food()), "1.2M");

    bar->SetActiveFood(false);
    EXPECT_FALSE(Shown(bar->Food()));
    EXPECT_EQ(bar->ButtonOf(Model::ResourceType::Mana), bar->Mana());
    EXPECT_EQ(bar->ButtonOf(static_cast<Model::ResourceType>(5)), nullptr);
}

TEST_F(ResourceBarTest, ABarWithoutAButtonUpdatesTheOtherThree) {
    AddTemplate(BarPath, BarTemplate({"01_btn", "02_btn", "04_btn"}));
    auto* bar = Open<Client::UIDefaultResourceBar>(BarPath);
    ASSERT_NE(bar, nullptr);
    // Level 15 would show iron, so both the update and the hiding below reach for the button that
    // is not there.
    CastleAt(15);
    auto& resource = Player().Inventory().Resource();
    resource.SetFood(1);
    resource.SetWood(2);
    resource.SetIron(3);
    resource.SetMana(4);
    bar->UpdateResource();
    bar->SetActiveIron(false);
    EXPECT_EQ(bar->Iron(), nullptr);
    EXPECT_EQ(TextOf(bar->Food()), "1");
    EXPECT_EQ(TextOf(bar->Wood()), "2");
    EXPECT_EQ(TextOf(bar->Mana()), "4");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
