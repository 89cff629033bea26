// The alliance's popups as the sample alliance's Master opens them: the contact of another alliance's
// leader and its relationship from that alliance's leaflet, the medals' help on the main screen, a
// member's dismissal from his card, the research's and the territory's point recharges, the port's trade
// for medals; and the throne's as the king opens them from the HUD's crown: a title given to a member and
// taken from its holder, an applicant for a title taken into its queue or turned away. Two change what the
// round finds after them, so the round plays them last (AllianceClosingPopupOpenings): the union the world
// map's openings accepted questioned, and the alliance emptied of its members and offered for disbanding.

#include <functional>
#include <string>
#include <vector>

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "data/AllianceContent.h"
#include "data/BarterCurrency.h"
#include "data/BarterItem.h"
#include "data/FunctionType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "shop/BarterScreen.h"
#include "tests/client/AllianceOpeningSteps.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "world/features/ThroneCards.h"
#include "world/features/ThroneManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using Trait = Model::AllianceContentTrait;
using CityOpeningSteps::Back;

using AllianceOpeningSteps::OnPart;
using AllianceOpeningSteps::OnScreen;
using AllianceOpeningSteps::Shown;

Step OnHud(const ScreenTaps& tap, const std::string& path) {
    return [&tap, path](Client::PopupMenuBase*) {
        if (!Client::SceneManager::Verify()) return false;
        auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
        Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
        Motor::Transform* node = hud != nullptr ? Shown(hud->transform(), path) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// The city button of the current scene's HUD, when its HUD shows one.
Motor::Transform* CityButton() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
    Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
    return hud != nullptr ? Shown(hud->transform(), "Group_Bottom/Group_Common/btn_World/btn") : nullptr;
}

// Back to the city from where the world map's openings left the player: a scene without the HUD's city
// button (the minimap) closed by the back key, then the world map left by its HUD's city button.
Step LeaveMinimap(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (CityOpeningSteps::City() == nullptr && CityButton() == nullptr) tap.back();
        return true;
    };
}
Step ToCity(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (CityOpeningSteps::City() != nullptr) return true;
        Motor::Transform* city = CityButton();
        return city != nullptr && tap.onVisible(city);
    };
}

// The active node of that name under the node, depth first.
Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
    if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
    if (node->gameObject()->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
    return nullptr;
}

// A tap on the newest screen's control at that path under its first shown node of that name.
Step OnNamed(const ScreenTaps& tap, const std::string& name, const std::string& path) {
    return [&tap, name, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node =
            Shown(shown != nullptr ? FindActive(shown->transform(), name) : nullptr, path);
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the first shown control of that name in a drawn part of kind T of the newest screen.
template <class T> Step OnNamedPart(const ScreenTaps& tap, const std::string& name) {
    return [&tap, name](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (Motor::Transform* node = FindActive(part->transform(), name))
                if (tap.onVisible(node)) return true;
        return false;
    };
}

// A tap on the control at `path` of the first drawn part of kind T of the newest screen that `pick` takes.
template <class T>
Step OnPicked(const ScreenTaps& tap, std::function<bool(T&)> pick, const std::string& path) {
    return [&tap, pick, path](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && pick(*part))
                if (Motor::Transform* node = Shown(part->transform(), path)) return tap.onVisible(node);
        return false;
    };
}

// A tap on the first shown control of that name in the first drawn part of kind T that `pick` takes.
template <class T>
Step OnPickedNamed(const ScreenTaps& tap, std::function<bool(T&)> pick, const std::string& name) {
    return [&tap, pick, name](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && pick(*part))
                if (Motor::Transform* node = FindActive(part->transform(), name)) return tap.onVisible(node);
        return false;
    };
}

// The main screen's entry of that kind.
Step OnEntry(const ScreenTaps& tap, Trait trait) {
    return OnPicked<Client::UIAllianceLandingPageItem>(
        tap,
        [trait](Client::UIAllianceLandingPageItem& item) {
            return item.Data && item.Data->content && item.Data->content->Trait() == trait;
        },
        "Button");
}

// The trading port's barter, as its ring's button opens it.
Step Barter() {
    return [](Client::PopupMenuBase*) {
        if (!Client::SceneManager::Verify()) return false;
        auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
        Client::SlotModels* slots = city != nullptr && city->ReadyToHandler ? city->Slots() : nullptr;
        if (slots == nullptr) return false;
        for (Client::SlotModel* slot : slots->All()) {
            Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            if (model == nullptr) continue;
            for (auto& [offered, run] : city->FunctionTableOf(model->ContextID()))
                if (offered == Model::FunctionType::Trading && run) {
                    run(model);
                    return true;
                }
        }
        return false;
    };
}

