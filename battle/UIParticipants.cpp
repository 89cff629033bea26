/*
 * Builds the hero strips of the replay and its skill cards. UIParticipants holds one UIParticipant
 * per inserted player, which in turn holds one UIHero per arrival; taps rise through these three
 * levels as events, while skill casts go down them, looking for the hero by its arrival pointer.
 * The strip's scrolling is split in two: the step methods choose a goal, and LateUpdate moves the
 * content there. The skill card classes at the end fill one side's card and hide the other's.
 */
#include "battle/UIParticipants.h"

#include "app/assets/AssetAssist.h"
#include "battle/ReplayModel.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/HeroFamily.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "model/user/Hero.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// Returns the family's first skill of the category that fits the fight, skipping zero ids and ids
// without data. With a battle skill followed by a hunting skill, a hunt gives the second and a
// battle the first. If none fits, lastWhenNone decides between the last valid skill and null, so
// callers must expect null either way.
SkillPtr ChooseHeroSkill(const Model::World::BattleLog::HeroArrival& arrival, bool isHunt,
                         bool lastWhenNone) {
    const auto& hero = arrival.Hero();
    const auto family = hero ? hero->Family() : nullptr;
    if (!family) return nullptr;
    const Model::SkillCategory wanted = isHunt ? Model::SkillCategory::Hunting : Model::SkillCategory::Battle;
    SkillPtr last;
    for (int32_t id : family->Skills()) {
        if (id == 0) continue;
        SkillPtr skill = Model::SkillData::Get(id);
        if (!skill) continue;
        if (skill->Category() == wanted) return skill;
        last = skill;
    }
    return lastWhenNone ? last : nullptr;
}

// ---- UIHero ----

UIHero::Binder& UIHero::ThumbnailBinder() {
    static Binder binder;
    return binder;
}

void UIHero::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* holder = FindChild("Hero_Thumbnail", transform())) {
        Motor::Transform* thumbnail = FindChild("_Instantiator_Hero_Thumbnail_", holder);
        // The thumbnail is looked for in three places: a child of that name, then the instance
        // made by the holder's placeholder, then the holder itself. ThumbnailBinder thus gets a
        // usable transform whenever the holder exists.
        if (thumbnail == nullptr)
            if (auto* placeholder = holder->gameObject()->GetComponent<UIPrefabInstantiator>())
                thumbnail = placeholder->InstanceTransform();
        Thumbnail = thumbnail != nullptr ? thumbnail : holder;
        LevelLabel = FindLabel("Level", holder);
    }
    if (Motor::Transform* item = FindChild("_Instantiator_Hero_Item_", transform()))
        if (Button* button = FindButton("Btn", item))
            button->SetAction([this](void*, EventArgs<>&) { ShowSkillInfo(); });
    Effect = FindChild("Effect", transform());
}

// An arrival without a hero leaves the level, rank and thumbnail as they were, but Skill is always
// set anew, so it can't remain from an earlier hero. It is null when the hero has no skill of the
// wanted category.
void UIHero::SetHero(HeroArrivalPtr heroArrival, bool isHunt) {
    HeroArrival = std::move(heroArrival);
    const auto& hero = HeroArrival ? HeroArrival->Hero() : nullptr;
    if (hero) {
        SetLevel(hero->Level());
        SetRank(hero->Rank());
        if (auto& bind = ThumbnailBinder(); bind && Thumbnail.Get() != nullptr)
            bind(Thumbnail.Get(), hero->FamilyID(), hero->Level(), hero->Rank());
    }
    Skill = HeroArrival ? ChooseHeroSkill(*HeroArrival, isHunt, false) : nullptr;
}

void UIHero::SetLevel(int32_t level) {
    Level = level;
    if (Label* label = LevelLabel.Get()) label->SetLabel("Lv." + std::to_string(level));
}

void UIHero::SetRank(int32_t rank) {
    Rank = rank;
}

// The event is raised even without a hero or a skill, with family id 0 and a null skill, so
// listeners have to cope with both.
void UIHero::ShowSkillInfo() {
    const auto& hero = HeroArrival ? HeroArrival->Hero() : nullptr;
    HeroSkillArgs args(hero ? hero->FamilyID() : 0, Skill);
    OnClickHero(this, args);
}

