/*
 * These tests drive the UI effect components on a small engine scene: gradients and greying,
 * sorting orders, prefab placeholders and the alliance names written into labels. The fixture's
 * helpers build the nodes, a test adds a component and sets its fields, then reads the result off
 * the mesh, texture, material or text. Many components act when they are enabled, so a test that
 * sets fields after adding one toggles it before checking. The alliance lookups are shared by all
 * callers of the helper, so the fixture that installs them also clears them. Answers to those
 * lookups are held back in local variables, which lets a test deliver them late or after the label
 * has gone.
 */
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UITest.h"
#include "ui/effects/UIEffectAssist.h"
#include "ui/effects/UIEffectGradient.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UISortingOrder.h"

namespace {

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

class UIEffectsTest : public UITest::UITest {};

// The second UV set's x holds the position along the gradient. With splitting on, as the component
// starts out, it restarts for each character; with splitting off it runs once over the whole text.
TEST_F(UIEffectsTest, GradientSpansEachCharacterOrTheWholeText) {
    Motor::GameObject* g = Node("Title");
    Rect(g)->SetSizeDelta({300, 40});
    auto* text = g->AddComponent<Motor::Text>();
    text->fontSize = 20;
    text->SetText("abc");
    auto* gradient = g->AddComponent<UIEffectGradient>();
    Motor::VertexHelper vh;
    text->PopulateMesh(vh);
    std::vector<Motor::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // Each character is a quad of two triangles, so three characters give 3 * 6 = 18 vertices. The
    // loops below index by that stride, hence the assertion that stops the test.
    ASSERT_EQ(stream.size(), 18u);
    for (std::size_t ch = 0; ch < 3; ++ch) {
        // The bounds start crossed over, lo at 1 and hi at 0, so a character whose coordinates
        // never reach an end fails the check for that end.
        float lo = 1, hi = 0;
        for (std::size_t k = ch * 6; k < ch * 6 + 6; ++k) {
            lo = std::min(lo, stream[k].uv1.x);
            hi = std::max(hi, stream[k].uv1.x);
        }
        EXPECT_FLOAT_EQ(lo, 0.0f);
        EXPECT_FLOAT_EQ(hi, 1.0f);
    }
    gradient->m_splitTextGradient = false;
    // The flag is read when vertices are modified, so the mesh has to be built again and the
    // stream fetched anew.
    text->PopulateMesh(vh);
    vh.GetUIVertexStream(stream);
    EXPECT_FLOAT_EQ(stream[0].uv1.x, 0.0f);
    EXPECT_NEAR(stream[2].uv1.x, 1.0f / 3.0f, 1e-6) << "the first character's right edge, a third across";
    EXPECT_FLOAT_EQ(stream[17].uv1.x, 0.0f + 2.0f / 3.0f)
        << "the last vertex closes the third quad at its left";

    // Six vertices on the same x make a quad without width, where dividing by the width would give
    // no usable number. The x coordinate must come out as 0, while y still spans its range: the
    // one vertex raised to 10 gets 10 / 10 = 1.
    std::vector<Motor::UIVertex> flat(6);
    for (auto& v : flat)
        v.position = Motor::Vector3(5, 0, 0);
    flat[1].position.y = 10;
    gradient->m_splitTextGradient = true;
    gradient->ModifyVertices(flat);
    for (const auto& v : flat)
        EXPECT_EQ(v.uv1.x, 0.0f) << "a quad of zero width";
    EXPECT_EQ(flat[1].uv1.y, 1.0f);
}

TEST_F(UIEffectsTest, GradientTextureRunsAlongItsDirection) {
    Motor::GameObject* g = Node("Title");
    g->AddComponent<Motor::Image>();
    auto* gradient = g->AddComponent<UIEffectGradient>();
    gradient->gradientPicker = Motor::Gradient({{Motor::Color::black, 0.0f}, {Motor::Color::white, 1.0f}});
    gradient->hasGradient = true;
    gradient->UpdateTexture(nullptr);
    auto tex = gradient->Texture();
    ASSERT_EQ(tex->width(), 16);
    // Pixels lie row by row with four bytes each, so the red byte of (x, y) is at (y * 16 + x) *
    // 4. For (0, 15) that is byte 960.
    auto red = [&](int x, int y) { return tex->pixels()[(static_cast<std::size_t>(y) * 16 + x) * 4]; };
    EXPECT_EQ(red(0, 0), 0);
    EXPECT_EQ(red(15, 0), 0) << "0 degrees: constant along a row";
    // A sample is taken at its index over the size, not over the size less one. The last row is
    // therefore 15 / 16 of the way to white, 239 rather than 255.
    EXPECT_EQ(red(0, 15), std::lround(15.0 / 16.0 * 255));
    gradient->gradientDegrees = 90;
    gradient->UpdateTexture(nullptr);
    tex = gradient->Texture();
    EXPECT_EQ(tex->pixels()[15 * 4], std::lround(15.0 / 16.0 * 255)) << "90 degrees: left to right";
    // A width of zero leaves nothing to sample. The comparison with the earlier pointer shows that
    // the old texture object itself stays in use.
    gradient->textureSize = {0, 16};
    gradient->UpdateTexture(nullptr);
    EXPECT_EQ(gradient->Texture(), tex)
        << "a size a template got wrong makes no texture and keeps the old one";
}

// Both effects swap the material of one graphic, so the order of adding and disabling matters. The
// steps go from the original to the gradient, to grey over it, back to the gradient and finally to
// the original.
TEST_F(UIEffectsTest, GreyAndGradientPickTheRightMaterialAndRestoreTheOriginal) {
    Motor::GameObject* g = Node("Button");
    auto* image = g->AddComponent<Motor::Image>();
    auto original = std::make_shared<Motor::Material>(Motor::Shader::Find("UI/Custom"));
    image->SetMaterial(original);
    image->color = Motor::Color::red;
    auto* gradient = g->AddComponent<UIEffectGradient>();
    // Kept before grey is added, so that the later checks compare against the very same material
    // object.
    auto gradientMaterial = gradient->EffectMaterial;
    EXPECT_EQ(image->material(), gradientMaterial);
    EXPECT_TRUE(image->material()->HasTexture("_GradientTex"));
    auto* grey = g->AddComponent<UIEffectGrayScale>();
    EXPECT_EQ(image->material()->shader()->name(), "UI/Unlit/UIGray");
    EXPECT_TRUE(image->material()->HasTexture("_GradientTex")) << "grey over a gradient carries its texture";
    grey->SetEnabled(false);
    EXPECT_EQ(image->material(), gradientMaterial) << "back to the gradient, not the plain material";
    // Changed while the effect is on, to show that disabling puts back the recorded red and does
    // not keep a colour set in between.
    image->color = Motor::Color::blue;
    gradient->SetEnabled(false);
    EXPECT_EQ(image->material(), original);
    EXPECT_EQ(image->color, Motor::Color::red) << "the colour recorded when the assist was created";

    Motor::GameObject* other = Node("Other");
    other->AddComponent<Motor::Text>();
    auto* second = other->AddComponent<UIEffectGradient>();
    EXPECT_NE(second->EffectMaterial, gradientMaterial) << "each graphic has its own material";
    // The grey shader depends on the kind of graphic: a text gets another one than the image
    // above.
    auto* textGrey = other->AddComponent<UIEffectGrayScale>();
    EXPECT_EQ(textGrey->EffectMaterial->shader()->name(), "UI/Unlit/UITextGray");
}

// A bare transform yields its own position. A collider yields the point half its vertical extent
// below the centre, here 5 - 4 / 2 = 3.
TEST_F(UIEffectsTest, ReasonableCentreIsTheBottomOfTheBox) {
    Motor::GameObject* g = Motor::GameObject::Create("Tower");
    g->transform()->SetPosition({10, 5, 3});
    EXPECT_EQ(UI::UIHelper::GetWorldPositionOfReasonableCenter(g->transform()), Motor::Vector3(10, 5, 3));
    auto* box = g->AddComponent<Motor::BoxCollider>();
    box->size = {2, 4, 2};
    const Motor::Vector3 p = UI::UIHelper::GetWorldPositionOfReasonableCenter(box);
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    // Turned by 90 degrees about x, the box's z size of 2 becomes its height, so the bottom is at
    // 5 - 2 / 2 = 4. The looser tolerance on that check leaves room for rounding in the rotation.
    g->transform()->SetLocalEulerAngles({90, 0, 0}); // lying: its z axis points down
    const Motor::Vector3 lying = UI::UIHelper::GetWorldPositionOfReasonableCenter(box);
    EXPECT_NEAR(lying.y, 4, 1e-4) << "half of the z size below";
}

// The resulting order is the enclosing canvas's order plus the component's own plus one: 10 + 2 +
// 1 = 13.
TEST_F(UIEffectsTest, NestedCanvasSortsJustAboveItsEnclosingCanvas) {
    Motor::Canvas* root = MakeCanvas("Root", 10);
    Motor::GameObject* nested = Node("Nested", root->transform());
    auto* canvas = nested->AddComponent<Motor::Canvas>();
    auto* order = nested->AddComponent<UICanvasSortingOrder>();
    order->sortingOrder = 2;
    // The component was already enabled when its order was set, so it is switched off and on to
    // apply the 2.
    order->SetEnabled(false);
    order->SetEnabled(true);
    EXPECT_EQ(canvas->sortingOrder(), 13);
    EXPECT_EQ(canvas->renderOrder(), 13);
}

TEST_F(UIEffectsTest, ParticleEffectSortsJustAboveItsEnclosingCanvasFoundAtCreation) {
    Motor::Canvas* root = MakeCanvas("Root", 10);
    Motor::GameObject* effect = Node("Effect", root->transform());
    auto* renderer = effect->AddComponent<Motor::ParticleSystemRenderer>();
    auto* order = effect->AddComponent<UIParticleSortingOrder>();
    order->sortingOrder = 2;
    order->SetEnabled(false);
    order->SetEnabled(true);
    EXPECT_EQ(renderer->sortingOrder, 13);
    // Changing the canvas alone is not what the test relies on: the effect is reactivated, and
    // that enabling computes 20 + 2 + 1 = 23.
    root->SetSortingOrder(20);
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(renderer->sortingOrder, 23) << "set again each time it is enabled";

    // Created outside every canvas: the renderer keeps its order, even once the effect is moved into one.
    Motor::GameObject* loose = Node("Loose");
    auto* looseRenderer = loose->AddComponent<Motor::ParticleSystemRenderer>();
    looseRenderer->sortingOrder = 4;
    auto* looseOrder = loose->AddComponent<UIParticleSortingOrder>();
    loose->transform()->SetParent(root->transform(), false);
    looseOrder->SetEnabled(false);
    looseOrder->SetEnabled(true);
    EXPECT_EQ(looseRenderer->sortingOrder, 4);
}

// The instance name is built from the last segment of the prefab path, so a path with folders and
// a bare name give the same result. A child already carrying that name is adopted instead of
// loading a prefab.
TEST_F(UIEffectsTest, PlaceholderReusesAChildOfItsInstanceName) {
    EXPECT_EQ(UIPrefabInstantiator::InstanceName("UI_Prefabs/Common/Icon"), "_Instantiator_Icon_");
    EXPECT_EQ(UIPrefabInstantiator::InstanceName("Icon"), "_Instantiator_Icon_");
    Motor::GameObject* holder = Node("Holder");
    // The holder stays inactive until the path is set, because activating it is what makes the
    // placeholder look for its instance.
    holder->SetActive(false);
    Motor::GameObject* existing = Node("_Instantiator_Icon_", holder->transform());
    // Hidden beforehand, so the check on activeSelf proves that the placeholder switches an
    // adopted child on.
    existing->SetActive(false);
    auto* placeholder = holder->AddComponent<UIPrefabInstantiator>();
    placeholder->PrefabPath = "UI_Prefabs/Common/Icon";
    holder->SetActive(true);
    EXPECT_EQ(placeholder->Instance(), existing);
    EXPECT_TRUE(existing->activeSelf());
    EXPECT_EQ(holder->transform()->childCount(), 1) << "nothing loaded";

    // This placeholder has no path and sits on an active node. It ends without an instance and
    // logs an error.
    auto* empty = Node("Empty")->AddComponent<UIPrefabInstantiator>();
    EXPECT_EQ(empty->Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "====== Error - UIPrefabInstantiator::GetPrefab - prefabInfo NULL"));
}

