/*
 * Finds a portrait's child nodes once and then switches them on and off. SetData picks the frame
 * and background, then runs ResetUI, which hides the badges, restores the face and stops the
 * timer, so the state setters have to be called after it. The lock, rank-up and prison setters
 * also hide each other's badge when switched on. SetTimer starts a coroutine that polls the
 * remaining time until it runs out or a reset stops it.
 */
#include "heroes/hall/HeroThumbnail.h"

#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "data/HeroFamily.h"
#include "engine/Waits.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

// Channels are written as 0 to 255 and scaled to 0 to 1, so 77 becomes about 0.30.
const Motor::Color HeroThumbnail::TimeLabelGreenColor{77 / 255.0f, 170 / 255.0f, 21 / 255.0f, 1.0f};
const Motor::Color HeroThumbnail::TimeLabelRedColor{204 / 255.0f, 45 / 255.0f, 45 / 255.0f, 1.0f};

void HeroThumbnail::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* face = FindChild("Hero_Face", transform());
    if (face != nullptr) {
        faceIcon = FindImage("Face_Img", face);
        frameBG = FindImage("Bg", face);
    }
    frameNormal = FindChild("Frame_Normal", transform());
    frameRare = FindChild("Frame_Rare", transform());
    prisonIcon = FindChild("Img_Prisoner", transform());
    reinforceIcon = FindChild("Img_Reinforce", transform());
    lockGroup = FindChild("Img_Lock", transform());
    prerequisiteLockGroup = FindChild("Building_Level", transform());
    if (prerequisiteLockGroup) prerequisiteLockLabel = FindLabel("Lv", prerequisiteLockGroup.Get());
    levelGroup = FindChild("Text_Lv", transform());
    if (levelGroup) levelText = FindLabel("Text", levelGroup.Get());
    timeGroup = FindChild("Time", transform());
    if (timeGroup) timeLabel = FindLabel("Text", timeGroup.Get());
    plusIcon = FindChild("Img_Plus", transform());
    marchGroup = FindChild("Img_March", transform());
    deadGroup = FindChild("Img_Death", transform());
    contractGroup = FindChild("Icon_Ministry", transform());
    returnGroup = FindChild("Img_Return", transform());
    starGroup = FindChild("Group_Star", transform());
    for (int i = 0; i < 5; ++i)
        if (starGroup) rankStars[i] = FindChild("img_" + std::to_string(i + 1), starGroup.Get());
}

