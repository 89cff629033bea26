#pragma once

// The scene's purchase popup as the shop gives it, for screen tests: it records what it was opened for and
// closes when the test says so. `Install` makes it the current scene's lazy "UIPurchasePopup".

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/scenes/SceneServices.h"
#include "core/scene/MonoObject.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/widgets/PurchasePopup.h"

namespace Tarnwick::Skarvo::Testing {

class RecordingPurchasePopup : public MonoObject, public Client::IPurchasePopup {
public:
    void Open(const std::shared_ptr<const Model::Item>& item, int32_t count, std::function<void()> closed,
              int64_t target) override {
        opened.push_back(item ? item->ID() : 0);
        counts.push_back(count);
        targets.push_back(static_cast<int32_t>(target));
        onClosed = std::move(closed);
    }
    void Open(Model::ResourceType type, int32_t count, std::function<void()> closed) override {
        opened.push_back(-static_cast<int32_t>(type));
        counts.push_back(count);
        targets.push_back(0);
        onClosed = std::move(closed);
    }
    void Close() {
        if (auto closed = std::move(onClosed)) closed();
    }

    // The popup the current scene makes on first use is written to `made`; the test clears
    // `SceneServices::Current().LoadPopupUI` in its tear-down.
    static void Install(RecordingPurchasePopup*& made) {
        Client::SceneServices::Current().LoadPopupUI = [&made](std::string_view type, std::string_view,
                                                               Motor::Transform* layer) -> Motor::Component* {
            if (type != Client::IPurchasePopup::SlotName) return nullptr;
            Motor::GameObject* object = Motor::GameObject::CreateUI("PurchasePopup");
            object->transform()->SetParent(layer, false);
            made = object->AddComponent<RecordingPurchasePopup>();
            return made;
        };
    }

    std::vector<int32_t> opened, counts, targets;
    std::function<void()> onClosed;
};

} // namespace Tarnwick::Skarvo::Testing
