// Every node a screen looks up by name is in its template. The client is composed as it runs, over the
// sample content and the local servers; in the city every screen the HUD's slot table and the city's
// popup table declare is made, opened with the player's sample data for a few frames and closed again,
// while the engine reports each named look-up that finds nothing. The world map is entered as the city's
// world button enters it, and its own screens (those declared for the world scene and the popups it makes
// on first use) are walked the same way. A miss is a fault of the template (or of the name in the code)
// unless the node is one the screen does without, listed below with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/scene/CityScene.h"
#include "core/scene/UIMonoObject.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Ref.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "hud/HudScreenFactories.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "tests/app/startup/StartupFixture.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"
#include "world/bookmarks/UIBookMarkListPopup.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/JailPopups.h"
#include "world/features/UIHellGateInfoPopup.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/marches/UITimerGauges.h"
#include "world/model/WorldModel.h"
#include "world/objects/SiteModels.h"
#include "world/objects/WorldModelTags.h"
#include "world/objects/WorldWarMarks.h"
#include "world/scene/WorldScene.h"
#include "world/search/UICoordinateSearchPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Look-ups of nodes a screen does without: "<template>: <path from the template's root>", and why.
// (The screens mark most such look-ups themselves, with Motor::NodeLookup::Optional.)
const std::map<std::string, std::string, std::less<>> OptionalNodes = {};

// Misses the sample content still has: each a node a template (or the city's scene) lacks, or a name to
// look into. An entry goes once its template carries the node; a miss in neither list fails the test.
const std::set<std::string, std::less<>> NotYetMended = {};

// A node name as the list writes it: a copy's "(Clone)" marks dropped, a row named by its index "N".
std::string Normalised(std::string path) {
    for (std::size_t at; (at = path.find("(Clone)")) != std::string::npos;)
        path.erase(at, 7);
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        const bool index = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
        out += (out.empty() && start == 0 ? "" : "/") + (index ? std::string("N") : part);
        start = end + 1;
    }
    return out;
}

// The name of a look-up that missed: the template of the nearest screen object above the start of the
// look-up (its path as the UI manager loaded it) and the node path from that screen's root; without one,
// the path from the top of the scene.
std::string MissName(const Motor::Transform* root, const std::string& path) {
    if (root == nullptr) return "(gone) " + path;
    std::string below = path;
    for (const Motor::Transform* at = root; at != nullptr; at = at->parent()) {
        for (auto* screen : at->gameObject()->GetComponents<Client::UIMonoObject>())
            if (!screen->PrefabPath.empty()) return screen->PrefabPath + ": " + Normalised(below);
        below = at->name() + "/" + below;
    }
    return "(no template) " + Normalised(below);
}

// Declared screens whose factory gives no screen on the composed client yet (no factory is registered for
// them, or it needs what a new player's city lacks): their look-ups go unchecked until they are made.
const std::set<std::string, std::less<>> NotMadeYet = {};

// The same lists for the world map's walk.
const std::map<std::string, std::string, std::less<>> WorldOptionalNodes = {};
const std::set<std::string, std::less<>> WorldNotYetMended = {};
const std::set<std::string, std::less<>> WorldNotMadeYet = {};

// The player's castle on the map (the sample player starts without one): its area holds the sample sites.
constexpr Tarnwick::Skarvo::Model::World::Coordinate Castle(108, 108);

// The neighbour the sample area puts beside the castle.
constexpr int32_t Neighbour = 900001;

using WorldMaker = Motor::Component* (*)(Client::WorldScene&);

// The world scene's screens declared for it, each made as the scene makes it; a declaration missing here
// fails the walk, so that a new one is walked too.
const std::map<std::string, WorldMaker, std::less<>> WorldDeclaredMakers = {
    {"UIVipFinderPopup",
     [](Client::WorldScene& world) -> Motor::Component* {
         world.MakeVipFinder();
         return world.VipFinder();
     }},
    {"EventPopup", [](Client::WorldScene& world) -> Motor::Component* { return world.MakeEvents(); }},
};