Motor::Routine UIHero::PlaySkillCast(SkillPtr skill, float skillCastTime) {
    co_await SkillCast(std::move(skill), skillCastTime);
}

Motor::Routine UIHero::SkillCast(SkillPtr skill, float skillCastTime) {
    if (!HeroArrival || !HeroArrival->Hero() || !skill) co_return;
    Motor::Transform* effect = Effect.Get();
    if (effect != nullptr) {
        effect->gameObject()->SetActive(true);
        if (!skill->VisualEffectCasting().empty())
            AssetAssist::Instantiate(StringFormat::Format(UIEffectPath, {skill->VisualEffectCasting()}),
                                     effect);
    }
    // The wait runs for the cast's length, and the effect object stays active for just that time.
    co_await Motor::WaitForSeconds(skillCastTime);
    // Effect is read again through its Ref instead of using the pointer from before the wait,
    // because the object may have been destroyed in the meantime.
    if (Motor::Transform* e = Effect.Get()) e->gameObject()->SetActive(false);
}

// ---- UIParticipant ----

void UIParticipant::Awake() {
    UIMonoObject::Awake();
    SetIsGrayScaled(false);
    HeroListParent = FindChild("HeroItemSet", transform());
    UserName = FindLabel("UserName", transform());
}

void UIParticipant::InsertHero(HeroArrivalPtr heroArrival, bool isHunt) {
    Motor::Transform* parent = HeroListParent.Get() != nullptr ? HeroListParent.Get() : transform();
    UIHero* item = AssetAssist::Instantiate<UIHero>(UIHero::ItemPath, parent);
    if (item == nullptr) return;
    item->SetHero(std::move(heroArrival), isHunt);
    heros.emplace_back(item);
    item->OnClickHero.Add(
        [this](void* sender, HeroSkillArgs& args) { OnClickSkillInformaion(sender, args); });
}

void UIParticipant::SetUserName(const std::string& name) {
    if (Label* label = UserName.Get()) label->SetLabel(name);
}

// Compares the pointers, not the heroes' data: the caller must pass the same arrival object that
// InsertHero was given. A copy with equal contents isn't found.
UIHero* UIParticipant::GetHero(const HeroArrivalPtr& heroArrival) const {
    for (const auto& item : heros)
        if (UIHero* hero = item.Get(); hero != nullptr && hero->HeroArrival == heroArrival) return hero;
    return nullptr;
}

// Adds the layout's side padding to the rect's own width: 300 with paddings of 10 and 10 gives
// 320. The content size and the scroll goal both use this value, so they stay in step with each
// other.
float UIParticipant::Width() const {
    float width = 0;
    if (Motor::RectTransform* rect = RectTransform()) width = Motor::RectTransformUtility::Size(*rect).x;
    if (auto* layout = gameObject()->GetComponent<Motor::HorizontalLayoutGroup>())
        width += static_cast<float>(layout->padding.left + layout->padding.right);
    return width;
}

// ---- UIParticipants ----

void UIParticipants::Awake() {
    UIMonoObject::Awake();
    CurrentTurn = 0;
    Motor::ScrollRect* scroll = gameObject()->GetComponent<Motor::ScrollRect>();
    if (scroll != nullptr) {
        scroll->horizontal = false; // the strip is moved by code only
        if (Motor::RectTransform* content = scroll->content()) Content = content;
    }
    if (Content.Get() == nullptr) Content = FindChild("Content", transform());
}

// The group is added to items even when the participant has no new heroes, so it still takes up a
// place and a turn in the strip. A missing name is shown as an empty string.
void UIParticipants::Insert(const Model::World::BattleLog::Participant& participant, bool isHunt) {
    Motor::Transform* parent = Content.Get() != nullptr ? Content.Get() : transform();
    UIParticipant* group = AssetAssist::Instantiate<UIParticipant>(UIParticipant::ItemPath, parent);
    if (group == nullptr) return;
    items.emplace_back(group);
    if (participant.newHeroes)
        for (const auto& arrival : *participant.newHeroes)
            if (arrival) group->InsertHero(arrival, isHunt);
    group->OnClickSkillInformaion.Add(
        [this](void* sender, HeroSkillArgs& args) { OnClickSkillInformaion(sender, args); });
    group->SetUserName(participant.UserName().value_or(""));
}

