// The alliance's popups as the sample alliance's Master opens them: the contact of another alliance's
// leader and its relationship from that alliance's leaflet, the medals' help on the main screen and a
// member's dismissal from his card.

#include <functional>
#include <string>
#include <vector>

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "app/scenes/SceneManager.h"
#include "data/AllianceContent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "tests/client/PopupsReadOpenings.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using Trait = Model::AllianceContentTrait;

// The drawn node at that path under a root ("" for the root itself), or null.
Motor::Transform* Shown(Motor::Transform* root, const std::string& path) {
    Motor::Transform* node = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
    return node != nullptr && node->gameObject()->activeInHierarchy() ? node : nullptr;
}

Step OnHud(const ScreenTaps& tap, const std::string& path) {
    return [&tap, path](Client::PopupMenuBase*) {
        if (!Client::SceneManager::Verify()) return false;
        auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
        Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
        Motor::Transform* node = hud != nullptr ? Shown(hud->transform(), path) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the newest screen's control at that path.
Step OnScreen(const ScreenTaps& tap, const std::string& path) {
    return [&tap, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? Shown(shown->transform(), path) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the control at `path` of the `nth` drawn part of kind T of the newest screen.
template <class T> Step OnPart(const ScreenTaps& tap, const std::string& path, int nth = 0) {
    return [&tap, path, nth](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        int seen = 0;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && seen++ == nth)
                if (Motor::Transform* node = Shown(part->transform(), path)) return tap.onVisible(node);
        return false;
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
// The member list's third grade (the Elders), opened to show its members.
constexpr int ElderGroup = 2;
// The diplomacy's second group (the friends), opened to show its alliances.
constexpr int FriendsGroup = 1;
// Its fourth (the requests), opened the same way.
constexpr int RequestedGroup = 3;

} // namespace

std::vector<PopupOpening> AlliancePopupOpenings(const ScreenTaps& tap) {
    const Step alliance = OnHud(tap, AllianceButton);
    const Step members = OnScreen(tap, "Group_Bottom/Group_Btn/Btn2");
    const Step manage = OnScreen(tap, "Group_Bottom/Group_Btn/Btn3");
    const Step others = OnManageEntry(tap, Trait::OtherAlliances);
    const Step leaflet = OnPart<Client::UIAllianceListItem>(tap, "Alliance_Bg");
    const Step elder = OnPart<Client::UIAllianceMember>(tap, "Group_Btn/Btn");
    return {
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
    };
}

} // namespace Tarnwick::Skarvo::Testing
