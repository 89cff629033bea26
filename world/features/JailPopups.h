#pragma once

// The jail and the bail lists. JailPopup lists the enemy heroes the player holds captive, with the jail's
// fill and the execution buff; a row opens JailDetailPopup, where the captive is released or executed (after
// a confirmation with a message to its owner) or robbed of a gem. The bail popups list captured heroes with
// their return countdown and bail cost: RequestBailPopup the player's own, wherever they are held, and
// StrangerJailListPopup the captives of one other lord; the player pays bail for his own heroes. A list
// fetched from the server is kept in the preferences for 30 minutes per lord. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TriggerManager.h"
#include "engine/Ref.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Captive;
struct BailListItemInfo;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

class InputField;

namespace Tarnwick::Skarvo::Client {

class Button;
class Dropdown;
class Label;
class Slider;
class JailPopup;

struct JailListData {
    std::shared_ptr<Model::Captive> Captive;
    JailPopup* MainUI = nullptr;
};
using JailRowPtr = std::shared_ptr<JailListData>;

class JailListItem : public ListItem<JailRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Jail/Jail_Hero_ListItem";
    JailListItem() = default;
    JailListItem(const JailListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const JailRowPtr& row) override;
    void LateUpdate() override;
    TimeSpan GetRemainReleaseTime() const;
    void RefreshRemainReleaseTime();
    void DisableButton();
    // Run once when the captive's release time passes (the dialogs' own closing).
    std::function<void()> actionAfterExpiry;

private:
    void OpenDetail();
    UICache<Label> heroName, heroLevel, userName, userLevel, timeText;
    UICache<Slider> gauge;
    UICache<Button> detailButton;
    Motor::Ref<Motor::GameObject> jewelTextGroup;
    Motor::Ref<Motor::Transform> stars;
    float secondTimer = 0.0f;
    bool counting = false;
};

class JailPopup : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::JailPopup;
    static constexpr const char* AssetPath = Screen.path.data();
    JailPopup() = default;
    JailPopup(const JailPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenPopupMenu() override;
    void InitializeLayout();
    void InitializeScroll();
    void UpdateCapableCount();
    void UpdateBuffInfomation();
    void LateUpdate() override;

    const std::vector<JailRowPtr>& Rows() const { return *rows; }
    Label* CountLabel() const { return num.Get(); }
    Motor::GameObject* Caption() const { return caption.Get(); }

private:
    UICache<Label> num, tip1, tip2, buffTime;
    Motor::Ref<Motor::GameObject> caption, timerObject, disableLabel;
    UICache<LoopScrollRect<JailRowPtr>> scroll;
    std::shared_ptr<std::vector<JailRowPtr>> rows = std::make_shared<std::vector<JailRowPtr>>();
    bool buffRunning = false;
    float buffTimer = 0.0f;
    TriggerManager::Action bailed;
};

// The release or execution dialog: the captive's row, a message (typed, censored when editing ends) and the
// confirm that sends it. The two dialogs supply their texts, their preset row and their request.
class JailAbstractRequestPopup : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Jail/Popup_ReleaseTextField";
    JailAbstractRequestPopup() = default;
    JailAbstractRequestPopup(const JailAbstractRequestPopup& other) : PopupMenuBase(other) {}

    std::function<void()> OnClose;
    void Awake() override;
    void InitializeHeroInfo(const std::shared_ptr<Model::Captive>& captive);
    void ReplaceBadWords();
    std::string GetText();
    int64_t GetCaptiveID() const;
    void OnConfirm();

    virtual const char* GetTitleKey() const = 0;
    virtual const char* GetDescriptionKey() const = 0;
    virtual const char* GetConfirmButtonKey() const = 0;
    // The preset row of the dialog.
    virtual int32_t GetMessagePresetListID() const = 0;
    Dropdown* PresetDropdown() const { return dropDown.Get(); }
    Label* PresetLabel() const { return dropDownLabel.Get(); }
    ::InputField* Input() const { return inputField; }
    // The input watch: while the field has the focus the presets fall back to the first, caption hidden.
    void LateUpdate() override;

