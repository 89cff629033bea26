#pragma once

// The first-time guide over a screen ("UI_Prefabs/Tutorial/Tutorial_TextMask"): the screen darkened but for
// one window, a text box with a tail pointing at it, a page per tap; after the last page the guide's device
// preference is set and it never shows again on this device. One shared popup under the common easel.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/popups/PopupMenuBase.h"

namespace Motor {
class RectTransform;
}

namespace Tarnwick::Skarvo::Model {
class ContentGuideData;
}

namespace Tarnwick::Skarvo::Client {

class Label;

class ContentGuideUI : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Tutorial/Tutorial_TextMask";
    enum class TailDirection : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    // Fills the UI hooks of the popup framework and the HUD's content guides: a guide is due when its row
    // exists and its preference is empty; opening one shows the shared popup (with no callback for the
    // popup framework, with the screen's own for the HUD's guides).
    static void ConnectUIHooks();
    // Whether the guide of that id is due on this device.
    static bool Due(std::string_view guideID);
    // The shared popup, made on first use; null without the UI manager or the template.
    static ContentGuideUI* Shared();

    void Awake() override;
    using PopupMenuBase::OpenPopupMenu;
    void OpenPopupMenu(const std::shared_ptr<const Model::ContentGuideData>& data,
                       std::function<void()> completeCallback);
    void ShowNextDetail();
    void ClosePopupMenu() override;

    std::int32_t Step() const { return step; }
    const std::string& GuideID() const { return guideID; }
    Motor::RectTransform* Window() const { return maskedTransform.Get(); }
    Motor::RectTransform* TextBox() const { return textBoxTransform.Get(); }
    // The tail shown now; none while no page shows.
    std::optional<TailDirection> ShownTail() const;

private:
    void SetDetail();
    std::string guideID;
    std::shared_ptr<const Model::ContentGuideData> data;
    std::int32_t step = 0;
    std::function<void()> completeCallback;
    Motor::Ref<Motor::RectTransform> maskedTransform;
    Motor::Ref<Motor::RectTransform> textBoxTransform;
    std::array<Motor::Ref<Motor::Transform>, 4> tails;
    Motor::Ref<Label> textLabel;
};

} // namespace Tarnwick::Skarvo::Client
