// Quests, achievements, daily quests, chapter quests and missions.

#include "data/Achievement.h"
#include "data/ChapterQuest.h"
#include "data/ContentGuideData.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/Dialogue.h"
#include "data/Guidance.h"
#include "data/Mission.h"
#include "data/Quest.h"
#include "data/TableTypes.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

// Besides the quest kinds, this part also registers Guidance, Dialogue and ContentGuideData.
void RegisterQuestTables(TableRegistry& registry) {
    RegisterTable<Quest>(registry);
    RegisterTable<Achievement>(registry);
    // Daily quests are the one split entry here: DailyQuest is registered as the loading type and
    // DailyQuestFamily as the record type, so a change to one registration should be checked
    // against the other.
    registry.Register(MakeLoadingType<DailyQuest>());
    registry.Register(MakeRecordType<DailyQuestFamily>());
    RegisterTable<ChapterQuest>(registry);
    RegisterTable<Mission>(registry);
    RegisterTable<Guidance>(registry);
    RegisterTable<Dialogue>(registry);
    RegisterTable<ContentGuideData>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