protected:
    // Sends the dialog's request with the message, and plays its sound.
    virtual void OnConfirmButtonClick(Controller::GameController& game, const std::string& text) = 0;

private:
    void CloseAndDestroy();
    void FillPresets();
    std::shared_ptr<Model::Captive> captive;
    ::InputField* inputField = nullptr;
    UICache<Dropdown> dropDown;
    UICache<Label> dropDownLabel;
};

class JailReleasePopup : public JailAbstractRequestPopup {
public:
    JailReleasePopup() = default;
    JailReleasePopup(const JailReleasePopup& other) : JailAbstractRequestPopup(other) {}
    const char* GetTitleKey() const override { return "UITextPopUpTitleHeroDischarge"; }
    const char* GetDescriptionKey() const override { return "UITextPopUpDescHeroDischarge"; }
    const char* GetConfirmButtonKey() const override { return "UITextPopUpButtonHeroDischarge"; }
    int32_t GetMessagePresetListID() const override;

protected:
    void OnConfirmButtonClick(Controller::GameController& game, const std::string& text) override;
};

class JailExecutePopup : public JailAbstractRequestPopup {
public:
    JailExecutePopup() = default;
    JailExecutePopup(const JailExecutePopup& other) : JailAbstractRequestPopup(other) {}
    const char* GetTitleKey() const override { return "UITextPopUpTitleHeroExecution"; }
    const char* GetDescriptionKey() const override { return "UITextPopUpDescHeroExecution"; }
    const char* GetConfirmButtonKey() const override { return "UITextPopUpButtonHeroExecution"; }
    int32_t GetMessagePresetListID() const override;

protected:
    void OnConfirmButtonClick(Controller::GameController& game, const std::string& text) override;
};

class JailDetailPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Jail/Jail_Detail";
    JailDetailPopup() = default;
    JailDetailPopup(const JailDetailPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Opens under the jail's title.
    void OpenPopupMenu() override;
    void Init(const std::shared_ptr<Model::Captive>& captive);
    void SetMainUI(PopupMenuBase* main) { mainUI = main; }
    void UpdateUI();
    void DestroyPopupMenu();
    void LateUpdate() override;

    void OnClickRelease();
    void OnClickExecute();
    // The gem area: the extraction popup, only with an installed gem whose wait is over.
    void OnClickGemArea();
    TimeSpan GetRemainExecuteTime() const;
    bool HasGem() const;
    bool CanExtractGemTime() const;
    // The caption of the gem area: empty, removable, or the wait.
    std::string GemCaption() const;
    // The captive hero's figure under "Img_Champion" (none when its asset is missing).
    void UpdateSkeleton();
    // The five gem slots: hidden without an entry; a locked or empty slot shows its blank, a set gem its
    // icon, modifier and value.
    void UpdateGemSlots();
    // The execution buff's band: its time left while the buff runs, else its "No buff".
    void UpdateBuffBand();
    JailAbstractRequestPopup* Dialog() const { return dialog.Get(); }

private:
    template <class Dialog> void OpenDialog();
    std::shared_ptr<Model::Captive> captive;
    Motor::Ref<PopupMenuBase> mainUI;
    Motor::Ref<JailAbstractRequestPopup> dialog;
    UICache<Label> heroName, heroLevel, userName, guildName, userLevel, buffAmount, releaseText, executeTimer,
        gemCaption;
    UICache<Slider> releaseGauge;
    UICache<Label> buffTime;
    Motor::Ref<Motor::GameObject> executeTimerObject, buffTimerObject, noBuffObject;
    float secondTimer = 0.0f;
    TriggerManager::Action bailed;
};

// ---- bail ----

using BailInfoPtr = std::shared_ptr<Model::BailListItemInfo>;