Motor::Routine UIParticipants::PlaySkillCast(HeroArrivalPtr completeHero, SkillPtr skill,
                                             float skillCastTime) {
    for (const auto& item : items)
        if (UIParticipant* group = item.Get())
            if (UIHero* hero = group->GetHero(completeHero)) {
                co_await hero->PlaySkillCast(skill, skillCastTime);
                // Leaving right after the wait matters: Insert may have grown items meanwhile,
                // which would make the loop's iterators invalid.
                co_return;
            }
}

// Gives the left edge of the group at index. With widths 320, 200 and 400, index 2 gives 520; an
// index past the end gives the sum of all widths.
float UIParticipants::WidthBefore(int32_t index) const {
    float sum = 0;
    for (int32_t i = 0; i < index && i < static_cast<int32_t>(items.size()); ++i)
        if (UIParticipant* group = items[static_cast<size_t>(i)].Get()) sum += group->Width();
    return sum;
}

void UIParticipants::NextParticipant() {
    // The size is cast to a signed type before 1 is taken off, so an empty list gives -1, raised
    // to 0, and not a huge unsigned number. With three groups the turn stops at 2.
    CurrentTurn = std::min(CurrentTurn + 1, std::max(static_cast<int32_t>(items.size()) - 1, 0));
    MaxScrollValue = CurrentTurn <= 0 ? 0 : WidthBefore(CurrentTurn);
}

void UIParticipants::PreviousParticipat() {
    CurrentTurn = std::max(CurrentTurn - 1, 0);
    MaxScrollValue = CurrentTurn <= 0 ? 0 : WidthBefore(CurrentTurn);
}

void UIParticipants::LateUpdate() {
    // A content that is a plain Transform has no size to set, so the strip is then left alone.
    auto* content = dynamic_cast<Motor::RectTransform*>(Content.Get());
    if (content == nullptr) return;
    float width = 0;
    for (const auto& item : items)
        if (UIParticipant* group = item.Get()) width += group->Width();
    // Measured anew in each frame, so groups added or widened since the last one are covered.
    content->SetSizeDelta(Motor::Vector2(width, content->sizeDelta().y));
    const Motor::Vector3 here = content->localPosition();
    // Negative because the content has to move left for a group further right to come into view.
    const Motor::Vector3 target(-MaxScrollValue, here.y, here.z);
    content->SetLocalPosition(
        Motor::Vector3::Lerp(here, target, static_cast<float>(LerpSpeed) * Motor::Time::deltaTime()));
    // Keys are read only once the strip has arrived, so a step can't be taken while it is still
    // moving. The snap below ends the approach, which by itself would only get ever closer. It
    // uses the goal from before the key press; the new one takes effect in the next frame.
    if (Motor::Vector3::Distance(content->localPosition(), target) < minimumDistanceListDirection) {
        // Settled: Z steps the strip on, X back.
        if (Motor::Input::GetKeyUp(Motor::KeyCode::Z))
            NextParticipant();
        else if (Motor::Input::GetKeyUp(Motor::KeyCode::X))
            PreviousParticipat();
        content->SetLocalPosition(target);
    }
}

// ---- skill card ----

void UIActiveSkillGroup::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* icon = FindChild("Skill_Icon", transform())) {
        Motor::Transform* instance = nullptr;
        if (auto* placeholder = icon->gameObject()->GetComponent<UIPrefabInstantiator>())
            instance = placeholder->InstanceTransform();
        // Without a spawned instance the icon object itself receives the image in SetSkill.
        SkillSetter = instance != nullptr ? instance : icon;
    }
    if (Motor::Transform* text = FindChild("Group_Text", transform())) {
        SkillName = FindLabel("Text", text);
        if (Motor::Transform* des = FindChild("Group_Des", text)) SkillDesc = FindLabel("Text", des);
    }
}

void UIActiveSkillGroup::Show(const HeroFactor& factor, const SkillPtr& skill,
                              Motor::Transform* skeletonParent) {
    gameObject()->SetActive(true);
    SetHeroSkeleton(factor.Arrival(), skeletonParent);
    SetSkill(skill, factor.Arrival());
}

