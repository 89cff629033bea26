// The lord information screen and its model choice drawn in a window under Xvfb with their sample
// templates: the screen's background shows behind the model (drawn by the model camera's canvas), and the
// choice popup marks only the chosen model's item and moves the mark when another model is tapped.

#include <string>

#include "core/scene/PrefsAssistor.h"
#include "data/CharacterModelData.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/lord/LordModelScreens.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordSettingScreens.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::LordInfoPopupMenu;
using Client::PopupChangeLordModel;

Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class LordModelWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path : {LordInfoPopupMenu::AssetPath, PopupChangeLordModel::AssetPath,
                                 PopupChangeLordModel::ItemPath, "UI_Prefabs/Forge/Equip_Item",
                                 Client::LordSettingPopup::AssetPath, Client::LordSettingPopup::ItemPath})
            AddSampleTemplate(path);
        for (const auto& row : Model::CharacterModelData::All())
            AddSampleTemplate(std::string(Model::CharacterModelData::ModelFolder) + row->Modeling());
        // The models' choice icons are the lord sheet's.
        LoadSampleAtlas("spriteatlas.ui_lord");
        Client::PrefsAssistor::Clear();
    }
    void TearDown() override {
        Client::PrefsAssistor::Clear();
        WindowScreenFixture::TearDown();
    }
};

TEST_F(LordModelWindowTest, TheBackgroundShowsBehindTheModelAndTheChoiceMarksTheTappedModel) {
    auto* hub = Client::LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestUI();
    LordInfoPopupMenu* info = hub->LordInfoPopup();
    ASSERT_NE(info, nullptr);
    Frame();
    // Where the model stands, the screen's background (its lit band) is drawn under the clear frame.
    const Motor::Vector2 stage = NodeCentre(info->transform()->Find("Img_Lord"));
    EXPECT_TRUE(PixelAt(stage).Near({56, 43, 77})) << "behind the model: " << PixelAt(stage);

    PopupChangeLordModel* popup = info->ModelChangePopup();
    ASSERT_NE(popup, nullptr);
    TapAt(NodeCentre(info->transform()->Find("Hero_Contents/Btn_1")));
    Frame();
    ASSERT_TRUE(popup->IsOpen);
    ASSERT_EQ(popup->Toggles().size(), 3u);
    // Each item shows its model's icon clear; only the chosen one is under the half-clear gold mark, and
    // tapping another moves the mark there.
    const auto clear = [&](int i) {
        Motor::Transform* icon = popup->Toggles()[static_cast<std::size_t>(i)]->transform()->Find("Icon");
        return ShowsPictureAt(icon, NodeCentre(icon), 6);
    };
    EXPECT_FALSE(clear(0)) << "chosen, under the mark";
    EXPECT_TRUE(clear(1)) << "not chosen";
    EXPECT_TRUE(clear(2)) << "not chosen";
    TapAt(NodeCentre(popup->Toggles()[1]->transform()));
    Frame();
    EXPECT_TRUE(clear(0)) << "no longer chosen";
    EXPECT_FALSE(clear(1)) << "chosen, under the mark";
    EXPECT_TRUE(clear(2)) << "not chosen";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
