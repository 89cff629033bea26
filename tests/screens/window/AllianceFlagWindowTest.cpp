// The flag editor's main view drawn in a window under Xvfb with the sample templates and art.

#include <string>

#include "alliance/UIAllianceFlagEditPopup.h"
#include "engine/RectTransform.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "tests/screens/AllianceFlagScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIAllianceFlagEditPopup;
using Model::AllianceFlagPresetTrait;

class AllianceFlagWindowTest : public WindowScreenFixture {};

TEST_F(AllianceFlagWindowTest, ThePreviewDrawsTheTintedShapeUnderTheMarkAndFollowsAPickedColour) {
    for (const char* path :
         {Client::UIAllianceFlagPreset::Path, UIAllianceFlagEditPopup::Path,
          Client::AllianceFlagPresetColorItem::Path, Client::AllianceFlagPresetShapeItem::Path,
          Client::AllianceFlagPresetMarkItem::Path})
        AddSampleTemplate(path);
    AllianceFlagScreens::LoadEmblemArt();
    AllianceFlagScreens::Join(Hub(), Model::AllianceMemberGrade::Master, 101, 2, 203, 5000);
    auto* editor = UI().LoadPopupUI<UIAllianceFlagEditPopup>(UIAllianceFlagEditPopup::Path,
                                                             CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(editor, nullptr);
    // The design's 1080 x 1920 layout in the 360 x 640 window: the easel shows it at a third of its size.
    editor->OpenPopupMenu();
    Frame();
    Frame();

    // The preview (400 x 400, its top 40 below the content's) holds the square shape tinted with colour 2
    // and, over its middle half, the mark: a gold crown, with the shape showing around it.
    const Motor::Vector2 flag = AllianceFlagScreens::CentreOf(editor->FlagPreset()->transform());
    EXPECT_NEAR(flag.x, 540 / 3.0f, 0.01f);
    EXPECT_NEAR(flag.y, 1520 / 3.0f, 0.01f);
    const Motor::Vector2 shape = flag + Motor::Vector2(-150, 0) / 3.0f;
    const Motor::Vector2 mark = flag + Motor::Vector2(0, -40) / 3.0f;
    const Motor::Vector2 besideMark = flag + Motor::Vector2(-80, 80) / 3.0f;
    EXPECT_TRUE(PixelAt(shape).Near({46, 134, 193})) << "the shape: " << PixelAt(shape);
    EXPECT_TRUE(PixelAt(mark).Near({245, 196, 60})) << "the mark: " << PixelAt(mark);
    EXPECT_TRUE(PixelAt(besideMark).Near({46, 134, 193})) << "beside the mark: " << PixelAt(besideMark);
    // Beyond the square shape the preview's own panel shows.
    const Motor::Vector2 outside = flag + Motor::Vector2(-195, 195) / 3.0f;
    EXPECT_TRUE(PixelAt(outside).Near({51, 56, 77})) << "beside the shape: " << PixelAt(outside);

    // A tap on the first colour row: the shape turns red.
    auto* colours = editor->Scroll(AllianceFlagPresetTrait::Color);
    ASSERT_NE(colours, nullptr);
    ASSERT_FALSE(colours->ActiveElements().empty());
    TapAt(AllianceFlagScreens::CentreOf(colours->ActiveElements().front()->transform()->Find("Btn")));
    Frame();
    EXPECT_TRUE(PixelAt(shape).Near({192, 57, 43})) << "after picking colour 1: " << PixelAt(shape);
    EXPECT_FALSE(editor->SaveButton()->IsGrayScaled());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
