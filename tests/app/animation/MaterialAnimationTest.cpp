/*
 * Texture sheets are stepped here by moving the texture offset of a cloned material, and the tests
 * read that offset after each frame to see which cell is shown. Time comes from the runtime tick,
 * and an update call, made directly or through the manager, then decides whether a new cell is
 * due. The manager is a single shared instance that finds animations by their original material,
 * which lets several renderers share one clone.
 */
#include "app/animation/MaterialAnimationManager.h"

#include "app/animation/MaterialSpriteAnimation.h"
#include "app/animation/SpriteAnimation.h"
#include "app/animation/SpriteSheet.h"
#include "app/scenes/SceneServices.h"
#include "engine/graphics/Renderer.h"
#include "tests/app/AppTest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Tarnwick::Skarvo::Client;
using Motor::Vector2;

// The manager outlives a test, so it is emptied on both sides of each one. The original material
// is a member and is made anew for every test.
class MaterialAnimationTest : public AppTest::AppTest {
protected:
    void SetUp() override {
        AppTest::AppTest::SetUp();
        MaterialAnimationManager::Instance().Clear();
        // An offset that no cell of the grids below has, so a test can tell a material that was
        // not stepped yet from one showing a cell.
        original->SetMainTextureOffset(Vector2(0.3f, 0.7f));
    }
    void TearDown() override {
        MaterialAnimationManager::Instance().Clear();
        AppTest::AppTest::TearDown();
    }
    static void Tick(float dt) { Motor::Runtime::Tick(dt); }
    std::shared_ptr<Motor::Material> original = std::make_shared<Motor::Material>("Flag");
};

TEST_F(MaterialAnimationTest, SheetsStepTopRowFirstAndRepeat) {
    MaterialSpriteAnimation sheet(original, 2, 2, 10.0f);
    EXPECT_EQ(sheet.ClonedMaterial->mainTextureScale(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sheet.ClonedMaterial->mainTextureOffset(), Vector2(0.3f, 0.7f)); // until the first frame time
    EXPECT_EQ(original->mainTextureScale(), Vector2(1.0f, 1.0f));
    std::vector<Vector2> shown;
    for (int i = 0; i < 5; ++i) {
        Tick(0.11f); // a little over one frame's time per game frame
        sheet.UpdateAnimation();
        shown.push_back(sheet.ClonedMaterial->mainTextureOffset());
    }
    // The vertical offset counts from the bottom, so the top row has 0.5. The cells run left to
    // right through the top row, then the bottom row, and the fifth step is back at the first
    // cell.
    EXPECT_EQ(shown, (std::vector<Vector2>{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {0, 0.5f}}));
    Tick(0.05f);
    sheet.UpdateAnimation(); // not yet a frame's time
    EXPECT_EQ(sheet.ClonedMaterial->mainTextureOffset(), Vector2(0, 0.5f));
}

// At 10 frames a second four steps show the four cells. Steps five and six must stay on the last
// one, (0.5, 0), instead of wrapping round.
TEST_F(MaterialAnimationTest, RunOnceStopsOnTheLastFrame) {
    SpriteAnimation sheet(original, 2, 2, 10.0f, true);
    std::vector<Vector2> shown;
    for (int i = 0; i < 6; ++i) {
        Tick(0.11f); // a little over one frame's time per game frame
        sheet.UpdateAnimation();
        shown.push_back(sheet.ClonedMaterial->GetTextureOffset("_MainTex"));
    }
    EXPECT_EQ(shown,
              (std::vector<Vector2>{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}}));
    // Play starts a finished sheet over, so the next step shows the first cell again.
    sheet.Play();
    Tick(0.11f);
    sheet.UpdateAnimation();
    EXPECT_EQ(sheet.ClonedMaterial->GetTextureOffset("_MainTex"), Vector2(0, 0.5f));
}