// How the walk makes each screen the world scene declares as its own, as the scene makes it; a declaration
// missing here fails the walk, so that a new one is walked too.
const std::map<std::string, WorldMaker, std::less<>> WorldOwnMakers = {
    {"WorldModelTagManager",
     [](Client::WorldScene& world) -> Motor::Component* { return world.TagManager(); }},
    {"UIWorldWarMarker", [](Client::WorldScene& world) -> Motor::Component* { return world.WarMarker(); }},
    {"UITimerGauges", [](Client::WorldScene& world) -> Motor::Component* { return world.TimerGauges(); }},
    {"UICoordinateSearchPopup",
     [](Client::WorldScene& world) -> Motor::Component* {
         world.OpenCoordinateSearch();
         return world.CoordinateSearchPopup();
     }},
    {"UIBookMarkListPopup",
     [](Client::WorldScene& world) -> Motor::Component* {
         world.OpenBookmarkList();
         return world.BookmarkListPopup();
     }},
    // The bookmark a tile menu's bookmark button adds.
    {"UIBookMarkPopup",
     [](Client::WorldScene& world) -> Motor::Component* {
         Client::UIWorldModelContextMenu* menu = world.ContextMenuLayout(3);
         if (menu == nullptr || world.PopupLayer() == nullptr) return nullptr;
         menu->OnClickBookMarkAction();
         return world.PopupLayer()->gameObject()->GetComponentInChildren<Client::UIBookMarkPopup>(true);
     }},
    // The share of a bookmark, as the bookmark list makes it (sending it needs an alliance; the screen does
    // not).
    {"UIBookmarkSharePopup",
     [](Client::WorldScene& world) -> Motor::Component* {
         world.OpenBookmarkList();
         Client::UIBookMarkListPopup* list = world.BookmarkListPopup();
         return list != nullptr ? list->SharePopup() : nullptr;
     }},
    {"UIMarchBuffPopup",
     [](Client::WorldScene& world) -> Motor::Component* { return world.MarchBuffPopup(); }},
    {"MarchTroopInfoPopup",
     [](Client::WorldScene& world) -> Motor::Component* { return world.TroopInfoPopup(); }},
    {"UIMarchScoutPopup", [](Client::WorldScene& world) -> Motor::Component* { return world.ScoutPopup(); }},
    {"UIReinforcementsPopup",
     [](Client::WorldScene& world) -> Motor::Component* { return world.ReinforcementsPopup(); }},
};

// Screens of other features the world opens through its hooks.
const std::vector<std::pair<std::string, WorldMaker>> WorldHookedScreens = {
    // The captives of another lord, as the jail bubble over the neighbour's castle opens them.
    {"StrangerJailListPopup",
     [](Client::WorldScene& world) -> Motor::Component* {
         if (!world.OpenStrangerJail || world.PopupLayer() == nullptr) return nullptr;
         world.OpenStrangerJail(Neighbour);
         return world.PopupLayer()->gameObject()->GetComponentInChildren<Client::StrangerJailListPopup>(true);
     }},
};

class ScreenNodePaths : public StartupFixture {
protected:
    ScreenNodePaths() { returningPlayers = true; }

    void TearDown() override {
        Motor::NodeLookup::SetRecorder(nullptr);
        StartupFixture::TearDown();
    }

    static Client::CityScene* City() {
        if (!Client::SceneManager::Verify()) return nullptr;
        auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
        return city != nullptr && city->ReadyToHandler ? city : nullptr;
    }

    // Each look-up that misses from now on, by where it looked, with the screen that was being shown.
    void Record() {
        Motor::NodeLookup::SetRecorder([this](const Motor::Transform& root, std::string_view path) {
            looked.push_back({Motor::Ref<Motor::Transform>(const_cast<Motor::Transform*>(&root)),
                              std::string(path), showing});
        });
    }

    // The misses by name (read once every screen was made, so that a screen's template is known also for
    // the look-ups of its creation), each with the screens that were being shown.
    std::map<std::string, std::set<std::string>> Misses() const {
        std::map<std::string, std::set<std::string>> misses;
        for (const Look& look : looked)
            misses[MissName(look.root.Get(), look.path)].insert(look.showing);
        return misses;
    }

    // Makes the screen, opens it (a popup by its own opening, any other screen by showing it), lets it
    // run, and closes it.
    void Show(const std::string& popupType, const std::shared_ptr<Client::LazyPopup>& slot) {
        showing = popupType;
        ASSERT_TRUE(slot) << popupType << " has no slot";
        ShowMade(popupType, slot->Value());
    }

    // The screen `make` gives (made while `popupType` counts as shown), opened, run and closed as above.
    void Show(const std::string& popupType, Client::WorldScene& world, WorldMaker make) {
        showing = popupType;
        ShowMade(popupType, make(world));
    }

