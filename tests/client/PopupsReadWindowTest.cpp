// Every popup as a player reads it where a caller opens it: the round runs a returning player's client in
// its window (scripts/with-xvfb.sh) against the in-process local servers, opens each popup from the screen
// and the tap a player uses, with what that caller passes, and holds the popup to the rules of a readable
// screen (tests/client/ScreensReadRules.h): its title is its own, not one of its buttons' words; no "{0}"
// or other placeholder is left; its row's template type is the popup the caller opens. The popup ids the
// code names are the "Popup" rows whose id stands as a text in the client's sources; the round reports how
// many of them it opened and names the others with the reason it does not open them.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "core/TimeHelper.h"
#include "data/BarterCurrency.h"
#include "data/BarterItem.h"
#include "data/FunctionType.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Popup.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "hud/UIBaseHUD.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/Routes.h"
#include "shop/BarterScreen.h"
#include "shop/UIInventoryPopup.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/ScreensReadRules.h"
#include "ui/controls/Button.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;

Client::CityScene* City() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
    return city != nullptr && city->ReadyToHandler ? city : nullptr;
}

// The scene the round stands in (the city, the world map, its minimap), once ready.
Client::Scene* Scene() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* scene = Client::SceneManager::Instance()->SceneCast<Client::Scene>();
    return scene != nullptr && scene->ReadyToHandler ? scene : nullptr;
}

Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
    if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
    if (node->gameObject()->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
    return nullptr;
}

// The popup kind a row's template type names, by the popup class that shows it.
const std::map<std::string, std::string> KindOfClass = {
    {"UIBasicPopup", "Basic"},
    {"UITextSliderPopup", "TextSlider"},
    {"UIItemSliderPopup", "ItemSlider"},
    {"UIItemMultiBuySlidePopup", "ItemBuySlider"},
    {"UIShortenPopup", "Shorten"},
    {"UIAllianceBuildingShortenPopup", "Shorten"},
    {"UIInstantPopup", "Instant"},
    {"UIInputTextPopup", "InputText"},
    {"UIItemSingleBuyPopup", "ItemBuySingle"},
    {"UIItemMultiBuyPopup", "ItemBuySingle"},
    {"UIRewardPopup", "Reward"},
    {"UIRewardDescPopup", "Reward"},
};

// The rows one caller shows in another kind of popup than the row's: the city buffs' detail uses a held
// buff item through a text slider on "ItemUseOne", which the inventory and the buff's reset show as the
// basic question its row names.
const std::map<std::string, std::string> AlsoShownAs = {{"ItemUseOne", "TextSlider"}};

// The popups the sample's returning player cannot reach from their callers, with the reason.
const std::map<std::string, std::string> Unopenable = {
    {"Confirm",
     "no caller opens the row: the code names \"Confirm\" only as the gem inventory's button text"},
    {"ChangeTaxRate", "the throne's settings hide their tax row: the rate is not changed from the client"},
    {"NoCapital",
     "asked by the next flag's donation once the capital that stood is gone (a capital under its first "
     "construction offers no flag yet); no sample alliance building or research raises the alliance's flag "
     "limit above 0, so the flag tab offers no flag to give to, before or after the capital's destruction"},
    {"AllianceBuildingAlreadyDone",
     "the speed-up of an alliance building finished meanwhile; the sample builds none"},
    {"UseSpeedUpItem",
     "asked only of items beyond what the time left needs; the item slider stops at the items that cover "
     "the time left, so only a job that runs on while its popup stands open gets there"},
    {"DonationAlreadyComplete",
     "the refusal of a gift to a complete cost, whose gift button the preparation hides"},
};

