#pragma once

// What the events library registers with the layers below it: the factories of the event screen
// ("EventPopup") and the attendance screen ("AttendancePopup"), made closed under the city's popup layer;
// the quest binder ("QuestUIBind") and the chapter quest screen ("UIChapterQuestPopup"), whose guidance
// requests go to their HUD scene's start-guidance handler; the ranking screen ("UIRankingPopupMenu"); and
// the quest description texts as the data manager's quest text step. The composition root calls
// RegisterEventScreens once at start-up. Main thread only.

namespace Tarnwick::Skarvo::Client {

void RegisterEventScreens();

} // namespace Tarnwick::Skarvo::Client
