#pragma once

// The rows of the flag editor's three lists: one preset (a shape, a colour or a mark) with its picture and
// a marker when it is the chosen one; a tap hands the row's data to the editor.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/scene/UIMonoObject.h"
#include "data/AllianceFlagPresetTrait.h"
#include "ui/lists/ListItem.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;

struct AllianceFlagPresetItemData {
    Model::AllianceFlagPresetTrait Trait = Model::AllianceFlagPresetTrait::Color;
    int32_t ID = 0;
    std::function<void(const std::shared_ptr<AllianceFlagPresetItemData>&)> OnClicked;
    bool Selected = false;
};
using AllianceFlagPresetItemDataPtr = std::shared_ptr<AllianceFlagPresetItemData>;

class AllianceFlagPresetItem : public ListItem<AllianceFlagPresetItemDataPtr> {
public:
    AllianceFlagPresetItem() = default;
    AllianceFlagPresetItem(const AllianceFlagPresetItem& other) : ListItem(other) {}

    void Initialize() override { LoadComponents(); }
    void OnEnter(const AllianceFlagPresetItemDataPtr& data) override;
    // "Selected" (the marker) and the button "Btn", which calls OnClicked; the kinds then find their image.
    virtual void LoadComponents();
    // Shows the marker of a chosen row; the kinds then draw their preset.
    virtual void Bind();
    // Hands the bound data to its handler.
    virtual void OnClicked();

    Image* PresetImage() const { return image.Get(); }
    Motor::GameObject* SelectedTag() const { return selectedTag.Get(); }

protected:
    UICache<Image> image;
    UICache<Motor::GameObject> selectedTag;
    UICache<Button> button;
};

// A colour row: "Flag_Bg" tinted with the preset's colour.
class AllianceFlagPresetColorItem : public AllianceFlagPresetItem {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Flag_Color_Item";
    AllianceFlagPresetColorItem() = default;
    AllianceFlagPresetColorItem(const AllianceFlagPresetColorItem& other) : AllianceFlagPresetItem(other) {}
    void LoadComponents() override;
    void Bind() override;
};

// A shape row: "Flag_Item" showing the shape's sprite.
class AllianceFlagPresetShapeItem : public AllianceFlagPresetItem {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Flag_Shape_Item";
    AllianceFlagPresetShapeItem() = default;
    AllianceFlagPresetShapeItem(const AllianceFlagPresetShapeItem& other) : AllianceFlagPresetItem(other) {}
    void LoadComponents() override;
    void Bind() override;
};

// A mark row: the image on the row's own node showing the mark's sprite.
class AllianceFlagPresetMarkItem : public AllianceFlagPresetItem {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Flag_Pattern_Item";
    AllianceFlagPresetMarkItem() = default;
    AllianceFlagPresetMarkItem(const AllianceFlagPresetMarkItem& other) : AllianceFlagPresetItem(other) {}
    void LoadComponents() override;
    void Bind() override;
};

} // namespace Tarnwick::Skarvo::Client
