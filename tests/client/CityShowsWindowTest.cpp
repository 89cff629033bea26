// Three city screens as a returning player sees them in the client's own window, under a private X server
// without a screen (scripts/with-xvfb.sh), against the in-process local servers: the castle's skin screen
// from the castle's skin function (its activate button clicked through the window), the castle level-up
// banner from the level-up trigger of a finished castle, and a citizen's speech bubble after the city's
// pause. Each is checked for its texts drawn in their colours over their own backgrounds; the pictures are
// written to SKARVO_CITY_SHOWS_SHOTS (a folder; by default one under the system's temporary folder).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingSkin.h"
#include "client/ClientRun.h"
#include "data/FunctionType.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserSkinComponent.h"
#include "net/connection/Routes.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/client/WindowRun.h"
#include "ui/controls/Label.h"
#include "ui/controls/TimerButton.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;

// Runs the whole client in a real window and steers it from a probe that is called after each
// client frame. The probe is a state machine: it waits for the city, opens the skin screen, clicks
// through it, fires the castle banner, then waits for a speech bubble. At each stop it reads the
// window's pixels, saves them as a PNG and counts text and background colours inside a node's
// rectangle. Problems found in the probe are collected in a list and reported after the run, and
// reaching the last stage is what marks a complete run.
struct Colour {
    int r = 0, g = 0, b = 0;
};

// The window's picture, top row first.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Four bytes per pixel, row by row, alpha dropped: in a picture 800 wide, pixel (3, 2) starts
    // at (2 * 800 + 3) * 4 = 6412. There is no range check, so callers must stay inside the
    // picture; WindowBox clamps for that.
    Colour At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Each channel must be within the tolerance on its own. At 24, TopBar and Contents count as near,
