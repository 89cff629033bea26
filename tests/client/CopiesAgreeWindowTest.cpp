// Random taps on the client in its own window (as client/ composes it) against the in-process local
// servers, with a returning player: after each tap the client's copies of the player and of his alliance
// and the server's are compared (tests/client/CopiesWatch.h), and the HUD's gold is held to the player's.
// Before the random taps the player walks a road of the city's steps a random tap seldom reaches (a
// construction and its cancel, a gold speed-up, an item bought and used, a training, a healing, a research,
// the event notices' gold taken from the mail box, the barter's trade and refresh), each from its ring
// function and its screens' and popups' own buttons; every route the road names must reach the server. One
// random step in five in the city runs a function of a building's ring, so that the taps reach the
// buildings' own steps. The random taps are drawn from a seeded generator (SKARVO_COPIES_SEED names the
// seed or "random", SKARVO_COPIES_TAPS sets how many); a failing run prints its seed and its steps. After
// the taps the client logs out and in again and reads as before (tests/client/ReloginCheck.h).

#include "tests/client/FirstHourWindow.h"

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopOrganizationItem.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "data/FunctionType.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "shop/BarterScreen.h"
#include "shop/UIInventoryPopup.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailRows.h"
#include "tests/client/CityOpeningSteps.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {
namespace {

namespace Open = CityOpeningSteps;

// A leg of the road: its taps, as a player makes them (each gets the newest screen the leg has opened), and
// the routes the server must have taken by the road's end.
struct Leg {
    std::string name;
    std::vector<Open::Step> taps;
    std::vector<std::string_view> routes;
};

// A tap on the newest screen's first shown node of one of those names.
Open::Step TapAnyNamed(const ScreenTaps& tap, std::vector<std::string> names) {
    return [&tap, names](Client::PopupMenuBase* shown) {
        for (const std::string& name : names)
            if (Motor::Transform* node =
                    shown != nullptr ? Open::FindActive(shown->transform(), name) : nullptr)
                return tap.onVisible(node);
        return false;
    };
}

// The OK of the popup on top, a plain one or one with a price.
Open::Step Agree(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        if (top == nullptr || !top->IsOpen) return false;
        // A popup with a price shows its price's button over the plain one.
        for (const char* name : {"03_Amount", "02_Confirm"})
            if (Motor::Transform* node = Open::FindActive(top->transform(), name);
                node && tap.onVisible(node))
                return true;
        return false;
    };
}

// In the clinic, a row of wounded left out while the healing of those chosen costs more than the player
// holds (the first chosen row); nothing when it is paid.
Open::Step LeaveOutWhileUnpaid(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        auto* clinic = dynamic_cast<Client::UITroopClinic*>(shown);
        auto* game = Client::Controller::GameController::Verify()
                         ? Client::Controller::GameController::Instance()
                         : nullptr;
        const auto user = game != nullptr ? game->CurrentUser() : nullptr;
        if (clinic == nullptr || user == nullptr) return false;
        const auto& cost = clinic->FinalCost();
        if (cost == nullptr || user->Inventory().Available(*cost)) return true;
        const auto chosen = clinic->GetCureTarget();
        for (Client::UITroopOrganizationItem* row : clinic->Rows())
            if (row->Entry() && chosen.count(row->Entry()->ID()) != 0)
                if (Motor::Transform* toggle = Open::FindActive(row->transform(), "Toggle_Exclude"))
                    return tap.onVisible(toggle);
        return false;
    };
}

// In the mail box, a tap on the category of that kind in its column.
Open::Step TapMailCategory(const ScreenTaps& tap, Model::Mails::MailCategory category) {
    return [&tap, category](Client::PopupMenuBase* shown) {
        auto* box = dynamic_cast<Client::MailBoxPopupMenu*>(shown);
        if (box == nullptr) return false;
        for (const auto& item : box->CategoryItems())
            if (auto* row = dynamic_cast<Client::UIMailCategoryListItem*>(item.Get());
                row != nullptr && row->Categroy() == category && row->gameObject()->activeInHierarchy()) {
                Motor::Transform* face = Open::FindActive(row->transform(), "DetailBtn");
                return tap.onVisible(face != nullptr ? face : row->transform());
            }
        return false;
    };
}

