/*
 * Lets the player pick one of a captive hero's installed gems, sends the extraction to the jail
 * controller and shows the outcome in a second popup. The registered opener turns a captive id
 * given as text into a captive and calls Init, which builds a row per gem for the scroll list. A
 * tap on a cell travels through its row's SelectAction to SelectItem. Confirming closes the first
 * popup at once, so the answer works from copied values, and the refresh function runs only when
 * the result popup is dismissed.
 */
#include "heroes/forge/JailGemExtraction.h"

#include <charconv>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/JailController.h"
#include "controllers/RunningGame.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/ScreenOpeners.h"
#include "model/common/Gem.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

void SetText(Label* label, const std::string& text) {
    // Accepts null so that the result of a label lookup can be passed straight in.
    if (label != nullptr) label->SetLabel(text);
}

} // namespace

void JailGemListItem::Initialize() {
    icon = FindImage("Icon_Img", transform());
    name = FindLabel("Text_Name/Text", transform());
    if (Motor::Transform* mark = FindChild("Selected", transform())) selected = mark->gameObject();
    if (Button* b = FindButton("Btn", transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            // Data is read at the tap, not when the button is bound, so a cell reused for another
            // row acts for the row it shows now.
            if (Data && Data->SelectAction) Data->SelectAction();
        });
}

void JailGemListItem::OnEnter(const JailGemRowPtr& row) {
    if (!row || !row->Gem) return;
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadItemIcon(row->Gem->ItemID()));
    const auto item = Model::Item::Get(row->Gem->ItemID());
    // An unknown item writes an empty name, which keeps a reused cell from showing the name of its
    // previous row.
    SetText(name.Get(), item ? item->Name() : std::string());
    if (Motor::GameObject* mark = selected.Get()) mark->SetActive(row->IsSelected);
}

float JailGemExtractionPopup::ChancePercent(const Model::Gem& gem, int32_t bonusRate) {
    // The bonus is in thousandths and is added to the gem's own fraction, not multiplied: 0.25
    // with a bonus of 50 gives (0.25 + 0.05) * 100 = 30.
    return (gem.GetExtractionPercent() + static_cast<float>(bonusRate) / 1000.0f) * 100.0f;
}

void JailGemExtractionPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* list = FindChild("Scroll View", transform())) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<JailGemRowPtr>>();
        // The prefab path and row type are set here so that they are in place before Init hands
        // over the rows.
        view->SetItemPrefabPath(JailGemListItem::AssetPath);
        view->SetRowType<JailGemListItem>();
        scrollView = view;
    }
    description = FindLabel("DescriptionText", transform());
}

void JailGemExtractionPopup::ClosePopupMenu() {
    SemiPopupBase::ClosePopupMenu();
    // Closing also destroys the object, so code that still needs the popup's members has to run or
    // copy them first.
    Motor::Object::Destroy(gameObject());
}

void JailGemExtractionPopup::Init(const std::shared_ptr<Model::Captive>& held,
                                  std::function<void()> refresh) {
    captive = held;
    updateMainUIAction = std::move(refresh);
    dataList = std::make_shared<std::vector<JailGemRowPtr>>();
    // Points into the rows of the previous list, which has just been released, so it must be
    // cleared before SelectItem could read it.
    selectedData = nullptr;
    if (captive && captive->Hero()) {
        Motor::Ref<JailGemExtractionPopup> self(this);
        for (const auto& [slot, gem] : captive->Hero()->Gems()) {
            // Empty entries and gems in any state other than Installed, such as damaged ones, get
            // no row.
            if (!gem || gem->State() != Model::GemState::Installed) continue;
            auto row = std::make_shared<JailGemListData>();
            row->SlotIndex = slot;
            row->Gem = gem;
            // The row owns this function, so the plain pointer lives as long as the row does;
            // capturing the shared pointer would make the row hold itself and never be freed.
            JailGemListData* raw = row.get();
            row->SelectAction = [self, raw] {
                if (JailGemExtractionPopup* live = self.Get()) live->SelectItem(raw);
            };
            dataList->push_back(std::move(row));
        }
    }
    if (auto* view = scrollView.Get()) view->InitData(dataList);
    SetText(FindLabel("01_Title/Text", transform()), ::TextKey::Get("UITitleHeroGemExtraction"));
    SetText(FindLabel("CaptionText", transform()), ::TextKey::Get("UITextHeroGemExtraction01"));
    if (Button* b = FindButton("01_Cancel", transform()))
        b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Button* b = FindButton("02_Confirm", transform()))
        b->SetAction([this](void*, EventArgs<>&) { OnConfirm(); });
    // Preselects the first gem. With no rows the selection stays null and OnConfirm returns
    // without a request.
    if (!dataList->empty()) SelectItem(dataList->front().get());
}

