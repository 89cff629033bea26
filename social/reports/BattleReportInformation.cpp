/*
 * Draws one side of a battle from a shared record, and one row of taken resources from two counts.
 * Both widgets find their labels and nodes in a Bind that runs once, from Awake or from whichever
 * setter comes first. The panel keeps the record it was last given, and its location button reads
 * the place from it. Power lost travels negated from the record to the label, so its sign test is
 * the reverse of the one used for the counts. The resource row rearranges its two labels after
 * each new text, because their widths follow the text.
 */
#include "social/reports/BattleReportInformation.h"

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "data/Monster.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// A template without the label is tolerated: the cache gives null and the text is dropped.
void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}
// Negating INT32_MIN would overflow, so it becomes INT32_MAX; 500 gives -500 and -1 gives 1.
int32_t Negated(int32_t value) {
    return value == INT32_MIN ? INT32_MAX : -value;
}
} // namespace

PVPBattleInformationFactor::PVPBattleInformationFactor(
    std::string name, int32_t allianceID, int32_t iconIndex, int32_t buildingLevel,
    Model::World::Coordinate buildingCoordinate, int32_t participantCount, int32_t heroCount,
    int32_t totalTroopCount, int32_t dieTroopCount, int32_t woundTroopCount, int32_t aliveTroopCount,
    int32_t lostPower, int32_t flagShapeID, int32_t flagColorID, int32_t flagMarkID)
    : Name(std::move(name)), AllianceID(allianceID), IconIndex(iconIndex), BuildingLevel(buildingLevel),
      BuildingCoordinate(buildingCoordinate), ParticipantCount(participantCount), HeroCount(heroCount),
      TotalTroopCount(totalTroopCount), DieTroopCount(dieTroopCount), WoundTroopCount(woundTroopCount),
      AliveTroopCount(aliveTroopCount), LostPower(Negated(lostPower)), FlagShapeID(flagShapeID),
      FlagColorID(flagColorID), FlagMarkID(flagMarkID) {}

// `won` is the guard's own victory: it then stands as one living troop with no loss. A beaten
// guard is one dead troop, none alive, and its whole battle power lost.
std::shared_ptr<PVPBattleInformationFactor> PVPBattleInformationFactor::ThroneDefender(bool won,
                                                                                       int32_t monsterID) {
    const auto monster = Model::Monster::Get(monsterID);
    if (!monster) return nullptr;
    // By position: no alliance, portrait index or level, the place (598, 598), one participant, no
    // heroes, one troop of which none died or was wounded and one lives, no power lost, no flag.
    auto factor = std::make_shared<PVPBattleInformationFactor>(
        monster->Name(), 0, 0, 0, Model::World::Coordinate(598, 598), 1, 0, 1, 0, 0, 1, 0, 0, 0, 0);
    factor->ThroneDefenderIconName = "Profile_Bahamut";
    if (!won) {
        // Assigned past the constructor, so the negation has to be done here as well.
        factor->LostPower = Negated(monster->BattlePower());
        factor->DieTroopCount = 1;
        factor->AliveTroopCount = 0;
    }
    return factor;
}

void UIPVPBattleReportInformation::Awake() {
    UIMonoObject::Awake();
    Bind();
}

