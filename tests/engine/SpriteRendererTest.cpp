#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

std::shared_ptr<const Sprite> SpriteOf(const std::shared_ptr<const Texture2D>& texture, Rect rect) {
    return std::make_shared<Sprite>("s", texture, rect);
}

std::shared_ptr<const Texture2D> Texture(const std::string& name) {
    return std::make_shared<Texture2D>(name, 64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255));
}

class SpriteRendererTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(400, 800);
    }

    // An orthographic camera looking straight down at the origin from y = 10: 1 world unit = 40 pixels,
    // +x to the right, +z up the screen.
    Camera* TopDown(const std::string& name = "eye") {
        GameObject* eye = GameObject::Create(name);
        eye->SetTag("MainCamera");
        Camera* camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        camera->transform()->SetPosition({0, 10, 0});
        camera->transform()->SetEulerAngles({90, 0, 0});
        return camera;
    }

    static SpriteRenderer* Image(const std::string& name, Vector3 at, SpriteRenderer::Facing facing,
                                 std::shared_ptr<const Sprite> sprite = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* r = object->AddComponent<SpriteRenderer>();
        r->facing = facing;
        r->SetSprite(std::move(sprite));
        return r;
    }

    static std::vector<std::string> Sources(const std::vector<DrawCommand>& world) {
        std::vector<std::string> names;
        for (const DrawCommand& c : world)
            names.push_back(static_cast<const Component*>(c.source)->gameObject()->name());
        return names;
    }

    static Rect Bounds(const std::vector<DrawVertex>& vertices, std::size_t from = 0, std::size_t count = 6) {
        float x0 = vertices.at(from).position.x, x1 = x0, y0 = vertices.at(from).position.y, y1 = y0;
        for (std::size_t i = from; i < from + count; ++i) {
            const Vector2 p = vertices.at(i).position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }

    std::vector<DrawCommand> world;
};

TEST_F(SpriteRendererTest, AStandingImageFacesTheCameraAndALyingOneFollowsItsObjectsGround) {
    // A camera 45 degrees down: the standing image is an upright rectangle on the screen at its full
    // size, the lying one a rectangle foreshortened along the screen's height.
    Camera* camera = TopDown();
    camera->transform()->SetPosition({0, 20, -20});
    camera->transform()->SetEulerAngles({45, 0, 0});
    const auto texture = Texture("atlas");
    SpriteRenderer* standing = Image("standing", {0, 0, 0}, SpriteRenderer::Facing::Standing,
                                     SpriteOf(texture, Rect(16, 0, 16, 32)));
    standing->size = Vector2(2, 4);
    standing->pivot = Vector2(0.5f, 0.0f);
    standing->transform()->SetEulerAngles({0, 70, 0}); // turning the object does not turn its image
    SpriteRenderer* lying = Image("lying", {0, 0, 0}, SpriteRenderer::Facing::Lying);
    lying->size = Vector2(2, 4);
    lying->sortingOrder = 1;
    lying->transform()->SetLocalScale({2, 1, 1});

    ASSERT_EQ(SpriteRenderer::BuildWorld(world), 2u);
    ASSERT_EQ(Sources(world), (std::vector<std::string>{"standing", "lying"}));
    const Vector3 foot = camera->WorldToScreenPoint({0, 0, 0});
    const Rect up = Bounds(world[0].vertices);
    EXPECT_NEAR(up.width, 2 * 40.0f, 0.01f);
    EXPECT_NEAR(up.height, 4 * 40.0f, 0.01f);
    EXPECT_NEAR(up.center().x, foot.x, 0.01f);
    EXPECT_NEAR(up.yMin(), foot.y, 0.01f); // standing on its pivot
    // Its sprite's part of the atlas, the top of the picture at the top of the screen.
    float u0 = 1, u1 = 0;
    for (const DrawVertex& v : world[0].vertices) {
        u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
        if (v.position.y > up.center().y) {
            EXPECT_FLOAT_EQ(v.uv.y, 0.0f);
        }
    }
    EXPECT_FLOAT_EQ(u0, 0.25f);
    EXPECT_FLOAT_EQ(u1, 0.5f);
    EXPECT_EQ(world[0].texture, texture);

    const Rect flat = Bounds(world[1].vertices);
    EXPECT_NEAR(flat.width, 2 * 2 * 40.0f, 0.01f); // scaled with its object
    EXPECT_NEAR(flat.height, 4 * 40.0f * std::sqrt(0.5f), 0.05f);
    EXPECT_NEAR(flat.center().y, foot.y, 0.05f); // centred on its object
    EXPECT_EQ(world[1].texture, nullptr);
}

