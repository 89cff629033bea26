#pragma once

// The replay HUD's hero panels and the skill card. A panel (UIParticipants) is a strip of one group per
// participant entry that brought heroes; a group (UIParticipant) shows the player's name and one item
// (UIHero) per arriving hero. A hero's item plays the skill's casting effect when its skill is cast and, when
// tapped, asks the HUD for the skill's tooltip. The skill card (UIActiveSkillInformation) announces a hero's
// skill on the attacking or the defending side.
//
// The portrait comes from the hero screens' thumbnail: until they are built, the item binds its level and
// rank through ThumbnailBinder, a hook the hero screens set (none: the item shows no portrait).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "data/SkillData.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "model/world/BattleLog.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class HeroFactor;
class Label;

using HeroArrivalPtr = std::shared_ptr<Model::World::BattleLog::HeroArrival>;
using SkillPtr = std::shared_ptr<const Model::SkillData>;
// The arguments of a hero tap: the hero's family id and the item's skill (null without one).
using HeroSkillArgs = EventArgs<int32_t, SkillPtr>;

// The skill a hero brings to this battle: the first skill of its family of the wanted category (Hunting in
// a hunt, else Battle); null when there is none. With `lastWhenNone`, the last skill looked up stands in.
SkillPtr ChooseHeroSkill(const Model::World::BattleLog::HeroArrival& arrival, bool isHunt, bool lastWhenNone);

class UIHero : public UIMonoObject {
public:
    static constexpr std::string_view UIEffectPath = "UI_Prefabs/00_Effect/{0}";
    static constexpr std::string_view ItemPath = "UI_Prefabs/Replay/Hero_BattleItem";

    // What the hero screens give the portrait: the hero's family, level and rank on the thumbnail node.
    using Binder =
        std::function<void(Motor::Transform* thumbnail, int32_t familyID, int32_t level, int32_t rank)>;
    static Binder& ThumbnailBinder();

    Motor::Ref<Motor::Transform> Thumbnail;
    HeroArrivalPtr HeroArrival;
    SkillPtr Skill;
    Motor::Ref<Motor::Transform> Effect;
    Motor::Ref<Label> LevelLabel;
    EventHandler<HeroSkillArgs> OnClickHero;
    int32_t Level = 0;
    int32_t Rank = 0;

    void Awake() override;
    void SetHero(HeroArrivalPtr heroArrival, bool isHunt);
    void SetLevel(int32_t level);
    void SetRank(int32_t rank);
    void ShowSkillInfo();
    Motor::Routine PlaySkillCast(SkillPtr skill, float skillCastTime);
    Motor::Routine SkillCast(SkillPtr skill, float skillCastTime);
};

class UIParticipant : public UIMonoObject {
public:
    static constexpr std::string_view ItemPath = "UI_Prefabs/Replay/HeroGroup_Battle";

    Motor::Ref<Motor::Transform> HeroListParent;
    std::vector<Motor::Ref<UIHero>> heros;
    Motor::Ref<Label> UserName;
    EventHandler<HeroSkillArgs> OnClickSkillInformaion;

    void Awake() override;
    void InsertHero(HeroArrivalPtr heroArrival, bool isHunt);
    void SetUserName(const std::string& name);
    UIHero* GetHero(const HeroArrivalPtr& heroArrival) const;
    float Width() const;
    int32_t HeroCount() const { return static_cast<int32_t>(heros.size()); }
};

class UIParticipants : public UIMonoObject {
public:
    static constexpr float minimumDistanceListDirection = 1.0f;
    static constexpr int32_t LerpSpeed = 16;

    Motor::Ref<Motor::Transform> Content;
    std::vector<Motor::Ref<UIParticipant>> items;
    int32_t CurrentTurn = 0;
    float MaxScrollValue = 0;
    EventHandler<HeroSkillArgs> OnClickSkillInformaion;

    void Awake() override;
    void Insert(const Model::World::BattleLog::Participant& participant, bool isHunt);
    Motor::Routine PlaySkillCast(HeroArrivalPtr completeHero, SkillPtr skill, float skillCastTime);
    void NextParticipant();
    void PreviousParticipat();
    void LateUpdate() override;

private:
    float WidthBefore(int32_t index) const;
};

class UIActiveSkillGroup : public UIMonoObject {
public:
    Motor::Ref<Motor::Transform> SkillSetter;
    Motor::Ref<Label> SkillName;
    Motor::Ref<Label> SkillDesc;

    void Awake() override;
    void Show(const HeroFactor& factor, const SkillPtr& skill, Motor::Transform* skeletonParent);
    void SetHeroSkeleton(const HeroArrivalPtr& arrival, Motor::Transform* parent);
    void SetSkill(const SkillPtr& skill, const HeroArrivalPtr& arrival);
};

class UIActiveSkillInformation : public UICanvasObject {
public:
    static constexpr std::string_view Path = "UI_Prefabs/Replay/Popup_BattleReplay_SkillCut";

    Motor::Ref<UIActiveSkillGroup> Offense;
    Motor::Ref<UIActiveSkillGroup> Defense;
    Motor::Ref<Motor::Transform> OffenseSkeletonParent;
    Motor::Ref<Motor::Transform> DefenseSkeletonParent;

    void Awake() override;
    void Show(const HeroFactor& factor, const SkillPtr& skill);
    void Hide() { gameObject()->SetActive(false); }
    void ShowOffense(const HeroFactor& factor, const SkillPtr& skill);
    void ShowDefense(const HeroFactor& factor, const SkillPtr& skill);
};

} // namespace Tarnwick::Skarvo::Client
