/*
 * Shows a timed banner message. ShowToast looks up the text, time and icon of a kind and fills in
 * its arguments, while the Show overloads take a finished message; they all end in Open, which
 * fills the widgets, resets the clock and sets Opened. LateUpdate then counts frame time until the
 * lifetime is reached and starts the closing. Awake must have found the widgets first, since Open
 * passes over those that are missing.
 */
#include "ui/popups/ToastMessage.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/TextKey.h"
#include "data/Toast.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::ToastTrait;

// Which arguments a kind's text takes. They reach the formatter in the order target, action,
// count, with the unused ones left out.
enum class Pattern { Text, Target, TargetCount, Count, TargetAction, TargetActionCount };

// Sorts a kind by the arguments its text expects. A kind not listed here counts as plain text, so
// a new kind whose text has placeholders needs a case, or they are shown unfilled.
Pattern PatternOf(ToastTrait trait) {
    switch (trait) {
    case ToastTrait::UnderAttack:
    case ToastTrait::UnderRally:
    case ToastTrait::NoResource:
    case ToastTrait::BuildingBuild:
    case ToastTrait::BuildingUpgrade:
    case ToastTrait::BuildingRemove:
    case ToastTrait::HeroTrain:
    case ToastTrait::HeroTrainCancel:
    case ToastTrait::HeroRevive:
    case ToastTrait::HeroReviveCancel:
    case ToastTrait::HeroSummon:
    case ToastTrait::HeroSummonCancel:
    case ToastTrait::EquipmetForge:
    case ToastTrait::ResearchComplete:
    case ToastTrait::SackedReady:
    case ToastTrait::BattleMarch:
    case ToastTrait::BattleArrive:
    case ToastTrait::RallyStart:
    case ToastTrait::RallyOpen:
    case ToastTrait::ScoutMarch:
    case ToastTrait::ScoutArrive:
    case ToastTrait::CollectMarch:
    case ToastTrait::CollectArrive:
    case ToastTrait::Whisper:
    case ToastTrait::NoticeServerCheck:
    case ToastTrait::NoHeroTrain:
    case ToastTrait::HeroBecomePrisoner:
    case ToastTrait::HeroReleased:
    case ToastTrait::HeroExecuted:
    case ToastTrait::AllianceJoined:
    case ToastTrait::AllianceInvited:
    case ToastTrait::AllianceInviteRefuse:
    case ToastTrait::AuctionBidFailByUser:
    case ToastTrait::AuctionGetGoldSucess:
    case ToastTrait::ComingSoon:
    case ToastTrait::ResourceSlotLocked:
    case ToastTrait::NoScoutWithWarFog:
    case ToastTrait::NoKingsGift:
    case ToastTrait::ApplyAppointments:
    case ToastTrait::UnionApplied:
    case ToastTrait::UnionAccepted:
    case ToastTrait::UnionTargetFull:
    case ToastTrait::ToastInsufficientVIPLevel:
    case ToastTrait::NoBuyMembership:
    case ToastTrait::NoActionWithShield:
        return Pattern::Target;
    case ToastTrait::ItemUseToast:
    case ToastTrait::ItemBuy:
    case ToastTrait::TroopTrain:
    case ToastTrait::DragonTrain:
    case ToastTrait::HeroLevelUp:
    case ToastTrait::HeroXpUp:
    case ToastTrait::TradingComplete:
    case ToastTrait::AllyReinforce:
    case ToastTrait::AllianceRequirementUnsatisfied:
    case ToastTrait::AllianceResearchLevelLocked:
        return Pattern::TargetCount;
    case ToastTrait::GolemTrain:
    case ToastTrait::PrisonerConvert:
    case ToastTrait::LockedBuilding:
    case ToastTrait::PowerUp:
    case ToastTrait::EquipmentSetChanged:
        return Pattern::Count;
    case ToastTrait::AllianceHelpReceived:
    case ToastTrait::AllianceHelpProvided:
    case ToastTrait::SendKingsGift:
    case ToastTrait::AllianceResearchLocked:
    case ToastTrait::DiplomacyChanged:
        return Pattern::TargetAction;
    case ToastTrait::AllySupport:
        return Pattern::TargetActionCount;
    default:
        return Pattern::Text;
    }
}

// The number of toast kinds (Invalid included): a kind must lie in 1 .. count - 1.
constexpr int32_t TraitCount = static_cast<int32_t>(EnumMembers(ToastTrait{}).size());

} // namespace

// The icon, label and animator are searched inside the group, so without "Group_Toast" none of
// them is set. The code that uses them checks for null and carries on.
void ToastMessage::Awake() {
    UICanvasObject::Awake();
    if (Motor::Transform* group = FindChild("Group_Toast")) {
        banner = group;
        if (Motor::Transform* icons = FindChild("Group_Icon", group))
            iconImage = FindImage("Icon_Bg/Icon", icons);
        descriptionLabel = FindLabel("Text", group);
        animatorAssist = group->gameObject()->GetOrAddComponent<AnimationAssist>();
    }
}