TEST_F(SpriteRendererTest, AnImagesBoxOnTheScreenIsWhereItIsDrawnAndOnlyWhatLiesInFrontOfTheCamera) {
    Camera* camera = TopDown();
    camera->transform()->SetPosition({0, 20, -20});
    camera->transform()->SetEulerAngles({45, 0, 0});
    SpriteRenderer* standing = Image("standing", {1, 0, 2}, SpriteRenderer::Facing::Standing);
    standing->size = Vector2(2, 4);
    standing->pivot = Vector2(0.5f, 0.0f);
    SpriteRenderer* lying = Image("lying", {-2, 0, 0}, SpriteRenderer::Facing::Lying);
    lying->size = Vector2(3, 1);
    lying->sortingOrder = 1;
    // Both go out in one command (no texture), six corners each, the standing one first.
    ASSERT_EQ(SpriteRenderer::BuildWorld(world), 1u);
    for (const auto& [image, from] :
         {std::pair{standing, std::size_t{0}}, std::pair{lying, std::size_t{6}}}) {
        const std::optional<Rect> box = image->ScreenBox(*camera);
        ASSERT_TRUE(box) << image->gameObject()->name();
        const Rect expected = Bounds(world[0].vertices, from);
        EXPECT_NEAR(box->xMin(), expected.xMin(), 0.05f) << image->gameObject()->name();
        EXPECT_NEAR(box->xMax(), expected.xMax(), 0.05f) << image->gameObject()->name();
        EXPECT_NEAR(box->yMin(), expected.yMin(), 0.05f) << image->gameObject()->name();
        EXPECT_NEAR(box->yMax(), expected.yMax(), 0.05f) << image->gameObject()->name();
    }
    // Behind the eye an image has no place on the screen; across it, only its corners in front count.
    lying->transform()->SetPosition({0, 30, -30});
    EXPECT_FALSE(lying->ScreenBox(*camera));
    lying->size = Vector2(3, 40);
    lying->transform()->SetPosition({0, 20, -20});
    const std::optional<Rect> across = lying->ScreenBox(*camera);
    ASSERT_TRUE(across);
    const Vector3 front = camera->WorldToScreenPoint({1.5f, 20, 0});
    EXPECT_NEAR(across->xMax(), front.x, 0.05f);
    EXPECT_NEAR(across->yMax(), front.y, 0.05f);
}

TEST_F(SpriteRendererTest, ImagesAreOrderedBySortingThenLyingUnderStandingThenFarToNearAndBatchedByTexture) {
    Camera* camera = TopDown();
    camera->transform()->SetPosition({0, 20, -20});
    camera->transform()->SetEulerAngles({45, 0, 0});
    const auto a = Texture("a"), b = Texture("b");
    const auto sa = SpriteOf(a, Rect(0, 0, 32, 32)), sb = SpriteOf(b, Rect(0, 0, 32, 32));
    using F = SpriteRenderer::Facing;
    Image("nearA", {0, 0, -2}, F::Standing, sa);
    Image("farA", {1, 0, 6}, F::Standing, sa);
    Image("midB", {0, 0, 2}, F::Standing, sb);
    Image("groundA", {0, 0, -4}, F::Lying, sa); // nearest, but lying: under the standing ones
    Image("overlayB", {0, 0, 8}, F::Standing, sb)->sortingOrder = 5;
    Image("backA", {0, 0, -6}, F::Standing, sa)->sortingLayer = -1;

    // back (layer -1) | ground, far (a) | mid (b) | near (a) | overlay (order 5, b)
    ASSERT_EQ(SpriteRenderer::BuildWorld(world), 4u);
    EXPECT_EQ(Sources(world), (std::vector<std::string>{"backA", "midB", "nearA", "overlayB"}));
    EXPECT_EQ(world[0].texture, a);
    // The first run holds the back, the ground and the far image: three quads in one command.
    EXPECT_EQ(world[0].vertices.size(), 18u);
    EXPECT_EQ(world[1].texture, b);
    EXPECT_EQ(world[2].texture, a);
    EXPECT_EQ(world[3].texture, b);
    EXPECT_EQ(world[3].sortingOrder, 5);

    // A steady scene builds into the same commands and vertex buffers again.
    const DrawVertex* first = world[0].vertices.data();
    ASSERT_EQ(SpriteRenderer::BuildWorld(world), 4u);
    EXPECT_EQ(world[0].vertices.data(), first);
}

