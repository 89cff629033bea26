/*
 * Checks how a LevelLooks component turns a text such as "1:A,3:B" into entries and how showing a
 * level picks the sprite of the entry whose range holds it. The first test feeds texts straight to
 * the parser and compares the resulting entries. The second goes the longer way: both components
 * are added and filled through the type registry, a stub resolver turns sprite names into sprites,
 * and the renderer is read back after each level. The resolver is global state, so it is installed
 * before the first sprite name is set and taken out at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/LevelLooks.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

class LevelLooksTest : public MotorTest::EngineTest {};

TEST_F(LevelLooksTest, AuthoredEntriesAreReadInRisingOrderOrRefusedWhole) {
    struct Case {
        const char* authored;
        bool read;
        std::vector<LevelLooks::Entry> entries;
    };
    // Blanks around a level or a name are dropped, an empty text is a valid list of no entries,
    // and one trailing comma adds nothing. The last text is a whole number, but too large for a
    // 32-bit int.
    const Case cases[] = {
        {"1:A,3:B, 7 : C", true, {{1, "A"}, {3, "B"}, {7, "C"}}},
        {"", true, {}},
        {"2:A,", true, {{2, "A"}}},
        {"1:A,1:B", false, {}}, // two ranges from one level
        {"3:A,2:B", false, {}}, // out of order
        {"1:A,B", false, {}},   // no first level
        {"x:A", false, {}},     // not a number
        {"1:", false, {}},      // no sprite
        {"1.5:A", false, {}},   // not a whole level
        {"99999999999:A", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authored);
        LevelLooks looks;
        // Starts from a known entry, so a refusal that left the old list in place would show up as
        // "9:Old" instead of the expected empty list.
        ASSERT_TRUE(looks.SetEntries("9:Old"));
        EXPECT_EQ(looks.SetEntries(c.authored), c.read);
        EXPECT_EQ(looks.entries(), c.entries) << "a refused text leaves no entries of the one before";
    }
}

TEST_F(LevelLooksTest, EachLevelShowsTheLookOfItsRangeOnTheObjectsRenderer) {
    RegisterGraphicsTypes();
    // 8 x 8 pixels of four bytes, 256 bytes in all, each 255.
    const auto texture =
        std::make_shared<Texture2D>("atlas", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    // Names outside the "Look" family resolve to null. The lambda refers to the local texture, so
    // it must not be called after this body ends.
    Image::SetSpriteResolver([&](std::string_view name) -> std::shared_ptr<const Sprite> {
        return name.starts_with("Look")
                   ? std::make_shared<Sprite>(std::string(name), texture, Rect(0, 0, 8, 8))
                   : nullptr;
    });
    // As a template makes it: the renderer and its looks through the type registry.
    GameObject* object = GameObject::Create("Body");
    const TypeInfo* rendererType = TypeRegistry::Find("SpriteRenderer");
    const TypeInfo* looksType = TypeRegistry::Find("LevelLooks");
    ASSERT_NE(rendererType, nullptr);
    ASSERT_NE(looksType, nullptr);
    Component* renderer = rendererType->add(*object);
    ASSERT_TRUE(rendererType->FindField("sprite")->set(*renderer, FieldValue{std::string("Look")}));
    auto* looks = dynamic_cast<LevelLooks*>(looksType->add(*object));
    ASSERT_NE(looks, nullptr);
    ASSERT_TRUE(
        looksType->FindField("looks")->set(*looks, FieldValue{std::string("1:Look,4:Look_2,7:Look_3")}));
    // The field takes text, so an integer is refused. The levels below still find their looks,
    // which shows that the refusal left the entries set before it alone.
    EXPECT_FALSE(looksType->FindField("looks")->set(*looks, FieldValue{std::int64_t{3}}));

    // The entry with the highest first level not above the given one wins: 6 lies between 4 and 7
    // and gives Look_2. Level 0 is below every entry and gets the first look, 10 is past the last
    // and keeps Look_3, and the final 2 checks that going back down works.
    const struct {
        int level;
        const char* look;
    } levels[] = {{0, "Look"},   {1, "Look"},   {3, "Look"},    {4, "Look_2"},
                  {6, "Look_2"}, {7, "Look_3"}, {10, "Look_3"}, {2, "Look"}};
    auto* shown = object->GetComponent<SpriteRenderer>();
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        looks->Show(l.level);
        EXPECT_EQ(shown->spriteName(), l.look);
        // The name alone could be set without a picture behind it, so the resolved sprite is
        // checked too.
        ASSERT_NE(shown->sprite(), nullptr);
        EXPECT_EQ(shown->sprite()->name(), l.look);
    }
    // A copy of the object keeps its looks.
    GameObject* copy = Object::Instantiate(object);
    auto* copied = copy->GetComponent<LevelLooks>();
    ASSERT_NE(copied, nullptr);
    // The original last showed "Look", so Look_2 can only come from the copy's own entries, acting
    // on the copy's own renderer.
    copied->Show(5);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->spriteName(), "Look_2");
    // Without entries, the renderer keeps what it shows.
    ASSERT_TRUE(copied->SetEntries(""));
    // Level 9 would give Look_3 under the old entries, so an unchanged Look_2 shows that they are
    // gone.
    copied->Show(9);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->spriteName(), "Look_2");
    Image::SetSpriteResolver(nullptr);
}

} // namespace
