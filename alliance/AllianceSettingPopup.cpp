/*
 * Runs the alliance settings screen: it fills the name, tag, notice, approval and requirement
 * controls from the current alliance, prices the changes and sends the result. Setup loads the
 * values through UpdateLayout and then opens the screen. While the player types, UpdateButtonCash
 * keeps the price in cash, which OnClickConfirm later checks against the player's gold. The chosen
 * language is held in lastSelectedCode and goes out with the other values. ProcessRequest receives
 * the answer and either closes the screen or leaves it open with a toast.
 */
#include "alliance/AllianceSettingPopup.h"

#include <charconv>
#include <string>

#include "alliance/UIAllianceEditGroup.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "data/MagicValue.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/CultureNumber.h"

namespace Tarnwick::Skarvo::Client {

using Model::StringValidationResult;
using Model::ToastTrait;

namespace {
// The whole text must be one number that fits in 32 bits, otherwise the result is 0. "12" gives
// 12, while "12a" stops at the letter, and "" and "3000000000" fail to convert. "-5" does give -5,
// so callers clamp negatives themselves.
int32_t Parse(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}
} // namespace

// ---- The number field ----

void UIAllianceRequirement::Awake() {
    UIMonoObject::Awake();
    input = FindInputField("InputField", transform());
    if (::InputField* field = input.Get())
        field->SetChangeEvent([this](void*, EventArgs<std::string>& args) { OnChangeValue(args.Value()); });
    if (Button* left = FindButton("Left", transform()))
        left->SetAction([this](void*, EventArgs<>&) { Decrease(); });
    if (Button* right = FindButton("Right", transform()))
        right->SetAction([this](void*, EventArgs<>&) { Increase(); });
}

// Reads the number back from the text on each call, as no separate value is kept. A missing field,
// unreadable text or a negative number counts as 0.
int32_t UIAllianceRequirement::Amount() const {
    const ::InputField* field = input.Get();
    if (field == nullptr) return 0;
    const int32_t value = Parse(const_cast<::InputField*>(field)->Text().value_or(std::string()));
    return value < 0 ? 0 : value;
}

void UIAllianceRequirement::SetAmount(int32_t value) {
    if (::InputField* field = input.Get()) field->SetText(std::to_string(value));
}

// Writes the cleaned number back into the field after an edit, so "007" turns into "7", and "-5"
// or an emptied field turns into "0".
void UIAllianceRequirement::OnChangeValue(const std::string& text) {
    const int32_t value = Parse(text);
    SetAmount(value < 0 ? 0 : value);
}

// Stops at zero: from 0 the step gives -1, which is written as 0.
void UIAllianceRequirement::Decrease() {
    const int32_t value = Amount() - 1;
    SetAmount(value < 0 ? 0 : value);
}

void UIAllianceRequirement::Increase() {
    const int32_t value = Amount();
    // No upper bound but the number's own: the field never wraps to a negative number.
    SetAmount(value == INT32_MAX ? value : value + 1);
}

// ---- The settings screen ----

Controller::GameController& AllianceSettingPopup::Game() const {
    // Uses the popup's own controller when one was set, otherwise the shared instance. The result
    // is dereferenced unchecked, so one of the two must exist.
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AllianceSettingPopup::Awake() {
    FullPopupBase::Awake();
    // Finds an edit group's node and gives it the script if it has none. A missing node yields
    // null, which the later uses of these groups check for.
    auto editor = [this](const char* path, AllianceEditType kind) -> UIAllianceEditGroup* {
        Motor::Transform* node = FindChild(path, transform());
        if (node == nullptr) return nullptr;
        auto* group = node->gameObject()->GetOrAddComponent<UIAllianceEditGroup>();
        group->SetType(kind);
        return group;
    };
    nameGroup = editor("Group_List_1/Group_1", AllianceEditType::Name);
    aliasGroup = editor("Group_List_1/Group_2", AllianceEditType::ShortName);
    noticeGroup = editor("Group_List_2", AllianceEditType::Notice);
    // Name and tag report their edits because they carry a price; the notice is free, so its edits
    // leave the button alone.
    for (auto* slot : {&nameGroup, &aliasGroup})
        if (UIAllianceEditGroup* group = slot->Get()) group->SetValueChange([this] { UpdateButtonCash(); });
    if (Motor::Transform* languages = FindChild("Group_List_3", transform()))
        languages->gameObject()->SetActive(false);
    if (auto* list = transform()->GetComponentInChildren<AllianceSettingGrid>(true)) {
        grid = list;
        if (Motor::Transform* element = AssetAssist::Instantiate(LanguageElementPath, list->transform())) {
            // This element serves as the list's template, so it is switched off to keep it from
            // showing as a row of its own.
            element->gameObject()->SetActive(false);
            list->SetTemplate(element->gameObject());
        }
    }
    noRequireApproval = FindToggle("Group_List_4/Group_1/Toggle", transform());
    requireApproval = FindToggle("Group_List_4/Group_2/Toggle", transform());
    // The two approval toggles answer each other: one of them is on.
    auto pair = [](UICache<Toggle>& self, UICache<Toggle>& other) {
        if (Toggle* t = self.Get())
            t->OnValueChanged.Add([&other](void*, EventArgs<bool>& args) {
                if (Toggle* o = other.Get()) o->SetIsOn(!args.Value());
            });
    };
    pair(noRequireApproval, requireApproval);
    pair(requireApproval, noRequireApproval);
    auto requirement = [this](const char* path) -> UIAllianceRequirement* {
        Motor::Transform* node = FindChild(path, transform());
        return node ? node->gameObject()->GetOrAddComponent<UIAllianceRequirement>() : nullptr;
    };
    power = requirement("Group_List_5/Group_1");
    castleLevel = requirement("Group_List_5/Group_2");
    cashConfirm = FindButton("Btn2", transform());
    if (Button* confirm = cashConfirm.Get())
        confirm->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
}

void UIAllianceSettingGridElement::Awake() {
    ListElement::Awake();
    languageName = FindLabel("Text", transform());
    toggle = FindToggle("Toggle", transform());
    if (Toggle* t = toggle.Get())
        t->OnValueChanged.Add([this](void*, EventArgs<bool>& args) {
            // Reacts to switching on alone, so a row that loses its check does not count as a
            // choice. The data check covers a change that arrives before Setup has given the row
            // its data.
            if (args.Value() && gridData && gridData->Select) gridData->Select(gridData->LanguageCode);
        });
}

void UIAllianceSettingGridElement::Setup(const AllianceSettingGridDataPtr& data) {
    // Replaced before the toggle is set below, so a change reported from then on concerns the new
    // row. Null data detaches the row from its old callbacks but leaves its label and toggle as
    // they were.
    gridData = data;
    if (!data) return;
    if (Label* label = languageName.Get()) label->SetLabel(Localization::ToString(data->LanguageCode));
    if (Toggle* t = toggle.Get()) t->SetIsOn(data->Check && data->Check(data->LanguageCode));
}

void AllianceSettingPopup::InitializeGrid() {
    // The rows are built once and reused on later calls. Their callbacks hold this popup's
    // pointer, so the rows must not be used after it is gone.
    if (gridData->empty()) {
        using Localization::LanguageCode;
        for (const auto code : {LanguageCode::Korean, LanguageCode::English, LanguageCode::Chinese,
                                LanguageCode::Japanese, LanguageCode::French}) {
            auto row = std::make_shared<AllianceSettingGridData>();
            row->LanguageCode = code;
            row->Check = [this](LanguageCode shown) { return CheckLanguage(shown); };
            row->Select = [this](LanguageCode chosen) { UpdateGrid(chosen); };
            gridData->push_back(row);
        }
    }
    if (AllianceSettingGrid* list = grid.Get()) list->InitData(gridData);
    if (const auto& alliance = Game().Alliance().Alliance()) UpdateGrid(alliance->General().LanguageCode());
}

void AllianceSettingPopup::UpdateGrid(Localization::LanguageCode code) {
    // The choice stays local until OnClickConfirm sends it. It is stored before the rows redraw.
    lastSelectedCode = code;
    if (AllianceSettingGrid* list = grid.Get()) list->UpdateListItemUI();
}

// Starts again from the alliance's saved values, so unsaved edits and an unsaved language choice
// are dropped. The controls are filled before the popup opens, and calling this while it is open
// just refills them.
void AllianceSettingPopup::Setup() {
    if (const auto& alliance = Game().Alliance().Alliance())
        lastSelectedCode = alliance->General().LanguageCode();
    UpdateLayout();
    if (!IsOpen) OpenPopupMenu();
}

void AllianceSettingPopup::UpdateLayout() {
    const auto& alliance = Game().Alliance().Alliance();
    // Without an alliance the controls keep what they showed before.
    if (!alliance) return;
    const auto& general = alliance->General();
    struct Fill {
        UIAllianceEditGroup* group;
        std::string text;
    };
    const Fill fills[] = {{nameGroup.Get(), general.Name().value_or("")},
                          {aliasGroup.Get(), general.ShortName().value_or("")},
                          {noticeGroup.Get(), general.Notice().value_or("")}};
    for (const auto& fill : fills)
        if (fill.group != nullptr) {
            fill.group->SetController(&Game().Alliance());
            fill.group->Clear();
            fill.group->SetText(fill.text);
        }
    if (Toggle* t = noRequireApproval.Get()) t->SetIsOn(!general.RequireApproval());
    if (Toggle* t = requireApproval.Get()) t->SetIsOn(general.RequireApproval());
    if (UIAllianceRequirement* r = power.Get()) r->SetAmount(general.RequiredPower());
    if (UIAllianceRequirement* r = castleLevel.Get()) r->SetAmount(general.RequiredCastleLevel());
    // Comes after the texts are filled, because the price depends on comparing them with the
    // alliance's current name and tag.
    UpdateButtonCash();
}

void AllianceSettingPopup::ClosePopupMenu() {
    // The popup closes before the event goes out, so the listeners run after the base class has
    // done its closing.
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    BackManage.Raise(this, args);
}

void AllianceSettingPopup::UpdateButtonCash() {
    const auto& alliance = Game().Alliance().Alliance();
    // The price is summed afresh each time, so typing the old name back removes its charge. With
    // example prices of 500 for the name and 300 for the tag, changing both gives 800 and the
    // caption shows that sum in brackets after the save text. With no alliance the price stays 0.
    cash = 0;
    if (alliance) {
        const auto& general = alliance->General();
        if (nameGroup.Get() && nameGroup.Get()->Text() != general.Name().value_or(""))
            cash += Model::MagicValue::Get("magic.Cost.AllianceNameChange");
        if (aliasGroup.Get() && aliasGroup.Get()->Text() != general.ShortName().value_or(""))
            cash += Model::MagicValue::Get("magic.Cost.AllianceAbbreviationChange");
    }
    if (Button* confirm = cashConfirm.Get())
        if (Label* caption = FindLabel("Text", confirm->transform())) {
            // The button saves the settings, for the price of a new name or tag when there is one.
            std::string text = Localization::Translator::Get("$$Save");
            if (cash > 0)
                text += " (" + CultureNumber::Format(static_cast<int64_t>(cash), "N0") + " " +
                        Localization::Translator::Get("$$Cash") + ")";
            caption->SetLabel(text);
        }
}

void AllianceSettingPopup::OnClickConfirm() {
    auto& presenter = Game().Presenter();
    auto toast = [&](ToastTrait kind, const std::string& target = std::string()) {
        // The presenter's hook may be unset, in which case the refusal passes without a message.
        if (presenter.ShowToast) presenter.ShowToast(kind, target, std::string(), 0);
    };
    const UIAllianceEditGroup* name = nameGroup.Get();
    const UIAllianceEditGroup* alias = aliasGroup.Get();
    // Both the name and the tag must have passed validation, even when the player changed neither,
    // before anything is sent.
    if (name == nullptr || alias == nullptr || name->Validation != StringValidationResult::OK ||
        alias->Validation != StringValidationResult::OK) {
        toast(ToastTrait::AllianceInfoInappropriate);
        return;
    }
    const auto& user = Game().CurrentUser();
    // Gold equal to the price is enough. A free save skips this check and so needs no signed-in
    // user here.
    if (cash > 0 && (!user || user->Inventory().Gold() < cash)) {
        toast(ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    // A control that was not found sends a default: an empty notice, no approval needed, or a
    // requirement of 0. The price is not among the values sent.
    const Model::AllianceConfigParameter parameter(
        name->Text(), alias->Text(), noticeGroup.Get() ? noticeGroup.Get()->Text() : std::string(),
        lastSelectedCode, requireApproval.Get() && requireApproval.Get()->IsOn(),
        power.Get() ? power.Get()->Amount() : 0, castleLevel.Get() ? castleLevel.Get()->Amount() : 0);
    // The reply may come after the popup is destroyed; the guard then drops it, since the callback
    // uses this popup.
    Game().Alliance().SetConfig(parameter,
                                Motor::WhileAlive(this, [this](bool success) { ProcessRequest(success); }));
}

void AllianceSettingPopup::ProcessRequest(bool success) {
    // Success closes through ClosePopupMenu, so BackManage is raised as with an ordinary close. On
    // failure the popup stays open with the player's entries, and every kind of failure shows the
    // same toast.
    if (success) {
        ClosePopupMenu();
        return;
    }
    if (Game().Presenter().ShowToast)
        Game().Presenter().ShowToast(ToastTrait::AllianceInfoInappropriate, std::string(), std::string(), 0);
}

} // namespace Tarnwick::Skarvo::Client