// An argument's position depends on the pattern, not on the parameter list. A count of 5 is the
// first format argument for PowerUp, the second for ItemBuy and the third for AllySupport, so a
// text must number its placeholders to match.
std::string ToastMessage::Format(ToastTrait trait, std::string_view format, std::string_view target,
                                 std::string_view action, int32_t count) {
    switch (PatternOf(trait)) {
    case Pattern::Target:
        return StringFormat::Format(format, {target});
    case Pattern::TargetCount:
        return StringFormat::Format(format, {target, count});
    case Pattern::Count:
        return StringFormat::Format(format, {count});
    case Pattern::TargetAction:
        return StringFormat::Format(format, {target, action});
    case Pattern::TargetActionCount:
        return StringFormat::Format(format, {target, action, count});
    case Pattern::Text:
        break;
    }
    // Plain text does not pass through the formatter; the target, action and count given for it
    // are ignored.
    return std::string(format);
}

void ToastMessage::ShowToast(ToastTrait toastTrait, std::string_view target, std::string_view action,
                             int32_t count) {
    const auto value = static_cast<int32_t>(toastTrait);
    // Checked before the kind is used for a row lookup. The upper bound is a number of members, so
    // it fits as long as kinds are numbered from 0 without gaps: with 60 members, 1 to 59 pass
    // while 0 and 60 are refused.
    if (value < 1 || value >= TraitCount) {
        LogAssist::Error("====== Error - ToastMessage::ShowToast - (parameter)");
        return;
    }
    // These defaults stand when the kind has no row: the not-found text, one second and no icon
    // name. The toast still appears, so the gap in the data is visible on screen.
    std::string format = ::TextKey::Get("TextKeyNotFound");
    float duration = 1.0f;
    std::string icon;
    if (auto row = Model::Toast::Get(toastTrait)) {
        format = ::TextKey::Get(row->TitleType());
        duration = row->CloseTime();
        icon = row->Icon();
    }
    Open(duration, Format(toastTrait, format, target, action, count), icon);
}

// The row gives only the time and the icon here; the message is shown as passed, without the
// kind's text or argument pattern. A kind without a row shows for one second.
void ToastMessage::Show(ToastTrait trait, std::string_view message) {
    if (auto row = Model::Toast::Get(trait))
        Open(row->CloseTime(), message, row->Icon());
    else
        Open(1.0f, message, "");
}

void ToastMessage::Show(float duration, std::string_view message) {
    Open(duration, message, "");
}

void ToastMessage::Open(float duration, std::string_view message, std::string_view icon) {
    // The icon name is only the last part of the path: "Gold" loads "UI_Img/Icon/Toast_Gold".
    if (Image* image = iconImage.Get())
        image->SetImage(AssetAssist::LoadSprite("UI_Img/Icon/Toast_" + std::string(icon)));
    gameObject()->SetActive(true);
    // The banner needs switching on again because an earlier toast without a running animator
    // switched it off at its end.
    if (Motor::Transform* group = banner.Get()) group->gameObject()->SetActive(true);
    // A shorter time is raised to one second: 0.3 becomes 1.0, while 4.0 stays. Setting lastTime
    // back to zero is what gives a replacing toast its full time.
    lifeTime = std::max(1.0f, duration);
    lastTime = 0.0f;
    if (Label* label = descriptionLabel.Get()) label->SetLabel(message);
    if (AnimationAssist* animator = animatorAssist.Get()) animator->SetTrigger("Open");
    Opened = true;
}

void ToastMessage::LateUpdate() {
    if (!Opened) return;
    // Tested before this frame's time is added, so the close comes one call after the limit is
    // reached. With a lifetime of 1.0 and frames of 0.4, lastTime goes 0.4, 0.8, 1.2 and the
    // fourth call closes.
    if (lifeTime <= lastTime) {
        // Cleared first, so the "Close" trigger is set once per toast and later frames return at
        // the top.
        Opened = false;
        AnimationAssist* animator = animatorAssist.Get();
        if (animator != nullptr) animator->SetTrigger("Close");
        // Without an animator no closing animation hides the banner: it goes now.
        const bool animated = animator != nullptr && animator->AnimatorComponent() != nullptr &&
                              animator->AnimatorComponent()->isActiveAndEnabled();
        if (Motor::Transform* group = banner.Get(); group != nullptr && !animated)
            group->gameObject()->SetActive(false);
        return;
    }
    lastTime += Motor::Time::deltaTime();
}

} // namespace Tarnwick::Skarvo::Client
