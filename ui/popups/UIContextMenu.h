#pragma once

#include <cstdint>

#include "app/scenes/Model.h"
#include "engine/Ref.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/UIHooks.h"

namespace Tarnwick::Skarvo::Client {

// A scene model that stands for a building of the city (a building slot or the building on it).
class IBuildingKeyModel {
public:
    virtual ~IBuildingKeyModel() = default;
    virtual int32_t BuildingKey() const = 0;
};

// The base of the ring menus shown over a selected scene model: a positioned root "[ContextRoot]" under
// the menu's canvas follows the model (or MenuTag) on the screen every frame, and the escape key hides it.
// It is not kept inside the screen: it follows the model off the edges.
//
// New virtual operations after UICanvasObject's: Show, Hide, SetCurrentStructureModel, UpdateTargetModel,
// Clear.
class UIContextMenu : public UICanvasObject {
public:
    UIContextMenu() = default;
    UIContextMenu(const UIContextMenu& other) : UICanvasObject(other) {}

    Motor::Ref<Motor::RectTransform> Parent;
    Motor::Ref<Client::Scenes::Model> TargetModel;
    Motor::Ref<Motor::Transform> MenuTag;
    bool IsShow = false;

    // The base hook, the root "[ContextRoot]" on the "UI" layer, the canvas at order -5, then hidden.
    void Awake() override;
    void LateUpdate() override { UpdateTargetModel(); }

    // Shows, places the root and pushes a new escape action (each call pushes one).
    virtual void Show();
    // Clears unless dontClear, hides, removes the last escape action when shown.
    virtual void Hide(bool dontClear);
    virtual void SetCurrentStructureModel(Client::Scenes::Model* targetModel);
    virtual void UpdateTargetModel();
    // The world point the root stands over: the menu tag's, else the reasonable centre of what the target
    // draws; the origin without either.
    Motor::Vector3 FollowedPoint() const;
    virtual void Clear() { TargetModel.Reset(); }

    bool EqualsModel(const Client::Scenes::Model* targetModel) const {
        return targetModel != nullptr && TargetModel.Get() == targetModel;
    }
    // Whether the target is a building slot or building whose building key is that one.
    bool EqualsModel(int32_t buildingKey) const {
        auto* building = dynamic_cast<const IBuildingKeyModel*>(TargetModel.Get());
        return building != nullptr && building->BuildingKey() == buildingKey;
    }

private:
    EscapeAction escapeAct;
};

} // namespace Tarnwick::Skarvo::Client
