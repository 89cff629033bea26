#include "engine/Prefab.h"

#include "engine/AssetBundle.h"
#include "engine/RectTransform.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITypes.h"
#include "tests/support/MotorTest.h"

namespace {

using Motor::GameObject;
using Motor::Prefab;
using Motor::TypeRegistry;

// Records what its creation hook saw, so the tests can tell the fields were written before it.
struct Probe : Motor::Behaviour {
    int count = 0;
    std::string label;
    Motor::Vector3 offset;
    int countAtAwake = -1;
    void Awake() override { countAtAwake = count; }
};

class PrefabTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Probe>("Probe", {TypeRegistry::Field("count", &Probe::count),
                                                TypeRegistry::Field("label", &Probe::label),
                                                TypeRegistry::Field("offset", &Probe::offset)});
    }
};

constexpr const char* kTemplate = R"({
  "name": "Panel", "position": [1, 2, 3],
  "components": [{"type": "Probe", "fields": {"count": 7, "label": "hi", "offset": [0, 1, 0]}}],
  "children": [
    {"name": "Title", "ui": true, "layer": 5},
    {"name": "Hidden", "active": false, "components": [{"type": "Probe", "fields": {"count": 2}}],
     "children": [{"name": "Deep"}]}
  ]})";

TEST_F(PrefabTest, InstantiatesTheTreeWithFieldsWrittenBeforeAwake) {
    auto prefab = Prefab::Parse(kTemplate, "UI_Prefabs/Test/Panel");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->nodeCount(), 4u);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* copy = prefab->Instantiate(parent->transform());
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Motor::Vector3(1, 2, 3));
    auto* probe = copy->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->countAtAwake, 7);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_EQ(probe->offset, Motor::Vector3(0, 1, 0));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Motor::Transform* title = copy->transform()->GetChild(0);
    EXPECT_EQ(title->name(), "Title");
    EXPECT_EQ(title->gameObject()->layer(), 5);
    EXPECT_NE(dynamic_cast<Motor::RectTransform*>(title), nullptr);
    Motor::Transform* hidden = copy->transform()->GetChild(1);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(hidden->GetChild(0)->name(), "Deep");
    // The inactive child's creation hook waits for its first activation.
    EXPECT_EQ(hidden->GetComponent<Probe>()->countAtAwake, -1);

    // Two copies are independent objects.
    GameObject* second = prefab->Instantiate();
    EXPECT_NE(second, copy);
    EXPECT_EQ(second->transform()->parent(), nullptr);
}

// A toggle's check mark shows its template's state at once, before any change of the state.
TEST_F(PrefabTest, AToggleShowsItsMarkAsTheTemplateSetsIt) {
    Motor::RegisterUITypes();
    for (const bool on : {false, true}) {
        auto prefab = Prefab::Parse(std::string(R"({"name": "Option", "ui": true, "components": [
            {"type": "Toggle", "fields": {"graphicPath": "Check", "isOn": )") +
                                        (on ? "true" : "false") + R"(}}],
          "children": [{"name": "Check", "ui": true, "components": [{"type": "Image"}]}]})",
                                    "UI_Prefabs/Test/Option");
        ASSERT_TRUE(prefab);
        GameObject* copy = prefab->Instantiate();
        auto* toggle = copy->GetComponent<Motor::Toggle>();
        ASSERT_NE(toggle, nullptr);
        ASSERT_NE(toggle->graphic(), nullptr);
        EXPECT_EQ(toggle->graphic()->canvasAlpha(), on ? 1.0f : 0.0f) << "isOn " << on;
    }
}