TEST_F(SpriteRendererTest, EachCameraDrawsItsLayersAndLeavesOutWhatItCannotSee) {
    Camera* main = TopDown("main");
    main->cullingMask = 1 << 0;
    Camera* ui = TopDown("ui");
    ui->cullingMask = 1 << 5;
    ui->rect = Rect(0.5f, 0.0f, 0.5f, 0.5f);
    using F = SpriteRenderer::Facing;
    Image("shown", {0, 0, 0}, F::Standing);
    Image("uiLayer", {0, 0, 0}, F::Standing)->gameObject()->SetLayer(5);
    Image("disabled", {0, 0, 0}, F::Standing)->enabled = false;
    Image("inactive", {0, 0, 0}, F::Standing)->gameObject()->SetActive(false);
    Image("beside", {30, 0, 0}, F::Standing);
    Image("behind", {0, 12, 0}, F::Standing); // above the camera, which looks down
    Image("beyond", {0, -2000, 0}, F::Lying);
    // A lying image through the camera's near plane is cut at it: a fan of the part in front.
    SpriteRenderer* crossing = Image("crossing", {0, 10, 0}, F::Lying);
    crossing->transform()->SetEulerAngles({90, 0, 0}); // its ground plane is vertical, through the camera
    crossing->size = Vector2(2, 2);
    crossing->SetSprite(SpriteOf(Texture("c"), Rect(0, 0, 64, 32)));

    ASSERT_EQ(SpriteRenderer::BuildWorld(world), 3u);
    EXPECT_EQ(Sources(world), (std::vector<std::string>{"crossing", "shown", "uiLayer"}));
    // The cut image: of its 2 units across the camera's depth (-1 to 1) the part from the near plane on
    // (0.3 to 1) is left, 35 % of its picture, as one quad.
    ASSERT_EQ(world[0].vertices.size(), 6u);
    float v0 = 1, v1 = 0;
    for (const DrawVertex& v : world[0].vertices)
        v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
    EXPECT_NEAR(v1 - v0, 0.35f, 1e-4f);
    EXPECT_FALSE(world[1].clipped);
    // The second camera's image stays in its part of the screen.
    EXPECT_TRUE(world[2].clipped);
    EXPECT_FLOAT_EQ(world[2].clip.x, 200.0f);
    EXPECT_FLOAT_EQ(world[2].clip.width, 200.0f);
    EXPECT_NEAR(Bounds(world[2].vertices).center().x, 300.0f, 0.01f);
}

TEST_F(SpriteRendererTest, AnImageLargerThanTheViewIsCutToItWithThePictureInPlace) {
    TopDown(); // 10 units either way up the screen, 5 across: 40 pixels a unit
    SpriteRenderer* ground =
        Image("ground", {0, 0, 0}, SpriteRenderer::Facing::Lying, SpriteOf(Texture("g"), Rect(0, 0, 64, 32)));
    ground->size = Vector2(1000, 1000);
    ASSERT_EQ(SpriteRenderer::BuildWorld(world), 1u);
    const std::vector<DrawVertex>& v = world[0].vertices;
    ASSERT_EQ(v.size(), 6u); // the view's own rectangle
    const Rect r = Bounds(v);
    EXPECT_NEAR(r.xMin(), -1.0f, 0.01f);
    EXPECT_NEAR(r.xMax(), 401.0f, 0.01f);
    EXPECT_NEAR(r.yMin(), -1.0f, 0.01f);
    EXPECT_NEAR(r.yMax(), 801.0f, 0.01f);
    // The picture's middle stays at the screen's middle: the cut corners are 1/1000 of the picture per
    // 40 pixels away from it.
    for (const DrawVertex& d : v) {
        EXPECT_NEAR(d.uv.x, 0.5f + (d.position.x - 200.0f) / 40.0f / 1000.0f, 1e-4f);
        EXPECT_NEAR(d.uv.y, 0.5f - (d.position.y - 400.0f) / 40.0f / 1000.0f, 1e-4f);
    }
}

