#pragma once

// The popups of other features that the shared widgets hand over to, as the widgets see them: each is
// one of the current scene's lazy popups under its slot name, and the feature that owns the popup
// implements the interface. A scene without the popup (or a popup without the interface) gives none.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "hud/SceneScreens.h"

namespace Tarnwick::Skarvo::Model {
struct AllianceLeaflet;
class AllianceMembersParameter;
} // namespace Tarnwick::Skarvo::Model

namespace Motor {
class Component;
}

namespace Tarnwick::Skarvo::Client {

namespace Detail {
// The current scene's lazy popup under that slot, made on first use; null without a scene or slot.
Motor::Component* CurrentScenePopup(std::string_view slot);
} // namespace Detail

template <class I> I* CurrentScenePopupAs() {
    return dynamic_cast<I*>(Detail::CurrentScenePopup(I::SlotName));
}

// An alliance's public page, with what its member-list and relationship buttons lead to.
class IAllianceLeafletPopup {
public:
    static constexpr const char* SlotName = SceneScreens::UIAllianceLeafletPopup.popupType.data();
    using MemberList = std::function<void(const std::shared_ptr<Model::AllianceMembersParameter>&)>;
    using MainScreen = std::function<void()>;
    using Relationship = std::function<void(const std::shared_ptr<Model::AllianceLeaflet>&)>;

    virtual ~IAllianceLeafletPopup() = default;
    virtual void Setup(const std::shared_ptr<Model::AllianceLeaflet>& leaflet, MemberList onMemberList,
                       MainScreen onMainScreen, Relationship onRelationship) = 0;
};

class IAllianceMemberPopup {
public:
    static constexpr const char* SlotName = SceneScreens::UIAllianceMemberPopup.popupType.data();
    virtual ~IAllianceMemberPopup() = default;
    virtual void Setup(const std::shared_ptr<Model::AllianceMembersParameter>& parameter) = 0;
};

class IAllianceRelationshipPopup {
public:
    static constexpr const char* SlotName = SceneScreens::UIAllianceRelationshipPopup.popupType.data();
    virtual ~IAllianceRelationshipPopup() = default;
    virtual void Open(const std::shared_ptr<Model::AllianceLeaflet>& leaflet) = 0;
};

class IChatPopupMenu {
public:
    static constexpr const char* SlotName = SceneScreens::UIChatPopupMenu.popupType.data();
    virtual ~IChatPopupMenu() = default;
    virtual void OpenPopupPrivateChat(int32_t userID) = 0;
};

} // namespace Tarnwick::Skarvo::Client
