/*
 * Fills the altar's point board, runs its cool-down countdown and lists the heroes the alliance
 * executed. The board and the timer look up their child controls on first use, so their grade and
 * count setters may be called before Awake. LateUpdate advances the timer from PlayCooltime until
 * the end time is reached, and then CompleteCooltimeAction is called. The log popup gathers the
 * alliance's records into a vector each time it opens and hands it to a scroll list, whose rows
 * are filled by OnEnter.
 */
#include "alliance/territory/UIHeroExecution.h"

#include <algorithm>
#include <cstdio>

#include "alliance/AllianceScreenHelpers.h"
#include "core/StringFormat.h"
#include "core/TimeHelper.h"
#include "data/HeroFamily.h"
#include "data/Translator.h"
#include "hud/ContentIcons.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/records/ServerRecords.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelSlider.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::string BonusText(int32_t grade) {
    // The translated text is itself the format string, so a translation has to keep {0} for the
    // grade to appear.
    return StringFormat::Format(Localization::Translator::Get("$$영웅 처형 보너스 Lv.{0}"),
                                {FormatArg(grade)});
}
} // namespace

// ---- Point board ----

void UIHeroExecutionStateBoard::Awake() {
    UIMonoObject::Awake();
    Bind();
}

void UIHeroExecutionStateBoard::Bind() {
    if (bound) return;
    bound = true;
    description = FindLabel("Text", transform());
    slider = FindSlider<LabelSlider>("Slider", transform());
}

void UIHeroExecutionStateBoard::SetBonusGrade(int32_t grade) {
    Bind();
    AllianceScreens::SetText(description.Get(), BonusText(grade));
}

void UIHeroExecutionStateBoard::SetCount(int32_t current, int32_t max) {
    Bind();
    if (LabelSlider* s = slider.Get()) {
        // The capacity is set before the points so that the new value is not applied against the
        // previous maximum.
        s->SetMaxValue(static_cast<float>(max));
        s->SetValue(static_cast<float>(current));
        s->SetText(std::to_string(current) + " / " + std::to_string(max));
    }
}

// ---- Cool-down timer ----

void UIHeroExecutionPointCooltimer::Awake() {
    UIMonoObject::Awake();
    Bind();
}

void UIHeroExecutionPointCooltimer::Bind() {
    if (bound) return;
    bound = true;
    description = FindLabel("Text", transform());
    time = FindLabel("Title/Time", transform());
}

void UIHeroExecutionPointCooltimer::SetBonusGrade(int32_t grade) {
    Bind();
    AllianceScreens::SetText(description.Get(), BonusText(grade));
}

void UIHeroExecutionPointCooltimer::PlayCooltime(DateTime start, DateTime end) {
    // Nothing is drawn here; the label changes in the next LateUpdate. A second call replaces the
    // running span, and an end already past completes on that next update.
    startTime = start;
    endTime = end;
    playing = true;
}

void UIHeroExecutionPointCooltimer::StopCooltime() {
    // Cleared before the callback, so a callback that starts a new cool-down with PlayCooltime
    // keeps it running. A direct call also fires the callback, even when nothing was playing.
    playing = false;
    if (CompleteCooltimeAction) CompleteCooltimeAction();
}

std::string UIHeroExecutionPointCooltimer::TimeText(const TimeSpan& remaining) {
    // Fractions of a second are dropped, so the last part of a second already reads 00:00:00 while
    // the timer is still playing.
    const int64_t seconds = std::max<int64_t>(remaining.Ticks() / TimeSpan::TicksPerSecond, 0);
    char text[32];
    // 93784 seconds give 26:03:04: 26 whole hours, 1563 minutes modulo 60, and 4 seconds. Two
    // digits are a minimum, so 100 hours take three.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void UIHeroExecutionPointCooltimer::LateUpdate() {
    if (!playing) return;
    Bind();
    const TimeSpan remaining = endTime - TimeHelper::Now();
    // Written before the end test, so the label already stands at 00:00:00 when the action fires.
    AllianceScreens::SetText(time.Get(), TimeText(remaining));
    if (remaining.Ticks() <= 0) StopCooltime();
}

// ---- Log rows ----

