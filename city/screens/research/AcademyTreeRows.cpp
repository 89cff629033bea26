/*
 * Binds the research tree's tabs, tier rows and nodes to their view data. Awake looks up the
 * prefab's controls once, and a tier row also creates its nodes there; OnEnter and UpdateItem then
 * write texts, pictures, colours and marks from the data passed in. Taps travel the other way: a
 * node's button calls OnClick, which calls the handler its row supplied, which calls OpenPopup in
 * the row's data, while a tab calls its data's TabSelected directly. Those handlers hold the data
 * weakly, so a tap after the data is gone does nothing.
 */
#include "city/screens/research/AcademyTreeRows.h"

#include "city/buildings/CityQueueAccess.h"
#include "city/screens/research/AcademyUpgradeState.h"
#include "core/LogAssist.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/widgets/CityQueueHelper.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Expects a ratio, not a percentage: 0.375 is formatted as 37.5 before the sign is added. A
// category with a total of 0 has ratio 1 and so reads as 100 percent.
std::string ProgressText(float value) {
    return CultureNumber::Format(static_cast<double>(value) * 100.0, "F1") + "%";
}

void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

bool IsShown(const Motor::GameObject* object) {
    // A child the prefab doesn't have reads as hidden, matching SetShown, which ignores it.
    return object != nullptr && object->activeSelf();
}

Motor::GameObject* ChildObject(UIMonoObject& owner, std::string_view name) {
    Motor::Transform* child = owner.FindChild(name, owner.transform());
    return child != nullptr ? child->gameObject() : nullptr;
}

// The research the academy studies now, 0 while it studies nothing.
int32_t RunningTarget(const ICityQueueHelper* academy) {
    // A null helper, an idle queue and a processor that is no ICityQueueJob all end in 0, a target
    // IsStudied never matches.
    if (academy == nullptr || !academy->IsQueueing()) return 0;
    const auto job = std::dynamic_pointer_cast<ICityQueueJob>(academy->GetQueueProcessor());
    return job ? job->TargetID() : 0;
}

} // namespace

// ---- category tab ----

void UIAcademyCategoryTabItem::Awake() {
    ListItem::Awake();
    categoryName = FindLabel("Name", transform());
    progress = FindLabel("Progress", transform());
    icon = FindImage("Icon_Skill", transform());
    button = FindButton("btn", transform());
    effect = ChildObject(*this, "Effect");
    dimmed = ChildObject(*this, "Dimmed");
}

void UIAcademyCategoryTabItem::OnEnter(const std::shared_ptr<AcademyCategoryTabData>& entry) {
    if (!entry || !entry->CategoryFactor) return;
    const auto category = entry->CategoryFactor;
    if (Label* l = categoryName.Get()) l->SetLabel(category->Name());
    if (Image* i = icon.Get()) i->SetImage(category->Image());
    if (Button* b = button.Get()) {
        // A strong capture would let the button keep the entry alive. Locking inside the tap holds
        // the entry until TabSelected returns, even if that call rebinds the tabs.
        std::weak_ptr<AcademyCategoryTabData> weak = entry;
        b->SetAction([weak](void*, EventArgs<>&) {
            if (auto tab = weak.lock(); tab && tab->TabSelected) tab->TabSelected(tab->CategoryFactor);
        });
    }
    if (Label* l = progress.Get()) l->SetLabel(ProgressText(category->ProgressValue()));
    UpdateCheck(entry->IsChecked);
}

void UIAcademyCategoryTabItem::UpdateCheck(bool isChecked) {
    SetShown(effect.Get(), isChecked);
    SetShown(dimmed.Get(), !isChecked);
}

bool UIAcademyCategoryTabItem::EffectShown() const {
    return IsShown(effect.Get());
}

bool UIAcademyCategoryTabItem::DimmedShown() const {
    return IsShown(dimmed.Get());
}

// ---- research node ----

void AcademyResearchItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon_Skill", transform());
    achievement = FindLabel("Text", transform());
    effect = ChildObject(*this, "Effect");
    // Set once for the node's lifetime: OnClick reads the family and handler at tap time, so
    // rebinding needs no new action. The button sits on the same child as the icon.
    if (Button* b = FindButton("Icon_Skill", transform()))
        b->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

void AcademyResearchItem::UpdateItem(const std::shared_ptr<ResearchFactor>& shown, int32_t runningTargetID,
                                     Handler handler) {
    // Stored ahead of the null check, so binding a null family also turns later taps into no-ops.
    factor = shown;
    openPopup = std::move(handler);
    if (!factor) return;
    if (Image* i = icon.Get()) i->SetImage(factor->Image());
    // Painting the label costs a full requirement check of the next level, done again at each
    // binding, so the colour reflects the player's state at that moment.
    const StringColor color = AcademyUpgrade::NodeColor(*factor);
    if (Label* l = achievement.Get())
        l->SetLabel(UITextExtension::AsPaintedString(
            Localization::Translator::Get("{0}/{1}", {factor->Level(), factor->MaxLevel()}), color));
    SetShown(effect.Get(), ResearchRules::IsStudied(*factor, runningTargetID));
    // Built from the family ID, which stays the same as levels rise: family 42 is
    // "ResearchFamilyIcon42" at level 0 and at its last level.
    trackerName = "ResearchFamilyIcon" + std::to_string(factor->FamilyID());
}