TEST_F(UIEffectsTest, DontSaveRecursivelyHidesTheWholeTreeAndNeverSavesIt) {
    using Motor::HideFlags;
    Motor::GameObject* root = Node("Root");
    Motor::GameObject* panel = Node("Panel", root->transform());
    Motor::GameObject* icon = Node("Icon", panel->transform());
    icon->SetActive(false);
    // A flag set beforehand shows that the new flags are added to the old ones and do not replace
    // them.
    icon->SetHideFlags(HideFlags::HideInInspector);
    Motor::GameObject* beside = Node("Beside");
    UIPrefabInstantiator::DontSaveRecursively(root->transform());
    const HideFlags hiddenUnsaved = HideFlags::HideInHierarchy | HideFlags::DontSave;
    for (Motor::GameObject* g : {root, panel})
        EXPECT_EQ(g->hideFlags(), hiddenUnsaved) << g->name();
    EXPECT_EQ(icon->hideFlags(), hiddenUnsaved | HideFlags::HideInInspector)
        << "an inactive grandchild too, keeping its own flag";
    EXPECT_EQ(beside->hideFlags(), HideFlags::None);
    // A null root is accepted and does nothing.
    UIPrefabInstantiator::DontSaveRecursively(nullptr);
}

} // namespace

#include "ui/controls/Label.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