void UIPVPBattleReportInformation::Bind() {
    if (bound) return;
    // Set before the lookups, so nodes the template lacks are not searched for again at each
    // setter.
    bound = true;
    if (Motor::Transform* bar = FindChild("Bar", transform())) {
        offenseTileBG = FindImage("Bar_1", bar);
        defenseTileBG = FindImage("Bar_2", bar);
        levelAndName = FindLabel("LevelAndName", bar);
    }
    // Neither background shows until SetOffense picks one of them.
    if (Image* image = offenseTileBG.Get()) image->gameObject()->SetActive(false);
    if (Image* image = defenseTileBG.Get()) image->gameObject()->SetActive(false);
    if (Button* search = FindButton("Group_Search", transform())) {
        coord = FindLabel("Text_Location", search->transform());
        search->SetAction([this](void*, EventArgs<>&) { OnClickLocationButton(); });
    }
    // Gives null when the group is absent; the count is then skipped when the record is drawn.
    auto numberUnder = [this](const char* group) -> Label* {
        Motor::Transform* node = FindChild(group, transform());
        return node != nullptr ? FindLabel("Num", node) : nullptr;
    };
    if (Motor::Transform* loss = FindChild("Group_Loss", transform()))
        lostBattlePower = FindLabel("Text", loss);
    participantCount = numberUnder("Group_1");
    heroCount = numberUnder("Group_2");
    totalTroopCount = numberUnder("Group_3");
    dieTroopCount = numberUnder("Group_4");
    woundTroopCount = numberUnder("Group_6");
    aliveTroopCount = numberUnder("Group_7");
    flagLink = FindChild("Alliance_Link", transform());
    portrait = FindChild("UserProfileImage", transform());
}

void UIPVPBattleReportInformation::SetOffense(bool isOffese) {
    Bind();
    if (Image* image = offenseTileBG.Get()) image->gameObject()->SetActive(isOffese);
    if (Image* image = defenseTileBG.Get()) image->gameObject()->SetActive(!isOffese);
}

std::string UIPVPBattleReportInformation::CountText(int32_t number) {
    return number < 0 ? std::string("???") : UITextExtension::AsCommaString(number);
}

void UIPVPBattleReportInformation::SetInformation(const std::shared_ptr<PVPBattleInformationFactor>& shown) {
    Bind();
    // A null record is kept too: the texts stay as drawn, and the location button does nothing.
    factor = shown;
    if (!factor) return;
    const std::string level =
        Localization::Translator::Get("$$Lv.{0} {1}", {factor->BuildingLevel, factor->Name});
    // The throne's guard goes by its name alone, since its record carries level 0 and no alliance.
    if (!factor->ThroneDefenderIconName.empty())
        SetText(levelAndName.Get(), factor->Name);
    else
        UI::UIHelper::ApplyAllianceShortNameToLabel(factor->AllianceID, levelAndName.Get(), "", level);
    SetText(participantCount.Get(), CountText(factor->ParticipantCount));
    SetText(heroCount.Get(), CountText(factor->HeroCount));
    SetText(totalTroopCount.Get(), CountText(factor->TotalTroopCount));
    SetText(dieTroopCount.Get(), CountText(factor->DieTroopCount));
    SetText(woundTroopCount.Get(), CountText(factor->WoundTroopCount));
    SetText(aliveTroopCount.Get(), CountText(factor->AliveTroopCount));
    SetText(lostBattlePower.Get(),
            factor->LostPower > 0 ? std::string("???") : UITextExtension::AsCommaString(factor->LostPower));
    SetText(coord.Get(),
            UITextExtension::AsCoordinateText(factor->BuildingCoordinate.X, factor->BuildingCoordinate.Y));
    // One source of a picture is enough. The guard has index 0 and shows through its icon name; a
    // side with only a flag hides the portrait.
    const bool hasPortrait = factor->IconIndex != 0 || !factor->ThroneDefenderIconName.empty() ||
                             !factor->PortraitIconName.empty();
    if (Motor::Transform* node = portrait.Get()) node->gameObject()->SetActive(hasPortrait);
    if (Motor::Transform* node = flagLink.Get()) node->gameObject()->SetActive(factor->FlagShapeID != 0);
    // The first source present wins: the guard's icon, the lord's portrait, a named icon, then the
    // alliance flag.
    if (!factor->ThroneDefenderIconName.empty()) {
        if (Motor::Transform* node = portrait.Get())
            if (Image* face = FindImage("Photo_mask/Face_Img", node))
                face->SetImage(AssetAssist::LoadSprite(factor->ThroneDefenderIconName));
    } else if (factor->IconIndex != 0) {
        ShowPlayerPortrait(portrait.Get(), factor->IconIndex);
    } else if (!factor->PortraitIconName.empty()) {
        ShowPortraitIcon(portrait.Get(), factor->PortraitIconName);
    } else if (factor->FlagShapeID != 0) {
        if (UIAllianceFlagPreset* flag = AttachFlagPreset(flagLink.Get()))
            flag->Bind(factor->FlagShapeID, factor->FlagColorID, factor->FlagMarkID);
    }
}