// since they differ by 8, 7 and 7.
bool Near(Colour a, Colour b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The pixels of a node's rectangle near the text colour and near the background colour: a readable label
// has strokes of its colour on its background, neither alone.
struct Ink {
    // The total counts each pixel of the rectangle, including those near neither colour, such as
    // blended stroke edges.
    int text = 0, background = 0, total = 0;
};

class CityShowsWindow : public StartupFixture {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the fixture already sees
    // the flag there.
    CityShowsWindow() { returningPlayers = true; }

    // Null until the scene manager exists, the current scene is the city and it is ready for
    // input; the probe treats null as "keep waiting".
    static Client::CityScene* City() {
        if (!Client::SceneManager::Verify()) return nullptr;
        auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
        return city != nullptr && city->ReadyToHandler ? city : nullptr;
    }

    Shot Take() const {
        Shot shot;
        shot.width = window->width();
        shot.height = window->height();
        shot.rgba = window->ReadPixels(0, 0, shot.width, shot.height);
        return shot;
    }
    // The target folder must already exist; the test creates it before the run starts.
    void Keep(const Shot& shot, const std::string& name) const {
        const auto png = Motor::Texture2D("shot", shot.width, shot.height, shot.rgba).EncodePng();
        std::ofstream(shots / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The node's rectangle in window pixels.
    void WindowBox(Motor::Transform* node, int& x0, int& y0, int& x1, int& y1) const {
        // The node must have a RectTransform, as the cast is unchecked.
        const Motor::Rect rect =
            Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        const Motor::Vector2 a = window->ScreenToWindow(Motor::Vector2(rect.x, rect.y));
        const Motor::Vector2 b =
            window->ScreenToWindow(Motor::Vector2(rect.x + rect.width, rect.y + rect.height));
        // Taking min and max of the two corners gives an ordered box whichever way the conversion
        // turns the axes. Clamping keeps it within the window, and a node wholly outside yields an
        // empty box.
        x0 = std::max(0, static_cast<int>(std::min(a.x, b.x)));
        x1 = std::min(window->width(), static_cast<int>(std::max(a.x, b.x)));
        y0 = std::max(0, static_cast<int>(std::min(a.y, b.y)));
        y1 = std::min(window->height(), static_cast<int>(std::max(a.y, b.y)));
    }
    // A null node gives all zeros. Text gets the wider tolerance, 40 against 24, which lets in
    // more of the softened pixels at the edges of strokes.
    Ink InkOf(const Shot& shot, Motor::Transform* node, Colour text, Colour background) const {
        Ink ink;
        if (node == nullptr) return ink;
        int x0, y0, x1, y1;
        WindowBox(node, x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Colour at = shot.At(x, y);
                ++ink.total;
                if (Near(at, text, 40)) ++ink.text;
                if (Near(at, background, 24)) ++ink.background;
            }
        return ink;
    }
    // For a label of 100 by 20 pixels, the total is 2000: at least 13 pixels must be near the text
    // colour, at least 667 near the background, and the background must outnumber the text. The
    // ASSERT leaves only this helper, so the probe carries on after a missing node.
    void ExpectReadable(const Shot& shot, Motor::Transform* node, Colour text, Colour background,
                        const std::string& what) const {
        ASSERT_NE(node, nullptr) << what;
        const Ink ink = InkOf(shot, node, text, background);
        EXPECT_GT(ink.text, 12) << what << ": no strokes of the text's colour (" << ink.total << " pixels)";
        EXPECT_GT(ink.background, ink.total / 3) << what << ": the background is not its own";
        EXPECT_GT(ink.background, ink.text) << what << ": more ink than paper";
    }
    // Posts a move, a press and a release at the centre of the visible part of the node. The click
    // goes through the window's own events, so its result is looked for some frames later, not
    // right after the call.
    void Click(Motor::Transform* node) {
        int x0, y0, x1, y1;
        WindowBox(node, x0, y0, x1, y1);
        const Motor::Vector2 at((x0 + x1) / 2.0f, (y0 + y1) / 2.0f);
        window->Post({Motor::WindowEvent::Kind::MouseMove, at});
        window->Post({Motor::WindowEvent::Kind::MouseDown, at});
        window->Post({Motor::WindowEvent::Kind::MouseUp, at});
    }

    // Borrowed from the run, not owned: null until the setup callback stores it, and needed by the
    // picture, box and click helpers.
    Motor::SdlWindow* window = nullptr;
    fs::path shots;
};

// The templates' colours (tools/make-city-screen-prefabs.py).
constexpr Colour White{255, 255, 255};
constexpr Colour TopBar{38, 31, 26};
constexpr Colour Contents{46, 38, 33};
constexpr Colour Blue{64, 115, 217};
constexpr Colour Purple{140, 77, 191};
constexpr Colour Gold{255, 217, 77};
constexpr Colour Cream{255, 242, 204};
constexpr Colour BannerBand{51, 38, 13};
constexpr Colour LineInk{38, 31, 26};
constexpr Colour Paper{255, 255, 255};

TEST_F(CityShowsWindow, TheSkinScreenTheCastleBannerAndASpeechBubbleAreDrawnWithReadableTexts) {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    const char* folder = std::getenv("SKARVO_CITY_SHOWS_SHOTS");
    // An empty variable counts as unset and falls back to the temporary folder.
    shots = folder != nullptr && *folder != '\0' ? fs::path(folder)
                                                 : fs::temp_directory_path() / "skarvo-city-shows";
    fs::create_directories(shots);
    ResetProcess();
    // Points the client at the fixture's local distributor; the text is built here because the
    // port is known only at run time.
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");
    // The skin family granted to the player, which the arrow must select and the button must
    // switch on.
    constexpr int32_t Family = 8800100;

    enum class Stage { Entering, Skin, Activated, Banner, Bubble, Done } stage = Stage::Entering;
    int frames = 0; // frames in the stage
    std::vector<std::string> failures;
    Shot skinShot, activatedShot, bannerShot, bubbleShot;
    Motor::Ref<Client::UIBuildingSkin> skin;
    Motor::Ref<Client::UICastleLevelUpPopup> banner;
    int32_t castleLevel = 0;
    int bubbleFrames = 0;
    // Restarting the count on each change makes the frame numbers below relative to their stage.
    const auto next = [&](Stage to) {
        stage = to;
        frames = 0;
    };
    // Returns true to keep the run going and false to end it.
    auto probe = [&] {
        ++frames;
        if (Client::UIManager::Verify()) {
            // Start-up's download question: yes.
            Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
            // Checked in each frame before any stage, so an open question on top is answered
            // whenever it appears, and the stage's own work waits for the next frame.
            if (popup != nullptr && popup->IsOpen && popup->FindChild("02_Confirm") != nullptr) {
                popup->InvokeOkCallback();
                return true;
            }
        }
        Client::CityScene* city = City();
        // Gives up once the count reaches 3600 frames without a ready city.
        if (city == nullptr) return frames < 60 * 60;
        switch (stage) {
        case Stage::Entering: {
            // The day's attendance reward is put away as the player would.
            for (auto* reward : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
                if (reward->isActiveAndEnabled()) {
                    reward->OnCloseClick();
                    // Closing a reward restarts the wait, so the stage moves on only after 30
                    // frames in which none had to be closed.
                    frames = 0;
                }
            if (frames < 30) return true;
            Model::User& user = *Game()->CurrentUser();
            // The skin is granted and then switched off, so that the check after the activate
            // click depends on the click itself.
            user.Skin().ActivateCastleSkin(Family, 3600);
            user.Skin().DeactivateCastle();
            Client::SlotModels* slots = city->Slots();
            auto* castle = slots != nullptr ? slots->GetBuildingModel<Client::CastleModel>(-1) : nullptr;
            Client::CityScene::FunctionAction open = city->FunctionHandler(Model::FunctionType::Skin);
            if (castle == nullptr || !open) {
                failures.push_back("no castle or no skin function");
                return false;
            }
            open(castle);
            // Read after the function has run, because the holder gives out only a screen already
            // created.
            skin = city->BuildingSkin
                       ? dynamic_cast<Client::UIBuildingSkin*>(city->BuildingSkin->CreatedValue())
                       : nullptr;
            if (!skin) {
                failures.push_back("the skin function opened no skin screen");
                return false;
            }
            next(Stage::Skin);
            return true;
        }
        case Stage::Skin:
            // The steps at 20, 40 and 60 compare for equality, so each runs once, and the 20
            // frames between them give a click time to act and the screen time to redraw.
            if (frames == 20) {
                skinShot = Take();
                Keep(skinShot, "1-skin");
                ExpectReadable(skinShot, skin->transform()->Find("Group_Top/Text"), White, TopBar,
                               "the title");
                ExpectReadable(skinShot, skin->transform()->Find("Group_Contents/TextNo"), White, Contents,
                               "the classic castle's text");
                if (auto* arrow = skin->transform()->Find("Group_Arrow/R/Right")) Click(arrow);
            }
            if (frames == 40) {
                // Recorded rather than asserted, so the later pictures are still taken for whoever
                // looks into the failure.
                if (skin->SelectionFamilyID() != Family) failures.push_back("the arrow selected no family");
                activatedShot = Take();
                Keep(activatedShot, "2-skin-family");
                ExpectReadable(activatedShot,
                               skin->transform()->Find("Group_Contents/Btn_Area/Button_box/02_btn/Text"),
                               White, Blue, "the activate button");
                ExpectReadable(activatedShot,
                               skin->transform()->Find("Group_Contents/Btn_Area/Button_box/01_btn/Text"),
                               White, Purple, "the buy button");
                if (Client::TimerButton* activate = skin->Blue()) Click(activate->transform());
            }
            if (frames == 60) {
                if (!Game()->CurrentUser()->Skin().IsActivateSkin(Family))
                    failures.push_back("the activate button's click switched no skin on");
                // The skin screen is closed before the next stage so that it does not cover the
                // banner.
                skin->ClosePopupMenu();
                next(Stage::Activated);
            }
            return true;
        case Stage::Activated:
            if (frames < 10) return true;
            // The castle finished its upgrade: its level went up and the trigger of the new level fires.
            castleLevel = Game()->CurrentUser()->City().CastleLevel();
            // The effect level is put one below the real level so that LevelUpCastle finds a rise:
            // a castle at level 5 gets 4 here, and the banner must then read 5.
            Game()->CurrentUser()->City().SetEffectCastleLevel(castleLevel - 1);
            city->LevelUpCastle();
            next(Stage::Banner);
            return true;
        case Stage::Banner:
            // Looked up again in each frame until found, as the banner need not exist right after
            // the trigger.
            if (!banner && city->CastleLevelUpPopup)
                banner =
                    dynamic_cast<Client::UICastleLevelUpPopup*>(city->CastleLevelUpPopup->CreatedValue());
            // Waits past the fifth frame so the banner has been drawn; a width of 0 means no
            // picture has been taken yet.
            if (banner && banner->gameObject()->activeSelf() && frames > 5 && bannerShot.width == 0) {
                bannerShot = Take();
                Keep(bannerShot, "3-castle-banner");
                // A missing label or a label without text counts as a wrong level too.
                if (Client::Label* level = banner->LevelLabel();
                    level == nullptr || level->Text().value_or("") != std::to_string(castleLevel))
                    failures.push_back("the banner shows another level than the castle's");
                ExpectReadable(bannerShot, banner->transform()->Find("Group/Title_Img/Lv_Text"), Gold,
                               BannerBand, "the new level");
                ExpectReadable(bannerShot, banner->transform()->Find("Group/Caption"), Cream, BannerBand,
                               "the banner's caption");
                next(Stage::Bubble);
                return true;
            }
            // The limit for the banner is 1200 frames.
            if (frames > 60 * 20) {
                failures.push_back("no banner");
                return false;
            }
            return true;
        case Stage::Bubble: {
            // The frame counter comes last in the condition, so it grows only in frames where the
            // bubble is really visible with text. The picture is taken at the fifteenth such
            // frame; they need not follow one another, as nothing resets the count.
            Client::UIRandomDialogue* bubble = city->RandomDialogue();
            // Drawn, not out of sight for want of a clear place.
            if (bubble != nullptr && bubble->Showing() && !bubble->Covered() && !bubble->Text().empty() &&
                ++bubbleFrames == 15) {
                bubbleShot = Take();
                Keep(bubbleShot, "4-speech-bubble");
                ExpectReadable(bubbleShot, bubble->transform()->Find("Box/Text"), LineInk, Paper, "the line");
                // Done is set before the run is ended, which is how the check after the run tells
                // a finished run from one cut short.
                next(Stage::Done);
                return false;
            }
            // This wait is longer than the banner's, 3600 frames, because the bubble comes only
            // after the city's own pause.
            if (frames > 60 * 60) {
                failures.push_back("no speech bubble");
                return false;
            }
            return true;
        }
        case Stage::Done:
            return false;
        }
        return false;
    };
    const int status =
        Client::RunClient({"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR,
                           "--content-origin", contentServer->Origin(), "--timeout", "180"},
                          true, [&](const Client::ClientFrames& run) {
                              Motor::ClientRunOptions options = WindowRunOptions("Skarvo city shows");
                              // The window is stored before the client's setup runs, so it is in
                              // place by the first probe.
                              options.setup = [&](Motor::SdlWindow* w) {
                                  window = w;
                                  run.setup();
                              };
                              // The client's frame goes first, so the probe sees its result; once
                              // the client returns false the probe is skipped and the run ends.
                              options.frame = [&] { return run.frame() && probe(); };
                              return Motor::ClientRun::Run(options);
                          });
    // Comparing with an empty list makes GoogleTest print the collected messages themselves.
    EXPECT_EQ(failures, std::vector<std::string>{});
    // Catches runs that stopped without a recorded failure, for example when the client ended
    // first or the wait for the city ran out.
    ASSERT_EQ(stage, Stage::Done) << "the run ended early (status " << status << ")";

    // These hold state beyond the run, so they are released before another test in the same
    // process starts.
    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
