// Team icons, rankings, national flags, sounds, push notifications, context lists, ability traits, player
// icons, lord models and the lord settings' grid, the common popups, and the jail dialogs' ready-made
// messages.

#include "data/AbilityTrait.h"
#include "data/CharacterModelData.h"
#include "data/ContextList.h"
#include "data/ExecutionMessagePreset.h"
#include "data/LordSettingContent.h"
#include "data/NationalFlag.h"
#include "data/PlayerIcon.h"
#include "data/Popup.h"
#include "data/PushNotification.h"
#include "data/RankingData.h"
#include "data/SoundData.h"
#include "data/TableTypes.h"
#include "data/TeamIconData.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

void RegisterPresentationTables(TableRegistry& registry) {
    RegisterTable<TeamIconData>(registry);
    RegisterTable<RankingData>(registry);
    RegisterTable<NationalFlag>(registry);
    RegisterTable<SoundData>(registry);
    RegisterTable<PushNotification>(registry);
    RegisterTable<ContextList>(registry);
    RegisterTable<AbilityTrait>(registry);
    RegisterTable<PlayerIcon>(registry);
    RegisterTable<CharacterModelData>(registry);
    RegisterTable<LordSettingContent>(registry);
    RegisterTable<Popup>(registry);
    RegisterTable<ExecutionMessagePreset>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