    void ShowMade(const std::string& popupType, Motor::Component* screen) {
        if (screen == nullptr) {
            unmade.push_back(popupType);
            return;
        }
        Motor::Ref<Motor::Component> alive(screen);
        if (auto* popup = dynamic_cast<Client::PopupMenuBase*>(screen)) {
            if (!popup->IsOpen) popup->OpenPopupMenu();
            RunFor(0.1f);
            if (alive) popup->ClosePopupMenu();
        } else if (auto* object = dynamic_cast<Client::UIMonoObject*>(screen)) {
            // An overlay the scene keeps shown stays shown after the walk.
            const bool shown = object->gameObject()->activeSelf();
            object->SetActive(true);
            RunFor(0.1f);
            if (alive) object->SetActive(shown);
        } else {
            RunFor(0.1f);
        }
        RunFor(0.05f);
    }

    // The detail of the jail's first captive (the returning player holds one), made as a row of the jail
    // makes it.
    void ShowCaptiveDetail(Client::CityScene& city) {
        showing = "JailDetailPopup";
        const auto slot = city.CityPopupOf(Client::SceneScreens::JailPopup.popupType);
        auto* jail = slot ? dynamic_cast<Client::JailPopup*>(slot->Value()) : nullptr;
        if (jail == nullptr || !Client::UIManager::Verify()) {
            unmade.push_back(showing);
            return;
        }
        jail->OpenPopupMenu();
        RunFor(0.05f);
        if (jail->Rows().empty()) {
            jail->ClosePopupMenu();
            unmade.push_back(showing);
            return;
        }
        const auto captive = jail->Rows()[0]->Captive;
        jail->ClosePopupMenu();
        auto* detail = Client::UIManager::Instance()->LoadUI<Client::JailDetailPopup>(
            Client::JailDetailPopup::AssetPath);
        if (detail == nullptr) {
            unmade.push_back(showing);
            return;
        }
        detail->OpenPopupMenu();
        detail->Init(captive);
        detail->SetMainUI(jail);
        ShowMade(showing, detail);
    }

    // The popup a tap on the map object at `tile` (of type M) opens through the scene's `open`, found under
    // the scene's popup layer; a tile without such an object counts as a screen not made.
    template <class M, class P>
    void ShowSite(const std::string& popupType, Client::WorldScene& world, Model::World::Coordinate tile,
                  const std::function<void(Client::TileModel*)>& open) {
        showing = popupType;
        world.MoveCameraTo(tile);
        M* site = nullptr;
        RunUntil(
            [&] {
                site = dynamic_cast<M*>(world.GetWorldModel()->GetShowingTile(tile));
                return site != nullptr;
            },
            std::chrono::seconds(5));
        if (site == nullptr || !open || world.PopupLayer() == nullptr) {
            unmade.push_back(popupType);
            return;
        }
        open(site);
        ShowMade(popupType, world.PopupLayer()->gameObject()->GetComponentInChildren<P>(true));
    }

    // Every miss is listed, every listed node was missed, and the screens not made are those listed.
    void Check(const std::map<std::string, std::string, std::less<>>& optional,
               const std::set<std::string, std::less<>>& notYetMended,
               const std::set<std::string, std::less<>>& notMadeYet) const {
        const auto misses = Misses();
        std::string report;
        std::set<std::string> listedAndSeen;
        for (const auto& [miss, screens] : misses) {
            if (optional.contains(miss) || notYetMended.contains(miss)) {
                listedAndSeen.insert(miss);
                continue;
            }
            report += "\n  " + miss + "   (while showing";
            for (const auto& screen : screens)
                report += " " + screen;
            report += ")";
        }
        EXPECT_TRUE(report.empty()) << "node look-ups that found nothing:" << report;
        for (const auto& [listed, reason] : optional)
            EXPECT_TRUE(listedAndSeen.contains(listed)) << "listed as optional, never looked up: " << listed;
        for (const auto& listed : notYetMended)
            EXPECT_TRUE(listedAndSeen.contains(listed))
                << "no longer missed, take it off the list: " << listed;
        const std::set<std::string, std::less<>> notMade(unmade.begin(), unmade.end());
        EXPECT_EQ(notMade, notMadeYet) << "the screens not made";
    }

    struct Look {
        Motor::Ref<Motor::Transform> root;
        std::string path;
        std::string showing;
    };
    std::string showing = "(launch)";
    std::vector<Look> looked;
    std::vector<std::string> unmade;
};