Step OnManageEntry(const ScreenTaps& tap, Trait trait) {
    return [&tap, trait](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* element :
             shown->transform()->GetComponentsInChildren<Client::UIAllianceManageGridElement>())
            if (element->gameObject()->activeInHierarchy() && element->Content() != nullptr &&
                element->Content()->Trait() == trait)
                if (Motor::Transform* node = Shown(element->transform(), "Btn")) return tap.onVisible(node);
        return false;
    };
}

constexpr const char* AllianceButton = "Group_Bottom/Group_Common/Group_Menu/05_btn";
constexpr const char* CrownButton = "Group_Right/Group_Common/Group_UserCrown";
// The builder's title: applied for by three players and held by the sample alliance's Elder.
constexpr int32_t BuilderTitle = 2;
constexpr int32_t Ingrid = 92001, Torvald = 92002;
// The member list's grades below the Master (the Managers, the Elders, the members and the interns),
// each opened to show its members.
constexpr int ManagerGroup = 1, ElderGroup = 2, NormalGroup = 3, InternGroup = 4;
// The diplomacy's second group (the friends), opened to show its alliances.
constexpr int FriendsGroup = 1;
// Its fourth (the requests), opened the same way, and its first (the unions).
constexpr int RequestedGroup = 3;
constexpr int UnionGroup = 0;

} // namespace

