/*
 * Checks how the picture is fitted to different screens and where a model's named anchor points
 * lie. The rendering resolution is capped in width, a camera's viewport is cut to a centred 9:16
 * band, and a registered frame shows the bars that fill the rest. The display size and that frame
 * are static, so tests hand them on to each other unless they are put back. The anchor test builds
 * a small object tree and compares positions taken from children with the defaults used when a
 * child is missing.
 */
#include "app/scenes/ResolutionAssist.h"

#include "app/scenes/Model.h"
#include "app/scenes/Windowboxing.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

class ResolutionAssistTest : public AppTest::AppTest {
protected:
    // A frame left registered would still be used by the next test's camera setup, so it is
    // dropped along with the resolution before the base class tears down.
    void TearDown() override {
        Motor::Display::SetCurrentResolution(1080, 1920);
        ResolutionAssist::SetApplicationFrame(nullptr);
        AppTest::TearDown();
    }
};

TEST_F(ResolutionAssistTest, RenderingResolutionIsLoweredKeepingTheAspect) {
    struct Case {
        int w, h, expectW, expectH;
    };
    // Widths above 1080 are scaled down to it and the height follows: 1440x3120 gives 3120 x 1080
    // / 1440 = 2340. Narrower screens such as 720x1280 are not scaled up.
    for (Case c :
         {Case{1080, 1920, 1080, 1920}, Case{720, 1280, 720, 1280}, Case{1440, 2560, 1080, 1920},
          Case{1440, 3120, 1080, 2340}, Case{1536, 2048, 1080, 1440}, Case{1200, 1920, 1080, 1728}}) {
        Motor::Display::SetCurrentResolution(c.w, c.h);
        ResolutionAssist::SetResolutionProperly();
        EXPECT_EQ(Motor::Screen::width(), c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(Motor::Screen::height(), c.expectH) << c.w << "x" << c.h;
    }
}

TEST_F(ResolutionAssistTest, CamerasGetTheCentredBandAndTheFrameTheMatchingBars) {
    auto* camera = Motor::GameObject::Create("Cam")->AddComponent<Motor::Camera>();
    // Without a frame the viewport is still fitted.
    Motor::Screen::SetResolution(1080, 2340);
    ResolutionAssist::SetupCamera(camera);
    // A 1080-wide band in 9:16 is 1920 high: 1920 / 2340 = 0.8205 of the screen, with (1 - 0.8205)
    // / 2 = 0.0897 below it.
    EXPECT_NEAR(camera->rect.y, 0.0897f, 1e-4f);
    EXPECT_NEAR(camera->rect.height, 0.8205f, 1e-4f);

    Motor::Resources::AddText("UI_Prefabs/Common/Windowboxing",
                              R"({"name": "Windowboxing", "components": [{"type": "Windowboxing"}],
                                  "children": [{"name": "Letterbox"}, {"name": "Pillarbox"}]})");
    // The prefab text names its component by string, so the type has to be registered under that
    // string before the prefab is instantiated.
    Motor::TypeRegistry::Register<Windowboxing>("Windowboxing");
    Motor::Transform* frameObject = AssetAssist::Instantiate(Windowboxing::AssetPath);
    ASSERT_NE(frameObject, nullptr);
    auto* frame = frameObject->GetComponent<Windowboxing>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->letterbox->gameObject()->activeSelf()); // both start hidden
    EXPECT_FALSE(frame->pillarbox->gameObject()->activeSelf());
    ResolutionAssist::SetApplicationFrame(frame);

    // The screen is still 1080x2340, taller than 9:16, so the bars above and below are the ones to
    // show.
    ResolutionAssist::SetupCamera(camera);
    EXPECT_TRUE(frame->letterbox->gameObject()->activeSelf());
    Motor::Screen::SetResolution(1080, 1440);
    ResolutionAssist::SetupCamera(camera);
    // At a height of 1440 the band is 1440 x 9 / 16 = 810 wide: 810 / 1080 = 0.75, with 0.125 left
    // on either side.
    EXPECT_NEAR(camera->rect.x, 0.125f, 1e-6f);
    EXPECT_NEAR(camera->rect.width, 0.75f, 1e-6f);
    EXPECT_TRUE(frame->pillarbox->gameObject()->activeSelf());
    EXPECT_FALSE(frame->letterbox->gameObject()->activeSelf());
    // This screen is exactly 9:16, so the viewport fills it and the bars of the previous size must
    // be hidden again.
    Motor::Screen::SetResolution(720, 1280);
    ResolutionAssist::SetupCamera(camera);
    EXPECT_EQ(camera->rect.width, 1.0f);
    EXPECT_FALSE(frame->pillarbox->gameObject()->activeSelf());

    // The camera's own fitter: nothing without a camera.
    Motor::Screen::SetResolution(1080, 1440);
    auto* plain = Motor::GameObject::Create("NoCamera");
    EXPECT_NE(plain->AddComponent<FixedRectForCamera>(), nullptr);
    auto* fitted = Motor::GameObject::Create("Fitted");
    // The camera has to be there before the fitter is added, because the viewport is checked right
    // after the adding, with no frame run in between.
    auto* own = fitted->AddComponent<Motor::Camera>();
    fitted->AddComponent<FixedRectForCamera>();
    EXPECT_NEAR(own->rect.width, 0.75f, 1e-6f);
}

