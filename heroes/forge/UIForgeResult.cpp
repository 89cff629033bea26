/*
 * Resolves the item a forge result names, fills one reusable popup with it and runs the timed
 * reveal of its abilities. Register gives the HUD a factory that loads the popup and routes its
 * equip button to the scene; Awake then caches the template's nodes and wires the buttons.
 * OpenItemResult does the work for each result: it binds the bars, builds one row per ability,
 * hides the rows and starts both effect phases. Update then shows the rows by a clock until the
 * last is out. The rows live as children of the text content node, so building, revealing and
 * clearing them all go through AbilityRows.
 */
#include "heroes/forge/UIForgeResult.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "data/EquipmentRecipe.h"
#include "data/Modifier.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/forge/ForgeItem.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Forge::Show;

// ---- the bars and the frame ----

void UICraftResultPopup::QualityRates::Bind(std::int32_t value) {
    // The value is kept beside the colour and icon, so a bar can be asked which quality it stands
    // for after the window has moved.
    quality = value;
    if (bgImage != nullptr) bgImage->SetColor(ForgeItem::GetQualityColor(value));
    if (qualityImage != nullptr) qualityImage->SetImage(AssetAssist::LoadTierIcon(value));
}

void UICraftResultPopup::QualityRates::SetActiveEffect(bool active) {
    Show(effect, active);
}

// A template without the effect node counts as not shown.
bool UICraftResultPopup::QualityRates::EffectShown() const {
    return effect != nullptr && effect->gameObject()->activeSelf();
}

Motor::Color UICraftResultPopup::QualityEffects::EdgeColor(std::int32_t quality) {
    // Qualities count from 1 and the table from 0, so quality 3 takes entry 2. Values outside 1 to
    // 8 take the nearest end: 0 gives the first colour and 9 the last.
    const std::int32_t index = std::clamp(quality - 1, 0, 7);
    return ForgeItem::ParseQualityColor(TBLRColors[static_cast<std::size_t>(index)]);
}

void UICraftResultPopup::QualityEffects::Show(std::int32_t quality) {
    particleColor = ForgeItem::GetQualityColor(quality);
    edgeColor = EdgeColor(quality);
    for (Image* image : images) {
        if (image == nullptr) continue;
        // The member function Show hides the helper of the same name inside this struct, so the
        // helper has to be called with its namespace.
        Forge::Show(image->transform(), true);
        image->SetColor(edgeColor);
    }
}

void UICraftResultPopup::QualityEffects::Hide() {
    for (Image* image : images)
        if (image != nullptr) Forge::Show(image->transform(), false);
}

// ---- creation ----

void UICraftResultPopup::Register() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register(
        {{&SceneScreens::UICraftResultPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              // The load arrives const, so the path and kind are changed on a copy that keeps its
              // other settings.
              HudScreenLoad own = load;
              own.path = AssetPath;
              // Made closed: a first result that names no owned item leaves nothing on screen.
              own.kind = HudScreenLoadKind::Popup;
              auto* popup = HudScreenFactories::Load<UICraftResultPopup>(own);
              if (popup != nullptr && load.scene != nullptr) {
                  // The action stays with the popup, so it holds a reference object and asks it
                  // for the scene at each click instead of keeping the raw pointer. When none
                  // comes back, the click equips nothing.
                  Motor::Ref<HudScene> scene(load.scene);
                  popup->SetEquipmentAction([scene](Model::EquipmentSlot slot, std::int32_t id) {
                      if (HudScene* live = scene.Get()) live->OnEquipCraftedEquipment(slot, id);
                  });
              }
              return popup;
          }}});
}