void JailGemExtractionPopup::SelectItem(const JailGemListData* data) {
    if (data == nullptr || data == selectedData) return;
    if (selectedData != nullptr) selectedData->IsSelected = false;
    // Finds the row in the list to get a modifiable pointer from the const one. A pointer that is
    // not in the list leaves the earlier selection, whose flag is then set again below.
    for (auto& row : *dataList)
        if (row.get() == data) selectedData = row.get();
    if (selectedData == nullptr) return;
    selectedData->IsSelected = true;
    selectedItemID = selectedData->Gem ? selectedData->Gem->ItemID() : 0;
    if (auto* view = scrollView.Get()) view->RefreshItems();
    const Model::User* user = Controller::SignedInUser();
    // Without a signed-in user the bonus counts as 0 and the text shows the gem's own chance.
    const int32_t rate =
        user != nullptr ? user->Status().GetRate(Model::ModifierTrait::IncreaseGemExtractProbableRate) : 0;
    if (selectedData->Gem)
        SetText(description.Get(),
                ::TextKey::Get("UITextHeroGemExtraction02", {ChancePercent(*selectedData->Gem, rate)}));
}

void JailGemExtractionPopup::OnConfirm() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || selectedData == nullptr || !captive) return;
    Motor::Ref<JailGemExtractionPopup> self(this);
    // Copied because ClosePopupMenu below destroys this popup, possibly before the answer arrives;
    // the callback must not use its members.
    const int32_t itemID = selectedItemID;
    auto refresh = updateMainUIAction;
    // The popup closes at once; the answer opens the result on its own.
    game->Jail().ExtractGem(captive->CaptiveID(), selectedData->SlotIndex, [itemID, refresh](bool succeeded) {
        // Checked when the answer comes, since the UI may have gone in the meantime.
        if (!UIManager::Verify()) return;
        if (auto* result = UIManager::Instance()->LoadUI<JailGemExtractionResultPopup>(
                JailGemExtractionResultPopup::AssetPath)) {
            result->OpenPopupMenu();
            result->Init(itemID, succeeded, refresh);
        }
    });
    ClosePopupMenu();
}

void JailGemExtractionPopup::ShowResult(bool isSucceed) {
    if (!UIManager::Verify()) return;
    if (auto* result = UIManager::Instance()->LoadUI<JailGemExtractionResultPopup>(
            JailGemExtractionResultPopup::AssetPath)) {
        result->OpenPopupMenu();
        // Uses this popup's own members, so it has to be called while the popup is still alive,
        // unlike the callback in OnConfirm.
        result->Init(selectedItemID, isSucceed, updateMainUIAction);
    }
}

void JailGemExtractionResultPopup::Init(int32_t gemID, bool isSucceed, std::function<void()> refresh) {
    updateMainUIAction = std::move(refresh);
    if (Image* i = FindImage("Icon", transform())) i->SetImage(AssetAssist::LoadItemIcon(gemID));
    // For an unknown item both ability labels keep the text they already have.
    if (const auto item = Model::Item::Get(gemID)) {
        SetText(FindLabel("GemAbilityTypeText", transform()),
                ::TextKey::Get(Model::ToString(item->ModifierTrait())));
        SetText(FindLabel("GemAbilityValueText", transform()),
                "+" + UITextExtension::AsCommaString(item->ModifierValue()));
    }
    if (Motor::Transform* group = FindChild("Group", transform())) {
        // Both nodes are set from the same flag, so one shows and the other hides whatever state
        // the prefab was saved in.
        if (Motor::Transform* success = FindChild("Success", group))
            success->gameObject()->SetActive(isSucceed);
        if (Motor::Transform* fail = FindChild("Fail", group)) fail->gameObject()->SetActive(!isSucceed);
    }
    if (Button* b = FindButton("btn", transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            // The function is copied out first because the member goes with the popup. It runs
            // last, once the popup is closed.
            auto refresh = updateMainUIAction;
            ClosePopupMenu();
            Motor::Object::Destroy(gameObject());
            if (refresh) refresh();
        });
}

void RegisterJailGemExtraction() {
    ScreenOpeners& openers = ScreenOpeners::Current();
    // Makes repeated calls harmless: the first registration stays.
    if (openers.Has(JailGemExtractionScreen)) return;
    openers.Register(JailGemExtractionScreen, [](const std::string& argument) {
        int64_t captiveID = 0;
        // Empty text, text that does not begin with a number, or a number too large for 64 bits
        // sets the error code, and the opener returns without showing anything.
        auto [ptr, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), captiveID);
        const Model::User* user = Controller::SignedInUser();
        if (ec != std::errc() || user == nullptr || !UIManager::Verify()) return;
        // The captive is looked up at opening time, so an id no longer in the user's jail opens
        // nothing.
        const auto captive = user->Jail().Get(captiveID);
        if (!captive) return;
        auto* popup =
            UIManager::Instance()->LoadUI<JailGemExtractionPopup>(JailGemExtractionPopup::AssetPath);
        if (popup == nullptr) return;
        popup->OpenPopupMenu();
        popup->Init(captive, JailGemExtraction::AfterExtraction());
    });
}

} // namespace Tarnwick::Skarvo::Client
