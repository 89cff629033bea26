// Localisation, text keys, named values, modifiers, the player table, items, toasts and the server list.

#include "data/Item.h"
#include "data/LocalComponent.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/Player.h"
#include "data/ServerList.h"
#include "data/TableTypes.h"
#include "data/TextKey.h"
#include "data/Toast.h"
#include "data/catalog/CatalogParts.h"

namespace Tarnwick::Skarvo::Model::Catalog {

void RegisterCoreTables(TableRegistry& registry) {
    // Localisation files are read by Translator, not by the table list.
    registry.Register(MakeRecordType<Localization::LocalComponent>());
    RegisterTable<TextKey>(registry);
    RegisterTable<MagicValue>(registry);
    RegisterTable<Modifier>(registry);
    RegisterTable<Player>(registry);
    RegisterTable<Item>(registry);
    RegisterTable<Toast>(registry);
    // Not in the client's table list: loaded only by an explicit ServerList::LoadData.
    RegisterTable<ServerList>(registry);
}

} // namespace Tarnwick::Skarvo::Model::Catalog
