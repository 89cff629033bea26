/*
 * Parses a list of sample prefabs, makes each one in turn and checks both the name of its sprite
 * and the colour the window shows at its middle. The expected colour is read from the sprite's own
 * texture, so new art needs no new numbers here. One camera serves the whole list and is fitted
 * anew to each look, which has to happen before the frame is drawn and the pixel read. Each model
 * is destroyed before the next is made, as they all stand in the same place.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/screens/window/SceneWindowFixtures.h"
#include "tests/support/SampleAtlases.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample content's templates of every model family but the buildings and tiles the city and world
// checks see, each made alone before a camera in the window.
class ModelLooksWindowTest : public CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadSampleAtlas("spriteatlas.world_map");
    }
};

TEST_F(ModelLooksWindowTest, EveryModelFamilyIsDrawnInItsOwnLook) {
    // The path serves twice, as the file's place under the sample content once ".prefab" is added
    // and as the name handed to the parser. The look is the sprite name expected on the made
    // model.
    struct Family {
        const char* path;
        const char* look;
    };
    const Family families[] = {
        {"Building_Prefab/building_scaffold/Scaffold_Medium", "Look_Scaffold"},
        {"Building_Prefab/Castle_Skin_8800100", "Look_CastleSkin_8800100"},
        {"Building_Prefab/Level_lock", "Look_Lock"},
        {"character_prefab/player/Lord_Sorceress", "Look_Lord_Sorceress"},
        {"character_prefab/player/Player_dragon", "Look_Dragon"},
        {"character_prefab/troop/Troop_HumanCavalry", "Look_Cavalry"},
        {"character_prefab/troop_billboard/Mages_1", "Look_Mages"},
        {"character_prefab/troop_billboard/Troop_HumanGunner_world_marching", "March_Gunner"},
        {"character_prefab/monster/Monster_6000002_world", "Tile_Monster_6000002"},
        {"Building_Prefab/world_building/Dungeon_world", "Tile_Dungeon"},
        {"Building_Prefab/world_building/World_HellGate_1", "Tile_HellGate"},
        {"Building_Prefab/world_building/World_Throne_1", "Tile_Throne"},
        {"Building_Prefab/world_building/World_ThronePost_1", "Tile_ThronePost"},
        {"Building_Prefab/world_building/Alliance_Capital_1", "Tile_AllianceCapital"},
        {"Building_Prefab/world_building/cityking", "Tile_King"},
    };
    Motor::GameObject* eye = Motor::GameObject::Create("LookCamera");
    auto* camera = eye->AddComponent<Motor::Camera>();
    // Without perspective the drawn size depends on orthographicSize alone, so the camera's
    // distance can be the same for large and small looks.
    camera->orthographic = true;
    eye->transform()->SetEulerAngles({45, 0, 0});
    for (const Family& family : families) {
        // Adds the path to the message of any failure in this round. A failed ASSERT ends the
        // whole test and leaves the later families unchecked, while a failed EXPECT lets the loop
        // go on.
        SCOPED_TRACE(family.path);
        std::shared_ptr<const Motor::Prefab> prefab =
            Motor::Prefab::Parse(SampleCity::ReadFile(std::filesystem::path(SampleContentDir()) /
                                                      (std::string(family.path) + ".prefab")),
                                 family.path);
        ASSERT_NE(prefab, nullptr);
        Motor::GameObject* made = prefab->Instantiate(nullptr);
        ASSERT_NE(made, nullptr);
        made->transform()->SetPosition({5000, 0, 5000});
        auto* look = made->GetComponentInChildren<Motor::SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->sprite(), nullptr);
        EXPECT_EQ(look->sprite()->name(), family.look);
        // The camera 45 degrees above the look's middle, the look a third of the view's height.
        const auto corners = look->WorldCorners(*camera);
        // Corners 0 and 2 are opposite each other, so their average is the middle.
        const Motor::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        // orthographicSize is half the view's height: a side 2 long gives 3, a view 6 high, of
        // which the look fills a third.
        camera->orthographicSize = 1.5f * Motor::Vector3::Distance(corners[0], corners[1]);
        // Backs away along the camera's own line of sight, which keeps the middle in the centre of
        // the view.
        eye->transform()->SetPosition(middle - eye->transform()->forward() * 50.0f);
        Frame();
        // At the middle of the drawn picture, its own middle.
        const Motor::Vector3 at = camera->WorldToScreenPoint(middle);
        const Motor::Sprite& sprite = *look->sprite();
        const Motor::Rect sr = sprite.rect();
        // The sprite's rectangle may start anywhere in its texture, so its origin is added: from x
        // 64 with a width of 32, column 80 is read.
        const std::uint32_t p = sprite.texture()->GetPixel(static_cast<int>(sr.x + sr.width / 2),
                                                           static_cast<int>(sr.y + sr.height / 2));
        // Red is in the highest byte and the lowest is dropped: 0xFF8040FF becomes (255, 128, 64).
        const Rgb picture{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
                          static_cast<int>((p >> 8) & 0xFF)};
        const Rgb shown = PixelAt(Motor::Vector2(at.x, at.y));
        EXPECT_TRUE(shown.Near(picture, 16)) << "shown " << shown << ", the picture " << picture;
        // Removed at once and not at the end of a frame, or this model could still be drawn over
        // the next one.
        Motor::Object::DestroyImmediate(made);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