void UICraftResultPopup::Awake() {
    PopupMenuBase::Awake();
    Motor::Transform* item = FindChild("02_Item");
    targetEquipment = Forge::OnPlaceholder<UIEquipItem>(FindChild("Content_Item", item));
    if (UIEquipItem* cell = targetEquipment.Get()) cell->SetLevel(false);
    nameLabel = FindLabel("Text", item);
    qualityRates.clear();
    // Bars are numbered from 1 and collected up to the first gap, so Bar1 is entry 0, Bar2 entry 1
    // and so on. SetQualityRateStart and SecondEffectPhase turn a quality into an entry by
    // subtraction and depend on this unbroken order.
    if (Motor::Transform* bars = FindChild("Group_Bar", FindChild("03_Contents")))
        for (int i = 1; i <= bars->childCount(); ++i) {
            Motor::Transform* bar = FindChild("Bar" + std::to_string(i), bars);
            if (bar == nullptr) break;
            QualityRates rates;
            rates.bgImage = FindImage(bar);
            rates.qualityImage = FindImage("Img_Num", bar);
            rates.effect = FindChild("Effect", bar);
            qualityRates.push_back(rates);
        }
    qualityEffects.images.clear();
    // A missing edge is stored as null, which is why Show and Hide of the frame test each image.
    if (Motor::Transform* frame = FindChild("Group/Effect_BG"))
        for (const char* edge : {"T", "B", "L", "R"})
            qualityEffects.images.push_back(FindImage(edge, frame));
    textContent = FindChild("Text_Content");
    titleLabel = FindLabel("Group/01_Title", transform());
    // The template's own title has to be read here, before the first result overwrites the label;
    // Title returns it for crafts.
    if (Label* title = titleLabel.Get()) craftTitle = title->Text().value_or(std::string());
    if (Button* close = FindButton("btn_Close"))
        close->SetAction([this](void*, EventArgs<>&) { CloseMenu(); });
    Motor::Transform* buttons = FindChild("04_Btn");
    okButton = FindButton("Btn_Ok", buttons);
    equipButton = FindButton("Btn_Equip", buttons);
    if (Button* ok = okButton.Get()) ok->SetAction([this](void*, EventArgs<>&) { CloseMenu(); });
    if (Button* equip = equipButton.Get())
        equip->SetAction([this](void*, EventArgs<>&) { OnEquipmentItem(); });
}

// ---- showing a result ----

void UICraftResultPopup::OpenPopupMenu() {
    PopupMenuBase::OpenPopupMenu();
}

void UICraftResultPopup::ResetAllEffects() {
    revealing = false;
    revealNext = 0;
    // AbilityRows returns its own vector, so destroying the rows does not disturb the list being
    // walked.
    for (Motor::Transform* row : AbilityRows())
        Motor::Object::Destroy(row->gameObject());
}

void UICraftResultPopup::OpenItemResult(const EquipmentResult& result, std::function<void()> handler) {
    Model::User* user = Forge::CurrentUser();
    std::shared_ptr<Model::EquipmentItem> item;
    // The id is checked with Exist before the item is fetched, so an unknown id ends in the error
    // branch below.
    if (user != nullptr && user->Equipment().Exist(result.EquipmentID))
        item = user->Equipment().GetEquipmentItem(result.EquipmentID);
    if (!item) {
        // Nothing of the previous result is touched: the popup stays as it was.
        LogAssist::Error("====== Error - CraftResultPopup::OpenItemResult - (EquipmentItem NULL) - " +
                         std::to_string(result.EquipmentID));
        return;
    }
    // The old rows must go before new ones are made, because AbilityRows takes whatever lies under
    // the content node as a row of the current result.
    ResetAllEffects();
    OpenPopupMenu();
    itemID = result.EquipmentID;
    itemQuality = item->Quality();
    auto recipe = Model::EquipmentRecipe::Get(item->Recipe());
    equipmentSlot = recipe ? recipe->Slot() : Model::EquipmentSlot::None;
    if (Label* name = nameLabel.Get()) name->SetLabel(Forge::LevelAndName(*item));
    if (Label* title = titleLabel.Get()) title->SetLabel(Title(result.PreviousQuality, itemQuality));
    if (UIEquipItem* cell = targetEquipment.Get()) {
        // The cell copies the data, so a local is enough. The null action means the cell offers no
        // click of its own.
        EquipItem data(item, nullptr);
        cell->SetEquipItem(&data, equipmentSlot, true);
    }
    // The window is placed so that the item's quality falls on the last bar. With 5 bars and
    // quality 7 it starts at 7 - 5 + 1 = 3 and shows 3 to 7; quality 2 gives -2, which is clamped
    // to 1, and the second bar is the item's.
    SetQualityRateStart(itemQuality - static_cast<std::int32_t>(qualityRates.size()) + 1);
    const auto values = item->GetAbilities();
    if (Motor::Transform* content = textContent.Get())
        for (Model::ModifierTrait trait : item->Ability()) {
            Motor::Transform* row = AssetAssist::Instantiate(RowPath, content);
            if (row == nullptr) break;
            auto modifier = Model::Modifier::Get(trait);
            if (Label* name = FindLabel("Text", row))
                name->SetLabel(modifier ? modifier->Name() : std::string());
            std::string valueText;
            // A trait without a value or a known modifier keeps its row, with an empty number.
            if (const std::int32_t* v = values.TryGet(trait); v != nullptr && modifier)
                valueText = UITextExtension::GetModifierString(modifier, *v);
            if (Label* num = FindLabel("Num", row)) num->SetLabel(valueText);
        }
    // The rows are placed one under another while all show, then hidden until the reveal shows them in
    // order, each in its place.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(textContent.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    for (Motor::Transform* row : AbilityRows())
        Show(row, false);
    // An empty handler leaves the one set by an earlier call in place.
    if (handler) onClickClose = std::move(handler);
    // Of the two buttons one is shown for each result: equip when Succeeded is set, OK otherwise.
    if (Button* equip = equipButton.Get()) Show(equip->transform(), result.Succeeded);
    if (Button* ok = okButton.Get()) Show(ok->transform(), !result.Succeeded);
    qualityEffects.Show(itemQuality);
    // The sample template has no animation to call the phases at its marks.
    SecondEffectPhase();
    ThirdEffectPhase();
}

