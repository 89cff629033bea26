/*
 * Turns a request counter into a visible cover. Awake finds the widgets and ties the counter's One
 * and Zero events to Show and hide. Show reads the target and current scenes, lets TraitOf pick a
 * background and resets the progress; later CalculateProgress calls move the gauge and the text
 * together.
 */
#include "ui/popups/LoadingScreen.h"

#include "app/scenes/SceneManager.h"
#include "data/Translator.h"

using Tarnwick::Skarvo::Localization::Translator;

namespace Tarnwick::Skarvo::Client {

void LoadingScreen::Awake() {
    UICanvasObject::Awake();
    loadingGauge = FindSlider("Slider");
    bgPanel = FindChild("Bg");
    if (Motor::Transform* panel = bgPanel.Get()) {
        // The order must match the values of LoadingTrait, because SetBg compares the array index
        // with the enum: index 2, "World", is shown for World = 2.
        static constexpr const char* names[] = {"Title", "City", "World", "Battle"};
        for (std::size_t i = 0; i < bgs.size(); ++i)
            bgs[i] = FindChild(names[i], panel);
    }
    progressLabel = FindLabel("Loading_Text", nullptr);
    ShowRequest.One.Add([this](void*, EventArgs<>&) { Show(); });
    ShowRequest.Zero.Add([this](void*, EventArgs<>&) { hide(); });
}

LoadingScreen::LoadingTrait LoadingScreen::TraitOf(std::string_view target, bool currentIsTitle) {
    // Entering the city from the title scene keeps the title background. An empty or unlisted
    // target falls through to Title as well.
    if (target == "CityScene") return currentIsTitle ? LoadingTrait::Title : LoadingTrait::City;
    if (target == "WorldScene" || target == "TutorialWorldScene") return LoadingTrait::World;
    if (target == "BattleReplayScene") return LoadingTrait::Battle;
    return LoadingTrait::Title;
}

void LoadingScreen::Show() {
    std::string_view target;
    bool currentIsTitle = false;
    if (SceneManager::Verify()) {
        SceneManager* scenes = SceneManager::Instance();
        if (scenes->TargetSceneType()) target = scenes->TargetSceneType()->name;
        if (Scene* current = scenes->CurrentScene()) currentIsTitle = current->Type.name == "TitleScene";
    }
    gameObject()->SetActive(true);
    SetBg(TraitOf(target, currentIsTitle));
    CalculateProgress(0.0f);
}

void LoadingScreen::SetBg(LoadingTrait trait) {
    for (std::size_t i = 0; i < bgs.size(); ++i)
        if (Motor::Transform* bg = bgs[i].Get())
            bg->gameObject()->SetActive(i == static_cast<std::size_t>(trait));
}

void LoadingScreen::CalculateProgress(float progress) {
    // Progress 0.45 gives 50 and 0.9 gives 100. Nothing is clamped here, so input above 0.9 goes
    // past 100.
    const float value = progress / FullProgressValue * 100.0f;
    if (Slider* gauge = loadingGauge.Get()) gauge->SetValue(value);
    if (Label* label = progressLabel.Get())
        label->SetLabel(Translator::Get("$${0:F0}%... The dragon awakens!", {value}));
}

} // namespace Tarnwick::Skarvo::Client
