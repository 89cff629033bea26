#include <algorithm>
#include <memory>
#include <string>

#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/user/PlayerInfo.h"
#include "net/connection/Routes.h"
#include "tests/screens/WidgetFixture.h"
#include "tests/support/WindowScreenFixture.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIPlayerInfoPopup;

class PlayerInfoWindowTest : public WidgetFixtureOn<WindowScreenFixture> {
protected:
    static constexpr float DesignWidth = 1080, DesignHeight = 1920;
    std::pair<int, int> DesignSize() const override { return {1080, 1920}; }
    // The window is smaller than the phone's screen the card is laid out for: the easel shows the design
    // scaled down to the window; the scale, for offsets in window pixels.
    static float FitDesign(Motor::Component*) {
        const float scale = std::min(static_cast<float>(Motor::Screen::width()) / DesignWidth,
                                     static_cast<float>(Motor::Screen::height()) / DesignHeight);
        return scale;
    }
};

TEST_F(PlayerInfoWindowTest, TheCardIsDrawnWithItsPanelButtonsAndPortrait) {
    AddSampleTemplate(UIPlayerInfoPopup::AssetPath);
    AddSampleTemplate(Client::UIPlayerInfo::AssetPath);
    auto* popup = OpenPopup<UIPlayerInfoPopup>(UIPlayerInfoPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    auto info = std::make_shared<Model::PlayerInfo>();
    info->SetName("Rowan");
    info->SetAllianceID(77);
    info->SetAllianceShortName("ABC");
    info->SetIconIndex(1);
    const float scale = FitDesign(popup);
    popup->Open(42, info);
    Frame();
    Frame();

    const char* buttons = "Group_Bottom/Group_Btn/";
    // The block button's red, the alliance button's blue and the chat button's green, away from their
    // captions; the bottom bar between them.
    const Motor::Vector2 offset(110 * scale, 45 * scale);
    const Rgb block = PixelAt(CentreAt(popup, std::string(buttons) + "Btn_Block") + offset);
    const Rgb alliance = PixelAt(CentreAt(popup, std::string(buttons) + "Btn_Alliance") + offset);
    const Rgb chat = PixelAt(CentreAt(popup, std::string(buttons) + "Btn_Chat") + offset);
    EXPECT_TRUE(block.Near({204, 64, 51}, 10)) << "block: " << block;
    EXPECT_TRUE(alliance.Near({51, 102, 204}, 10)) << "alliance: " << alliance;
    EXPECT_TRUE(chat.Near({51, 166, 77}, 10)) << "chat: " << chat;
    // The report button on the panel, and the portrait of icon 1 (the sample art's bust in its colour).
    const std::string panel = "Player_Info_Content/World_Player_Info_Item(Clone)/";
    const Rgb report = PixelAt(CentreAt(popup, panel + "Btn_Report"));
    EXPECT_TRUE(report.Near({217, 153, 38}, 10)) << "report: " << report;
    const Rgb portrait = PixelAt(CentreAt(popup, panel + "UserProfileImage/Photo_mask/Face_Img"));
    EXPECT_TRUE(portrait.Near({200, 160, 130}, 12)) << "portrait: " << portrait;
    // The other portraits the lord icon table names, each in its own colour rather than the frame's picture.
    const struct {
        int32_t icon;
        Rgb colour;
    } others[] = {{3, {130, 180, 150}}, {4, {210, 180, 110}}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.icon);
        info->SetIconIndex(other.icon);
        popup->Open(42, info);
        Frame();
        Frame();
        const Rgb shown = PixelAt(CentreAt(popup, panel + "UserProfileImage/Photo_mask/Face_Img"));
        EXPECT_TRUE(shown.Near(other.colour, 12)) << "portrait: " << shown;
    }

    // A click on the block button, through the window, asks the server.
    Requests().Clear();
    TapOn(popup, std::string(buttons) + "Btn_Block");
    EXPECT_EQ(Requests().To(Routes::Account::AddBlockUser).size(), 1u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