class UIHelperNamesTest : public UITest::UITest {
protected:
    void TearDown() override {
        // The lookups installed by the tests capture local variables by reference. They must be
        // cleared here, or a later call would reach variables of a test that has ended.
        UI::UIHelper::SetAllianceLookups(nullptr, nullptr);
        UITest::TearDown();
    }
};

TEST_F(UIHelperNamesTest, AllianceNamesFromTheCacheAndFromTheLaterAnswer) {
    // These hold the callbacks the helper passes to the lookups, so the test decides when each
    // answer arrives.
    std::function<void(const std::string&)> pendingTag, pendingName;
    UI::UIHelper::SetAllianceLookups(
        [&](int32_t, std::function<void(const std::string&)> answer) {
            pendingTag = std::move(answer);
            return std::string();
        },
        [&](int32_t, std::function<void(const std::string&)> answer) {
            pendingName = std::move(answer);
            return std::string("Wolves");
        });
    Motor::GameObject* g = Node("Name");
    auto* text = g->AddComponent<Motor::Text>();
    auto* label = g->AddComponent<Label>();
    // Alliance 0 stands for no alliance: just the prefix and the suffix are written.
    UI::UIHelper::ApplyAllianceShortNameToLabel(0, label, "by ", "");
    EXPECT_EQ(text->text(), "by ");
    UI::UIHelper::ApplyAllianceShortNameToLabel(7, label, "by ", "!");
    EXPECT_EQ(text->text(), "by !") << "no tag cached yet";
    pendingTag("WLF");
    EXPECT_EQ(text->text(), "by [WLF]!");
    // The cached name is shown at once, while the tag's brackets stay empty until its answer fills
    // them.
    UI::UIHelper::ApplyAllianceNameAndShortNameToLabel(7, label);
    EXPECT_EQ(text->text(), "[]Wolves");
    pendingTag("WLF");
    EXPECT_EQ(text->text(), "[WLF]Wolves");
    Motor::Object::DestroyImmediate(g);
    pendingName("Late"); // the screen has gone: nothing is written
}

