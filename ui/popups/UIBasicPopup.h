#pragma once

#include "ui/popups/CommonPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The basic message popup: a normal or warning title block, the buttons, then the message (the factor's
// message over the row's).
class UIBasicPopup : public CommonPopupBase {
public:
    UIBasicPopup() = default;
    UIBasicPopup(const UIBasicPopup& other) : CommonPopupBase(other) {}

protected:
    void LoadComponents() override;
    void SetupLayout() override;
    bool SetupTitle() override;
    bool SetupMessage() override;

private:
    UICache<Motor::GameObject> warningTitle;
};

} // namespace Tarnwick::Skarvo::Client
