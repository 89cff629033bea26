/*
 * Checks that a renderer's single-material calls work on slot 0 of its material list, and that
 * material() swaps a private copy into that slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

class RendererTest : public MotorTest::EngineTest {};

TEST_F(RendererTest, TheSharedMaterialIsTheFirstOfTheSlots) {
    auto* renderer = GameObject::Create("Figure")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->material(), nullptr);
    // Setting null on an empty list must leave it empty, not grow it to one null slot.
    renderer->SetSharedMaterial(nullptr);
    EXPECT_TRUE(renderer->sharedMaterials().empty()) << "no empty slot made for nothing";

    const auto body = std::make_shared<Material>("Body"), cape = std::make_shared<Material>("Cape");
    renderer->SetSharedMaterials({body, cape});
    EXPECT_EQ(renderer->sharedMaterial(), body);
    // The first call clones Body and stores the clone in slot 0, so sharedMaterials() shows the
    // clone from here on.
    const auto own = renderer->material();
    EXPECT_NE(own, body);
    EXPECT_EQ(own->name, "Body (Instance)");
    EXPECT_EQ(renderer->material(), own) << "one working copy";
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[0], own);
    EXPECT_EQ(renderer->sharedMaterials()[1], cape) << "the other slots are shared still";

    const auto face = std::make_shared<Material>("Face");
    // Replaces slot 0 only: {own, cape} becomes {face, cape}.
    renderer->SetSharedMaterial(face);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{face, cape}));
    EXPECT_NE(renderer->material(), face) << "a new shared material gets its own working copy again";
}

} // namespace
