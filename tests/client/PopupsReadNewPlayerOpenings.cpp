// The popups a new player meets, as he opens them: the intro's skip asked over the intro a new account plays
// first; then, the tutorial played through by its finger and its lines, the minimap's server list asked to
// move a city that belongs to no alliance.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "controllers/GameController.h"
#include "data/AllianceContent.h"
#include "data/FunctionType.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/NewPlayerOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "tests/client/WorldTapPoints.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "tutorial/UIIntro.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/SiteModels.h"
#include "world/scene/WorldScene.h"
#include "world/serverlist/UIServerListPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using CityOpeningSteps::FindActive;
using NewPlayerOpeningSteps::JoinOpenAlliance;
using NewPlayerOpeningSteps::LeaveMinimap;
using NewPlayerOpeningSteps::OnAllianceButton;
using NewPlayerOpeningSteps::OpenPopupConfirm;
using NewPlayerOpeningSteps::ToCity;
using WorldOpeningSteps::MoveToOtherServer;
using WorldOpeningSteps::OnMinimap;
using WorldOpeningSteps::OnWorldHud;
using WorldOpeningSteps::Player;
using WorldOpeningSteps::ToWorld;
using WorldOpeningSteps::World;

// The intro's screen while it plays, with its skip button offered (its blocker shown).
Client::UIIntro* PlayingIntro() {
    for (Client::UIIntro* intro : Motor::Object::FindObjectsOfType<Client::UIIntro>(false))
        if (intro->gameObject()->activeInHierarchy() && intro->BlockerShown() && !intro->Holding)
            return intro;
    return nullptr;
}

// A tap on the intro's skip button.
Step TapIntroSkip(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::UIIntro* intro = PlayingIntro();
        Motor::Transform* skip = intro != nullptr ? intro->transform()->Find("SkipButton") : nullptr;
        return skip != nullptr && skip->gameObject()->activeInHierarchy() && tap.onVisible(skip);
    };
}

// The tap area of the tutorial's line the current scene shows; none when no line shows.
Motor::Transform* ShownLine() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
    if (scene == nullptr || !scene->DialogueOpened() || scene->PopupLayer() == nullptr) return nullptr;
    return FindActive(scene->PopupLayer()->transform(), "blankButton");
}

// A tap on the middle of a node, as the first hour's taps go: the tutorial's shade lies over what its
// finger and its lines show.
void TapMiddle(const ScreenTaps& tap, Motor::Transform* node) {
    tap.at(Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node)).center());
}

// The intro skipped and the first-time tutorial played as a player plays them: the intro's skip confirmed,
// every popup's confirm tapped (the day's reward), the finger's target tapped once the finger rests on it,
// a line tapped where it shows; ready once the server's copy of the player has the tutorial finished and
// the city stands.
class TutorialPlay {
public:
    explicit TutorialPlay(const ScreenTaps& tap) : tap(tap) {}
    bool operator()() {
        if (done) return true;
        if (++frames % 12 != 0) return false;
        if (Motor::Transform* confirm = OpenPopupConfirm()) {
            tap.onVisible(confirm);
            return false;
        }
        if (PlayingIntro() != nullptr) {
            TapIntroSkip(tap)(nullptr);
            return false;
        }
        Client::IntroTutorialEmcee* emcee = Client::IntroTutorialEmcee::Instance();
        if (emcee == nullptr) {
            Model::User* user = Player();
            done =
                user != nullptr && user->General().FinishedTutorial() && CityOpeningSteps::City() != nullptr;
            return done;
        }
        if (emcee->FingerShown()) {
            const Motor::Vector2 point = emcee->FingerPoint();
            const bool resting = (point - fingerWas).magnitude() < 0.5f;
            fingerWas = point;
            if (!resting || ++still < 2) return false;
            still = 0;
            // The finger's tip stands at the very edge of its target's picture: the tap goes to the middle
            // of the control drawn there.
            const auto hits = Motor::EventSystem::RaycastAll(point);
            auto* drawn = hits.empty() ? nullptr : hits.front().gameObject->transform();
            if (drawn != nullptr && hits.front().gameObject->GetComponent<Motor::Button>() != nullptr)
                TapMiddle(tap, drawn);
            else
                tap.at(point);
        } else if (emcee->FullScreenTouchShown()) {
            if (Motor::Transform* line = ShownLine()) TapMiddle(tap, line);
        }
        return false;
    }

private:
    const ScreenTaps& tap;
    int frames = 0, still = 0;
    bool done = false;
    Motor::Vector2 fingerWas;
};

