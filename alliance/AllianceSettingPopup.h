#pragma once

// The alliance's settings, opened from the manage screen: name, short name and notice (alliance text
// fields), join approval and the two join requirements. Renaming costs gold: the name change's price when
// the name differs from the alliance's, the short name change's when the short name does (exact, case
// included); the confirm button shows the sum.

#include <cstdint>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "data/LanguageCode.h"
#include "ui/popups/FullPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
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

class AllianceSettingPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Setting";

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
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