// UI nodes are placed by their "rect": a top bar across the screen, a button in its right end, and a panel
// filling the root; a node without one keeps the default 100 x 100 at its parent's centre.
TEST_F(PrefabTest, UiNodesTakeTheirRectangleFromTheTemplate) {
    auto prefab = Prefab::Parse(R"({"name": "Hud", "ui": true, "children": [
        {"name": "Top", "ui": true, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "size": [0, 160]},
         "children": [{"name": "Btn", "ui": true, "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                                           "pivot": [1, 0.5], "size": [120, 80],
                                                           "position": [-20, 0]}}]},
        {"name": "Panel", "ui": true, "rect": {"fill": true, "size": [-40, -40]}},
        {"name": "Plain", "ui": true}]})",
                                "UI_Prefabs/Test/Hud");
    ASSERT_TRUE(prefab);
    GameObject* root = prefab->Instantiate();
    auto* rootRect = dynamic_cast<Motor::RectTransform*>(root->transform());
    ASSERT_NE(rootRect, nullptr);
    rootRect->SetSizeDelta({1080, 1920});
    rootRect->SetLocalPosition({540, 960, 0});
    const auto world = [&](const char* path) {
        return Motor::RectTransformUtility::WorldRect(
            *dynamic_cast<Motor::RectTransform*>(root->transform()->Find(path)));
    };
    const Motor::Rect top = world("Top");
    EXPECT_FLOAT_EQ(top.xMin(), 0);
    EXPECT_FLOAT_EQ(top.xMax(), 1080);
    EXPECT_FLOAT_EQ(top.yMin(), 1760);
    EXPECT_FLOAT_EQ(top.yMax(), 1920);
    const Motor::Rect button = world("Top/Btn");
    EXPECT_FLOAT_EQ(button.xMax(), 1060);
    EXPECT_FLOAT_EQ(button.xMin(), 940);
    EXPECT_FLOAT_EQ(button.yMin(), 1800);
    EXPECT_FLOAT_EQ(button.yMax(), 1880);
    const Motor::Rect panel = world("Panel");
    EXPECT_FLOAT_EQ(panel.xMin(), 20);
    EXPECT_FLOAT_EQ(panel.yMax(), 1900);
    const Motor::Rect plain = world("Plain");
    EXPECT_FLOAT_EQ(plain.width, 100);
    EXPECT_FLOAT_EQ(plain.center().x, 540);
}

// An image names its sprite; the installed resolver finds it, an unknown name leaves a plain image.
TEST_F(PrefabTest, ImagesTakeTheirSpriteByName) {
    Motor::RegisterUITypes();
    auto gold = std::make_shared<const Motor::Sprite>("Icon_128_Gold", nullptr, Motor::Rect(0, 0, 32, 32));
    Motor::Image::SetSpriteResolver([gold](std::string_view name) -> std::shared_ptr<const Motor::Sprite> {
        return name == "Icon_128_Gold" ? gold : nullptr;
    });
    auto prefab = Prefab::Parse(R"({"name": "Row", "ui": true, "children": [
        {"name": "Gold", "ui": true, "components": [{"type": "Image", "fields": {"sprite": "Icon_128_Gold"}}]},
        {"name": "Lost", "ui": true, "components": [{"type": "Image", "fields": {"sprite": "Icon_Nowhere"}}]}]})",
                                "UI_Prefabs/Test/Row");
    ASSERT_TRUE(prefab);
    GameObject* row = prefab->Instantiate();
    Motor::Image::SetSpriteResolver(nullptr);
    auto* goldImage = row->transform()->Find("Gold")->GetComponent<Motor::Image>();
    auto* lostImage = row->transform()->Find("Lost")->GetComponent<Motor::Image>();
    ASSERT_NE(goldImage, nullptr);
    EXPECT_EQ(goldImage->sprite(), gold);
    EXPECT_EQ(lostImage->sprite(), nullptr);
    EXPECT_EQ(lostImage->spriteName(), "Icon_Nowhere");
    EXPECT_TRUE(log.Messages(Motor::LogType::Warning).empty());
}

