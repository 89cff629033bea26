#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/scene/SingletonMono.h"
#include "data/DataList.h"

namespace Tarnwick::Skarvo::Client {

// Loads every design table once per process, at start-up (the title scene calls Init before any scene
// uses a table), and keeps them in memory, read-only, until the process ends.
class DataManager : public SingletonMono<DataManager> {
public:
    // The path of the world's reserved-tile mask, loaded last, outside the table list.
    static constexpr std::string_view ReservedTilePath = "Tables/ReservedTile";

    // The table list in load order (all 71 entries, including those whose row types come later).
    static const Model::DataList& ClientDataFiles();
    // The listed tables whose row type this build does not have yet; the load skips them with a warning.
    static std::vector<Model::DataListEntry> MissingTables();

    // Once: installs the client's table loader, selects English (its text table comes first, since rows
    // translate their names while read), loads the list, then the reserved-tile mask, and logs
    // "{0}ms elapsed on loading data.". A failing table, or a missing or broken mask
    // (WorldMapRestriction::LoadData over the installed asset source), stops the load and propagates; a
    // second call does nothing (also after a failure).
    void Init();
    // The entries of ClientDataFiles in order (see Model::TableRegistry::LoadAll).
    static void LoadAllData();
    // Once per process (the city scene calls it when it starts): re-translates the quest texts.
    void LoadLocalization();

    bool Initialized() const { return initialized; }
    bool Loaded() const { return loaded; }

    // Installed by the subsystem that owns the quest texts; until then the step does nothing.
    static void SetQuestTextTranslation(std::function<void()> translate);

private:
    bool initialized = false;
    bool loaded = false;
};

} // namespace Tarnwick::Skarvo::Client
