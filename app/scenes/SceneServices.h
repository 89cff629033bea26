#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Motor {
class Component;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

// What the scenes and the scene manager call of the parts built on top of them (the UI manager, sound,
// the application object, funnels, the alliance and chat screens, the memory manager). Each part installs
// its operation at start-up; an operation not installed does nothing. Main thread only.
struct SceneServices {
    // UI manager
    std::function<void()> CloseAllPopup;
    std::function<void()> RequestShowLoading;
    std::function<void()> RequestHideLoading;
    std::function<void(float progress)> CalcLoadingProgress;
    std::function<void()> ClearCommonPopups;
    // Loads a popup's UI template under the scene's popup layer, closed, with the screen class of its popup
    // type on it; that screen, or null when no screen of that type is known (the HUD's screen factories
    // install it).
    std::function<Motor::Component*(std::string_view popupType, std::string_view path,
                                    Motor::Transform* popupLayer)>
        LoadPopupUI;
    // Whether a popup is open, and the purchase popup's refresh after a resource change.
    std::function<bool(Motor::Component* popup)> IsPopupOpen;
    std::function<void(Motor::Component* purchasePopup)> PurchasePopupUpdatedResource;
    // Sound, application object, material animations, funnels
    std::function<void()> StopAllSound;
    std::function<void()> ClearEscapeActions;
    // The application's audio listener follows this node (a map scene's camera).
    std::function<void(Motor::Transform* target)> AttachAudioListener;
    std::function<void()> ClearMaterialAnimations;
    std::function<void(std::string_view step)> SendFunnel;
    // Alliance preferences and the game controller's chat
    std::function<void()> ClearAlliancePreferences;
    std::function<void()> ClearChatReceiveHandlers;
    // Memory manager: the total in use (no collection forced) and a request for a young collection.
    std::function<std::int64_t()> TotalMemory;
    std::function<void()> RequestCollection;

    static SceneServices& Current();
};

} // namespace Tarnwick::Skarvo::Client