// The road: the city's steps of a returning player, one after the other, each leaving the city as it
// found it for the next (a builder free, the gold to pay).
std::vector<Leg> CityRoad(const ScreenTaps& tap) {
    using Model::FunctionType;
    constexpr std::int32_t LordExpPotion = 1600010;
    const Open::Picks sawmill = [](Client::BuildingModel& model) {
        return model.Building() && model.Building()->Trait() == Model::BuildingTrait::Sawmill;
    };
    const Open::Picks building = [](Client::BuildingModel& model) { return model.IsUpgrading(); };
    const auto payable = [](Client::UIBarterListItem& row) { return row.Payable() && !row.Bought(); };
    const Open::Step inventory = Open::OnHudNamed(tap, {"Group_Menu"}, "02_btn");
    return {
        {"a building's construction on an empty slot, then its cancel in its details",
         {Open::TapEmptySlot(tap), Open::TapPath(tap, "Button_box", "02_btn"), Open::Wait(),
          Open::Ring(FunctionType::Details, building), Open::TapPath(tap, "Button_box", "02_btn"),
          Agree(tap)},
         {Routes::Construction::Start.Name, Routes::Construction::Cancel.Name}},
        {"the sawmill's upgrade, then its speed-up with gold",
         {Open::Ring(FunctionType::Upgrade, sawmill), Open::TapPath(tap, "Button_box", "02_btn"),
          Open::Wait(), Open::Ring(FunctionType::SpeedupCash, sawmill), Agree(tap)},
         {Routes::Construction::Upgrade.Name, Routes::Construction::Shorten.Name}},
        {"the inventory shop's first item bought",
         {inventory, Open::TapPath(tap, "Group_Menu", "Shop"), Open::TapShopPrice(tap), Agree(tap)},
         {Routes::Item::BuyItem.Name}},
        {"a lord experience potion used in the inventory",
         {inventory, Open::TapPath(tap, "Group_Tab", "Group_Btn/Btn_4"),
          Open::TapInventoryItem(tap, LordExpPotion), Open::TapInventoryUse(tap), Agree(tap)},
         {Routes::Item::UseItem.Name}},
        {"the barracks' training",
         {Open::Ring(FunctionType::TrainTroop), Open::TapPath(tap, "Group_Btn_2ea_timer", "02_btn")},
         {Routes::Training::StartTraining.Name}},
        {"the clinic's healing of the wounded",
         {Open::Ring(FunctionType::Heal), LeaveOutWhileUnpaid(tap), LeaveOutWhileUnpaid(tap),
          LeaveOutWhileUnpaid(tap), Open::TapPath(tap, "Group_Bottom", "02_btn")},
         {Routes::Treatment::Start.Name}},
        {"a research started from its detail",
         {Open::Ring(FunctionType::Research), Open::TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn"),
          Open::TapRow<Client::AcademyResearchItem>(tap, "Icon_Skill"), Open::TapNamed(tap, "02_btn")},
         {Routes::Study::Start.Name}},
        {"the mail box's event notices read, their gold taken",
         {Open::OnHudNamed(tap, {"Group_Menu"}, "03_btn"),
          TapMailCategory(tap, Model::Mails::MailCategory::Event), Open::TapPath(tap, "Bottom", "Btn_1")},
         {Routes::Mail::ReadList.Name}},
        {"the barter's trade the player can pay, then the offers' refresh",
         {Open::Ring(FunctionType::Trading),
          Open::TapRow<Client::UIBarterListItem>(tap, "Group_Btn", payable), Agree(tap), Open::Wait(),
          TapAnyNamed(tap, {"FreeRefresh_Btn", "Refresh_Btn"})},
         {Routes::Barter::Buy.Name, Routes::Barter::Refresh.Name}},
    };
}

class CopiesAgreeWindow : public FirstHourWindow {
protected:
    CopiesAgreeWindow() { returningPlayers = true; }