TEST_F(SpriteRendererTest, AnUprightImageGoesOutAsAnExactRectangleInTheCanvasCornerOrder) {
    // The window copies a quad itself only when its corners are exactly those of an upright rectangle, as
    // the canvases make them: bottom left, top left, top right; top right, bottom right, bottom left.
    struct Case {
        const char* what;
        bool orthographic;
        SpriteRenderer::Facing facing;
        float yaw;
        bool upright;
    };
    using F = SpriteRenderer::Facing;
    const Case cases[] = {
        {"standing, orthographic", true, F::Standing, 0.0f, true},
        {"standing, perspective", false, F::Standing, 0.0f, true},
        {"standing on a turned object", true, F::Standing, 35.0f, true},
        {"lying, orthographic", true, F::Lying, 0.0f, true},
        {"lying, turned half round", true, F::Lying, 180.0f, true}, // upright, its picture upside down
        {"lying on a turned object", true, F::Lying, 35.0f, false},
        {"lying, perspective", false, F::Lying, 0.0f, false}, // foreshortened: narrower far away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Reset();
        Screen::SetResolution(400, 800);
        Camera* camera = TopDown();
        camera->orthographic = c.orthographic;
        camera->transform()->SetPosition({0.3f, 20, -20});
        camera->transform()->SetEulerAngles({45, 0, 0});
        SpriteRenderer* r =
            Image("image", {1.7f, 0, 0.4f}, c.facing, SpriteOf(Texture("t"), Rect(16, 0, 16, 32)));
        r->size = Vector2(2.3f, 1.9f);
        r->transform()->SetEulerAngles({0, c.yaw, 0});
        ASSERT_EQ(SpriteRenderer::BuildWorld(world), 1u);
        const std::vector<DrawVertex>& v = world[0].vertices;
        ASSERT_EQ(v.size(), 6u);
        const auto same = [](const DrawVertex& a, const DrawVertex& b) {
            return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
                   a.uv.y == b.uv.y;
        };
        const bool exact = same(v[2], v[3]) && same(v[5], v[0]) && v[0].position.x == v[1].position.x &&
                           v[1].position.y == v[2].position.y && v[2].position.x == v[4].position.x &&
                           v[4].position.y == v[0].position.y && v[0].uv.x == v[1].uv.x &&
                           v[1].uv.y == v[2].uv.y && v[2].uv.x == v[4].uv.x && v[4].uv.y == v[0].uv.y &&
                           v[0].position.x < v[2].position.x && v[0].position.y < v[1].position.y;
        EXPECT_EQ(exact, c.upright);
        if (c.upright && c.yaw == 0.0f) {
            // Its sprite's part of the atlas, the picture's top at the top.
            EXPECT_FLOAT_EQ(v[0].uv.x, 0.25f);
            EXPECT_FLOAT_EQ(v[2].uv.x, 0.5f);
            EXPECT_FLOAT_EQ(v[1].uv.y, 0.0f);
            EXPECT_FLOAT_EQ(v[0].uv.y, 1.0f);
        }
    }
}

