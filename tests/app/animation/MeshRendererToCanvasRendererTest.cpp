/*
 * A figure's mesh and materials are handed from its mesh renderer to a canvas renderer on the same
 * object, and these tests check what the canvas holds before and after a frame. Adding the
 * component makes the material copies and, if needed, the canvas renderer at once, while the mesh
 * follows with each frame. Later changes in the filter therefore need a tick before they show,
 * whereas disabling takes effect without one.
 */
#include "app/animation/MeshRendererToCanvasRenderer.h"

#include <memory>
#include <vector>

#include "engine/animation/SkeletonShaders.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;
using Motor::Material;

class MeshRendererToCanvasRendererTest : public AppTest::AppTest {
protected:
    // A skeleton figure as its runtime leaves it: a mesh in the filter, the renderer's scene materials.
    Motor::GameObject* Figure(std::vector<std::shared_ptr<Material>> shared) {
        auto* g = Motor::GameObject::Create("Figure");
        filter = g->AddComponent<Motor::MeshFilter>();
        filter->SetSharedMesh(std::make_shared<Motor::Mesh>("Figure frame 1", 24));
        renderer = g->AddComponent<Motor::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(shared));
        return g;
    }
    // The shader is the scene one, so a test can see that the copies change to the canvas shader
    // and the originals do not.
    static std::shared_ptr<Material> SceneMaterial(const char* name) {
        auto m = std::make_shared<Material>(Motor::Shader::Find("Skeleton/Skeleton"));
        m->name = name;
        return m;
    }
    static void Frame() { Motor::Runtime::Tick(0.02f); }

    // These point to the parts of the figure built last; a second call to Figure replaces them.
    Motor::MeshFilter* filter = nullptr;
    Motor::MeshRenderer* renderer = nullptr;
};

TEST_F(MeshRendererToCanvasRendererTest, AfterAFrameTheCanvasDrawsTheCurrentMeshWithUiShaderCopies) {
    const auto body = SceneMaterial("Body"), cape = SceneMaterial("Cape");
    auto* g = Figure({body, cape});
    auto* handOver = g->AddComponent<MeshRendererToCanvasRenderer>();
    auto* canvas = g->GetComponent<Motor::CanvasRenderer>();
    ASSERT_NE(canvas, nullptr) << "attached at creation";
    // Held by reference, so the comparisons after the frame look at the component's own list.
    const auto& copies = handOver->Materials();
    ASSERT_EQ(copies.size(), 2u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const auto& original = i == 0 ? body : cape;
        ASSERT_NE(copies[i], nullptr);
        EXPECT_NE(copies[i], original);
        EXPECT_EQ(copies[i]->name, original->name);
        // The copy differs from its original in the shader alone as far as is checked here: the
        // name is kept, and the original must not change because other figures may draw with it.
        EXPECT_EQ(copies[i]->shader(), Motor::SkeletonShaders::Canvas());
        EXPECT_EQ(original->shader()->name(), "Skeleton/Skeleton") << "the original keeps its shader";
    }
    EXPECT_EQ(canvas->GetMesh(), nullptr) << "nothing handed over before the frame's updates are done";

    Frame();
    EXPECT_EQ(canvas->GetMesh(), filter->sharedMesh());
    ASSERT_EQ(canvas->materialCount(), 2);
    EXPECT_EQ(canvas->GetMaterial(0), copies[0]);
    EXPECT_EQ(canvas->GetMaterial(1), copies[1]);
    // The mesh renderer is given the same copies, not a second set, so both renderers refer to the
    // same material objects.
    EXPECT_EQ(renderer->sharedMaterials(), copies);
    EXPECT_EQ(body->shader()->name(), "Skeleton/Skeleton");

    // The runtime builds a new mesh each frame; the canvas follows it.
    filter->SetSharedMesh(std::make_shared<Motor::Mesh>("Figure frame 2", 24));
    // A new mesh object replaced the old one, so the canvas would still hold frame 1 if the mesh
    // were handed over only once.
    Frame();
    EXPECT_EQ(canvas->GetMesh(), filter->sharedMesh());
}