void UIHeroExecutionLogItem::Initialize() {
    if (found) return;
    // Set before the lookup, so a row without Group_Contents is not searched again.
    found = true;
    Motor::Transform* group = FindChild("Group_Contents", transform());
    if (group == nullptr) return;
    heroName = FindLabel("Group_HeroName/Text_HeroName", group);
    AllianceScreens::SetText(heroName.Get(), std::string());
    // Image names count from one and the array from zero: img_1 goes to stars[0].
    for (int i = 0; i < 5; ++i)
        if (Motor::Transform* star = AllianceScreens::Under(group, "Group_Star/img_" + std::to_string(i + 1)))
            stars[i] = FindImage(star);
    ownerAlliance = FindLabel("Group_UserName/Text_Guild", group);
    ownerName = FindLabel("Group_UserName/Text_UserName", group);
    killerAlliance = FindLabel("Group_Killed/Text_Guild", group);
    killerName = FindLabel("Group_Killed/Text_UserName", group);
    takePoints = FindLabel("Group_Time/Num", group);
    thumbnail = AllianceScreens::Under(group, "Hero_Thumbnail");
}

void UIHeroExecutionLogItem::OnEnter(const HeroExecutionLogPtr& record) {
    // OnEnter can be the first call on a row, so the controls are looked up here too; a null
    // record then leaves the row's contents as they were.
    Initialize();
    if (!record) return;
    const auto family = Model::HeroFamily::Get(record->HeroFamilyID);
    if (Motor::Transform* holder = thumbnail.Get()) {
        // The thumbnail is drawn on the placeholder's instance if there is one, otherwise on the
        // holder itself.
        Motor::Transform* node = holder;
        if (auto* placeholder = holder->gameObject()->GetComponent<UIPrefabInstantiator>())
            if (Motor::GameObject* instance = placeholder->Instance()) node = instance->transform();
        if (ContentIcons::Current().HeroThumbnail)
            ContentIcons::Current().HeroThumbnail(node, record->HeroFamilyID, record->HeroLevel, 0, false);
    }
    // A rank-1 hero shows no star, a rank-6 hero five.
    for (int i = 0; i < 5; ++i)
        AllianceScreens::Show(stars[i].Get(), i < record->HeroRank - 1);
    // Missing values are written as empty strings, which replaces what an earlier record left in
    // the labels.
    AllianceScreens::SetText(heroName.Get(), family ? family->Name() : std::string());
    const std::string owner = record->OwnerAlliance.value_or(std::string());
    // An owner without an alliance gets no brackets at all instead of an empty pair.
    AllianceScreens::SetText(ownerAlliance.Get(), owner.empty() ? std::string() : "[" + owner + "]");
    AllianceScreens::SetText(ownerName.Get(), record->OwnerName.value_or(std::string()));
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    // The record is not asked for the killer's alliance: the popup lists the current alliance's
    // own logs, so that alliance's name is used.
    const std::string killer = alliance != nullptr ? alliance->General().Name().value_or(std::string()) : "";
    AllianceScreens::SetText(killerAlliance.Get(), alliance != nullptr ? "[" + killer + "]" : std::string());
    AllianceScreens::SetText(killerName.Get(), record->ExcutionerName.value_or(std::string()));
    AllianceScreens::SetText(takePoints.Get(), "+ " + std::to_string(record->AcquiredPoint));
}

// ---- Log popup ----

void UIHeroExecutionLog::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* node = AllianceScreens::Under(transform(), "02_Contents/Scroll View")) {
        auto* list = node->gameObject()->GetOrAddComponent<UIHeroExecutionLogList>();
        // The prefab path and the row type are set here so that they are in place before
        // OpenPopupMenu passes any data to the list.
        list->ClearItems();
        list->SetItemPrefabPath(UIHeroExecutionLogItem::Path);
        list->SetRowType<UIHeroExecutionLogItem>();
        scrollView = list;
    }
    if (Button* close = FindButton("Group_Btn/01_Close", transform()))
        close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
}

void UIHeroExecutionLog::OpenPopupMenu() {
    SemiPopupBase::OpenPopupMenu();
    // A new vector rather than a cleared one, so a holder of the previous shared vector does not
    // see it change.
    logItems = std::make_shared<std::vector<HeroExecutionLogPtr>>();
    if (const Model::Alliance* alliance = AllianceScreens::CurrentAlliance())
        for (const auto& [key, record] : alliance->Territory().HeroExecutionLogs())
            if (record) logItems->push_back(record);
    // Records are gathered in container order and then turned round: keys 1, 2, 3 are listed as 3,
    // 2, 1.
    std::reverse(logItems->begin(), logItems->end());
    if (UIHeroExecutionLogList* list = scrollView.Get()) {
        // An empty log clears the list, so rows from an earlier opening do not remain.
        if (logItems->empty())
            list->ClearItems();
        else
            list->InitData(logItems);
    }
}

} // namespace Tarnwick::Skarvo::Client