// A tap on the node at that path under the newest screen, while it is shown.
Step OnScreen(const ScreenTaps& tap, std::string path) {
    return [&tap, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? shown->transform()->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// The alliance management's entry of that kind.
Step OnManageEntry(const ScreenTaps& tap, Model::AllianceContentTrait trait) {
    return [&tap, trait](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* element :
             shown->transform()->GetComponentsInChildren<Client::UIAllianceManageGridElement>())
            if (element->gameObject()->activeInHierarchy() && element->Content() != nullptr &&
                element->Content()->Trait() == trait)
                if (Motor::Transform* node = element->transform()->Find("Btn");
                    node != nullptr && node->gameObject()->activeInHierarchy())
                    return tap.onVisible(node);
        return false;
    };
}

// Whether the player's copy has him in an alliance.
Step Joined() {
    return [](Client::PopupMenuBase*) {
        Model::User* user = Player();
        return user != nullptr && user->Alliance().AllianceID() != 0;
    };
}
Step Left() {
    return [](Client::PopupMenuBase*) {
        Model::User* user = Player();
        return user != nullptr && user->Alliance().AllianceID() == 0;
    };
}

// Whether the player's copy has a march of his out on the map.
Step MarchOut() {
    return [](Client::PopupMenuBase*) {
        Model::User* user = Player();
        return user != nullptr && user->World().Marches().Count() > 0;
    };
}

// A tap on the farm nearest the player's castle where the world camera draws it (brought into view first
// when no tap reaches it).
Step TapNearestFarm(const ScreenTaps& tap) {
    return WorldOpeningSteps::TapObject(tap, [](Client::WorldScene* world) -> Client::TileModel* {
        return FirstHour::Shown<Client::NormalResourceModel>(world, FirstHour::IsFarm);
    });
}

// A tap on the newest screen's first shown node of that name.
Step TapNamed(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? FindActive(shown->transform(), name) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

} // namespace

NewPlayerRound NewPlayerPopupOpenings(const ScreenTaps& tap) {
    auto tutorial = std::make_shared<TutorialPlay>(tap);
    NewPlayerRound round;
    // Joined, he waits for the news of it to pass before he opens the management's leaving.
    std::vector<Step> join = {LeaveMinimap(tap),        ToCity(tap),
                              OnAllianceButton(tap),    JoinOpenAlliance(tap),
                              CityOpeningSteps::Wait(), Joined()};
    for (int i = 0; i < 12; ++i)
        join.push_back(CityOpeningSteps::Wait());
    join.push_back(OnScreen(tap, "Group_Bottom/Group_Btn/Btn3"));
    join.push_back(OnManageEntry(tap, Model::AllianceContentTrait::QuitAlliance));
    round.openings = {
        {"IntroSkip", {"the intro's skip button", {TapIntroSkip(tap)}}},
        // A new player belongs to no alliance and has no march out: his move is asked.
        {"MoveServer",
         {"the server list's move to another server",
          {ToWorld(tap), CityOpeningSteps::Wait(), OnWorldHud(tap, "Btn_WorldMap"),
           OnMinimap(tap, "btn_ServerMap"), CityOpeningSteps::Wait(), MoveToOtherServer(tap)}}},
        // Back in the city, he joins an open alliance from the list as a plain member, and
        // leaves it from its management.
        {"AllianceExitConfirm", {"a plain member's leaving from the alliance's management", join}},
        // He leaves it (the question confirmed), sends a gathering march to the nearest farm, and while it is
        // out asks the server list's move again.
        {"TeleportUnableMarching",
         {"the server list's move with a gathering march out",
          {OnAllianceButton(tap), OnScreen(tap, "Group_Bottom/Group_Btn/Btn3"),
           OnManageEntry(tap, Model::AllianceContentTrait::QuitAlliance),
           CityOpeningSteps::OnStackTop(tap, "02_Confirm"), CityOpeningSteps::Wait(), Left(), ToWorld(tap),
           CityOpeningSteps::Wait(), TapNearestFarm(tap),
           WorldOpeningSteps::TapFunction(tap, Model::FunctionType::Gather), TapNamed(tap, "Btn_Confirm"),
           CityOpeningSteps::Wait(), MarchOut(), OnWorldHud(tap, "Btn_WorldMap"),
           OnMinimap(tap, "btn_ServerMap"), CityOpeningSteps::Wait(), MoveToOtherServer(tap)}}},
    };
    round.ready = [tutorial](std::size_t next) {
        // The intro's skip is asked once the intro offers it (past the download's question, confirmed);
        // the rest once the tutorial is played.
        if (next == 0) {
            // The start-up's prompt comes before the window's HUD: it is answered as the returning
            // player's round answers it.
            if (OpenPopupConfirm() != nullptr) {
                Client::UIManager::Instance()->StackTop()->InvokeOkCallback();
                return false;
            }
            return PlayingIntro() != nullptr;
        }
        return (*tutorial)();
    };
    return round;
}

} // namespace Tarnwick::Skarvo::Testing
