#pragma once

// A cost row of the training screen and the clinic: a resource icon, "held/needed" (the held part painted
// by whether it covers the need) and a plus button that opens the scene's purchase popup for the missing
// resource. The setters do nothing for a missing widget. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "ui/effects/StringColor.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

class UIResourceAmountItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/Barracks_Resources_Item";
    UIResourceAmountItem() = default;
    UIResourceAmountItem(const UIResourceAmountItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void Set(Model::ResourceType type, int64_t amount);
    void SetIcon(Model::ResourceType type);
    void SetIcon(std::string_view iconName);
    void SetAmount(int64_t amount);
    void SetAmount(int64_t current, int64_t maximum);
    void SetAmount(int64_t current, StringColor color, int64_t maximum);
    void SetAmount(Model::ResourceType type, int64_t current, StringColor color, int64_t maximum);
    // The plus button opens the purchase popup for `count` of the resource; `closed` runs when it closes.
    void ShowPurchaseButton(Model::ResourceType type, int32_t count, std::function<void()> closed);
    void HidePurchaseButton();
    void OnClickedAddButton();

    Label* Amount() const { return amount.Get(); }
    Button* AddButton() const { return addButton.Get(); }
    // "{0}/{1}" with the current amount abbreviated and painted, the maximum abbreviated.
    static std::string AmountText(int64_t current, StringColor color, int64_t maximum);

private:
    UICache<Image> icon;
    UICache<Label> amount;
    UICache<Button> addButton;
    std::function<void()> onClickedAddButtonHandler;
};

} // namespace Tarnwick::Skarvo::Client