std::string UICraftResultPopup::Title(std::int32_t previousQuality, std::int32_t quality) const {
    // A reinforcement may raise the quality, keep it or lower it: the title says which.
    if (previousQuality <= 0) return craftTitle;
    if (quality > previousQuality) return TextKey::Get(QualityRoseKey);
    if (quality == previousQuality) return TextKey::Get(QualityKeptKey);
    return TextKey::Get(QualityFellKey);
}

void UICraftResultPopup::SetQualityRateStart(std::int32_t startQuality) {
    const auto n = static_cast<std::int32_t>(qualityRates.size());
    const std::int32_t top = Model::EquipmentItem::MaxQuality();
    // The upper limit keeps the last bar from passing the top quality: with a top of 8 and 5 bars
    // the latest start is 4, showing 4 to 8. The inner max matters when there are more bars than
    // qualities, since std::clamp needs an upper bound no lower than the lower one.
    qualityRateStartQuality = std::clamp(startQuality, 1, std::max(1, top - n + 1));
    for (std::int32_t i = 0; i < n; ++i) {
        qualityRates[static_cast<std::size_t>(i)].Bind(qualityRateStartQuality + i);
        // All highlights are cleared here, so this has to run before SecondEffectPhase lights the
        // item's bar.
        qualityRates[static_cast<std::size_t>(i)].SetActiveEffect(false);
    }
}

void UICraftResultPopup::SecondEffectPhase() {
    // With a window starting at 3, quality 7 lights entry 4. A quality outside the window lights
    // no bar.
    const std::int32_t index = itemQuality - qualityRateStartQuality;
    if (index >= 0 && index < static_cast<std::int32_t>(qualityRates.size()))
        qualityRates[static_cast<std::size_t>(index)].SetActiveEffect(true);
}

void UICraftResultPopup::ThirdEffectPhase() {
    // Starting over from zero makes a repeated call replay the timing, but rows already shown are
    // not hidden again here.
    revealing = true;
    revealClock = 0.0f;
    revealNext = 0;
}

void UICraftResultPopup::Update() {
    PopupMenuBase::Update();
    if (!revealing) return;
    revealClock += Motor::Time::deltaTime();
    // The rows are read afresh each frame, so the limits below follow the rows that exist now.
    // With three rows they appear at 0.1, 0.4 and 0.7 seconds and the reveal ends at 1.0; a long
    // frame that lands at 0.5 shows the first two together.
    const std::vector<Motor::Transform*> rows = AbilityRows();
    // The first row after the opening wait, each further one a step later; the reveal ends a step after the
    // last row (right after the opening wait without rows).
    while (revealNext < rows.size() &&
           revealClock >= RevealStart + RevealStep * static_cast<float>(revealNext)) {
        Show(rows[revealNext], true);
        ++revealNext;
    }
    if (revealClock >= RevealStart + RevealStep * static_cast<float>(rows.size())) revealing = false;
}

void UICraftResultPopup::CloseMenu() {
    if (onClickClose) {
        // The handler runs from a copy, so it stays alive even if it assigns a new onClickClose
        // while running.
        auto handler = onClickClose;
        handler();
    }
    revealing = false;
    ClosePopupMenu();
}

void UICraftResultPopup::OnEquipmentItem() {
    // The equip path passes on the slot and id stored by OpenItemResult and does not run the close
    // handler.
    if (onItemEquipment) onItemEquipment(equipmentSlot, itemID);
    revealing = false;
    ClosePopupMenu();
}

bool UICraftResultPopup::EquipShown() const {
    return equipButton.Get() != nullptr && equipButton.Get()->gameObject()->activeSelf();
}

bool UICraftResultPopup::OkShown() const {
    return okButton.Get() != nullptr && okButton.Get()->gameObject()->activeSelf();
}

// Takes the direct children in their order under the content node. Anything else placed there
// would be timed, hidden and destroyed as a row.
std::vector<Motor::Transform*> UICraftResultPopup::AbilityRows() const {
    std::vector<Motor::Transform*> rows;
    if (Motor::Transform* content = textContent.Get())
        for (int i = 0; i < content->childCount(); ++i)
            rows.push_back(content->GetChild(i));
    return rows;
}

} // namespace Tarnwick::Skarvo::Client
