/*
 * Checks the screen-space triangles that LineRenderer builds from its points, and how lines enter
 * and leave a render frame. The fixture sets up a camera with a simple scale and one line, so
 * expected pixels can be worked out by hand. Two tests call BuildScreenTriangles directly for
 * shape and texture coordinates. The others go through AppendLines, which puts the commands of
 * visible lines at the front of a frame, and TakeBackLines, which recovers their vertex buffers
 * after drawing.
 */
#include <algorithm>

#include "engine/graphics/LineRenderer.h"
#include "tests/support/MotorTest.h"

// The line renderer's band as a camera looking straight down sees it: 200 x 100 pixels, an orthographic
// camera 10 units across, so one world unit is 10 pixels.

namespace {

using namespace Motor;

class LineRendererTest : public MotorTest::EngineTest {
protected:
    // The base set-up resets the runtime, so it has to run before any object is created here.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(200, 100);
        GameObject* eye = GameObject::Create("camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        // Half the visible height: 10 units over 100 pixels give the scale of 10 pixels a unit,
        // and the 200 pixels of width show 20 units.
        camera->orthographicSize = 5.0f;
        camera->transform()->SetPosition({0, 10, 0});
        camera->transform()->SetEulerAngles({90, 0, 0});
        line = GameObject::Create("line")->AddComponent<LineRenderer>();
    }
    Camera* camera = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, BandFollowsThePointsAtItsWidth) {
    // A new line already has two points, so both can be set without a call to SetPositionCount.
    line->SetPosition(0, {-5, 0, 0});
    line->SetPosition(1, {5, 0, 0});
    line->startWidth = line->endWidth = 2.0f;
    std::vector<DrawVertex> out;
    // One segment is one quad, that is two triangles of three vertices.
    ASSERT_EQ(line->BuildScreenTriangles(*camera, out), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : out) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // The screen's middle is x = 100, and 5 units to either side are 50 pixels, hence 50 and 150.
    // The width of 2 units gives 20 pixels, centred on y = 50.
    EXPECT_NEAR(minX, 50.0f, 0.01f);
    EXPECT_NEAR(maxX, 150.0f, 0.01f);
    EXPECT_NEAR(maxY - minY, 20.0f, 0.01f);
    EXPECT_NEAR((maxY + minY) / 2, 50.0f, 0.01f);
}

TEST_F(LineRendererTest, TiledTextureRepeatsEveryWidthAndScrollsWithTheOffset) {
    line->SetPosition(0, {-2, 0, 0});
    line->SetPosition(1, {2, 0, 0});
    line->textureMode = LineRenderer::TextureMode::Tile;
    auto material = std::make_shared<Material>();
    line->SetSharedMaterial(material);
    std::vector<DrawVertex> out;
    line->BuildScreenTriangles(*camera, out);
    EXPECT_EQ(out.size(), 4u * 6u); // 4 units long, 1 wide: four repeats
    // The band is cut where the texture repeats, so each quad stays within one copy of it and does
    // not rely on wrapping.
    for (const DrawVertex& v : out)
        EXPECT_TRUE(v.uv.x >= 0.0f && v.uv.x <= 1.0f);

    // The texture coordinate now runs from -0.5 to 3.5 and is cut at 0, 1, 2 and 3: a half, three
    // whole repeats and a half. The first piece starts at -0.5, which is 0.5 within its repeat.
    material->SetMainTextureOffset({-0.5f, 0});
    out.clear();
    line->BuildScreenTriangles(*camera, out);
    EXPECT_EQ(out.size(), 5u * 6u); // half a repeat at each end
    EXPECT_NEAR(out.front().uv.x, 0.5f, 1e-4f);

    // Stretched, the texture spans the whole line once, so nothing is cut and a single quad is
    // left.
    line->textureMode = LineRenderer::TextureMode::Stretch;
    material->SetMainTextureOffset({0, 0});
    out.clear();
    line->BuildScreenTriangles(*camera, out);
    EXPECT_EQ(out.size(), 6u);
}

TEST_F(LineRendererTest, NothingToDrawForDegenerateOrHiddenLines) {
    std::vector<DrawVertex> out;
    EXPECT_EQ(line->BuildScreenTriangles(*camera, out), 0u); // both points at the origin
    line->SetPositionCount(1);
    EXPECT_EQ(line->BuildScreenTriangles(*camera, out), 0u);
    // A negative count is taken as zero. Index 4 is then out of range: writing there does nothing
    // and reading gives a zero x.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPosition(4, {1, 1, 1}); // ignored
    EXPECT_EQ(line->GetPosition(4).x, 0.0f);

    line->SetPositionCount(2);
    line->SetPosition(1, {3, 0, 0});
    RenderFrame frame;
    // An empty command stands for something already in the frame, to show on which side of it the
    // line is put.
    frame.commands.emplace_back();
    LineRenderer::AppendLines(frame);
    ASSERT_EQ(frame.commands.size(), 2u);
    EXPECT_EQ(frame.commands.front().source, line); // under what was there
    line->enabled = false;
    frame.commands.clear();
    LineRenderer::AppendLines(frame);
    EXPECT_TRUE(frame.commands.empty());
    line->enabled = true;
    // The component is enabled again first, so only the inactive object can be what keeps the line
    // out.
    line->gameObject()->SetActive(false);
    LineRenderer::AppendLines(frame);
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(LineRendererTest, LinesComeInHierarchyOrderAndReuseTheirBuffersOnceTakenBack) {
    // A second line made earlier under a later root, and a third inside the first line's object.
    GameObject* later = GameObject::Create("later");
    auto* child = GameObject::Create("child")->AddComponent<LineRenderer>();
    child->transform()->SetParent(line->transform());
    auto* other = GameObject::Create("other")->AddComponent<LineRenderer>();
    other->transform()->SetParent(later->transform());
    for (LineRenderer* l : {line, child, other}) {
        l->SetPosition(0, {-3, 0, 0});
        l->SetPosition(1, {3, 0, 0});
    }
    RenderFrame frame;
    LineRenderer::AppendLines(frame);
    ASSERT_EQ(frame.commands.size(), 3u);
    EXPECT_EQ(frame.commands[0].source, line);
    EXPECT_EQ(frame.commands[1].source, child);
    EXPECT_EQ(frame.commands[2].source, other);
    // The address tells whether the buffer is reused. The vertices are copied as well, because the
    // next build writes over that same memory.
    const DrawVertex* buffer = frame.commands[1].vertices.data();
    const std::vector<DrawVertex> drawn = frame.commands[1].vertices;

    // Taken back after drawing, the next frame builds the same bands into the same buffers.
    LineRenderer::TakeBackLines(frame);
    // Clearing destroys the commands with any vertices still in them, so the buffers must be taken
    // back before this.
    frame.commands.clear();
    LineRenderer::AppendLines(frame);
    ASSERT_EQ(frame.commands.size(), 3u);
    EXPECT_EQ(frame.commands[1].vertices.data(), buffer);
    ASSERT_EQ(frame.commands[1].vertices.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(frame.commands[1].vertices[i].position, drawn[i].position);

    // A frame whose front is no longer the lines keeps what it holds.
    frame.commands.insert(frame.commands.begin(), DrawCommand{});
    // Three vertices make it visible if the foreign command at the front were emptied by mistake.
    frame.commands.front().vertices.resize(3);
    LineRenderer::TakeBackLines(frame);
    EXPECT_EQ(frame.commands.front().vertices.size(), 3u);
    EXPECT_EQ(frame.commands[1].source, line);
}

} // namespace