namespace {

// The openings that change the alliance for what follows them, played last of the round.
bool Closing(const PopupOpening& opening) {
    return opening.id == "UnionTerminate" || opening.id == "AllianceDisbandConfirm";
}

std::vector<PopupOpening> AllAllianceOpenings(const ScreenTaps& tap) {
    const Step alliance = OnHud(tap, AllianceButton);
    const Step members = OnScreen(tap, "Group_Bottom/Group_Btn/Btn2");
    const Step manage = OnScreen(tap, "Group_Bottom/Group_Btn/Btn3");
    const Step others = OnManageEntry(tap, Trait::OtherAlliances);
    const Step leaflet = OnPart<Client::UIAllianceListItem>(tap, "Alliance_Bg");
    const Step elder = OnPart<Client::UIAllianceMember>(tap, "Group_Btn/Btn");
    const Step builder = OnPicked<Client::UIThroneTitleElement>(
        tap, [](Client::UIThroneTitleElement& title) { return title.TitleID() == BuilderTitle; }, "");
    const std::vector<Step> builderTitle = {OnHud(tap, CrownButton), OnScreen(tap, "Tab/Group_Btn/Btn_2"),
                                            builder};
    const auto withTitle = [&builderTitle](std::vector<Step> more) {
        std::vector<Step> steps = builderTitle;
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    // The king's pick of one of his alliance's members in the title's list.
    const auto member = [&tap](int32_t userID) {
        return OnPicked<Client::ThroneGiftListItem>(
            tap, [userID](Client::ThroneGiftListItem& row) { return row.Data && row.Data->UserID == userID; },
            "");
    };
    const Step applicants = OnNamed(tap, "Group_Bottom", "Frame/Group_Btn/Btn3");
    const auto applicant = [&tap](const std::string& button) {
        return OnPart<Client::ThroneAppliedListItem>(tap, "Bg/Group_Btn/" + button);
    };
    const Step research = OnEntry(tap, Trait::AllianceResearch);
    std::vector<Step> withoutMembers = {alliance};
    for (const int grade : {ManagerGroup, ElderGroup, NormalGroup, InternGroup})
        for (Step step :
             {members, OnPart<Client::UIAllianceGroup>(tap, "Btn", grade), elder,
              OnNamed(tap, "02_Description", "btn"), CityOpeningSteps::OnStackTop(tap, "02_Confirm"),
              CityOpeningSteps::Wait(), Back(tap)})
            withoutMembers.push_back(step);
    withoutMembers.push_back(manage);
    withoutMembers.push_back(OnManageEntry(tap, Trait::QuitAlliance));
    return {
        // The returning player gave two of his research points lately: the research offers their recharge.
        {"AllianceResearchRecharge",
         {"the research's point recharge",
          {alliance, research, OnScreen(tap, "Group_Middle/Text_Group/Btn")}}},
        // And two of his preparation points: the territory offers theirs.
        {"AllianceConstructionRecharge",
         {"the territory's preparation point recharge",
          {alliance, OnEntry(tap, Trait::AllianceTerritory),
           OnNamedPart<Client::UIAlliancePreparationPoint>(tap, "Btn")}}},
        // The port's trade for alliance medals, which the returning player has yet to earn.
        {"RequireMedal",
         {"the barter's medal trade",
          {Barter(), OnPickedNamed<Client::UIBarterListItem>(
                         tap,
                         [](Client::UIBarterListItem& row) {
                             return row.Data && row.Data->BarterItem &&
                                    row.Data->BarterItem->Currency() == Model::BarterCurrency::Medal;
                         },
                         "Group_Btn")}}},
        {"ConfermentPosition",
         {"the builder's title given to a member",
          withTitle({member(Ingrid), OnNamed(tap, "Group_Bottom", "Frame/Group_Btn/Btn2")})}},
        {"RemovePosition",
         {"the builder's title taken from its holder",
          withTitle({member(Torvald), OnNamed(tap, "Group_Bottom", "Frame/Group_Btn/Btn2_1")})}},
        {"AddUserApply",
         {"an applicant for the builder's title taken into its queue",
          withTitle({applicants, applicant("Btn2")})}},
        {"RemoveUserApply",
         {"an applicant for the builder's title turned away", withTitle({applicants, applicant("Btn1")})}},
        // The question names the leader of the alliance whose leaflet asks it.
        {"InvitePrivateChat",
         {"another alliance's leaflet's contact with its leader",
          {alliance, manage, others, leaflet, OnNamed(tap, "03_Btn", "btn3")}}},
        {"EnemyDeclare",
         {"another alliance's leaflet's relationship set to enemy",
          {alliance, manage, others, leaflet, OnNamed(tap, "03_Btn", "btn_Relationship"),
           OnNamed(tap, "GameSelect", "Text3/Toggle"), OnNamed(tap, "03_Btn", "02_btn")}}},
        // A friendly alliance's row in the diplomacy: its removal.
        {"DiplomacyTerminate",
         {"a friend's removal in the diplomacy",
          {alliance, manage, OnManageEntry(tap, Trait::Diplomacy),
           OnPart<Client::AllianceDiplomacyListItem>(tap, "Alliance_Relationship_Item/Btn", FriendsGroup),
           OnNamedPart<Client::UIAllianceDiplomacyItem>(tap, "Btn1")}}},
        // An alliance's request for a union, in the diplomacy's last group: its acceptance.
        {"UnionAccept",
         {"a union's request accepted in the diplomacy",
          {alliance, manage, OnManageEntry(tap, Trait::Diplomacy),
           OnPart<Client::AllianceDiplomacyListItem>(tap, "Alliance_Relationship_Item/Btn", RequestedGroup),
           OnNamedPart<Client::UIAllianceDiplomacyItem>(tap, "Btn2")}}},
        {"HelpMedal", {"the alliance's medals", {alliance, OnNamed(tap, "MyMedal", "Icon")}}},
        {"DismissAllianceMemberConfirm",
         {"an elder's dismissal from his card",
          {alliance, members, OnPart<Client::UIAllianceGroup>(tap, "Btn", ElderGroup), elder,
           OnNamed(tap, "02_Description", "btn")}}},
        // The Master hands his grade to the elder: the first choice on the card, then its confirm.
        {"AllianceLeaderChange|AllianceLeaderKing",
         {"an elder's card's leadership handed over",
          {alliance, members, OnPart<Client::UIAllianceGroup>(tap, "Btn", ElderGroup), elder,
           OnNamed(tap, "02_Contents", "Text1"), OnNamed(tap, "03_Btn", "02_btn")}}},
        // After the world map's, whose attack on a united alliance's castle accepted EmberCourt's request
        // for a union: the union's row in the diplomacy opens its relationship, whose change to enemy asks
        // first whether to end the union.
        {"UnionTerminate",
         {"a union's relationship changed in the diplomacy",
          {alliance, manage, OnManageEntry(tap, Trait::Diplomacy),
           OnPart<Client::AllianceDiplomacyListItem>(tap, "Alliance_Relationship_Item/Btn", UnionGroup),
           OnNamedPart<Client::UIAllianceDiplomacyItem>(tap, "Alliance_Bg"),
           OnNamed(tap, "GameSelect", "Text3/Toggle")}}},
        // The very last: the Master dismisses his four members one by one (each from his card, confirmed,
        // the list closed again), and alone in his alliance is asked whether to disband it.
        {"AllianceDisbandConfirm", {"the alliance's disbanding by its Master left alone", withoutMembers}},
    };
}

} // namespace

std::vector<PopupOpening> AlliancePopupOpenings(const ScreenTaps& tap) {
    std::vector<PopupOpening> openings;
    for (PopupOpening& opening : AllAllianceOpenings(tap))
        if (!Closing(opening)) openings.push_back(std::move(opening));
    return openings;
}

std::vector<PopupOpening> AllianceClosingPopupOpenings(const ScreenTaps& tap) {
    std::vector<PopupOpening> openings;
    for (PopupOpening& opening : AllAllianceOpenings(tap))
        if (Closing(opening)) {
            // They follow the world map's openings: each starts again in the city.
            opening.opening.steps.insert(opening.opening.steps.begin(), {LeaveMinimap(tap), ToCity(tap)});
            openings.push_back(std::move(opening));
        }
    return openings;
}

} // namespace Tarnwick::Skarvo::Testing