// The ids of the rows the client's sources name as a text ("ItemBuyMulti"), the tests left out.
std::set<std::string> NamedPopupIds(const std::vector<std::string>& ids) {
    std::set<std::string> named;
    const fs::path sources(SKARVO_SOURCE_DIR);
    for (const char* folder :
         {"alliance", "app", "battle", "city", "client", "controllers", "devpanel", "events", "heroes", "hud",
          "minigame", "shop", "social", "tutorial", "ui", "world"}) {
        if (!fs::exists(sources / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(sources / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const std::string& id : ids)
                if (!named.count(id) && text.find("\"" + id + "\"") != std::string::npos) named.insert(id);
        }
    }
    return named;
}

// The popup ids opened in either round (the returning player's, the new player's), with their callers.
std::map<std::string, std::string> openedInEither;

class PopupsReadWindow : public ScreensReadWindow {
protected:
    // The returning lord came home from a lost defence bleeding (the other situations' rounds start him
    // whole).
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        ScreensReadWindow::ConfigureGameServer(options);
        options.SampleBleedingLord = true;
    }
    // Plays the round of the fixture's player: the returning player's openings, or a new player's
    // (returningPlayers off), through the intro and the tutorial.
    void PlayRound();
    // A round of a sample player in another situation: its own openings, and the popup his login opens,
    // left open at the entry for the openings to read.
    std::vector<PopupOpening> (*situation)(const ScreenTaps&) = nullptr;
    std::string openedByLogin;
    // The returning player is a veteran, who plays his own openings only (VeteranPopupOpenings).
    bool veteran = false;

    // A tap on the HUD's control at that path.
    Step OnHud(std::string path) {
        return [this, path](Client::PopupMenuBase*) {
            Client::CityScene* city = City();
            Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
            Motor::Transform* node = hud != nullptr ? hud->transform()->Find(path) : nullptr;
            return node != nullptr && node->gameObject()->activeInHierarchy() && TapOnVisible(node);
        };
    }
    // A tap on the newest screen's node at that path under its first shown node of that name.
    Step TapPath(std::string name, std::string path) {
        return [this, name, path](Client::PopupMenuBase* shown) {
            Motor::Transform* group = shown != nullptr ? FindActive(shown->transform(), name) : nullptr;
            Motor::Transform* node = group != nullptr ? group->Find(path) : nullptr;
            return node != nullptr && node->gameObject()->activeInHierarchy() && TapOnVisible(node);
        };
    }
    // A tap on the first shown row (a component of type T) of the newest screen, on its node of that name.
    template <class T> Step TapRow(std::string node, std::function<bool(T&)> pick = nullptr) {
        return [this, node, pick](Client::PopupMenuBase* shown) {
            if (shown == nullptr) return false;
            for (T* row : shown->transform()->GetComponentsInChildren<T>()) {
                if (!row->gameObject()->activeInHierarchy() || (pick && !pick(*row))) continue;
                // The row's own node of that name before one of a cell inside it.
                Motor::Transform* button = row->transform()->Find(node);
                if (button == nullptr || !button->gameObject()->activeInHierarchy())
                    button = FindActive(row->transform(), node);
                if (button != nullptr && TapOnVisible(button)) return true;
            }
            return false;
        };
    }
    // A tap on the newest screen's first shown node of that name.
    Step TapNamed(std::string name) {
        return [this, name](Client::PopupMenuBase* shown) {
            Motor::Transform* node = shown != nullptr ? FindActive(shown->transform(), name) : nullptr;
            return node != nullptr && TapOnVisible(node);
        };
    }
    // A tap on the HUD's first shown node of one of those names, on its child at that path.
    Step OnHudNamed(std::vector<std::string> names, std::string path) {
        return [this, names, path](Client::PopupMenuBase*) {
            Client::CityScene* city = City();
            Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
            for (const std::string& name : names)
                if (Motor::Transform* group = hud != nullptr ? FindActive(hud->transform(), name) : nullptr)
                    if (Motor::Transform* node = group->Find(path);
                        node != nullptr && node->gameObject()->activeInHierarchy())
                        return TapOnVisible(node);
            return false;
        };
    }
    // The ring's function of the first building that offers it, as the ring's button runs it.
    static Step Ring(Model::FunctionType type) {
        return [type](Client::PopupMenuBase*) {
            Client::CityScene* city = City();
            Client::SlotModels* slots = city != nullptr ? city->Slots() : nullptr;
            if (slots == nullptr) return false;
            for (Client::SlotModel* slot : slots->All()) {
                Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
                if (model == nullptr) continue;
                for (auto& [offered, run] : city->FunctionTableOf(model->ContextID()))
                    if (offered == type && run) {
                        run(model);
                        return true;
                    }
            }
            return false;
        };
    }
    // In the inventory's open tab, a tap on the slot of that item, then on the use button of its detail.
    Step TapInventoryItem(int32_t itemID) {
        return [this, itemID](Client::PopupMenuBase* shown) {
            if (shown == nullptr) return false;
            for (Client::UIInventoryItem* slot :
                 shown->transform()->GetComponentsInChildren<Client::UIInventoryItem>())
                if (slot->CachedItemID() == itemID && slot->gameObject()->activeInHierarchy() &&
                    slot->Icon() != nullptr && slot->Icon()->GetButton() != nullptr)
                    return TapOnVisible(slot->Icon()->GetButton()->transform());
            return false;
        };
    }
    Step TapInventoryUse() {
        return [this](Client::PopupMenuBase* shown) {
            if (shown == nullptr) return false;
            for (Client::InventoryListItem* row :
                 shown->transform()->GetComponentsInChildren<Client::InventoryListItem>()) {
                Client::UIInventoryDetail* detail = row->Detail();
                Client::Button* use = detail != nullptr ? detail->UseButton() : nullptr;
                if (use != nullptr && use->gameObject()->activeInHierarchy())
                    return TapOnVisible(use->transform());
            }
            return false;
        };
    }

    // The barter's trade the server refuses with a code the client has no presentation for (the round's
    // server refuses every trade so, see RefuseTrades): the error popup whose close restarts the client.
    PopupOpening RefusedTrade() {
        const auto payable = [](Client::UIBarterListItem& row) { return row.Payable() && !row.Bought(); };
        return {"ExceptionError",
                {"a barter trade the server refuses with a code outside the client's table",
                 {Ring(Model::FunctionType::Trading), TapRow<Client::UIBarterListItem>("Group_Btn", payable),
                  [this](Client::PopupMenuBase*) {
                      Client::CommonPopupBase* top =
                          Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
                      Motor::Transform* ok = top != nullptr && top->IsOpen
                                                 ? FindActive(top->transform(), "02_Confirm")
                                                 : nullptr;
                      return ok != nullptr && TapOnVisible(ok);
                  }}}};
    }
    // A code the client's table does not hold, for every barter trade.
    static constexpr auto UnpresentedCode = ExceptionCode::WorldInvalidItemID;
    void RefuseTrades() {
        gameServer->SetRoute(Routes::Barter::Buy, [](const Tools::ReceivedRequest&) {
            return Tools::ServerReply::Error(static_cast<int32_t>(UnpresentedCode));
        });
    }

    // The popups the round opens, each from the caller a player uses.
    std::vector<PopupOpening> Openings() {
        using Model::FunctionType;
        constexpr int32_t LordExpPotion = 1600010;
        const std::string inventory = "Group_Bottom/Group_Common/Group_Menu/02_btn";
        const auto freeHero = [](Client::HallOfHeroListItem& row) {
            const auto hero = row.Hero();
            return hero && hero->Status() == Model::HeroStatus::Normal;
        };
        const auto payable = [](Client::UIBarterListItem& row) { return row.Payable() && !row.Bought(); };
        const auto lacking = [](bool medals) {
            return std::function<bool(Client::UIBarterListItem&)>([medals](Client::UIBarterListItem& row) {
                return !row.Payable() && row.Data && row.Data->BarterItem &&
                       (row.Data->BarterItem->Currency() == Model::BarterCurrency::Medal) == medals;
            });
        };
        return {
            {"ItemBuyMulti",
             {"the inventory shop's first item's price",
              {OnHud(inventory), TapPath("Group_Menu", "Shop"), TapRow<Client::ShopListItem>("Btn")}}},
            {"ItemUseOne",
             {"a lord experience potion's use in the inventory",
              {OnHud(inventory), TapPath("Group_Tab", "Group_Btn/Btn_4"), TapInventoryItem(LordExpPotion),
               TapInventoryUse()}}},
            // The VIP's +: the returning player holds point items.
            {"VIPPointUp",
             {"the VIP screen's points button",
              {OnHudNamed({"Btn_Vip_Active", "Btn_Vip_Inactive"}, "Btn"), TapNamed("Btn_Point")}}},
            // The barter's trade: the confirmation of one the player can pay.
            {"TradingItemBuyOne",
             {"the barter's first trade the player can pay",
              {Ring(FunctionType::Trading), TapRow<Client::UIBarterListItem>("Group_Btn", payable)}}},
            // What one lacks: a currency, or the medals the sample's medal offer takes.
            {"GeneralUnsatisfiedCost",
             {"the barter's trade of mana the player lacks",
              {Ring(FunctionType::Trading), TapRow<Client::UIBarterListItem>("Group_Btn", lacking(false))}}},
            {"RequireMedal",
             {"the barter's trade of medals the player lacks",
              {Ring(FunctionType::Trading), TapRow<Client::UIBarterListItem>("Group_Btn", lacking(true))}}},
            {"HelpTrading",
             {"the barter's help button", {Ring(FunctionType::Trading), TapNamed("Btn_Question")}}},
            {"HelpAuction",
             {"the auction's help button", {Ring(FunctionType::Auction), TapNamed("Btn_Question")}}},
            {"HeroExpUp",
             {"a free hero's experience button in the hall",
              {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>("Btn", freeHero),
               TapPath("Exp_Gauge", "Btn_ExpUp")}}},
        };
    }
};

