/*
 * Gives the HUD's factory registry a loader for each event-side screen, then installs the quest
 * texts. No screen is built here: a loader runs when its screen is asked for. The two quest
 * loaders also wire the new screen to the scene named in the load request.
 */
#include "events/EventScreens.h"

#include <string>

#include "core/LogAssist.h"
#include "events/AttendancePopup.h"
#include "events/EventPopup.h"
#include "events/QuestFactors.h"
#include "events/QuestScreens.h"
#include "events/RankingScreens.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Guidance requests of a screen go to the scene's start-guidance handler.
void RouteGuidance(GuidanceEvent& event, HudScene* scene) {
    if (scene == nullptr) return;
    // The handler outlives this call, so it holds a Ref instead of the raw pointer and asks it at
    // each request; once the scene is gone, the request is dropped.
    Motor::Ref<HudScene> target(scene);
    event.Add([target](void* sender, GuidanceArgs& args) {
        if (HudScene* live = target.Get())
            live->OnStartGuidance(sender, static_cast<std::int32_t>(args.First()), args.Second());
    });
}

} // namespace

void RegisterEventScreens() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register(
        {HudScreenFactories::Plain<EventPopup>(), HudScreenFactories::Plain<AttendancePopup>()});
    factories.Register({HudScreenFactories::Declared<UIRankingPopupMenu>(SceneScreens::UIRankingPopupMenu)});
    factories.Register({{&SceneScreens::QuestUIBind, [](const HudScreenLoad& load) -> Motor::Component* {
                             QuestUIBind* bind = QuestUIBind::Load(load.parent);
                             RouteGuidance(bind->StartGuidance, load.scene);
                             return bind;
                         }}});
    factories.Register(
        {{&SceneScreens::UIChapterQuestPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* popup = HudScreenFactories::Load<UIChapterQuestPopup>(load);
              // Without a popup there is nothing to wire, and the next line would dereference
              // null.
              if (popup == nullptr) return nullptr;
              RouteGuidance(popup->StartGuidance, load.scene);
              // A finished chapter's closing dialogue plays on the scene's dialogue screen.
              Motor::Ref<HudScene> scene(load.scene);
              // This callback is assigned, not added like the guidance handler, so it replaces an
              // earlier one.
              popup->OpenDialogue = [scene](std::int32_t dialogueID) {
                  if (HudScene* live = scene.Get())
                      live->OpenDialogueUI(dialogueID);
                  else
                      LogAssist::Info("Chapter dialogue " + std::to_string(dialogueID) +
                                      ": no scene to play it");
              };
              return popup;
          }}});
    QuestText::Install();
}

} // namespace Tarnwick::Skarvo::Client