    // The path of a node from its root, for the list of taps.
    static std::string PathOf(Motor::Transform* node) {
        std::string path;
        for (Motor::Transform* t = node; t != nullptr; t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }

    // The buttons a player could tap now: shown, interactable and not covered where the tap goes.
    static std::vector<std::pair<Motor::Transform*, Motor::Vector2>> Tappable() {
        std::vector<std::pair<Motor::Transform*, Motor::Vector2>> found;
        for (Motor::Button* button : Motor::Object::FindObjectsOfType<Motor::Button>(false)) {
            if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
            auto* node = dynamic_cast<Motor::RectTransform*>(button->transform());
            if (node == nullptr) continue;
            if (const auto at = UncoveredPointOf(node, {0.5f, 0.3f, 0.7f})) found.emplace_back(node, *at);
        }
        return found;
    }

    // A ring function of a building of the city, drawn by `pick`: its name and how it runs; none when the
    // drawn building offers nothing.
    template <class Pick>
    static std::optional<std::pair<std::string, std::function<void()>>> RingFunction(Client::CityScene& city,
                                                                                     const Pick& pick) {
        Client::SlotModels* slots = city.Slots();
        std::vector<Client::BuildingModel*> buildings;
        for (Client::SlotModel* slot : slots != nullptr ? slots->All() : std::vector<Client::SlotModel*>{})
            if (Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
                model != nullptr && dynamic_cast<Client::EmptyBuildingModel*>(model) == nullptr)
                buildings.push_back(model);
        if (buildings.empty()) return std::nullopt;
        Client::BuildingModel* model = buildings[pick(buildings.size())];
        std::vector<std::pair<Model::FunctionType, Client::CityScene::FunctionAction>> offered;
        for (auto& entry : city.FunctionTableOf(model->ContextID()))
            if (entry.second) offered.push_back(std::move(entry));
        if (offered.empty()) return std::nullopt;
        const auto& drawn = offered[pick(offered.size())];
        return std::pair{Model::ToString(drawn.first) + " of " + model->gameObject()->name(),
                         std::function<void()>([run = drawn.second, model] { run(model); })};
    }

    // The test command plays one seed's taps, the same each time; SKARVO_COPIES_SEED names another, and
    // "random" draws a fresh one (printed, to play it again).
    static std::uint64_t Seed() {
        const char* given = std::getenv("SKARVO_COPIES_SEED");
        if (given == nullptr || *given == '\0') return 219218797;
        if (std::string_view(given) == "random") return std::random_device{}();
        return std::strtoull(given, nullptr, 10);
    }
    static int Taps() {
        const char* given = std::getenv("SKARVO_COPIES_TAPS");
        return given != nullptr && *given != '\0' ? std::atoi(given) : 150;
    }
};

TEST_F(CopiesAgreeWindow, RandomTapsLeaveBothCopiesOfThePlayerAlike) {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    const std::uint64_t seed = Seed();
    const int taps = Taps();
    std::cout << "copies_agree: seed " << seed << ", " << taps << " taps (SKARVO_COPIES_SEED=" << seed
              << " repeats the run)\n";
    std::mt19937_64 random(seed);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };

    const fs::path certificate = root / "channel-certificate.pem";
    std::ofstream(certificate) << channel->CertificatePem();
    const fs::path catalogue = root / "product-catalogue.json";
    std::ofstream(catalogue) << Tools::LocalStoreCatalogue();
    ::setenv("SKARVO_STANDIN_CATALOGUE", catalogue.c_str(), 1);
    ResetProcess();
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");

