/*
 * A skeleton figure placed under a canvas is prepared for drawing there when it is activated: it
 * gets the canvas hand-over, and its child objects get layers, scales and sorting orders. The
 * first test builds the whole tree while the figure is inactive and then reads the results. The
 * second test checks that templates can create the components by type name and set their fields
 * through the type registry.
 */
#include "app/animation/UISkeletonAssist.h"

#include "app/animation/AnimationTypes.h"
#include "app/animation/MeshRendererToCanvasRenderer.h"
#include "app/camera/CameraTypes.h"
#include "app/sound/SoundTypes.h"
#include "core/scene/ScaleAssist.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonShaders.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;
using Motor::Vector3;

class UISkeletonAssistTest : public AppTest::AppTest {
protected:
    static Motor::GameObject* Child(const char* name, Motor::GameObject* parent, bool particles) {
        auto* g = Motor::GameObject::Create(name);
        g->transform()->SetParent(parent->transform(), false);
        if (particles) {
            g->AddComponent<Motor::ParticleSystem>();
            // The order of 99 is only a starting value. The test expects 0 and 1 later, so a
            // renderer that was passed over would stand out.
            g->AddComponent<Motor::ParticleSystemRenderer>()->sortingOrder = 99;
        }
        return g;
    }
};

TEST_F(UISkeletonAssistTest, SkeletonOnACanvasTakesLayersScalesAndOrders) {
    auto* canvas = Motor::GameObject::Create("Canvas");
    canvas->SetLayer(8);
    canvas->transform()->SetLocalScale(Vector3(2, 3, 1));
    auto* hero = Motor::GameObject::Create("Hero");
    hero->transform()->SetParent(canvas->transform(), false);
    // Kept inactive until the children and the assist are in place, because the assist works on
    // the tree it finds at activation.
    hero->SetActive(false);
    hero->AddComponent<Motor::SkeletonAnimation>();
    auto* renderer = hero->AddComponent<Motor::MeshRenderer>();
    renderer->SetSharedMaterials(
        {std::make_shared<Motor::Material>(Motor::Shader::Find("Skeleton/Skeleton"))});
    auto* glow = Child("Glow", hero, true);
    auto* body = Child("Body", hero, false);
    auto* spark = Child("Spark", body, true);
    hero->AddComponent<UISkeletonAssist>();
    hero->SetActive(true);

    auto* handOver = hero->GetComponent<MeshRendererToCanvasRenderer>();
    ASSERT_NE(handOver, nullptr);
    EXPECT_NE(hero->GetComponent<Motor::CanvasRenderer>(), nullptr);
    ASSERT_EQ(handOver->Materials().size(), 1u);
    EXPECT_EQ(handOver->Materials()[0]->shader(), Motor::SkeletonShaders::Canvas());
    // The figure itself takes the canvas's layer, 8, while everything below it is put on layer 5,
    // with or without particles.
    EXPECT_EQ(hero->layer(), 8);
    for (auto* g : {glow, body, spark})
        EXPECT_EQ(g->layer(), 5) << g->name();
    // Orders count up from 0 over the particle renderers in tree order. Body has none and uses up
    // no number, so Spark, nested below it, gets 1.
    EXPECT_EQ(glow->GetComponent<Motor::ParticleSystemRenderer>()->sortingOrder, 0);
    EXPECT_EQ(spark->GetComponent<Motor::ParticleSystemRenderer>()->sortingOrder, 1);
    // Only the particle objects take the canvas scale. Body gets no ScaleAssist, and Glow ends
    // with the canvas's (2, 3, 1) as its local scale.
    EXPECT_EQ(body->GetComponent<ScaleAssist>(), nullptr);
    EXPECT_EQ(glow->transform()->localScale(), Vector3(2, 3, 1));
    // A later change of the canvas scale is not applied.
    canvas->transform()->SetLocalScale(Vector3(5, 5, 5));
    EXPECT_EQ(spark->transform()->localScale(), Vector3(2, 3, 1));
}

TEST_F(UISkeletonAssistTest, TemplatesCanNameTheNewComponents) {
    // Names are found only after registration, so the three groups are registered before the first
    // lookup.
    AnimationTypes::Register();
    CameraTypes::Register();
    SoundTypes::Register();
    for (const char* name :
         {"AnimationAssist", "EffectAnimation", "SpriteSheet", "UISkeletonAssist", "Animator", "MeshFilter",
          "CanvasRenderer", "MeshRendererToCanvasRenderer", "ParticleSystem", "SkeletonAnimation",
          "TouchCamera", "CameraZoomProcess", "BoxCollider", "AudioSource", "AudioChaser"})
        EXPECT_NE(Motor::TypeRegistry::Find(name), nullptr) << name;
    const Motor::TypeInfo* sheet = Motor::TypeRegistry::Find("SpriteSheet");
    auto* g = Motor::GameObject::Create("Sheet");
    Motor::Component* c = sheet->add(*g);
    // Whole numbers pass through the registry as 64-bit values, whatever the width of the field,
    // so they are written and read back in that type.
    ASSERT_TRUE(sheet->FindField("Columns")->set(*c, Motor::FieldValue(std::int64_t{8})));
    EXPECT_EQ(std::get<std::int64_t>(sheet->FindField("Columns")->get(*c)), 8);
    const Motor::TypeInfo* rig = Motor::TypeRegistry::Find("TouchCamera");
    auto* rigObject = Motor::GameObject::Create("Rig");
    rigObject->SetActive(false);
    Motor::Component* r = rig->add(*rigObject);
    const Motor::FieldInfo* area = rig->FindField("cameraMoveArea");
    ASSERT_NE(area, nullptr);
    // The area takes exactly the four numbers given below; a list of three is refused by returning
    // false. An accepted list reads back in the same order.
    EXPECT_FALSE(area->set(*r, Motor::FieldValue(std::vector<double>{1, 2, 3})));
    ASSERT_TRUE(area->set(*r, Motor::FieldValue(std::vector<double>{100, -100, 50, -50})));
    EXPECT_EQ(std::get<std::vector<double>>(area->get(*r)), (std::vector<double>{100, -100, 50, -50}));
}

} // namespace
