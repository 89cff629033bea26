// A content tutorial as a returning player meets it in the client's own window, under a private X server
// without a screen (scripts/with-xvfb.sh), against the in-process local servers: the player's castle
// reached level 2 while away, so entering the city plays the castle's level-up show; the show visits the
// trading port the new level unlocks and tells its story, and no lesson follows it (the growth lesson
// belongs to the lord's level-up only: named for the port too, it played a second time to a new player).
// Then the growth lesson is started as the lord's level-up starts it: the advisor's line, then the finger
// on the lord's profile, whose tap ends it. A tap on the bag meanwhile opens nothing and leaves the finger
// where it is, on a screen the tutorial draws dimmed while it holds it. Every tap is a mouse event posted
// to the window where the thing is drawn; each stage is checked in the window's picture (pictures in
// SKARVO_CITY_SHOWS_SHOTS, by default a folder under the system's temporary folder).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/scene/CityScene.h"
#include "client/ClientRun.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "data/Building.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/lord/LordStatusPopups.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/client/WindowRun.h"
#include "tutorial/ContentsTutorial.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator<(const Rgb& o) const { return r != o.r ? r < o.r : g != o.g ? g < o.g : b < o.b; }
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class ContentTutorialWindow : public StartupFixture {
protected:
    ContentTutorialWindow() { returningPlayers = true; }

    static Client::CityScene* City() {
        if (!Client::SceneManager::Verify()) return nullptr;
        auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
        return city != nullptr && city->ReadyToHandler ? city : nullptr;
    }
    static Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
        return nullptr;
    }
    // The dialogue screen the city shows, when a line is up.
    static Motor::Transform* ShownDialogue() {
        Client::CityScene* city = City();
        if (city == nullptr || !city->DialogueOpened() || city->PopupLayer() == nullptr) return nullptr;
        Motor::Transform* blank = FindActive(city->PopupLayer()->transform(), "blankButton");
        return blank != nullptr ? blank->parent() : nullptr;
    }

    Picture Take() const {
        Picture picture;
        picture.width = window->width();
        picture.height = window->height();
        picture.rgba = window->ReadPixels(0, 0, picture.width, picture.height);
        return picture;
    }
    void Keep(const Picture& picture, const std::string& name) const {
        const auto png = Motor::Texture2D("shot", picture.width, picture.height, picture.rgba).EncodePng();
        std::ofstream(shots / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    Motor::Vector2 ToWindow(Motor::Vector2 screen) const { return window->ScreenToWindow(screen); }
    Box WindowBox(Motor::Transform* node) const {
        const Motor::Rect rect =
            Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        const Motor::Vector2 a = ToWindow(Motor::Vector2(rect.x, rect.y));
        const Motor::Vector2 b = ToWindow(Motor::Vector2(rect.x + rect.width, rect.y + rect.height));
        return {std::max(0, static_cast<int>(std::min(a.x, b.x))),
                std::max(0, static_cast<int>(std::min(a.y, b.y))),
                std::min(window->width(), static_cast<int>(std::max(a.x, b.x))),
                std::min(window->height(), static_cast<int>(std::max(a.y, b.y)))};
    }
    void TapAt(Motor::Vector2 at) {
        window->Post({Motor::WindowEvent::Kind::MouseMove, at});
        window->Post({Motor::WindowEvent::Kind::MouseDown, at});
        window->Post({Motor::WindowEvent::Kind::MouseUp, at});
    }
    void TapOn(Motor::Transform* node) {
        const Box box = WindowBox(node);
        TapAt(Motor::Vector2((box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f));
    }

    // A text is readable in its box when the box has a background colour of its own (the commonest colour,
    // on a third of the box at least) and strokes of the text's colour on it, less ink than paper.
    // The colour most pixels of a box have (a translucent panel lets what is below tint it a little).
    static Rgb Commonest(const std::map<Rgb, int>& colours) {
        Rgb best;
        int most = -1;
        for (const auto& [colour, count] : colours)
            if (count > most) {
                most = count;
                best = colour;
            }
        return best;
    }
    // A panel drawn over everything below it shows its own colour on most of its box (its texts aside).
    void ExpectOnTop(const Picture& picture, Motor::Transform* panel, const std::string& what) const {
        ASSERT_NE(panel, nullptr) << what;
        const Box box = WindowBox(panel);
        std::map<Rgb, int> colours;
        int total = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x, ++total)
                ++colours[picture.At(x, y)];
        ASSERT_GT(total, 0) << what << ": not on the window";
        const Rgb paper = Commonest(colours);
        int own = 0;
        for (const auto& [colour, count] : colours)
            if (Near(colour, paper, 24)) own += count;
        EXPECT_GT(own, total * 2 / 3) << what << ": something is drawn across its panel";
    }
    void ExpectReadable(const Picture& picture, Motor::Transform* label, Rgb ink, const std::string& what,
                        int inkTolerance = 40) const {
        ASSERT_NE(label, nullptr) << what;
        const Box box = WindowBox(label);
        std::map<Rgb, int> colours;
        int strokes = 0, total = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const Rgb at = picture.At(x, y);
                ++colours[at];
                ++total;
                if (Near(at, ink, inkTolerance)) ++strokes;
            }
        ASSERT_GT(total, 0) << what << ": not on the window";
        const Rgb paper = Commonest(colours);
        int background = 0;
        for (const auto& [colour, count] : colours)
            if (Near(colour, paper, 24)) background += count;
        EXPECT_FALSE(Near(paper, ink, 60)) << what << ": the background is the text's colour";
        EXPECT_GT(background, total / 3) << what << ": no background of its own";
        EXPECT_GT(strokes, 12) << what << ": no strokes of the text's colour (" << total << " pixels)";
        EXPECT_GT(background, strokes) << what << ": more ink than paper";
    }

    // The mean brightness of a box of a picture.
    static double Brightness(const Picture& picture, const Box& box) {
        double sum = 0;
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x, ++n) {
                const Rgb at = picture.At(x, y);
                sum += (at.r + at.g + at.b) / 3.0;
            }
        return n > 0 ? sum / n : 0;
    }
    // How many screens stand open.
    static std::size_t OpenScreens() {
        std::size_t open = 0;
        for (auto* screen : Motor::Object::FindObjectsOfType<Client::PopupMenuBase>(false))
            open += screen->IsOpen && screen->isActiveAndEnabled() ? 1 : 0;
        return open;
    }

    void Play(bool lordLevelsUp);

    Motor::SdlWindow* window = nullptr;
    fs::path shots;
};