// Without columns and rows there is no cell to compute, so the update leaves the offset copied
// from the original as it was.
TEST_F(MaterialAnimationTest, ASheetWithoutAGridShowsNothing) {
    MaterialSpriteAnimation bare(original);
    Tick(0.1f);
    bare.UpdateAnimation();
    EXPECT_EQ(bare.ClonedMaterial->mainTextureOffset(), Vector2(0.3f, 0.7f));
}

TEST_F(MaterialAnimationTest, ManagerKeepsOneAnimationPerListingAndClears) {
    Tarnwick::Skarvo::Testing::LogCapture log;
    auto& manager = MaterialAnimationManager::Instance();
    auto first = std::make_shared<SpriteAnimation>(original, 2, 2, 10.0f, false);
    auto second = std::make_shared<SpriteAnimation>(original, 4, 1, 10.0f, false);
    manager.Add(first);
    // Adding the same animation again only logs a warning. A different animation for the same
    // material is accepted, which is why the count below is 2 after three calls.
    manager.Add(first);
    EXPECT_TRUE(log.Contains(Tarnwick::Skarvo::LogLevel::Warning, "Aready Contains Animation"));
    manager.Add(second);
    EXPECT_EQ(manager.Animations.size(), 2u);
    EXPECT_EQ(manager.Get(original.get()), first);
    // When several animations belong to one material the plain lookup gives the first added, and a
    // predicate picks another. The key is the original, so looking up a clone finds nothing.
    EXPECT_EQ(manager.Get(original.get(), [&](const MaterialAnimation& a) { return &a == second.get(); }),
              second);
    EXPECT_EQ(manager.Get(first->ClonedMaterial.get()), nullptr);
    Tick(0.1f);
    manager.Update();
    EXPECT_EQ(first->ClonedMaterial->mainTextureOffset(), Vector2(0, 0.5f));
    // Four columns in a single row: the first cell starts at the bottom edge, so its offset is (0,
    // 0) where the two-row sheet has (0, 0.5).
    EXPECT_EQ(second->ClonedMaterial->mainTextureOffset(), Vector2(0, 0));
    MaterialAnimationManager::ConnectSceneServices();
    SceneServices::Current().ClearMaterialAnimations(); // as the scene manager does at a switch
    // The hook is taken out again so that it does not stay connected after this test.
    SceneServices::Current().ClearMaterialAnimations = nullptr;
    manager.Update();
    EXPECT_TRUE(manager.Animations.empty());
}

TEST_F(MaterialAnimationTest, SpriteSheetsOnOneMaterialShareTheirAnimation) {
    auto make = [&](const char* name) {
        auto* g = Motor::GameObject::Create(name);
        // Columns and Rows have to be set before activation, because the sheet sets up its
        // animation from them when it starts.
        g->SetActive(false);
        auto* r = g->AddComponent<Motor::MeshRenderer>();
        r->SetSharedMaterial(original);
        auto* sheet = g->AddComponent<SpriteSheet>();
        sheet->Columns = 2;
        sheet->Rows = 2;
        g->SetActive(true);
        return r;
    };
    auto* a = make("FlagA");
    auto* b = make("FlagB");
    // The second sheet finds the animation made for the same original and takes over its clone, so
    // one manager entry moves both flags.
    EXPECT_EQ(MaterialAnimationManager::Instance().Animations.size(), 1u);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_NE(a->sharedMaterial(), original);
    Tick(0.1f);
    MaterialAnimationManager::Instance().Update();
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), Vector2(0, 0.5f));
    // The renderer's own working copy is separate from the shared one.
    auto own = a->material();
    own->SetMainTextureOffset(Vector2(0.9f, 0.9f));
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), Vector2(0, 0.5f));
    auto* defaults = Motor::GameObject::Create("Bare")->AddComponent<SpriteSheet>(); // no renderer: nothing
    EXPECT_FLOAT_EQ(defaults->RunTimeInSeconds(), 2.5f);
    EXPECT_EQ(MaterialAnimationManager::Instance().Animations.size(), 1u);
}

} // namespace