    CopiesWatch copies(*gameServer);
    std::vector<std::string> steps;
    // The wall-clock bound of the taps, whatever their count: the run stays within its share of the
    // test command on a loaded machine.
    const auto bound = std::chrono::seconds(150);
    // The road's: its legs take some seconds each.
    const auto roadBound = std::chrono::seconds(150);
    std::chrono::steady_clock::time_point tapsStarted, awaySince;
    int frames = 0;
    bool inCity = false, checking = false, relogging = false, goldTold = false;
    ReloginCheck relogin(*gameServer, KnownWindowDifferences());
    const ScreenTaps screenTaps{[this](Motor::Vector2 at) { TapAt(at); },
                                [this](Motor::Transform* node) { return TapOnVisible(node); },
                                [this] { PressBack(); }};
    const std::vector<Leg> road = CityRoad(screenTaps);
    // The road's walk: the leg and its next tap, the screens shown before the leg, and whether the leg is
    // being closed (the back key, screen after screen).
    std::size_t leg = 0, legTap = 0, roadSteps = 0;
    int backs = 0;
    bool walking = false, closing = false;
    std::vector<Client::PopupMenuBase*> beforeLeg;
    std::chrono::steady_clock::time_point lastStep, roadStarted;
    std::vector<std::string> unwalked;
    const auto walk = [&] {
        using namespace std::chrono;
        // A player looks at what a tap opened before the next one.
        if (steady_clock::now() - lastStep < milliseconds(400)) return true;
        if (leg == road.size()) {
            walking = false;
            roadSteps = steps.size();
            tapsStarted = steady_clock::now();
            std::cout << "copies_agree: the road took "
                      << duration_cast<seconds>(tapsStarted - roadStarted).count() << " s\n";
            return true;
        }
        const Leg& at = road[leg];
        if (closing) {
            Client::CommonPopupBase* top =
                Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
            const bool open = AnyOpenScreen() != nullptr || (top != nullptr && top->IsOpen);
            if (!open || backs > 8) {
                closing = false, legTap = 0, backs = 0, ++leg;
                beforeLeg = OpenScreens();
                return true;
            }
            PressBack();
            ++backs, lastStep = steady_clock::now();
            return true;
        }
        if (!at.taps[legTap](NewestScreen(beforeLeg))) {
            // What the tap looks for may still be on its way (a screen opening, an answer coming back).
            if (steady_clock::now() - lastStep < seconds(6)) return true;
            unwalked.push_back("the road's \"" + at.name + "\" found nothing to tap at its tap " +
                               std::to_string(legTap + 1) + "; " + State());
            closing = true;
            return true;
        }
        lastStep = steady_clock::now();
        steps.push_back(std::to_string(steps.size()) + ". road: " + at.name + ", tap " +
                        std::to_string(legTap + 1));
        checking = true;
        if (++legTap == at.taps.size()) closing = true;
        return true;
    };
    auto probe = [&] {
        ++frames;
        if (!inCity) {
            // The start-up's questions are answered yes, the day's reward put away; the taps start once
            // the city has stood for a moment.
            if (Motor::Transform* confirm = OpenPopupConfirm()) {
                if (!Resting()) TapOn(confirm);
                return true;
            }
            if (Current<Client::CityScene>() == nullptr || Game() == nullptr ||
                Game()->CurrentUser() == nullptr)
                return frames < 60 * 180;
            if (frames < 90) return true;
            inCity = true, checking = true, walking = true;
            tapsStarted = roadStarted = lastStep = std::chrono::steady_clock::now();
            beforeLeg = OpenScreens();
            steps.push_back("login");
            return true;
        }
        // A run that cannot go on (a screen that holds the client, a start-up that does not come back)
        // ends with what it stands in.
        if (walking && std::chrono::steady_clock::now() - roadStarted > roadBound) {
            ADD_FAILURE() << "the road stood still after the step \"" << steps.back() << "\": " << State();
            return false;
        }
        if (!walking && std::chrono::steady_clock::now() - tapsStarted > bound + std::chrono::seconds(60)) {
            ADD_FAILURE() << "the run stood still after the step \"" << steps.back() << "\": " << State();
            return false;
        }
        if (Resting()) return true;
        if (relogging) {
            // The taps are over: whatever screen they left is closed with the back key, and the client logs
            // out and in again and must read as it did.
            std::string why;
            const auto shown = [] {
                Client::CommonPopupBase* top =
                    Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
                return Current<Client::HudScene>() != nullptr && AnyOpenScreen() == nullptr &&
                       (top == nullptr || !top->IsOpen);
            };
            if (!relogin.Frame(why, shown, [this] {
                    if (Motor::Transform* confirm = OpenPopupConfirm()) TapOn(confirm);
                })) {
                if (!relogin.Started() && !shown() && pick(8) == 0) PressBack();
                return true;
            }
            if (!why.empty()) ADD_FAILURE() << "after the taps, a re-login took back: " << why;
            std::cout << "copies_agree: the re-login read the HUD's " << relogin.Figures().size()
                      << " figures and the player's copy again\n";
            steps.push_back("re-login");
            relogging = false;
            checking = true;
            return true;
        }
        if (checking) {
            if (copies.Waiting(steps.back())) return true;
            checking = false;
            // The HUD's gold reads the player's, step by step: a reward the HUD misses would only show at
            // the next login.
            if (const auto user = Game() != nullptr ? Game()->CurrentUser() : nullptr;
                user != nullptr && Current<Client::HudScene>() != nullptr && !goldTold) {
                const auto figures = ReloginCheck::HudFigures();
                const auto shown = figures.find("btn_SoulStone/Text");
                const std::string held = Client::UITextExtension::AsCommaString(user->Inventory().Gold());
                if (shown != figures.end() && shown->second != held) {
                    ADD_FAILURE() << "after the step \"" << steps.back() << "\" the HUD's gold reads "
                                  << shown->second << ", the player holds " << held;
                    goldTold = true;
                }
            }
            if (steps.back() == "re-login") return false;
            if (!walking && (static_cast<int>(steps.size() - roadSteps) > taps ||
                             std::chrono::steady_clock::now() - tapsStarted > bound)) {
                relogging = true;
                return true;
            }
        }
        if (walking) return walk();
        // Outside the city and the world (a scene switch, a restart, the world's overview map): a question of
        // the start-up is answered yes, as on the way in; a scene that stays is tapped on like the others,
        // its back key more often (it leads back).
        const bool away = Current<Client::HudScene>() == nullptr;
        if (!away) {
            awaySince = {};
        } else {
            if (Motor::Transform* confirm = OpenPopupConfirm()) TapOn(confirm);
            if (awaySince == std::chrono::steady_clock::time_point{})
                awaySince = std::chrono::steady_clock::now();
            if (std::chrono::steady_clock::now() - awaySince < std::chrono::seconds(3)) return true;
        }
        const auto buttons = Tappable();
        const std::size_t roll = pick(100);
        std::ostringstream step;
        step << steps.size() << ". ";
        Client::CityScene* city = Current<Client::CityScene>();
        if (roll >= 80 && city != nullptr && city->ReadyToHandler && AnyOpenScreen() == nullptr) {
            // A building's ring function, as the ring's button runs it: the taps after it reach the
            // building's own steps (an upgrade, a speed-up, a cancel, a training, a healing, a research,
            // a trade), where taps at random on the city rarely get.
            if (const auto ring = RingFunction(*city, pick)) {
                step << "ring " << ring->first;
                ring->second();
                steps.push_back(step.str());
                checking = true;
                return true;
            }
        }
        if ((roll < 10 && (AnyOpenScreen() != nullptr || OpenPopupConfirm() != nullptr)) ||
            (away && roll < 40)) {
            PressBack();
            step << "back";
        } else if (roll < 25 || buttons.empty()) {
            const Motor::Vector2 at = window->WindowToScreen(
                Motor::Vector2(static_cast<float>(pick(static_cast<std::size_t>(window->width()))),
                               static_cast<float>(pick(static_cast<std::size_t>(window->height())))));
            TapAt(at);
            step << "tap at (" << at.x << ", " << at.y << ")";
        } else {
            const auto& [node, at] = buttons[pick(buttons.size())];
            step << "tap " << PathOf(node);
            TapAt(at);
        }
        steps.push_back(step.str());
        checking = true;
        return true;
    };
    const int status = Client::RunClient(
        {"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR, "--content-origin",
         contentServer->Origin(), "--chat-endpoint", "127.0.0.1:" + std::to_string(channel->Port()),
         "--chat-certificate", certificate.string(), "--timeout", "600"},
        true, [&](const Client::ClientFrames& run) {
            Motor::ClientRunOptions options = WindowRunOptions("Skarvo copies agree");
            options.setup = [&](Motor::SdlWindow* w) {
                window = w;
                run.setup();
            };
            options.frame = [&] { return run.frame() && probe(); };
            return Motor::ClientRun::Run(options);
        });
    EXPECT_TRUE(inCity) << "the client never stood in the city";
    EXPECT_EQ(steps.empty() ? std::string() : steps.back(), "re-login")
        << "the run ended before its re-login: " << State();
    EXPECT_EQ(status, 0);
    std::cout << "copies_agree: " << steps.size() << " steps\n";
    // The steps of the player's the taps reached, as the server took them.
    std::set<std::string> reached;
    for (const auto& request : gameServer->Requests())
        reached.insert(request.Route);
    std::string routes;
    for (const std::string& route : reached)
        routes += " " + route;
    std::cout << "copies_agree: the routes reached:" << routes << "\n";
    for (const std::string& line : unwalked)
        ADD_FAILURE() << line;
    for (const Leg& at : road)
        for (const std::string_view route : at.routes)
            EXPECT_TRUE(reached.count(std::string(route)))
                << "the road's \"" << at.name << "\" never reached the server's " << route;
    if (HasFailure()) {
        std::string played;
        for (const std::string& step : steps)
            played += "\n  " + step;
        ADD_FAILURE() << "seed " << seed << " (SKARVO_COPIES_SEED=" << seed << "), the steps:" << played;
    }
    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing::FirstHour