// The finger's colour (the pointing hand's skin, tools/ui_pictures.py) and the dialogue's white text.
constexpr Rgb FingerSkin{246, 200, 160};
constexpr Rgb White{255, 255, 255};

// The castle's show with the trading port's story and no lesson after it, then the growth lesson to its
// end; with `lordLevelsUp` the lord's level-up comes while the finger points at the profile (an experience
// potion used meanwhile, as a reward would bring it): its popup stands over the HUD and takes the player's
// taps, the finger waits, and once the popup's OK closes it the finger points at the profile again.
void ContentTutorialWindow::Play(bool lordLevelsUp) {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    const char* folder = std::getenv("SKARVO_CITY_SHOWS_SHOTS");
    shots = (folder != nullptr && *folder != '\0' ? fs::path(folder)
                                                  : fs::temp_directory_path() / "skarvo-city-shows") /
            (lordLevelsUp ? "content-tutorial-level-up" : "content-tutorial");
    fs::create_directories(shots);
    ResetProcess();
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");

    enum class Stage {
        Login,
        Entering,
        UnlockLine,
        NoLesson,
        TutorialLine,
        Finger,
        Held,
        LevelUp,
        Ending,
        Shown,
        Done
    } stage = Stage::Login;
    bool levelUpShown = false;
    int frames = 0;       // frames in the stage
    int fingerFrames = 0; // frames the finger has stood still
    Motor::Vector2 fingerWas;
    std::vector<std::string> failures;
    std::string tutorialName;
    bool lineTapped = false;
    int32_t shownCastleLevel = 0;
    // The bag tapped while the finger points at the profile, where it is drawn then and once the
    // tutorial is over.
    Box bag;
    bool bagTapped = false;
    Picture held;
    std::size_t screensBefore = 0;
    const auto next = [&](Stage to) {
        stage = to;
        frames = 0;
    };
    const auto fail = [&](const std::string& why) {
        failures.push_back(why);
        return false;
    };
    auto probe = [&] {
        ++frames;
        if (Client::UIManager::Verify() && stage == Stage::Login) {
            // Start-up's download question: yes.
            Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
            if (popup != nullptr && popup->IsOpen && popup->FindChild("02_Confirm") != nullptr) {
                popup->InvokeOkCallback();
                return true;
            }
        }
        Client::ContentsTutorialEmcee* emcee = Client::ContentsTutorialEmcee::Instance();
        switch (stage) {
        case Stage::Login: {
            // The castle's upgrade to level 2 ended while the player was away: the login brings the new
            // level, which the city has not shown yet.
            auto user = Game() != nullptr ? Game()->CurrentUser() : nullptr;
            if (user == nullptr) return frames < 60 * 60 || fail("no login");
            if (Client::SceneManager::Verify() &&
                Client::SceneManager::Instance()->SceneCast<Client::CityScene>() != nullptr)
                return fail("the city started before the login's player could be looked at");
            const int32_t castle = user->City().CastleBuildingKey();
            if (castle == 0 || user->City().CastleLevel() != 1)
                return fail("the returning player has no level 1 castle");
            user->City().SetBuilding(castle, Model::Building::GetID(Model::BuildingTrait::Castle, 2));
            user->City().SetEffectCastleLevel(1);
            next(Stage::Entering);
            return true;
        }
        case Stage::Entering: {
            Client::CityScene* city = City();
            if (city == nullptr) return frames < 60 * 60 || fail("no city");
            // The day's attendance reward is put away as the player would: its close button.
            for (auto* reward : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
                if (reward->isActiveAndEnabled() && frames % 20 == 0) {
                    if (Motor::Transform* close = FindActive(reward->transform(), "btn_Close"))
                        TapOn(close);
                    else
                        reward->OnCloseClick();
                }
            if (emcee != nullptr) return fail("a lesson started before the trading port's story");
            if (frames == 1 && Client::ContentsTutorialConnector::Instance() == nullptr)
                return fail("the city loaded no content tutorial connector");
            if (ShownDialogue() != nullptr && frames > 10) {
                next(Stage::UnlockLine);
                return true;
            }
            return frames < 60 * 40 || fail("the castle's show told no unlock story");
        }
        case Stage::UnlockLine:
            if (frames == 10) {
                const Picture picture = Take();
                Keep(picture, "1-unlock-story");
                Motor::Transform* dialogue = ShownDialogue();
                if (dialogue == nullptr) return fail("the unlock story closed by itself");
                ExpectReadable(picture, FindActive(dialogue, "Text_Dialogue"), White,
                               "the unlock story's line");
                if (Client::ContentsTutorialEmcee::IsPlaying())
                    return fail("the tutorial plays while the unlock story is open");
                TapOn(FindActive(dialogue, "blankButton"));
            }
            if (frames > 10 && ShownDialogue() == nullptr) next(Stage::NoLesson);
            return frames < 60 * 10 || fail("the unlock story did not close");
        case Stage::NoLesson: {
            if (emcee != nullptr)
                return fail("closing the trading port's story started the lesson " +
                            emcee->gameObject()->name());
            if (frames < 120) return true;
            // The growth lesson, started as the lord's level-up starts it.
            Client::ContentsTutorialConnector* connector = Client::ContentsTutorialConnector::Instance();
            if (connector == nullptr || connector->lordLevelUps.empty())
                return fail("the connector names no lesson for the lord's level-up");
            emcee = Client::ContentsTutorialEmcee::Start(connector->lordLevelUps.front().tutorialPrefabName,
                                                         connector->GetCamera());
            if (emcee == nullptr) return fail("the growth lesson did not start");
            tutorialName = emcee->gameObject()->name();
            next(Stage::TutorialLine);
            return true;
        }
        case Stage::TutorialLine: {
            if (emcee == nullptr) return fail("the tutorial ended before its finger");
            Motor::Transform* dialogue = ShownDialogue();
            if (!lineTapped && dialogue != nullptr && frames > 10) {
                const Picture picture = Take();
                Keep(picture, "2-tutorial-line");
                // The tutorial dims the screen a fifth under its own canvas: white shows a little greyer.
                ExpectReadable(picture, FindActive(dialogue, "Text_Dialogue"), White, "the tutorial's line",
                               64);
                ExpectReadable(picture, FindActive(dialogue, "Text_Name"), White, "the speaker's name", 64);
                // The HUD is back by now: the line stands over it.
                ExpectOnTop(picture, FindActive(dialogue, "Panel"), "the tutorial's line");
                TapOn(FindActive(dialogue, "blankButton"));
                lineTapped = true;
            }
            if (lineTapped && dialogue == nullptr && emcee->FingerShown()) next(Stage::Finger);
            return frames < 60 * 15 || fail(lineTapped ? "the tutorial showed no finger after its line"
                                                       : "the tutorial showed no line");
        }
        case Stage::Finger: {
            if (emcee == nullptr) return fail("the tutorial ended before its finger was tapped");
            const Motor::Vector2 point = emcee->FingerPoint();
            fingerFrames = (point - fingerWas).magnitude() < 0.5f ? fingerFrames + 1 : 0;
            fingerWas = point;
            if (fingerFrames < 15) return frames < 60 * 10 || fail("the finger never stood still");
            const Picture picture = Take();
            Keep(picture, "3-tutorial-finger");
            // The finger is drawn where it points, and it points at the lord's profile button.
            const Motor::Vector2 at = ToWindow(point);
            int gold = 0;
            for (int y = std::max(0, static_cast<int>(at.y) - 60);
                 y < std::min(picture.height, static_cast<int>(at.y) + 60); ++y)
                for (int x = std::max(0, static_cast<int>(at.x) - 60);
                     x < std::min(picture.width, static_cast<int>(at.x) + 60); ++x)
                    if (Near(picture.At(x, y), FingerSkin, 40)) ++gold;
            EXPECT_GT(gold, 100) << "the finger is not drawn at (" << at.x << ", " << at.y << ")";
            Motor::Transform* profile = City() != nullptr && City()->MainLayer() != nullptr
                                            ? FindActive(City()->MainLayer()->transform(), "btn_User_Profile")
                                            : nullptr;
            if (profile == nullptr) return fail("the HUD shows no profile button");
            EXPECT_TRUE(WindowBox(profile).Holds(static_cast<int>(at.x), static_cast<int>(at.y)))
                << "the finger points beside the profile button";
            if (lordLevelsUp && !levelUpShown) {
                constexpr int32_t ExpPotion = 1600010;
                if (!Game()->Item().UseItem(ExpPotion, 1, 0, Client::Controller::ItemModifier::Invalid))
                    return fail("the experience potion was not used");
                fingerFrames = 0;
                next(Stage::LevelUp);
                return true;
            }
            if (!bagTapped) {
                // A tap on the bag while the finger points elsewhere: the tutorial holds the screen.
                Motor::Transform* menu = FindActive(City()->MainLayer()->transform(), "Group_Common");
                Motor::Transform* button = menu != nullptr ? menu->Find("Group_Menu/02_btn") : nullptr;
                if (button == nullptr) return fail("the HUD shows no bag");
                bag = WindowBox(button);
                held = picture;
                screensBefore = OpenScreens();
                TapOn(button);
                bagTapped = true;
                next(Stage::Held);
                return true;
            }
            TapAt(at);
            next(Stage::Ending);
            return true;
        }
        case Stage::Held:
            if (frames < 30) return true;
            if (emcee == nullptr || !emcee->FingerShown())
                return fail("a tap beside the finger moved the tutorial on");
            EXPECT_EQ(OpenScreens(), screensBefore) << "a tap on the bag opened a screen under the finger";
            fingerFrames = 0;
            next(Stage::Finger);
            return true;
        case Stage::LevelUp: {
            if (emcee == nullptr) return fail("the tutorial ended while the level-up popup was open");
            Client::UILordLevelUpPopup* popup = nullptr;
            for (auto* shown : Motor::Object::FindObjectsOfType<Client::UILordLevelUpPopup>(false))
                if (shown->isActiveAndEnabled() && shown->IsOpen) popup = shown;
            if (popup == nullptr) {
                if (levelUpShown) {
                    // Closed: the finger points at the profile again.
                    if (emcee->FingerShown()) next(Stage::Finger);
                    return frames < 60 * 10 || fail("the finger did not come back after the level-up popup");
                }
                return frames < 60 * 15 || fail("the lord's level-up showed no popup");
            }
            if (!levelUpShown) frames = 0;
            levelUpShown = true;
            Client::Button* ok = popup->ConfirmButton();
            if (ok == nullptr || !ok->gameObject()->activeInHierarchy()) return fail("the popup has no OK");
            if (frames == 60) {
                Keep(Take(), "3-level-up-over-the-finger");
                EXPECT_FALSE(emcee->FingerShown()) << "the finger points at the profile the popup hides";
            }
            // The player taps the popup's OK (again each second, as a player would).
            if (frames >= 60 && frames % 60 == 0) TapOn(ok->transform());
            return frames < 60 * 8 || fail("the level-up popup's OK did not close it");
        }
        case Stage::Ending:
            if (emcee == nullptr && !Client::ContentsTutorialEmcee::IsPlaying()) {
                if (frames > 5) {
                    if (Game() != nullptr && Game()->CurrentUser())
                        shownCastleLevel = Game()->CurrentUser()->City().EffectCastleLevel();
                    Keep(Take(), "4-after-tutorial");
                    // The screen the finger opened closes; the city shows the bag again undimmed.
                    for (auto* screen : Motor::Object::FindObjectsOfType<Client::PopupMenuBase>(false))
                        if (screen->IsOpen && screen->isActiveAndEnabled()) screen->ClosePopupMenu();
                    next(Stage::Shown);
                    return true;
                }
                return true;
            }
            return frames < 60 * 10 || fail("the finger's tap did not end the tutorial");
        case Stage::Shown: {
            if (frames < 30) return true;
            const Picture after = Take();
            Keep(after, "5-city-after-the-tutorial");
            // While the finger stood, the held screen was drawn dimmed: the player sees the taps stop there.
            const double during = Brightness(held, bag), free = Brightness(after, bag);
            EXPECT_LT(during, free * 0.9) << "the bag looked as tappable under the finger (" << during
                                          << ") as after the tutorial (" << free << ")";
            next(Stage::Done);
            return false;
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
                              Motor::ClientRunOptions options = WindowRunOptions("Skarvo content tutorial");
                              options.setup = [&](Motor::SdlWindow* w) {
                                  window = w;
                                  run.setup();
                              };
                              options.frame = [&] { return run.frame() && probe(); };
                              return Motor::ClientRun::Run(options);
                          });
    EXPECT_EQ(failures, std::vector<std::string>{});
    ASSERT_EQ(stage, Stage::Done) << "the run ended early (status " << status << ")";
    EXPECT_NE(tutorialName.find("ContentsTutorial_Growth"), std::string::npos) << tutorialName;
    EXPECT_EQ(shownCastleLevel, 2) << "the server's record of the shown level came back after the show";

    if (lordLevelsUp) {
        EXPECT_TRUE(levelUpShown);
    }

    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();
}

TEST_F(ContentTutorialWindow, TheTradingPortsUnlockStartsNoLessonAndTheGrowthLessonIsPlayedToItsEnd) {
    Play(false);
}

TEST_F(ContentTutorialWindow, TheLordsLevelUpDuringTheTutorialTakesTheTapsUntilItsPopupCloses) {
    Play(true);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
