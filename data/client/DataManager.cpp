/*
 * Start-up runs through Init, which makes the tables available to the rest of the client;
 * LoadLocalization is a separate, later step that runs an installed callback. Each step is guarded
 * by its own flag in the instance. The callback lives in a static of this file instead, so it can
 * be installed before the instance exists.
 */
#include "data/client/DataManager.h"

#include <chrono>
#include <memory>

#include "core/Logger.h"
#include "data/DataLoader.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "data/WorldMapRestriction.h"
#include "data/client/ClientDataLoader.h"

namespace Tarnwick::Skarvo::Client {

namespace {

struct Hooks {
    std::function<void()> questTexts;
};

// Built on first use, so a caller that runs during static initialisation still finds it
// constructed.
Hooks& CurrentHooks() {
    static Hooks hooks;
    return hooks;
}

} // namespace

const Model::DataList& DataManager::ClientDataFiles() {
    return Model::TableRegistry::ClientDataFiles();
}

std::vector<Model::DataListEntry> DataManager::MissingTables() {
    return Model::TableRegistry::Standard().Missing(ClientDataFiles());
}

void DataManager::SetQuestTextTranslation(std::function<void()> translate) {
    CurrentHooks().questTexts = std::move(translate);
}

void DataManager::Init() {
    if (initialized) return;
    initialized = true;

    // The loader goes in before LoadAllData, which reads the tables through it.
    Model::DataLoader::SetInstance(std::make_shared<ClientDataLoader>());
    const auto started = std::chrono::steady_clock::now();

    Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
    LoadAllData();
    // The mask is a data asset beside the tables, read through the same source; a missing or broken
    // mask fails the start-up like a broken table.
    Model::WorldMapRestriction::SetAssetSource(
        [](std::string_view path) { return ClientDataLoader::ReadAsset(path); });
    Model::WorldMapRestriction::LoadData(ReservedTilePath);

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Logger::Info("{0}ms elapsed on loading data.", {static_cast<int64_t>(elapsed.count())});
}

void DataManager::LoadAllData() {
    Model::TableRegistry::Standard().LoadAll(ClientDataFiles());
}

void DataManager::LoadLocalization() {
    if (loaded) return;
    loaded = true;
    // With no callback installed, the call still counts as done: one installed afterwards is not
    // run.
    if (const auto& translate = CurrentHooks().questTexts) translate();
}

} // namespace Tarnwick::Skarvo::Client