// A new account's player: the intro and the tutorial ahead of him, in no alliance, holding no throne.
class PopupsReadNewPlayerWindow : public PopupsReadWindow {
protected:
    PopupsReadNewPlayerWindow() { returningPlayers = false; }
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        PopupsReadWindow::ConfigureGameServer(options);
        options.SampleThrone = false;
    }
};

// A returning player back from a long absence, whose city the server moved while he was dormant; the
// Master of his alliance, he holds no throne.
class PopupsReadDormantWindow : public PopupsReadWindow {
protected:
    PopupsReadDormantWindow() {
        situation = &DormantReturnPopupOpenings;
        openedByLogin = "SubDormantUserReturn";
        // His store takes each payment and asks for a restore first, keeping it for the restore.
        ::setenv("SKARVO_STANDIN_PURCHASE", "interrupted", 1);
    }
    void TearDown() override {
        PopupsReadWindow::TearDown();
        ::unsetenv("SKARVO_STANDIN_PURCHASE");
    }
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        PopupsReadWindow::ConfigureGameServer(options);
        options.DormantReturn = true;
        options.SampleThrone = false;
        options.SampleBleedingLord = false;
    }
};

// A returning player whose castle stands where its next upgrade ends the beginner's shield, the Master of the
// sample alliance, who holds no throne.
class PopupsReadVeteranWindow : public PopupsReadWindow {
protected:
    PopupsReadVeteranWindow() { veteran = true; }
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        PopupsReadWindow::ConfigureGameServer(options);
        options.VeteranPlayers = true;
        options.SampleThrone = false;
        options.SampleBleedingLord = false;
        options.SampleAttack = false;
    }
};