// Opens the two virtual questions an anchor lookup depends on, so a test can swap the table and
// the building flag while the model lives. The model owns its table.
class AnchoredModel : public Tarnwick::Skarvo::Client::Scenes::Model {
public:
    const ModelAnchor* GetModelAnchor() const override { return anchor.get(); }
    bool IsCityBuildingModel() const override { return building; }
    std::unique_ptr<ModelAnchor> anchor;
    bool building = false;
};

TEST_F(ResolutionAssistTest, ModelAnchorsUseChildrenOrFallBackToDefaults) {
    auto* g = Motor::GameObject::Create("Building");
    g->transform()->SetPosition({10, 0, 5});
    auto* model = g->AddComponent<AnchoredModel>();
    // No table: every trait is the model's position.
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Bubble), Motor::Vector3(10, 0, 5));

    auto* level = Motor::GameObject::Create("Level");
    level->transform()->SetParent(g->transform(), false);
    level->transform()->SetLocalPosition({0, 4, 0});
    model->anchor = std::make_unique<ModelAnchor>(model);
    // The bubble's default lies 30 above the model's position; the Level child has no part in it.
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Bubble), Motor::Vector3(10, 30, 5));
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Name), Motor::Vector3(10, 0, 5)); // not a building
    model->building = true;
    // For a building the name sits at the Level child, 0 + 4 = 4 high. The flag was set after the
    // table was built, so it is read at each lookup.
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Name), Motor::Vector3(10, 4, 5));

    // Anchor children by exact lower-case names; a destroyed one falls back.
    auto* anchorRoot = Motor::GameObject::Create("anchor");
    anchorRoot->transform()->SetParent(g->transform(), false);
    auto* bubble = Motor::GameObject::Create("Bubble");
    bubble->transform()->SetParent(anchorRoot->transform(), false);
    auto* throne = Motor::GameObject::Create("throne");
    throne->transform()->SetParent(anchorRoot->transform(), false);
    throne->transform()->SetLocalPosition({1, 2, 3});
    // The table is built again because the earlier one was made before the anchor children
    // existed.
    model->anchor = std::make_unique<ModelAnchor>(model);
    // "Bubble" with a capital does not match, so the default height of 30 is used and not the
    // child's 0.
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Bubble), Motor::Vector3(10, 30, 5));
    // The child's local (1, 2, 3) is added to the model's (10, 0, 5).
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Throne), Motor::Vector3(11, 2, 8));
    Motor::Object::Destroy(throne);
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Throne), Motor::Vector3(10, 0, 5));
    // Anchors follow a moving model; a replaced function is used.
    g->transform()->SetPosition({0, 0, 0});
    // The default follows the model to its new place, so it is worked out at each lookup and not
    // stored.
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Guage), Motor::Vector3(0, 0, 0));
    model->anchor->SetDefaultAnchorFunc(ModelAnchorTrait::Guage, [] { return Motor::Vector3(7, 7, 7); });
    EXPECT_EQ(model->GetAnchorPosition(ModelAnchorTrait::Guage), Motor::Vector3(7, 7, 7));
    EXPECT_EQ(model->Name(), "");
    EXPECT_EQ(model->CurrentUser(), nullptr);
}

} // namespace