void HeroThumbnail::ShowNode(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// A null family is allowed and gives the normal frame with a blank face.
void HeroThumbnail::SetData(std::shared_ptr<const Model::HeroFamily> family) {
    heroFamily = std::move(family);
    SetRareFrame(heroFamily && heroFamily->IsRareHero());
    ResetUI();
}

void HeroThumbnail::SetData(std::int32_t familyID) {
    SetData(Model::HeroFamily::Get(familyID));
}

void HeroThumbnail::ResetUI() {
    for (auto* node : {starGroup.Get(), lockGroup.Get(), prerequisiteLockGroup.Get(), reinforceIcon.Get(),
                       prisonIcon.Get(), levelGroup.Get(), timeGroup.Get(), plusIcon.Get(), marchGroup.Get(),
                       deadGroup.Get(), contractGroup.Get(), returnGroup.Get()})
        ShowNode(node, false);
    EnableFaceGrayscale(false);
    SetFaceColor(Motor::Color::white);
    if (Image* face = faceIcon.Get()) {
        auto sprite = heroFamily ? AssetAssist::LoadHeroSprite(heroFamily->Icon()) : nullptr;
        face->SetImage(sprite ? sprite : Image::Blank());
    }
    // Stopping the coroutine means its finish callback does not run, and TimerStep can no longer
    // clear the flag, so it is cleared here.
    StopAllCoroutines();
    timerRunning = false;
}

void HeroThumbnail::SetRareFrame(bool rare) {
    ShowNode(frameRare.Get(), rare);
    ShowNode(frameNormal.Get(), !rare);
    // When the background does not load, the present one stays, unlike the face, which falls back
    // to the blank image.
    if (Image* bg = frameBG.Get())
        if (auto sprite = AssetAssist::LoadHeroSprite(rare ? RareBackground : NormalBackground))
            bg->SetImage(sprite);
}

void HeroThumbnail::SetLevel(std::int32_t level) {
    ShowNode(levelGroup.Get(), true);
    if (Label* text = levelText.Get()) text->SetLabel("Lv." + std::to_string(level));
}

void HeroThumbnail::SetRank(std::int32_t rank) {
    ShowNode(starGroup.Get(), true);
    // Rank 3 lights the first three stars and turns the other two off; 0 or less lights none and 5
    // or more lights all.
    for (int i = 0; i < 5; ++i)
        ShowNode(rankStars[i].Get(), rank >= i + 1);
}

void HeroThumbnail::SetLock(bool locked, std::int32_t buildingLevel) {
    ShowNode(lockGroup.Get(), locked);
    // A building level of 4 adds Lv.4 to the lock; with 0 the lock is shown alone.
    ShowNode(prerequisiteLockGroup.Get(), locked && buildingLevel > 0);
    // Unlocking stops here, so a rank-up or prison badge that is already shown survives it.
    if (!locked) return;
    ShowNode(reinforceIcon.Get(), false);
    ShowNode(prisonIcon.Get(), false);
    if (buildingLevel >= 1)
        if (Label* label = prerequisiteLockLabel.Get())
            label->SetLabel("Lv." + std::to_string(buildingLevel));
}

void HeroThumbnail::SetPlusIcon(bool shown) {
    ShowNode(plusIcon.Get(), shown);
}
void HeroThumbnail::SetNomination() {
    ShowNode(contractGroup.Get(), true);
}
void HeroThumbnail::SetContract() {
    ShowNode(contractGroup.Get(), true);
}
void HeroThumbnail::SetMarch() {
    ShowNode(marchGroup.Get(), true);
}
void HeroThumbnail::SetDead() {
    ShowNode(deadGroup.Get(), true);
    SetFaceColor(Motor::Color::red);
}
// Reviving looks like dead plus a red timer; the countdown itself has to be started with SetTimer.
void HeroThumbnail::SetReviving() {
    ShowNode(deadGroup.Get(), true);
    SetFaceColor(Motor::Color::red);
    SetTimerColor(TimeLabelRedColor);
}
void HeroThumbnail::SetCaptured() {
    // The prisoner node is both the captured badge and the prison icon.
    ShowNode(prisonIcon.Get(), true);
    SetFaceColor(Motor::Color::red);
    SetTimerColor(TimeLabelRedColor);
}
void HeroThumbnail::SetReleased() {
    SetTimerColor(TimeLabelGreenColor);
    ShowNode(returnGroup.Get(), true);
}
void HeroThumbnail::SetReinforce(bool shown) {
    ShowNode(reinforceIcon.Get(), shown);
    if (!shown) return;
    ShowNode(lockGroup.Get(), false);
    ShowNode(prisonIcon.Get(), false);
    SetTimerColor(TimeLabelGreenColor);
}
void HeroThumbnail::SetPrison(bool shown) {
    ShowNode(prisonIcon.Get(), shown);
    if (!shown) return;
    ShowNode(lockGroup.Get(), false);
    ShowNode(reinforceIcon.Get(), false);
}

void HeroThumbnail::EnableFaceGrayscale(bool gray) {
    grayscale = gray;
    SetIsGrayScaled(gray);
}

void HeroThumbnail::SetFaceColor(Motor::Color color) {
    faceColor = color;
    if (Image* face = faceIcon.Get()) face->SetColor(color);
}

void HeroThumbnail::SetTimerColor(Motor::Color color) {
    timerColor = color;
    if (Label* label = timeLabel.Get()) label->SetColor(color);
}

void HeroThumbnail::SetTimer(TimeFunction time, std::function<void()> finish) {
    ShowNode(timeGroup.Get(), true);
    // Set before the start: if the first step runs at once and finds no time left, it clears the
    // flag, and setting it afterwards would leave it true.
    timerRunning = true;
    StartCoroutine(TimerStep(std::move(time), std::move(finish)));
}

void HeroThumbnail::RefreshTime(std::int32_t seconds) {
    if (Label* label = timeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(seconds));
}

// Both functions are taken by value so that the coroutine owns them across its waits. The time is
// asked for anew on each pass, not counted down here, so late ticks do not add up. Readings of 2,
// 1 and 0 give two label updates, then the end; an empty time function ends it at once.
Motor::Routine HeroThumbnail::TimerStep(TimeFunction time, std::function<void()> finish) {
    while (true) {
        const std::int32_t left = time ? time() : 0;
        if (left < 1) {
            // The node and flag are settled before finish runs, so a callback that starts a new
            // timer does not have its state overwritten.
            ShowNode(timeGroup.Get(), false);
            timerRunning = false;
            if (finish) finish();
            co_return;
        }
        RefreshTime(left);
        co_await Motor::WaitForSeconds(1.0f);
    }
}

} // namespace Tarnwick::Skarvo::Client