// The bail lists kept per lord: the reply's time and its JSON. A value that does not read back (not a
// number, not an array of entries) is deleted so the list is fetched again; at most MaxCachedLords other
// lords are kept.
struct BailListCache {
    static constexpr int64_t DurationTicks = 30LL * 60 * 10'000'000;
    static constexpr std::size_t MaxCachedLords = 16;
    // The fresh cached list of `userID`, or none (stale, missing or unreadable; unreadable is deleted).
    static std::optional<std::vector<BailInfoPtr>> Read(int32_t userID, DateTime now);
    static void Write(int32_t userID, DateTime now, const std::vector<BailInfoPtr>& list, int32_t ownID);
    static void Delete(int32_t userID);
    static std::string ToJson(const std::vector<BailInfoPtr>& list);
    // Null when the text is not a list of entries.
    static std::optional<std::vector<BailInfoPtr>> FromJson(std::string_view text);
};

class AbstractBailPopup;

struct RequestBailListData {
    BailInfoPtr Info;
    AbstractBailPopup* MainUI = nullptr;
};
using BailRowPtr = std::shared_ptr<RequestBailListData>;

class RequestBailListItem : public ListItem<BailRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Jail/Jail_MyHero_Item";
    RequestBailListItem() = default;
    RequestBailListItem(const RequestBailListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const BailRowPtr& row) override;
    void LateUpdate() override;
    int32_t BailCost() const;
    void RequestBail();

protected:
    // The tag of a row of the player's own list; the other lord's rows show the second.
    virtual void UpdateTag();
    Motor::Ref<Motor::Transform> tag1, tag2;

private:
    UICache<Label> userName, userLevel, guildName, location, heroName, heroLevel, cost, timeText;
    UICache<Slider> gauge;
    UICache<Button> requestBailButton;
    float secondTimer = 0.0f;
    bool counting = false;
};

// A row of another lord's captives.
class StrangerJailListItem : public RequestBailListItem {
public:
    StrangerJailListItem() = default;
    StrangerJailListItem(const StrangerJailListItem& other) : RequestBailListItem(other) {}

protected:
    void UpdateTag() override;
};

class AbstractBailPopup : public SemiPopupBase {
public:
    AbstractBailPopup() = default;
    AbstractBailPopup(const AbstractBailPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenPopupMenu() override;
    void OpenPopupMenu(int32_t userID);
    void RefreshBailList();
    void OnResponse(const std::shared_ptr<std::vector<BailInfoPtr>>& reply);
    void ForceRefresh();
    int32_t UserID() const { return userID; }
    const std::vector<BailRowPtr>& Rows() const { return *rows; }

protected:
    // Finds the list and gives it the row template with the popup's row class.
    virtual void InitializeScroll() = 0;
    template <class Row> void InitializeScrollWith();
    virtual void RequestBailList() = 0;
    virtual void InitializeScrollData() = 0;
    void Fill();

    int32_t userID = 0;
    std::vector<BailInfoPtr> dataList;
    std::shared_ptr<std::vector<BailRowPtr>> rows = std::make_shared<std::vector<BailRowPtr>>();
    UICache<LoopScrollRect<BailRowPtr>> scroll;
    TriggerManager::Action bailed;
};

class RequestBailPopup : public AbstractBailPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::RequestBailPopup.path.data();
    RequestBailPopup() = default;
    RequestBailPopup(const RequestBailPopup& other) : AbstractBailPopup(other) {}

protected:
    void InitializeScroll() override;
    void RequestBailList() override;
    void InitializeScrollData() override;
};

class StrangerJailListPopup : public AbstractBailPopup {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Jail/Popup_JailHeroList";
    StrangerJailListPopup() = default;
    StrangerJailListPopup(const StrangerJailListPopup& other) : AbstractBailPopup(other) {}

protected:
    void InitializeScroll() override;
    void RequestBailList() override;
    void InitializeScrollData() override;
};

} // namespace Tarnwick::Skarvo::Client
