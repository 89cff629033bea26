#pragma once

#include <functional>
#include <string_view>

#include "engine/Vector3.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// A small two-button menu at a world position, made for one use ("UI_Prefabs/Common/Tooltip_Menu_2set")
// and destroyed by any of its buttons; "entire_blank_btn", over the rest of the screen, runs neither action.
class UITooltipMenu : public UICanvasObject {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Tooltip_Menu_2set";

    UITooltipMenu() = default;
    UITooltipMenu(const UITooltipMenu& other) : UICanvasObject(other) {}

    void Init(std::string_view leftButtonText, std::string_view rightButtonText,
              std::function<void()> leftAction, std::function<void()> rightAction, Motor::Vector3 startPos);
    void OnClickLeftBtn();
    void OnClickRightBtn();

private:
    void Close();
    std::function<void()> leftButtonAction;
    std::function<void()> rightButtonAction;
};

} // namespace Tarnwick::Skarvo::Client