TEST_F(SpriteRendererTest, WithoutASpriteTheMaterialsTextureScaleAndOffsetChooseTheFrameShown) {
    // A 4 x 2 sheet on a 64 x 32 texture: the scale is one frame, the offset (from the texture's bottom
    // left) the frame shown; the picture's top is at the top of the image.
    struct Case {
        const char* what;
        Vector2 scale, offset;
        float u0, u1, vTop, vBottom; // texture coordinates, v from the texture's top
    };
    const Case cases[] = {
        {"whole texture by default", {1, 1}, {0, 0}, 0.0f, 1.0f, 0.0f, 1.0f},
        {"top row, first frame", {0.25f, 0.5f}, {0, 0.5f}, 0.0f, 0.25f, 0.0f, 0.5f},
        {"top row, third frame", {0.25f, 0.5f}, {0.5f, 0.5f}, 0.5f, 0.75f, 0.0f, 0.5f},
        {"bottom row, last frame", {0.25f, 0.5f}, {0.75f, 0}, 0.75f, 1.0f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Reset();
        Screen::SetResolution(400, 800);
        TopDown();
        SpriteRenderer* r = Image("sheet", {0, 0, 0}, SpriteRenderer::Facing::Lying);
        auto material = std::make_shared<Material>("Fire");
        material->mainTexture = Texture("fire");
        material->SetTextureScale(Material::kMainTex, c.scale);
        material->SetTextureOffset(Material::kMainTex, c.offset);
        r->SetSharedMaterial(material);
        ASSERT_EQ(SpriteRenderer::BuildWorld(world), 1u);
        ASSERT_EQ(world[0].texture, material->mainTexture);
        const std::vector<DrawVertex>& v = world[0].vertices;
        ASSERT_EQ(v.size(), 6u);
        // Bottom left, top left, top right as the upright quad goes out.
        EXPECT_FLOAT_EQ(v[0].uv.x, c.u0);
        EXPECT_FLOAT_EQ(v[0].uv.y, c.vBottom);
        EXPECT_FLOAT_EQ(v[1].uv.y, c.vTop);
        EXPECT_FLOAT_EQ(v[2].uv.x, c.u1);
    }
}

TEST_F(SpriteRendererTest, TemplatesNameASharedMaterialByItsPath) {
    RegisterGraphicsTypes();
    auto fire = std::make_shared<Material>("Materials/Fire");
    Renderer::SetMaterialResolver(
        [&](std::string_view path) { return path == "Materials/Fire" ? fire : nullptr; });
    const TypeInfo* type = TypeRegistry::Find("SpriteRenderer");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->FindField("material"), nullptr);
    SpriteRenderer* a = Image("a", {0, 0, 0}, SpriteRenderer::Facing::Standing);
    SpriteRenderer* b = Image("b", {0, 0, 0}, SpriteRenderer::Facing::Standing);
    EXPECT_TRUE(type->FindField("material")->set(*a, FieldValue{std::string("Materials/Fire")}));
    EXPECT_TRUE(type->FindField("material")->set(*b, FieldValue{std::string("Materials/Fire")}));
    EXPECT_EQ(a->sharedMaterial(), fire);
    EXPECT_EQ(b->sharedMaterial(), fire);
    EXPECT_EQ(std::get<std::string>(type->FindField("material")->get(*a)), "Materials/Fire");
    // A copy made with its object shares it too; a path the store does not know leaves none.
    GameObject* copy = Object::Instantiate(a->gameObject());
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sharedMaterial(), fire);
    b->SetMaterialByName("Materials/Missing");
    EXPECT_EQ(b->sharedMaterial(), nullptr);
    Renderer::SetMaterialResolver(nullptr);
}

TEST_F(SpriteRendererTest, TemplatesNameTheRendererAndItsSpriteThroughTheTypeRegistry) {
    RegisterGraphicsTypes();
    const auto texture = Texture("atlas");
    Image::SetSpriteResolver([&](std::string_view name) {
        return name == "Look" ? SpriteOf(texture, Rect(0, 0, 32, 32)) : nullptr;
    });
    const TypeInfo* type = TypeRegistry::Find("SpriteRenderer");
    ASSERT_NE(type, nullptr);
    GameObject* object = GameObject::Create("o");
    auto* r = dynamic_cast<SpriteRenderer*>(type->add(*object));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(type->FindField("sprite")->set(*r, FieldValue{std::string("Look")}));
    EXPECT_TRUE(type->FindField("facing")->set(*r, FieldValue{std::int64_t{1}}));
    EXPECT_FALSE(type->FindField("facing")->set(*r, FieldValue{std::int64_t{2}}));
    EXPECT_TRUE(type->FindField("size")->set(*r, FieldValue{std::vector<double>{3, 4}}));
    EXPECT_TRUE(type->FindField("sortingOrder")->set(*r, FieldValue{std::int64_t{-10}}));
    EXPECT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->facing, SpriteRenderer::Facing::Lying);
    EXPECT_EQ(r->size, Vector2(3, 4));
    EXPECT_EQ(r->sortingOrder, -10);
    // A copy made with its object is drawn as well, with the same sprite.
    GameObject* copy = Object::Instantiate(object);
    auto* copied = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sprite(), r->sprite());
    EXPECT_NE(std::find(SpriteRenderer::All().begin(), SpriteRenderer::All().end(), copied),
              SpriteRenderer::All().end());
    // An unknown name leaves a plain rectangle.
    r->SetSpriteByName("Missing");
    EXPECT_EQ(r->sprite(), nullptr);
    Image::SetSpriteResolver(nullptr);
}

} // namespace
