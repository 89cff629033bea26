// A first-time content guide drawn in a window under Xvfb: the screen darkened around its window, the window
// showing what it explains as it is, and the text box in its paper colour.

#include "app/scenes/Easel.h"
#include "core/scene/PrefsAssistor.h"
#include "data/ContentGuideData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/WindowScreenFixture.h"
#include "tutorial/ContentGuideUI.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class ContentGuideWindowTest : public WindowScreenFixture {};

TEST_F(ContentGuideWindowTest, TheMaskDarkensTheScreenAroundTheTextBox) {
    AddSampleTemplate(Client::ContentGuideUI::AssetPath);
    auto page = std::make_shared<Model::ContentGuideDataDetail>();
    page->unmaskedAnchor = std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f};
    page->unmaskedRect = std::vector<float>{0, 300, 300, 300};
    page->dialogueAnchor = std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f};
    page->dialogueRect = std::vector<float>{0, -300, 700};
    page->textKey = std::string("$$Guide");
    auto guide = std::make_shared<Model::ContentGuideData>();
    guide->id = std::string("Window_Guide");
    guide->contentGuideDetail = std::vector<std::shared_ptr<Model::ContentGuideDataDetail>>{page};
    Model::ContentGuideData::LoadData({guide});

    Client::ContentGuideUI* popup = Client::ContentGuideUI::Shared();
    ASSERT_NE(popup, nullptr);
    // A light screen under the guide, to tell what the guide darkens.
    Motor::GameObject* under = Motor::GameObject::CreateUI("Under");
    under->AddComponent<Motor::Canvas>()->SetSortingOrder(0);
    under->AddComponent<Client::Easel>();
    under->AddComponent<Motor::Image>()->color = Motor::Color(0.8f, 0.8f, 0.8f, 1.0f);
    for (int i = 0; i < 2; ++i)
        Frame();
    popup->OpenPopupMenu(Model::ContentGuideData::Get("Window_Guide"), nullptr);
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_NE(popup->TextBox(), nullptr);
    ASSERT_NE(popup->Window(), nullptr);
    const Motor::Rect window = Motor::RectTransformUtility::WorldRect(*popup->Window());
    // The window shows the screen under it undimmed, to its edges; just outside it the screen is dark.
    for (const Motor::Vector2 at : {window.center(), Motor::Vector2(window.xMin() + 2, window.yMin() + 2),
                                    Motor::Vector2(window.xMax() - 2, window.yMax() - 2)})
        EXPECT_TRUE(PixelAt(at).Near({204, 204, 204}, 8))
            << "in the window at (" << at.x << ", " << at.y << "): " << PixelAt(at);
    for (const Motor::Vector2 at : {Motor::Vector2(window.xMin() - 4, window.center().y),
                                    Motor::Vector2(window.xMax() + 4, window.center().y),
                                    Motor::Vector2(window.center().x, window.yMax() + 4)})
        EXPECT_LT(PixelAt(at).r, 120)
            << "beside the window at (" << at.x << ", " << at.y << "): " << PixelAt(at);
    const Motor::Vector2 box = Motor::RectTransformUtility::WorldRect(*popup->TextBox()).center();
    // The box's paper colour, 0.96 0.93 0.82; above it, the darkened background (the window draws the
    // design at a third of its size).
    const Motor::Vector2 inside = box + Motor::Vector2(300, 0) / 3.0f;
    const Motor::Vector2 side = box + Motor::Vector2(0, 180) / 3.0f;
    EXPECT_TRUE(PixelAt(inside).Near({245, 237, 209}, 16)) << "the text box: " << PixelAt(inside);
    EXPECT_LT(static_cast<int>(PixelAt(side).r), 120) << "the mask: " << PixelAt(side);
    Model::ContentGuideData::LoadData(std::vector<std::shared_ptr<Model::ContentGuideData>>{});
    Motor::Object::Destroy(under);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