void PopupsReadWindow::PlayRound() {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    exceptions = ReadExceptions(SKARVO_SCREENS_READ_EXCEPTIONS);
    templates.emplace(SKARVO_SAMPLE_CONTENT_DIR);
    const fs::path catalogue = root / "product-catalogue.json";
    std::ofstream(catalogue) << Tools::LocalStoreCatalogue();
    ::setenv("SKARVO_STANDIN_CATALOGUE", catalogue.c_str(), 1);
    ResetProcess();
    RefuseTrades();
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");
    const auto started = std::chrono::steady_clock::now();
    const ScreenTaps taps{[this](Motor::Vector2 at) { TapAt(at); },
                          [this](Motor::Transform* node) { return TapOnVisible(node); },
                          [this] { PressBack(); }};

    enum class Stage { Entering, Next, Step, Opened, Closing, Done } stage = Stage::Entering;
    std::vector<PopupOpening> queue;
    std::function<bool(std::size_t)> ready; // the new player's: whether he is ready for the opening
    std::size_t next = 0, step = 0;
    int frames = 0, backs = 0, settling = 0;
    Client::Scene* arrived = nullptr;
    std::vector<Client::PopupMenuBase*> before;
    std::vector<std::string> notes;
    std::map<std::string, std::string> openedIds; // popup id -> the caller that opened it
    std::vector<std::string> wrong;               // a caller's popup of another row or another kind
    std::vector<std::string> ids;                 // the rows of the popup table the client loaded
    // The round's contact sheet (every popup read, its failing places framed), in its own folder of
    // SKARVO_POPUPS_READ_SHEET, with what the window showed where a caller's popup did not open.
    const fs::path sheet = SheetFolder("SKARVO_POPUPS_READ_SHEET", "skarvo-popups-read",
                                       ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    auto shoot = [&](const std::string& name) { SavePicture(Take(), sheet / (name + ".png")); };

    auto newScreens = [&] {
        std::vector<Client::PopupMenuBase*> fresh;
        for (Client::PopupMenuBase* screen : OpenScreens())
            if (std::find(before.begin(), before.end(), screen) == before.end()) fresh.push_back(screen);
        return fresh;
    };
    auto screenNow = [&]() -> Client::PopupMenuBase* {
        Client::PopupMenuBase* top = nullptr;
        int topOrder = -1000000;
        for (Client::PopupMenuBase* screen : newScreens()) {
            const auto* canvas = screen->gameObject()->GetComponent<Motor::Canvas>();
            const int order = canvas != nullptr ? canvas->sortingOrder() : 0;
            if (top == nullptr || order >= topOrder) top = screen, topOrder = order;
        }
        return top;
    };
    auto probe = [&] {
        ++frames;
        WatchPassingTexts();
        if (Client::UIManager::Verify() && stage == Stage::Entering) {
            Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
            const auto* factor = popup != nullptr ? popup->GetFactor<Client::PopupFactor>() : nullptr;
            if (popup != nullptr && popup->IsOpen && popup->FindChild("02_Confirm") != nullptr &&
                !(!openedByLogin.empty() && factor != nullptr && factor->popupData &&
                  factor->popupData->ID() == openedByLogin)) {
                popup->InvokeOkCallback();
                return true;
            }
        }
        // A new player's round starts at once: its first opening is asked over his intro, which plays
        // before his city is ready.
        if (!returningPlayers && stage == Stage::Entering) {
            NewPlayerRound round = NewPlayerPopupOpenings(taps);
            // While he has no alliance and no march out, before his own alliance's openings.
            for (PopupOpening& opening : DismissalPopupOpenings(taps, *gameServer))
                round.openings.insert(round.openings.end() - 2, std::move(opening));
            AddRestartPopupOpenings(round, taps);
            queue = std::move(round.openings);
            ready = std::move(round.ready);
            stage = Stage::Next, frames = 0;
        }
        if (ids.empty() && Client::UIManager::Verify())
            for (const auto& [id, row] : Client::UIManager::Instance()->PopupTable().Datas())
                ids.push_back(id);
        // A scene on its way in (the world map's openings leave the city) is waited for, and given the
        // frames it takes to lay out what it shows.
        if (Client::Scene* now = Scene(); now != arrived) arrived = now, settling = 0;
        const bool overIntro = ready && next == 0;
        if (!overIntro &&
            (arrived == nullptr || ++settling < 60 || (stage == Stage::Entering && City() == nullptr)))
            return frames < 60 * 90 && stage != Stage::Done;
        switch (stage) {
        case Stage::Entering:
            for (auto* reward : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
                if (reward->isActiveAndEnabled()) reward->OnCloseClick(), frames = 0;
            if (frames < 90) return true;
            if (veteran) {
                NewPlayerRound round = VeteranPopupOpenings(taps);
                queue = std::move(round.openings);
                ready = std::move(round.ready);
                stage = Stage::Next, frames = 0;
                return true;
            }
            if (situation != nullptr) {
                queue = situation(taps);
                stage = Stage::Next, frames = 0;
                return true;
            }
            queue = Openings();
            for (auto* area : {&BleedingLordPopupOpenings, &CostPopupOpenings, &CityPopupOpenings,
                               &ItemPopupOpenings, &AlliancePopupOpenings, &DungeonPopupOpenings,
                               &WorldPopupOpenings, &WorldRallyPopupOpenings, &RallyMemberPopupOpenings,
                               &AllianceClosingPopupOpenings, &OutsideAlliancePopupOpenings})
                for (PopupOpening& opening : (*area)(taps))
                    queue.push_back(std::move(opening));
            // Last, as its close restarts the client: a refusal of a code outside the client's table.
            queue.push_back(RefusedTrade());
            stage = Stage::Next, frames = 0;
            return true;
        case Stage::Next:
            if (frames < 8) return true;
            if (next == queue.size()) {
                stage = Stage::Done;
                return false;
            }
            if (ready && !ready(next)) {
                if (frames > 60 * 150) {
                    notes.push_back(queue[next].id + " (" + queue[next].opening.how +
                                    "): the player never got ready for it");
                    shoot(std::to_string(next + 1) + "-not-ready");
                    stage = Stage::Done;
                    return false;
                }
                return true;
            }
            before = OpenScreens();
            step = 0;
            [[fallthrough]];
        case Stage::Step: {
            if (stage == Stage::Step && frames < 16) return true;
            const ScreenOpening& opening = queue[next].opening;
            openerTap.reset(); // the screen read is titled after the last step's tap only
            if (!opening.steps[step](screenNow())) {
                notes.push_back(queue[next].id + " (" + opening.how + "): nothing to tap at step " +
                                std::to_string(step + 1));
                shoot(std::to_string(next + 1) + "-step-" + std::to_string(step + 1));
                stage = Stage::Closing, frames = 0, backs = 0;
                return true;
            }
            ++step;
            stage = step < opening.steps.size() ? Stage::Step : Stage::Opened, frames = 0;
            return true;
        }
        case Stage::Opened: {
            if (frames < 24) return true;
            const PopupOpening& at = queue[next];
            Client::CommonPopupBase* popup =
                Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
            const auto* factor =
                popup != nullptr && popup->IsOpen ? popup->GetFactor<Client::PopupFactor>() : nullptr;
            if (factor == nullptr || !factor->popupData) {
                notes.push_back(at.id + " (" + at.opening.how + "): opened no popup");
                shoot(std::to_string(next + 1) + "-no-popup");
            } else {
                const std::string id(factor->popupData->ID());
                const std::string name = ClassName(popup);
                openedIds.emplace(id, at.opening.how);
                if (("|" + at.id + "|").find("|" + id + "|") == std::string::npos)
                    wrong.push_back(at.opening.how + " opened " + id + ", not " + at.id);
                const auto kind = KindOfClass.find(name);
                const auto also = AlsoShownAs.find(id);
                if (kind == KindOfClass.end() ||
                    (kind->second != std::string(factor->popupData->PrefabType()) &&
                     (also == AlsoShownAs.end() || also->second != kind->second)))
                    wrong.push_back(id + " is a " + std::string(factor->popupData->PrefabType()) +
                                    " row shown by " + name);
                reads.push_back(Read(name, id + " from " + at.opening.how, popup->transform(), false));
                reads.back().shot = id;
                // The restart popup is the round's last: read, it is left open and the round ends.
                if (id == "ExceptionError" && next + 1 == queue.size()) {
                    stage = Stage::Done;
                    return false;
                }
            }
            stage = Stage::Closing, frames = 0, backs = 0;
            return true;
        }
        case Stage::Closing:
            if (frames < 8) return true;
            if (screenNow() == nullptr) {
                ++next, stage = Stage::Next, frames = 0;
                return true;
            }
            if (++backs > 6) {
                for (auto* screen : newScreens())
                    screen->ClosePopupMenu();
                ++next, stage = Stage::Next, frames = 0;
                return true;
            }
            PressBack();
            frames = 0;
            return true;
        case Stage::Done:
            return false;
        }
        return false;
    };
    const int status =
        Client::RunClient({"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR,
                           "--content-origin", contentServer->Origin(), "--timeout", "600"},
                          true, [&](const Client::ClientFrames& run) {
                              Motor::ClientRunOptions options = WindowRunOptions("Skarvo popups read");
                              options.setup = [&](Motor::SdlWindow* w) {
                                  window = w;
                                  run.setup();
                              };
                              options.frame = [&] { return run.frame() && probe(); };
                              return Motor::ClientRun::Run(options);
                          });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(stage, Stage::Done) << "the run ended early (status " << status << ")";

    // The ids the code names, of the popup table the client loaded.
    const std::set<std::string> named = NamedPopupIds(ids);
    std::ostringstream report;
    std::size_t failing = 0;
    std::size_t opened = 0, openedHere = 0;
    openedInEither.insert(openedIds.begin(), openedIds.end());
    for (const std::string& id : named)
        opened += openedInEither.count(id), openedHere += openedIds.count(id);
    report << "opened " << opened << " of " << named.size()
           << " popup ids the code names from their callers (the rounds so far); this round: " << openedHere
           << " in " << std::lround(seconds) << " s\n";
    for (const ScreenRead& read : reads) {
        report << "  " << read.name << " (" << read.opener << "): " << read.failures.size()
               << " failing places\n";
        for (const Finding& f : read.failures)
            report << "    " << f.rule << ": " << f.path << ": " << f.what << "\n";
        failing += !read.failures.empty();
    }
    for (const std::string& note : notes)
        report << "  note: " << note << "\n";
    for (const std::string& line : wrong)
        report << "  wrong: " << line << "\n";
    std::vector<std::string> unopened, stale;
    for (const std::string& id : named)
        if (!openedInEither.count(id) && !Unopenable.count(id)) unopened.push_back(id);
    for (const auto& [id, reason] : Unopenable) {
        if (openedIds.count(id))
            stale.push_back(id);
        else if (!openedInEither.count(id))
            report << "  not opened: " << id << ": " << reason << "\n";
    }
    if (!unopened.empty()) {
        report << "  not opened (no caller in the round yet):";
        for (const std::string& id : unopened)
            report << " " << id;
        report << "\n";
    }
    std::cout << report.str();
    EXPECT_GT(named.size(), 0u) << "no popup id found in " << SKARVO_SOURCE_DIR;
    EXPECT_EQ(notes, std::vector<std::string>{}) << "callers whose popup did not open";
    EXPECT_EQ(wrong, std::vector<std::string>{}) << "callers that open another row or another kind of popup";
    EXPECT_EQ(failing, 0u) << "popups with failing places";
    EXPECT_EQ(PassingFaults(), std::vector<std::string>{})
        << "toasts and flying texts that show a missing text";
    EXPECT_EQ(stale, std::vector<std::string>{}) << "popups said not to open that a caller opened";
    FinishSheet(sheet, "SKARVO_POPUPS_READ_KEEP");
    if (!returningPlayers) {
        // The server kept what the new player's client did: his alliance left (the other player is the
        // Master who dismissed him), his gathering march called home, his one move of servers spent.
        const auto players = gameServer->ReadPlayers();
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0]->Alliance().AllianceID(), 0);
        EXPECT_EQ(players[0]->World().Marches().Count(), 0);
        EXPECT_EQ(players[0]->Account().MigrationCount(), 1);
    }
    if (veteran) {
        // The server kept the veteran's castle upgrades, the first of which ended his beginner's shield.
        const auto players = gameServer->ReadPlayers();
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0]->City().CastleLevel(),
                  Model::MagicValue::Get("magic.InitValue.ServerMovingMaxCastleLevel") + 1);
        EXPECT_FALSE(
            players[0]->Buff().IsActive(Model::ModifierTrait::BeginnerProtectCity, TimeHelper::Now()));
    }

    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();
}

TEST_F(PopupsReadWindow, EveryPopupACallerOpensReadsAsItsOwn) {
    PlayRound();
}

// After the returning player's round: the popups a new player meets, counted with the returning player's.
TEST_F(PopupsReadNewPlayerWindow, EveryPopupANewPlayerOpensReadsAsItsOwn) {
    PlayRound();
}

// After the new player's round, counted with the rounds before: the popups of a returning player's
// situations the world brought about.
TEST_F(PopupsReadDormantWindow, ThePopupsOfADormantPlayersReturnReadAsTheirOwn) {
    PlayRound();
}

// Last: a veteran's castle raised past the beginner's shield and past the level that may move to another
// server.
TEST_F(PopupsReadVeteranWindow, EveryPopupAVeteranOpensReadsAsItsOwn) {
    PlayRound();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