void UIPVPBattleReportInformation::OnClickLocationButton() {
    if (factor) SceneHelper::Content::MoveToWorldWithCoordinate(factor->BuildingCoordinate);
}

void UIPVPTakeResorce::Awake() {
    UIMonoObject::Awake();
    Bind();
    // Both labels start at zero, so amounts have to be set after Awake or they are overwritten
    // here.
    SetMine(0);
    SetTotal(0);
}

void UIPVPTakeResorce::Bind() {
    if (bound) return;
    bound = true;
    mine = FindLabel("Num", transform());
    total = FindLabel("Num_2", transform());
}

void UIPVPTakeResorce::SetMine(int32_t count) {
    Bind();
    SetText(mine.Get(), UITextExtension::AsOmittedString(count));
    // The new text has another width, so the pair is placed again.
    Arrange();
}

void UIPVPTakeResorce::SetTotal(int32_t count) {
    Bind();
    SetText(total.Get(), "/" + UITextExtension::AsOmittedString(count));
    Arrange();
}

// The side's own amount and the winners' "/total" read as one figure ("12.3K/12.3K", "0/0"): each label
// is as wide as its text and the two stand edge to edge, the pair centred where the row's labels sit, so
// no figure gets a gap before its slash that another one lacks.
void UIPVPTakeResorce::Arrange() {
    Label* own = mine.Get();
    Label* all = total.Get();
    Motor::Text* ownText = own != nullptr ? own->MguiText() : nullptr;
    Motor::Text* allText = all != nullptr ? all->MguiText() : nullptr;
    if (ownText == nullptr || allText == nullptr) return;
    Motor::RectTransform* ownRect = ownText->rectTransform();
    Motor::RectTransform* allRect = allText->rectTransform();
    // Anchored positions are measured from the anchors, so the two can be compared only when both
    // labels have the same ones.
    if (ownRect == nullptr || allRect == nullptr || ownRect->anchorMin() != allRect->anchorMin() ||
        ownRect->anchorMax() != allRect->anchorMax())
        return;
    // Measured once, from the rects the template gave, before they are resized below. Labels
    // spanning 0 to 100 and 100 to 200 give a seam of 100.
    if (!seamKnown) {
        // The seam is the middle of the space both labels were given.
        const float ownLeft = ownRect->anchoredPosition().x - ownRect->sizeDelta().x * ownRect->pivot().x;
        const float allRight =
            allRect->anchoredPosition().x + allRect->sizeDelta().x * (1.0f - allRect->pivot().x);
        seam = (ownLeft + allRight) / 2.0f;
        seamKnown = true;
    }
    const float ownWidth = ownText->preferredWidth();
    const float allWidth = allText->preferredWidth();
    // With the seam at 100 and texts 40 and 50 wide, the pair starts at 55, the own amount ends at
    // 95 and the total runs from there to 145.
    const float left = seam - (ownWidth + allWidth) / 2.0f;
    ownRect->SetSizeDelta({ownWidth, ownRect->sizeDelta().y});
    // The position is that of the pivot, so the pivot's share of the width is added to the left
    // edge: 55 + 40 * 0.5 = 75 for a centred pivot.
    ownRect->SetAnchoredPosition({left + ownWidth * ownRect->pivot().x, ownRect->anchoredPosition().y});
    allRect->SetSizeDelta({allWidth, allRect->sizeDelta().y});
    allRect->SetAnchoredPosition(
        {left + ownWidth + allWidth * allRect->pivot().x, allRect->anchoredPosition().y});
}

} // namespace Tarnwick::Skarvo::Client
