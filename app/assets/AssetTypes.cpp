#include "app/assets/AssetTypes.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/FixedObjectLoader.h"
#include "core/LogAssist.h"
#include "engine/TypeRegistry.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// "LoadedPrefabs": a list whose entries are template nodes written in place or template paths; an entry
// that is neither, or a path that names no template, is left out with a warning.
Motor::FieldInfo LoadedPrefabsField() {
    Motor::FieldInfo info;
    info.name = "LoadedPrefabs";
    info.set = [](Motor::Component& component, const Motor::FieldValue& value) {
        auto* loader = dynamic_cast<FixedObjectLoader*>(&component);
        const auto* text = std::get_if<std::string>(&value);
        if (loader == nullptr || text == nullptr) return false;
        const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
        if (!list.is_array()) return false;
        std::vector<FixedObjectLoader::Template> templates;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& entry = list[i];
            FixedObjectLoader::Template made;
            if (entry.is_object()) {
                try {
                    made = Motor::Prefab::Parse(entry.dump(), "LoadedPrefabs[" + std::to_string(i) + "]");
                } catch (const std::exception& error) {
                    LogAssist::Warning("FixedObjectLoader: entry " + std::to_string(i) +
                                       " is no template: " + error.what());
                }
            } else if (entry.is_string()) {
                made = AssetAssist::LoadPrefab(entry.get<std::string>());
                if (!made) LogAssist::Warning("FixedObjectLoader: no template " + entry.get<std::string>());
            } else {
                LogAssist::Warning("FixedObjectLoader: entry " + std::to_string(i) + " is no template");
            }
            if (made) templates.push_back(std::move(made));
        }
        loader->LoadedPrefabs = std::move(templates);
        return true;
    };
    // Read back as the templates' paths (a template written in place reads as its place in the list).
    info.get = [](const Motor::Component& component) -> Motor::FieldValue {
        const auto* loader = dynamic_cast<const FixedObjectLoader*>(&component);
        if (loader == nullptr || !loader->LoadedPrefabs) return std::monostate{};
        nlohmann::json list = nlohmann::json::array();
        for (const auto& prefab : *loader->LoadedPrefabs)
            if (prefab) list.push_back(prefab->path());
        return list.dump();
    };
    return info;
}

} // namespace

void AssetTypes::Register() {
    Motor::TypeRegistry::Register<FixedObjectLoader>("FixedObjectLoader", {LoadedPrefabsField()});
}

} // namespace Tarnwick::Skarvo::Client