TEST_F(PrefabTest, UnknownTypesAndFieldsAreLoggedWithThePathAndSkipped) {
    auto prefab = Prefab::Parse(
        R"({"name": "X", "components": [{"type": "Nope"}, {"type": "Probe", "fields": {"missing": 1, "count": "text"}}]})",
        "UI_Prefabs/Test/X");
    ASSERT_TRUE(prefab);
    GameObject* copy = prefab->Instantiate();
    ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->count, 0);
    auto warnings = log.Messages(Motor::LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    for (const auto& w : warnings)
        EXPECT_NE(w.find("UI_Prefabs/Test/X"), std::string::npos) << w;
}

// A flat template at its object bound is read (in time proportional to its size: the figures are in
// bench/JsonParseBench.cpp; a reading that looked back over the siblings at every child took minutes
// here), and one object more is refused.
TEST_F(PrefabTest, AFlatTemplateAtTheObjectBoundIsReadAndOneMoreIsRefused) {
    auto flat = [](std::size_t children) {
        std::string text = R"({"name": "Root", "children": [)";
        for (std::size_t i = 0; i < children; ++i)
            text += i == 0 ? R"({"name": "c"})" : R"(,{"name": "c"})";
        return text + "]}";
    };
    const auto bound = Prefab::Parse(flat(Prefab::kMaxNodes - 1), "UI_Prefabs/Test/Flat");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->nodeCount(), Prefab::kMaxNodes);
    EXPECT_EQ(Prefab::Parse(flat(Prefab::kMaxNodes), "UI_Prefabs/Test/Flat"), nullptr);
    EXPECT_EQ(log.Messages(Motor::LogType::Error).size(), 1u);
}

TEST_F(PrefabTest, MalformedTemplatesAreRefused) {
    std::string deep;
    for (int i = 0; i < 80; ++i)
        deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 80; ++i)
        deep += "]}";
    for (std::string text :
         {std::string("{"), std::string("[]"), std::string(R"({"children": []})"),
          std::string(R"({"name": "a", "layer": 40})"), std::string(R"({"name": "a", "position": [1, 2]})"),
          std::string(R"({"name": "a", "rect": [0, 0]})"),
          std::string(R"({"name": "a", "rect": {"size": [1, 2, 3]}})"),
          std::string(R"({"name": "a", "rect": {"pivot": ["x", 0]}})"),
          std::string(R"({"name": "a", "rect": {"sizes": [1, 2]}})"),
          std::string(R"({"name": "a", "rect": {"fill": 1}})"),
          // A rectangle's key written on the node itself is no key of a node: it would be lost.
          std::string(R"({"name": "a", "fill": true})"),
          // Numbers no float holds (their conversion would be undefined).
          std::string(R"({"name": "a", "rect": {"size": [1e300, 2]}})"),
          std::string(R"({"name": "a", "scale": [1, -1e39, 1]})"), deep}) {
        EXPECT_EQ(Prefab::Parse(text, "T"), nullptr) << text.substr(0, 40);
    }
    EXPECT_EQ(log.Messages(Motor::LogType::Error).size(), 14u);
}