// Empties the parent before it looks at the new hero, so an arrival without a hero or family shows
// no figure, not the previous one. A null parent is logged and ends only this step; Show still
// goes on to fill in the skill.
void UIActiveSkillGroup::SetHeroSkeleton(const HeroArrivalPtr& arrival, Motor::Transform* parent) {
    if (parent == nullptr) {
        LogAssist::Error("UIActiveSkillGroup => Failed Not Found Hero Skeleton Parent");
        return;
    }
    parent->gameObject()->SetActive(true);
    // Counts down so that the indexes still to come stay valid even if a child leaves the list as
    // soon as it is destroyed.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        Motor::Object::Destroy(parent->GetChild(i)->gameObject());
    const auto& hero = arrival ? arrival->Hero() : nullptr;
    const auto family = hero ? hero->Family() : nullptr;
    if (!family) return;
    if (UIManager::Verify()) UIManager::Instance()->GetSkeleton(family->Skeleton(), parent);
}

void UIActiveSkillGroup::SetSkill(const SkillPtr& skill, const HeroArrivalPtr& arrival) {
    Motor::Transform* setter = SkillSetter.Get();
    if (setter == nullptr) {
        LogAssist::Error("UIActiveSkillInformation.SetSkill => SkillSetter is null");
        return;
    }
    // A null skill leaves the icon and texts of the previous one in place.
    if (!skill) return;
    if (Image* icon = FindImage(setter)) icon->SetImage(AssetAssist::LoadIcon(skill->Icon()));
    if (Label* name = SkillName.Get()) name->SetLabel(skill->Name());
    if (Label* desc = SkillDesc.Get()) {
        const auto& hero = arrival ? arrival->Hero() : nullptr;
        desc->SetLabel(hero ? skill->GetDescription(hero) : skill->GetDescription(nullptr));
    }
}

void UIActiveSkillInformation::Awake() {
    UICanvasObject::Awake();
    OffenseSkeletonParent = FindChild("Skeleton_Attack", transform());
    DefenseSkeletonParent = FindChild("Skeleton_Defense", transform());
    if (Motor::Transform* attack = FindChild("Group_Skill_Attack", transform())) {
        Offense = attack->gameObject()->GetOrAddComponent<UIActiveSkillGroup>();
        attack->gameObject()->SetActive(false);
    }
    if (Motor::Transform* defense = FindChild("Group_Skill_Defense", transform())) {
        Defense = defense->gameObject()->GetOrAddComponent<UIActiveSkillGroup>();
        defense->gameObject()->SetActive(false);
    }
}

// Offense and defense share one overlay, and showing one side first hides the other, so a card
// never stands beside the other camp's card.
void UIActiveSkillInformation::Show(const HeroFactor& factor, const SkillPtr& skill) {
    gameObject()->SetActive(true);
    if (factor.IsOffense())
        ShowOffense(factor, skill);
    else
        ShowDefense(factor, skill);
}

void UIActiveSkillInformation::ShowOffense(const HeroFactor& factor, const SkillPtr& skill) {
    if (UIActiveSkillGroup* other = Defense.Get()) other->gameObject()->SetActive(false);
    // The skeleton's parent is found beside the card, not inside it, so hiding the card doesn't
    // hide the figure. SetHeroSkeleton switches the parent on again when its side is next shown.
    if (Motor::Transform* other = DefenseSkeletonParent.Get()) other->gameObject()->SetActive(false);
    if (UIActiveSkillGroup* group = Offense.Get()) group->Show(factor, skill, OffenseSkeletonParent.Get());
}

void UIActiveSkillInformation::ShowDefense(const HeroFactor& factor, const SkillPtr& skill) {
    if (UIActiveSkillGroup* other = Offense.Get()) other->gameObject()->SetActive(false);
    if (Motor::Transform* other = OffenseSkeletonParent.Get()) other->gameObject()->SetActive(false);
    if (UIActiveSkillGroup* group = Defense.Get()) group->Show(factor, skill, DefenseSkeletonParent.Get());
}

} // namespace Tarnwick::Skarvo::Client
