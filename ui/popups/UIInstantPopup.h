#pragma once

#include <cstdint>
#include <memory>

#include "ui/popups/CommonPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The instant completion popup: a gold price for a cost (its time and missing resources) or a fixed price;
// with a queue it follows the queue's remaining time every frame and closes itself when the queue stops.
class UIInstantPopup : public CommonPopupBase {
public:
    UIInstantPopup() = default;
    UIInstantPopup(const UIInstantPopup& other) : CommonPopupBase(other) {}

    void LateUpdate() override;
    void ClosePopupMenu() override;
    Label* TimeLabel() const { return timeLabel.Get(); }

protected:
    void LoadComponents() override;
    void SetupLayout() override;

private:
    std::shared_ptr<ICityQueueProcessor> queueProcessor;
    int32_t freeMinute = 0;
    UICache<Label> timeLabel;
    bool isProcessing = false;
};

} // namespace Tarnwick::Skarvo::Client