// The slot count must follow the figure both ways. With 5 slots before and 2 materials the canvas
// ends with 2; with 1 slot and 3 materials it grows to 3; with no materials it drops to 0.
TEST_F(MeshRendererToCanvasRendererTest, TheCanvasHoldsOneMaterialPerCopy) {
    struct Case {
        const char* what;
        int shared;
        int canvasBefore;
    };
    for (const Case& c : {Case{"more slots than materials", 2, 5}, Case{"fewer slots", 3, 1},
                          Case{"as many", 2, 2}, Case{"no materials", 0, 3}}) {
        std::vector<std::shared_ptr<Material>> shared;
        for (int i = 0; i < c.shared; ++i)
            shared.push_back(SceneMaterial("Part"));
        auto* g = Figure(shared);
        auto* canvas = g->AddComponent<Motor::CanvasRenderer>();
        canvas->SetMaterialCount(c.canvasBefore);
        // Old materials fill the slots first, so a slot that was skipped in the hand-over would
        // still show one of them.
        for (int i = 0; i < c.canvasBefore; ++i)
            canvas->SetMaterial(SceneMaterial("Stale"), i);
        // The canvas renderer was added beforehand and must be used as it is; a second one would
        // leave these slots untouched.
        auto* handOver = g->AddComponent<MeshRendererToCanvasRenderer>();
        EXPECT_EQ(g->GetComponent<Motor::CanvasRenderer>(), canvas) << c.what << ": the one already there";
        Frame();
        ASSERT_EQ(canvas->materialCount(), c.shared) << c.what;
        for (int i = 0; i < c.shared; ++i)
            EXPECT_EQ(canvas->GetMaterial(i), handOver->Materials()[static_cast<std::size_t>(i)])
                << c.what << ", slot " << i;
        // Each case builds a figure of its own, so the finished one is given up before the next is
        // made.
        Motor::Object::Destroy(g);
    }
}

TEST_F(MeshRendererToCanvasRendererTest, DisablingClearsTheCanvasMeshUntilEnabledAgain) {
    auto* g = Figure({SceneMaterial("Body")});
    auto* handOver = g->AddComponent<MeshRendererToCanvasRenderer>();
    auto* canvas = g->GetComponent<Motor::CanvasRenderer>();
    Frame();
    ASSERT_NE(canvas->GetMesh(), nullptr);
    handOver->SetEnabled(false);
    // The mesh is gone straight after the call, with no frame in between. The material slot stays,
    // as the count of 1 below shows, so only the mesh has to be handed over again on enabling.
    EXPECT_EQ(canvas->GetMesh(), nullptr);
    Frame();
    EXPECT_EQ(canvas->GetMesh(), nullptr) << "a disabled hand-over hands nothing over";
    EXPECT_EQ(canvas->materialCount(), 1);
    handOver->SetEnabled(true);
    Frame();
    EXPECT_EQ(canvas->GetMesh(), filter->sharedMesh());

    // Hiding the figure disables it too.
    g->SetActive(false);
    EXPECT_EQ(canvas->GetMesh(), nullptr);
}

// With neither a filter nor a mesh renderer the component still attaches a canvas renderer, and a
// frame passes with no mesh and no materials instead of failing.
TEST_F(MeshRendererToCanvasRendererTest, AnObjectWithoutMeshPartsDrawsNothing) {
    auto* g = Motor::GameObject::Create("Bare");
    auto* handOver = g->AddComponent<MeshRendererToCanvasRenderer>();
    Frame();
    auto* canvas = g->GetComponent<Motor::CanvasRenderer>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetMesh(), nullptr);
    EXPECT_EQ(canvas->materialCount(), 0);
    EXPECT_TRUE(handOver->Materials().empty());
}

} // namespace