TEST_F(PrefabTest, SpriteAtlasFromABundleCutsNamedSprites) {
    std::vector<std::uint8_t> pixels(8 * 4 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 255;
        pixels[i + 3] = 255;
    }
    Motor::Texture2D image("Icons", 8, 4, pixels);
    std::string atlas = R"({"name": "UI_Icon", "texture": "Icons.png", "sprites": [
        {"name": "A", "rect": [0, 0, 4, 4]}, {"name": "B", "rect": [4, 0, 4, 4]}]})";
    // Rects outside the image, some of them where a sum would overflow: each such sprite is skipped.
    std::string outside = R"({"name": "Bad", "texture": "Icons.png", "sprites": [
        {"name": "C", "rect": [6, 0, 4, 4]}, {"name": "D", "rect": [9223372036854775807, 0, 2, 2]},
        {"name": "E", "rect": [0, 1, 2, 9223372036854775807]}, {"name": "F", "rect": [0, 0, 18446744073709551615, 1]},
        {"name": "G", "rect": [-9223372036854775808, 0, 2, 2]}, {"name": "H", "rect": [0, 0, 1.5, 1]},
        {"name": "Kept", "rect": [7, 3, 1, 1]}]})";
    auto bytes = Motor::BundleFile::Write(
        {{"Assets/Bundles/SpriteAtlases/Icons.png", image.EncodePng()},
         {"Assets/Bundles/SpriteAtlases/UI_Icon.spriteatlas", {atlas.begin(), atlas.end()}},
         {"Assets/Bundles/SpriteAtlases/Bad.spriteatlas", {outside.begin(), outside.end()}}});
    auto bundle = Motor::AssetBundle::LoadFromMemory("spriteatlas", bytes);
    ASSERT_TRUE(bundle);
    auto atlases = bundle->LoadAllSpriteAtlases();
    ASSERT_EQ(atlases.size(), 2u);
    if (atlases[0]->name() != "UI_Icon") std::swap(atlases[0], atlases[1]);
    EXPECT_EQ(atlases[0]->name(), "UI_Icon");
    for (const char* skipped : {"C", "D", "E", "F", "G", "H"})
        EXPECT_FALSE(atlases[1]->GetSprite(skipped)) << skipped;
    ASSERT_TRUE(atlases[1]->GetSprite("Kept"));
    EXPECT_EQ(atlases[1]->GetSprite("Kept")->rect().x, 7.0f);
    EXPECT_EQ(log.Messages(Motor::LogType::Error).size(), 6u);
    auto b = atlases[0]->GetSprite("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rect().x, 4.0f);
    EXPECT_EQ(b->texture()->GetPixel(5, 1), 0xff0000ffu);
    EXPECT_FALSE(atlases[0]->GetSprite("Z"));
    // Larger than the side limit: refused before the pixels are allocated.
    Motor::Texture2D wide(
        "wide", Motor::Texture2D::kMaxSide + 1, 1,
        std::vector<std::uint8_t>(static_cast<std::size_t>(Motor::Texture2D::kMaxSide + 1) * 4));
    EXPECT_FALSE(Motor::Texture2D::FromBytes(wide.EncodePng(), "wide"));
    // Not a PNG: refused with a log line.
    EXPECT_FALSE(Motor::Texture2D::FromBytes(std::vector<std::uint8_t>{1, 2, 3}, "junk"));
}

// A PNG's pixels are decoded when first asked for: the size is known at once, the pixels are the file's,
// and image data found damaged then gives a transparent image of that size with an error, not a crash.
TEST_F(PrefabTest, TexturesDecodeTheirPixelsOnFirstUse) {
    std::vector<std::uint8_t> pixels(6 * 3 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const std::vector<std::uint8_t> png = Motor::Texture2D("Strip", 6, 3, pixels).EncodePng();
    auto sound = Motor::Texture2D::FromBytes(png, "Strip");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->width(), 6);
    EXPECT_EQ(sound->height(), 3);
    EXPECT_EQ(sound->pixels(), pixels);
    const std::size_t last = (2 * 6 + 5) * 4;
    EXPECT_EQ(sound->GetPixel(5, 2), std::uint32_t{pixels[last]} << 24 |
                                         std::uint32_t{pixels[last + 1]} << 16 |
                                         std::uint32_t{pixels[last + 2]} << 8 | pixels[last + 3]);
    EXPECT_EQ(sound->EncodePng(), png);

    // The header stands, the compressed image data behind it is cut short.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() - 20));
    auto damaged = Motor::Texture2D::FromBytes(cut, "Cut");
    ASSERT_TRUE(damaged);
    EXPECT_EQ(log.Count(Motor::LogType::Error), 0);
    EXPECT_EQ(damaged->GetPixel(0, 0), 0u);
    EXPECT_EQ(damaged->pixels(), std::vector<std::uint8_t>(6 * 3 * 4, 0));
    EXPECT_TRUE(log.Contains(Motor::LogType::Error, "Cut"));
    EXPECT_EQ(log.Count(Motor::LogType::Error), 1); // decoded once
}

} // namespace
