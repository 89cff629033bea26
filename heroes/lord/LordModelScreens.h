#pragma once

// The lord model viewer and its choice popup. The viewer makes one model object per row of the "Character"
// table (in order, on first use, under the first camera among its children), shows exactly the one of the
// chosen id and turns it on a horizontal drag within 50 degrees either side of facing the camera. The models
// stand in the viewer's own rectangle as the screen draws it, wherever the camera's view lies: feet above its
// lowest sixth, four fifths of its height tall. The engine draws no meshes: a model's pictures are its flat
// images. The choice popup lists the models as toggles, shows a tapped one in the viewer at once and stores
// the choice on this device only on confirm; any other way out puts the viewer back on the model saved at
// opening. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/popups/SemiPopupBase.h"

namespace Motor {
class Camera;
class Canvas;
class GameObject;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Model {
class CharacterModelData;
}

namespace Tarnwick::Skarvo::Client {

class Toggle;

class LordModelUpdater : public UIMonoObject, public Motor::IDragHandler {
public:
    // The turn of a drag per screen unit, and the angles (degrees about the vertical) a model may face.
    static constexpr float DragFactor = -0.5f;
    static constexpr float MinAngle = 130.0f;
    static constexpr float MaxAngle = 230.0f;

    LordModelUpdater() = default;
    LordModelUpdater(const LordModelUpdater& other) : UIMonoObject(other) {}

    int32_t CurrentCharacterID() const { return currentCharacterID; }
    // Makes the models on first use, then shows exactly the one whose Order is the id's row's. An id
    // without a row shows the first model.
    void SetCurrentCharacterID(int32_t id);
    // The row of the current id; null when the table has none.
    std::shared_ptr<const Model::CharacterModelData> CurrentData() const;
    int32_t ModelCount() const { return static_cast<int32_t>(models.size()); }
    const std::vector<Motor::Ref<Motor::GameObject>>& Models() const { return models; }
    // The model shown now; null before the first id or without models.
    Motor::GameObject* ShownModel() const;

    void OnDrag(Motor::PointerEventData& eventData) override;
    // Turns the shown model by a drag's horizontal movement; a turn past the allowed angles is undone.
    void Turn(float dragX);
    // The shown model's angle about its turning axis, in degrees.
    float ShownAngle() const;
    // Stands the models in the viewer's rectangle on the screen (see above); they keep their place when
    // the viewer has no rectangle on a canvas or no camera.
    void StandModels();

    // A lord model's height in its own units, fitted to the viewer's rectangle.
    static constexpr float ModelHeight = 8.0f;

private:
    void MakeModels();

    int32_t currentCharacterID = 0;
    std::vector<Motor::Ref<Motor::GameObject>> models;
    bool made = false;
};

class PopupChangeLordModel : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Popup_Lord_Change";
    static constexpr const char* ItemPath = "UI_Prefabs/Lord/Popup_Lord_Change_Item";

    PopupChangeLordModel() = default;
    PopupChangeLordModel(const PopupChangeLordModel& other) : SemiPopupBase(other) {}

    // The buttons wired and one toggle item made per model, in order.
    void Awake() override;
    // Opens over the viewer, saves the chosen model and selects it.
    void OpenPopupMenu(LordModelUpdater* updater);
    // The toggles set to the model and the viewer turned to it.
    void Select(int32_t modelID);
    // Stores the viewer's model as the choice, toasts, closes, raises UpdateInfoPopup, redraws profiles.
    void OnConfirm();
    // The viewer back on the saved model, then closed.
    void OnCloseClick() override;
    void OnBackgroundClick() override;

    int32_t BackupModelNumber() const { return backupModelNumber; }
    const std::vector<Toggle*>& Toggles() const { return toggles; }

    EventHandler<> UpdateInfoPopup;

private:
    using SemiPopupBase::OpenPopupMenu;

    std::vector<Toggle*> toggles;
    int32_t backupModelNumber = 1;
    Motor::Ref<LordModelUpdater> modelUpdater;
    Motor::Ref<Motor::Transform> content;
    bool selecting = false;
};

// A camera for a lord model view under `parent` (its first child), looking at the models placed far from
// every scene.
Motor::Camera* MakeLordModelCamera(Motor::Transform* parent);

// The background of a lord model view: a canvas "LordBackground" under the screen's parent (just before
// the screen, so it is drawn under it) that the model camera draws on a plane just inside its far clip
// plane, scaled to the design's height, holding the screen's "Bg" node with its local layout. The
// background is so drawn behind the model, and only while the camera (and so the screen) is shown. Null
// without a camera or a parent; a screen without "Bg" gets an empty canvas.
Motor::Canvas* MakeLordBackground(Motor::Transform* screen, Motor::Camera* camera);

} // namespace Tarnwick::Skarvo::Client
