/*
 * Checks a registry that maps a popup type to the factory making its screen and keeps the
 * declarations in the order they were registered. The factories used here only note their name and
 * the requested path, so the recorded strings show which one Create picked.
 */
#include "hud/HudScreenFactories.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client {
namespace {

constexpr ScreenDeclaration Hall{
    .popupType = "TestHall", .path = "UI_Prefabs/Test/Hall", .scenes = ScreenScene::City};
constexpr ScreenDeclaration Shop{.popupType = "TestShop",
                                 .path = "UI_Prefabs/Test/Shop",
                                 .kind = HudScreenLoadKind::UI,
                                 .scenes = ScreenScene::Hud | ScreenScene::City};
// Same popup type as Hall but a different declaration object, which makes it a conflict rather
// than a repeat.
constexpr ScreenDeclaration HallAgain{.popupType = "TestHall", .path = "UI_Prefabs/Test/Other"};

// A factory that records what it was asked for and makes nothing.
HudScreenFactories::Factory Recording(std::vector<std::string>& asked, std::string name) {
    // The list is held by reference and must outlive any call to the factory; the name is copied.
    return [&asked, name](const HudScreenLoad& load) -> Motor::Component* {
        asked.push_back(name + ":" + std::string(load.path));
        return nullptr;
    };
}

TEST(HudScreenFactoriesTest, DeclaredScreensAreListedOnceInOrderAndAFactoryInstalledBeforeStays) {
    HudScreenFactories factories;
    std::vector<std::string> asked;
    // A stand-in installed first (as a test does) is kept; the declaration is still listed.
    factories.Register("TestShop", Recording(asked, "stand-in"));
    factories.Register({{&Hall, Recording(asked, "hall")}, {&Shop, Recording(asked, "shop")}});
    // A second registration of the same declarations (two features, or a repeated wiring) changes nothing.
    factories.Register({{&Hall, Recording(asked, "late")}});

    ASSERT_EQ(factories.Declarations(), (std::vector<const ScreenDeclaration*>{&Hall, &Shop}));
    EXPECT_EQ(factories.DeclarationOf("TestShop"), &Shop);
    EXPECT_EQ(factories.DeclarationOf("TestNone"), nullptr);
    EXPECT_TRUE(Shop.HeldBy(ScreenScene::Hud) && Shop.HeldBy(ScreenScene::City) &&
                !Hall.HeldBy(ScreenScene::Hud));

    factories.Create(HudScreenLoad{Hall.popupType, Hall.path});
    factories.Create(HudScreenLoad{Shop.popupType, Shop.path});
    EXPECT_EQ(asked,
              (std::vector<std::string>{"hall:UI_Prefabs/Test/Hall", "stand-in:UI_Prefabs/Test/Shop"}));

    factories.Clear();
    EXPECT_TRUE(factories.Declarations().empty());
}

TEST(HudScreenFactoriesTest, ATypeDeclaredTwiceOrAnEntryWithoutDeclarationIsAWiringFault) {
    HudScreenFactories factories;
    std::vector<std::string> asked;
    factories.Register({{&Hall, Recording(asked, "hall")}});
    // EXPECT_THROW also accepts derived types, and invalid_argument derives from logic_error, so
    // this check alone would not tell the two apart.
    EXPECT_THROW(factories.Register({{&HallAgain, Recording(asked, "again")}}), std::logic_error);
    EXPECT_THROW(factories.Register({{nullptr, Recording(asked, "none")}}), std::invalid_argument);
    // Neither refused call leaves a declaration behind.
    EXPECT_EQ(factories.Declarations(), (std::vector<const ScreenDeclaration*>{&Hall}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
