// The alliance's screens as the sample alliance's Master opens them: from the HUD's alliance button, the
// main screen's entries and buttons, the battles' log, the territory's capital, the member list's rows, the
// manage screen's flag, diplomacy and other alliances, a row's card; and the throne's titles from the HUD's
// crown, and a title's applications.

#include <functional>
#include <string>
#include <vector>

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "alliance/territory/UIAllianceBuildingMenu.h"
#include "alliance/territory/UIAllianceTerritory.h"
#include "app/scenes/SceneManager.h"
#include "data/AllianceContent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "tests/client/ScreensReadOpenings.h"
#include "world/features/ThroneCards.h"
#include "world/features/ThroneManager.h"

namespace Tarnwick::Skarvo::Testing {

namespace {

using Step = ScreenOpening::Step;
using Trait = Model::AllianceContentTrait;

// The drawn node at that path under a root ("" for the root itself), or null.
Motor::Transform* Shown(Motor::Transform* root, const std::string& path) {
    Motor::Transform* node = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
    return node != nullptr && node->gameObject()->activeInHierarchy() ? node : nullptr;
}

// A tap on the HUD's control at that path.
Step OnHud(const ScreenTaps& tap, const std::string& path) {
    return [tap, path](Client::PopupMenuBase*) {
        if (!Client::SceneManager::Verify()) return false;
        auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
        Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
        Motor::Transform* node = hud != nullptr ? Shown(hud->transform(), path) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the newest screen's control at that path.
Step OnScreen(const ScreenTaps& tap, const std::string& path) {
    return [tap, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? Shown(shown->transform(), path) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the control at `path` of the `nth` drawn part of kind T of the newest screen that `pick` takes.
template <class T>
Step OnPart(const ScreenTaps& tap, std::function<bool(T&)> pick, const std::string& path, int nth = 0) {
    return [tap, pick, path, nth](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        int seen = 0;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && pick(*part) && seen++ == nth)
                if (Motor::Transform* node = Shown(part->transform(), path)) return tap.onVisible(node);
        return false;
    };
}
template <class T> std::function<bool(T&)> Any() {
    return [](T&) { return true; };
}

// The main screen's entry and the manage screen's of that kind.
Step OnEntry(const ScreenTaps& tap, Trait trait) {
    return OnPart<Client::UIAllianceLandingPageItem>(
        tap,
        [trait](Client::UIAllianceLandingPageItem& item) {
            return item.Data && item.Data->content && item.Data->content->Trait() == trait;
        },
        "Button");
}
Step OnManageEntry(const ScreenTaps& tap, Trait trait) {
    return OnPart<Client::UIAllianceManageGridElement>(
        tap,
        [trait](Client::UIAllianceManageGridElement& element) {
            return element.Content() != nullptr && element.Content()->Trait() == trait;
        },
        "Btn");
}

constexpr const char* AllianceButton = "Group_Bottom/Group_Common/Group_Menu/05_btn";
constexpr const char* CrownButton = "Group_Right/Group_Common/Group_UserCrown";
// The member list's third grade (the Elders), opened to show its members.
constexpr int ElderGroup = 2;
// The diplomacy's second group (the friends), opened to show its alliances.
constexpr int FriendsGroup = 1;
// The builder's title, which the sample throne's players applied for.
constexpr int32_t BuilderTitle = 2;

} // namespace

std::vector<ScreenOpening> AllianceScreenOpenings(const ScreenTaps& tap) {
    const Step alliance = OnHud(tap, AllianceButton);
    const Step invite = OnScreen(tap, "Group_Bottom/Group_Btn/Btn1");
    const Step members = OnScreen(tap, "Group_Bottom/Group_Btn/Btn2");
    const Step manage = OnScreen(tap, "Group_Bottom/Group_Btn/Btn3");
    const Step elders =
        OnPart<Client::UIAllianceGroup>(tap, Any<Client::UIAllianceGroup>(), "Btn", ElderGroup);
    const Step diplomacy = OnManageEntry(tap, Trait::Diplomacy);
    const Step others = OnManageEntry(tap, Trait::OtherAlliances);
    const Step titles = OnScreen(tap, "Tab/Group_Btn/Btn_2");
    return {
        {"the alliance's invitations", {alliance, invite}},
        {"the alliance's help", {alliance, OnEntry(tap, Trait::AllianceHelp)}},
        {"the alliance's research", {alliance, OnEntry(tap, Trait::AllianceResearch)}},
        // The sample alliance's goal research takes donations from the research screen's goal panel.
        {"the research goal's donations",
         {alliance, OnEntry(tap, Trait::AllianceResearch), OnScreen(tap, "Group_Description/2/Btn")}},
        {"the alliance's gifts", {alliance, OnEntry(tap, Trait::AllianceGift)}},
        {"the alliance's territory", {alliance, OnEntry(tap, Trait::AllianceTerritory)}},
        // The sample alliance's capital stands at its first level and none of the next level's cost is
        // prepared: the capital's button asks for donations towards it.
        {"the capital's preparation",
         {alliance, OnEntry(tap, Trait::AllianceTerritory),
          OnPart<Client::UISummaryItem>(
              tap, [](Client::UISummaryItem& item) { return item.Trait == Client::TabTrait::Capital; },
              "Bar/Btn"),
          OnPart<Client::UIAllianceCapitalMenu>(tap, Any<Client::UIAllianceCapitalMenu>(),
                                                "Btn_Group/BtnB")}},
        // The territory screen itself, on its capital's tab (its tab bar with the wonders' tab).
        {"the territory's capital tab",
         {alliance, OnEntry(tap, Trait::AllianceTerritory),
          OnPart<Client::UISummaryItem>(
              tap, [](Client::UISummaryItem& item) { return item.Trait == Client::TabTrait::Capital; },
              "Bar/Btn")}},
        {"the alliance's battles", {alliance, OnEntry(tap, Trait::Battle)}},
        // The war history the battles' bottom button opens: the sample battle's row, its result and side.
        {"the alliance's battle log",
         {alliance, OnEntry(tap, Trait::Battle), OnScreen(tap, "Group_Bottom/Btn")}},
        {"the alliance's members", {alliance, members}},
        {"an alliance member's management",
         {alliance, members, elders,
          OnPart<Client::UIAllianceMember>(tap, Any<Client::UIAllianceMember>(), "Group_Btn/Btn")}},
        {"the alliance's management", {alliance, manage}},
        {"the alliance's settings", {alliance, manage, OnManageEntry(tap, Trait::Setting)}},
        {"the alliance's applications", {alliance, manage, OnManageEntry(tap, Trait::Approval)}},
        {"the alliance's flag", {alliance, manage, OnScreen(tap, "List/Name/Flag_Link")}},
        {"the alliance's diplomacy", {alliance, manage, diplomacy}},
        {"a relation's row in the diplomacy",
         {alliance, manage, diplomacy,
          OnPart<Client::AllianceDiplomacyListItem>(tap, Any<Client::AllianceDiplomacyListItem>(),
                                                    "Alliance_Relationship_Item/Btn", FriendsGroup),
          OnPart<Client::UIAllianceDiplomacyItem>(tap, Any<Client::UIAllianceDiplomacyItem>(),
                                                  "Alliance_Bg")}},
        {"the other alliances", {alliance, manage, others}},
        {"an alliance's row in the list",
         {alliance, manage, others,
          OnPart<Client::UIAllianceListItem>(tap, Any<Client::UIAllianceListItem>(), "Alliance_Bg")}},
        {"the throne's titles", {OnHud(tap, CrownButton), titles}},
        {"the king's title", {OnHud(tap, CrownButton), titles, OnScreen(tap, "Content_02/King/CrownFrame")}},
        // The king's gifts: the first package's send button lists the members he may give it to.
        {"the king's gift to a member",
         {OnHud(tap, CrownButton), OnScreen(tap, "Tab/Group_Btn/Btn_3"),
          OnPart<Client::ThroneGiftPackageListItem>(tap, Any<Client::ThroneGiftPackageListItem>(),
                                                    "Btn_Send")}},
        {"a throne title",
         {OnHud(tap, CrownButton), titles,
          OnPart<Client::UIThroneTitleElement>(tap, Any<Client::UIThroneTitleElement>(), "")}},
        // The king's list of who applied for the builder's title, its queue empty.
        {"a throne title's applications",
         {OnHud(tap, CrownButton), titles,
          OnPart<Client::UIThroneTitleElement>(
              tap, [](Client::UIThroneTitleElement& title) { return title.TitleID() == BuilderTitle; }, ""),
          OnScreen(tap, "Group_Bottom/Frame/Group_Btn/Btn3")}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