// Rows of a long list come and go, each asking for its alliance's tag: the labels that have gone are
// forgotten, and a label given no alliance keeps nothing.
TEST_F(UIHelperNamesTest, LabelsThatHaveGoneAreForgotten) {
    std::vector<std::function<void(const std::string&)>> pending;
    UI::UIHelper::SetAllianceLookups(
        [&](int32_t, std::function<void(const std::string&)> answer) {
            pending.push_back(std::move(answer));
            return std::string();
        },
        nullptr);
    // Each row asks for a tag and is destroyed before any answer. Without forgetting, 500 labels
    // would still be waiting; the bound of 64 allows some to linger until they are cleared out.
    for (int row = 0; row < 500; ++row) {
        Motor::GameObject* g = Node("Row");
        g->AddComponent<Motor::Text>();
        UI::UIHelper::ApplyAllianceShortNameToLabel(7, g->AddComponent<Label>(), "", "");
        Motor::Object::DestroyImmediate(g);
    }
    EXPECT_LE(UI::UIHelper::LabelsAwaitingNames(), 64u);
    for (auto& answer : pending)
        answer("WLF"); // the rows have gone: nothing is written
    Motor::GameObject* g = Node("None");
    auto* text = g->AddComponent<Motor::Text>();
    auto* label = g->AddComponent<Label>();
    // This label is alive and waiting for alliance 7. Giving it alliance 0 must withdraw that one
    // request, so the count drops by exactly one and the late answer cannot overwrite "none".
    UI::UIHelper::ApplyAllianceShortNameToLabel(7, label, "", "");
    const std::size_t asked = UI::UIHelper::LabelsAwaitingNames();
    UI::UIHelper::ApplyAllianceShortNameToLabel(0, label, "none", "");
    EXPECT_EQ(UI::UIHelper::LabelsAwaitingNames(), asked - 1);
    pending.back()("WLF");
    EXPECT_EQ(text->text(), "none") << "the answer for the alliance shown before writes nothing";
}

} // namespace