void AcademyResearchItem::OnClick() {
    if (factor && openPopup) openPopup(this, factor);
}

bool AcademyResearchItem::EffectShown() const {
    return IsShown(effect.Get());
}

// ---- tier row ----

void UIAcademyTierListItem::Awake() {
    ListItem::Awake();
    if (Motor::Transform* group = FindChild("Horizontal_Group", transform())) listGroup = group;
    frame = FindImage(transform());
    numberIcon = FindImage("Image", transform());
    // Nodes have a child named "Text" too, so the number is looked up under its plate and not from
    // the row.
    if (Motor::Transform* plate = FindChild("Image", transform())) number = FindLabel("Text", plate);
    for (const char* path : {FrameDeactive, FrameActive, NumberDeactive, NumberActive}) {
        // Loaded once and kept by path for OnEnter to swap between. A failed load is logged and
        // stored as null, which OnEnter skips.
        auto sprite = AssetAssist::LoadSprite(path);
        if (!sprite) LogAssist::Error(std::string("Academy tier row: no sprite ") + path);
        cachedSprite[path] = std::move(sprite);
    }
    Motor::Transform* group = listGroup.Get();
    // Without the group or the UI manager itemList stays empty; the row still binds its number and
    // frame, and the node loops in OnEnter have nothing to run over.
    if (group == nullptr || !UIManager::Verify()) return;
    // A node that fails to load is left out, so itemList can be shorter than SlotCount but holds
    // no null; the loops over it rely on that.
    for (int32_t i = 0; i < AcademyTierListData::SlotCount; ++i)
        if (auto* node =
                UIManager::Instance()->LoadUI<AcademyResearchItem>(AcademyResearchItem::AssetPath, group))
            itemList.push_back(node);
}

void UIAcademyTierListItem::OnEnter(const std::shared_ptr<AcademyTierListData>& entry) {
    if (!entry || !entry->TierFactor()) return;
    const auto& tier = entry->TierFactor();
    if (Label* l = number.Get()) l->SetLabel(std::to_string(tier->Tier()));
    // Compares the points of the whole category, not of this tier, and is the opposite of
    // IsUnlocked. With 10 points required, 9 keeps the row locked and 10 opens it.
    locked = entry->AchievedPoint() < tier->RequiredPoint();
    const auto sprite = [this](const char* name) {
        const auto found = cachedSprite.find(name);
        return found != cachedSprite.end() ? found->second : nullptr;
    };
    // A missing sprite keeps the previous picture.
    if (auto s = sprite(locked ? NumberDeactive : NumberActive))
        if (Image* i = numberIcon.Get()) i->SetImage(s);
    if (auto s = sprite(locked ? FrameDeactive : FrameActive))
        if (Image* i = frame.Get()) i->SetImage(s);
    // Read once so that the row's nodes agree on the running job. The mark is only as fresh as the
    // last binding.
    const int32_t running = RunningTarget(entry->QueueHelper());
    // The nodes keep copies of this handler after the binding ends, so a strong capture would tie
    // the row data's lifetime to theirs.
    std::weak_ptr<AcademyTierListData> weak = entry;
    const AcademyResearchItem::Handler open = [weak](AcademyResearchItem*,
                                                     const std::shared_ptr<ResearchFactor>& factor) {
        if (auto data = weak.lock(); data && data->OpenPopup) data->OpenPopup(factor);
    };
    const auto shown = entry->ShownResearches();
    // Declared outside the loop because the second loop continues from it: with two families and
    // four nodes, nodes 0 and 1 are bound, then 2 and 3 are hidden.
    std::size_t i = 0;
    for (; i < shown.size() && i < itemList.size(); ++i) {
        AcademyResearchItem* node = itemList[i];
        // A gap in the orders leaves its slot empty.
        node->gameObject()->SetActive(static_cast<bool>(shown[i]));
        if (!shown[i]) continue;
        node->UpdateItem(shown[i], running, open);
        // A locked tier only greys its nodes; their handler stays bound.
        node->SetIsGrayScaled(locked);
    }
    for (; i < itemList.size(); ++i)
        itemList[i]->gameObject()->SetActive(false);
}

bool UIAcademyTierListItem::IncludeGuidianceTarget(const std::string& name) const {
    // A hidden node keeps the tracker name of the last family it showed, so the name counts only
    // together with the active check.
    for (const AcademyResearchItem* node : itemList)
        if (node->gameObject()->activeSelf() && node->isActiveAndEnabled() && node->TrackerName() == name)
            return true;
    return false;
}

} // namespace Tarnwick::Skarvo::Client