TEST_F(ScreenNodePaths, EveryScreenOfTheCityAndItsHudFindsEveryNodeItLooksUp) {
    Motor::Screen::SetResolution(1080, 1920);
    Record();
    Launch(true, true);
    ASSERT_TRUE(RunUntil([] { return City() != nullptr; }, std::chrono::seconds(40)));
    RunFor(0.5f);
    Client::CityScene* city = City();
    ASSERT_NE(city, nullptr);

    for (const auto& entry : Client::HudScene::Slots())
        Show(std::string(entry.screen->popupType), city->SlotOf(entry.screen->popupType));
    for (const auto& entry : Client::CityScene::Popups())
        Show(std::string(entry.screen->popupType), city->CityPopupOf(entry.screen->popupType));
    ShowCaptiveDetail(*city);

    Check(OptionalNodes, NotYetMended, NotMadeYet);
}

// The world's walk over a map that holds the throne too (the player reigns over it, beside the castle),
// so that the throne's marks are made with the map.
class WorldScreenNodePaths : public ScreenNodePaths {
protected:
    void ConfigureGameServer(Tools::LocalGameServer::Options& game) override { game.SampleThrone = true; }
};

TEST_F(WorldScreenNodePaths, EveryOwnScreenOfTheWorldFindsEveryNodeItLooksUp) {
    Motor::Screen::SetResolution(1080, 1920);
    afterLogin = [this] {
        Model::User* user = Game()->CurrentUser().get();
        if (user == nullptr) return;
        const auto server = gameServer->Player(user->ID());
        for (Model::User* side : {user, server.get()})
            if (side != nullptr) side->World().SetCityLocation(Castle);
    };
    Launch(true, true);
    ASSERT_TRUE(RunUntil([] { return City() != nullptr; }, std::chrono::seconds(40)));
    RunFor(0.5f);
    // Recorded from the change on: the world's HUD, overlays and menus are made as the scene starts.
    showing = "(world)";
    Record();
    auto& change = Client::CityScene::ChangeToWorld();
    ASSERT_TRUE(change);
    change(false);
    Client::WorldScene* world = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
            return world != nullptr && world->ReadyToHandler && world->GetWorldModel() != nullptr;
        },
        std::chrono::seconds(40)));
    // The throne beside the castle, with its marks.
    const Model::World::Coordinate palace(Castle.X + 5, Castle.Y - 6);
    world->MoveCameraTo(palace);
    ASSERT_TRUE(RunUntil(
        [&] { return dynamic_cast<Client::ThroneModel*>(world->GetWorldModel()->GetShowingTile(palace)); },
        std::chrono::seconds(10)));
    RunFor(0.5f);
    Motor::Ref<Client::WorldScene> alive(world);

    for (const auto* screen : Client::HudScreenFactories::Current().Declarations()) {
        if (!screen->HeldBy(Client::ScreenScene::World)) continue;
        const auto maker = WorldDeclaredMakers.find(screen->popupType);
        ASSERT_NE(maker, WorldDeclaredMakers.end()) << "no way to make " << screen->popupType;
        Show(std::string(screen->popupType), *alive.Get(), maker->second);
        ASSERT_TRUE(alive) << "the world scene ended while showing " << screen->popupType;
    }
    for (const auto* screen : Client::WorldScene::OwnScreens()) {
        EXPECT_TRUE(screen->HeldBy(Client::ScreenScene::World)) << screen->popupType;
        const auto maker = WorldOwnMakers.find(screen->popupType);
        ASSERT_NE(maker, WorldOwnMakers.end()) << "no way to make " << screen->popupType;
        Show(std::string(screen->popupType), *alive.Get(), maker->second);
        ASSERT_TRUE(alive) << "the world scene ended while showing " << screen->popupType;
    }
    for (const auto& [name, make] : WorldHookedScreens) {
        Show(name, *alive.Get(), make);
        ASSERT_TRUE(alive) << "the world scene ended while showing " << name;
    }
    // The site popups the map's objects open: the sample area's monster and the hell gate beside the castle.
    ShowSite<Client::NormalMonsterModel, Client::UIMonsterSelectedPopupMenu>(
        "UIMonsterSelectedPopupMenu", *alive.Get(), {100 + 8, 100 + 15}, alive->OpenMonsterPopup);
    ASSERT_TRUE(alive);
    ShowSite<Client::HellGateModel, Client::UIHellGateInfoPopup>(
        "UIHellGateInfoPopup", *alive.Get(), {Castle.X - 6, Castle.Y - 5}, alive->OpenHellGateInfo);
    ASSERT_TRUE(alive);

    Check(WorldOptionalNodes, WorldNotYetMended, WorldNotMadeYet);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
