#pragma once

// The alliance's settings, opened from the manage screen: name, short name and notice (alliance text
// fields), join approval and the two join requirements. Renaming costs gold: the name change's price when
// the name differs from the alliance's, the short name change's when the short name does (exact, case
// included); the confirm button shows the sum.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "core/scene/ListElement.h"
#include "data/LanguageCode.h"
#include "ui/lists/PooledScrollRect.h"
#include "ui/popups/FullPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class Toggle;
class UIAllianceEditGroup;

// A number field with a minus and a plus button that never holds a negative number.
class UIAllianceRequirement : public UIMonoObject {
public:
    UIAllianceRequirement() = default;
    UIAllianceRequirement(const UIAllianceRequirement& other) : UIMonoObject(other) {}

    void Awake() override;
    // The field's number (0 when it is none), at least 0.
    int32_t Amount() const;
    void SetAmount(int32_t value);
    void OnChangeValue(const std::string& text);
    void Decrease();
    void Increase();

private:
    UICache<::InputField> input;
};

// One language of the settings' language list: whether it is the chosen one, and what choosing it does.
struct AllianceSettingGridData {
    Localization::LanguageCode LanguageCode = Localization::LanguageCode::None;
    std::function<bool(Localization::LanguageCode)> Check;
    std::function<void(Localization::LanguageCode)> Select;
};
using AllianceSettingGridDataPtr = std::shared_ptr<AllianceSettingGridData>;

// A language row: its name and a toggle on while it is the chosen one; switching it on chooses it.
class UIAllianceSettingGridElement : public ListElement<AllianceSettingGridDataPtr> {
public:
    UIAllianceSettingGridElement() = default;
    UIAllianceSettingGridElement(const UIAllianceSettingGridElement& other) : ListElement(other) {}
    using ListElement<AllianceSettingGridDataPtr>::Setup;
    void Awake() override;
    void Setup(const AllianceSettingGridDataPtr& data) override;
    Label* LanguageName() const { return languageName.Get(); }
    Toggle* LanguageToggle() const { return toggle.Get(); }

private:
    UICache<Label> languageName;
    UICache<Toggle> toggle;
    AllianceSettingGridDataPtr gridData;
};

class AllianceSettingGrid
    : public PooledScrollRect<AllianceSettingGridDataPtr, UIAllianceSettingGridElement> {
public:
    AllianceSettingGrid() = default;
    AllianceSettingGrid(const AllianceSettingGrid& other) : PooledScrollRect(other) {}
};

class AllianceSettingPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Setting";
    static constexpr const char* LanguageElementPath = "UI_Prefabs/Alliance/Language_Text_Item";

    AllianceSettingPopup() = default;
    AllianceSettingPopup(const AllianceSettingPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Refills the editors and the requirements from the alliance, then opens.
    void Setup();
    void UpdateLayout();
    void ClosePopupMenu() override;
    void UpdateButtonCash();
    void OnClickConfirm();
    void ProcessRequest(bool success);
    // The language list: one row per language, made once, the alliance's language chosen; nothing opens it
    // (its section stays hidden), so the language sent is the alliance's own.
    void InitializeGrid();
    void UpdateGrid(Localization::LanguageCode code);
    bool CheckLanguage(Localization::LanguageCode code) const { return code == lastSelectedCode; }
    const std::vector<AllianceSettingGridDataPtr>& GridData() const { return *gridData; }

    SafeEvent<void*, EventArgs<>&> BackManage;
    int32_t Cash() const { return cash; }
    UIAllianceEditGroup* NameGroup() const { return nameGroup.Get(); }
    UIAllianceEditGroup* AliasGroup() const { return aliasGroup.Get(); }
    UIAllianceEditGroup* NoticeGroup() const { return noticeGroup.Get(); }
    UIAllianceRequirement* Power() const { return power.Get(); }
    UIAllianceRequirement* CastleLevel() const { return castleLevel.Get(); }
    Toggle* RequireApproval() const { return requireApproval.Get(); }
    Button* ConfirmButton() const { return cashConfirm.Get(); }

private:
    Controller::GameController& Game() const;
    UICache<UIAllianceEditGroup> nameGroup, aliasGroup, noticeGroup;
    UICache<UIAllianceRequirement> power, castleLevel;
    UICache<Toggle> requireApproval, noRequireApproval;
    UICache<Button> cashConfirm;
    int32_t cash = 0;
    Localization::LanguageCode lastSelectedCode = Localization::LanguageCode::None;
    Motor::Ref<AllianceSettingGrid> grid;
    std::shared_ptr<std::vector<AllianceSettingGridDataPtr>> gridData =
        std::make_shared<std::vector<AllianceSettingGridDataPtr>>();
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
