#pragma once

// Taking a gem from a captive hero. JailGemExtractionPopup lists the captive hero's installed gems (damaged
// ones left out), shows the chance of the chosen one and sends the attempt; JailGemExtractionResultPopup
// shows what came of it and then runs the jail detail's refresh. Both are made for each use. The jail
// detail opens the list by name (JailGemExtractionScreen, the captive id as the argument). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Captive;
class Gem;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

struct JailGemListData {
    int32_t SlotIndex = 0;
    std::shared_ptr<Model::Gem> Gem;
    std::function<void()> SelectAction;
    bool IsSelected = false;
};
using JailGemRowPtr = std::shared_ptr<JailGemListData>;

class JailGemListItem : public ListItem<JailGemRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/Slot_Item_160";
    JailGemListItem() = default;
    JailGemListItem(const JailGemListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const JailGemRowPtr& row) override;

private:
    UICache<Image> icon;
    UICache<Label> name;
    Motor::Ref<Motor::GameObject> selected;
};

class JailGemExtractionPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/Popup_ItemSingleSlide";
    JailGemExtractionPopup() = default;
    JailGemExtractionPopup(const JailGemExtractionPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    // Closed however (cancel, confirm, back), the popup goes: the next attempt makes its own.
    void ClosePopupMenu() override;
    void Init(const std::shared_ptr<Model::Captive>& captive, std::function<void()> updateMainUIAction);
    void SelectItem(const JailGemListData* data);
    void OnConfirm();
    void ShowResult(bool isSucceed);

    // The chance in percent: (the gem's extraction share + rate in thousandths) × 100.
    static float ChancePercent(const Model::Gem& gem, int32_t bonusRate);
    const std::vector<JailGemRowPtr>& Rows() const { return *dataList; }
    const JailGemListData* Selected() const { return selectedData; }
    Label* Description() const { return description.Get(); }

private:
    std::shared_ptr<Model::Captive> captive;
    std::function<void()> updateMainUIAction;
    std::shared_ptr<std::vector<JailGemRowPtr>> dataList = std::make_shared<std::vector<JailGemRowPtr>>();
    JailGemListData* selectedData = nullptr;
    int32_t selectedItemID = 0;
    UICache<LoopScrollRect<JailGemRowPtr>> scrollView;
    UICache<Label> description;
};

class JailGemExtractionResultPopup : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Popup_Gem_Extract";
    JailGemExtractionResultPopup() = default;
    JailGemExtractionResultPopup(const JailGemExtractionResultPopup& other) : PopupMenuBase(other) {}
    void Init(int32_t gemID, bool isSucceed, std::function<void()> updateMainUIAction);

private:
    std::function<void()> updateMainUIAction;
};

// Registers the opener of the extraction popup.
void RegisterJailGemExtraction();

} // namespace Tarnwick::Skarvo::Client
