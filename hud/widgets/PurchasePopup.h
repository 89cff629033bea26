#pragma once

// The scene's buy screen ("UIPurchasePopup" among the scene's lazy popups), as the shared widgets open it:
// for an item or for a resource, with the required amount and an action it runs when it closes. The shop's
// purchase popup implements it; a scene without one offers no purchase.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/scenes/BaseScreens.h"
#include "data/Item.h"
#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Client {

class Scene;

class IPurchasePopup {
public:
    static constexpr const char* SlotName = BaseScreens::UIPurchasePopup.popupType.data();

    virtual ~IPurchasePopup() = default;
    virtual void Open(const std::shared_ptr<const Model::Item>& item, int32_t requiredCount,
                      std::function<void()> onClosed, int64_t targetID) = 0;
    virtual void Open(Model::ResourceType type, int32_t requiredCount, std::function<void()> onClosed) = 0;

    // The current scene's purchase popup (made on first use); null when the scene has none.
    static IPurchasePopup* OfCurrentScene();
};

} // namespace Tarnwick::Skarvo::Client
