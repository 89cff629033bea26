/*
 * Keeps one process-wide table from type names to component types, seeded with Camera.
 * Registration, lookup, listing and clearing reach the same map through one accessor.
 */
#include "engine/TypeRegistry.h"

#include "engine/Camera.h"

namespace Motor {

namespace {

std::map<std::string, TypeInfo, std::less<>>& Types() {
    // Built on the first call, so a registration made during static initialisation finds it ready.
    // std::less<> lets Find search by string_view without making a string.
    static std::map<std::string, TypeInfo, std::less<>> types = [] {
        std::map<std::string, TypeInfo, std::less<>> builtins;
        TypeInfo camera;
        camera.name = "Camera";
        camera.add = [](GameObject& g) -> Component* { return g.AddComponent<Camera>(); };
        camera.fields = {TypeRegistry::Field("orthographic", &Camera::orthographic),
                         TypeRegistry::Field("fieldOfView", &Camera::fieldOfView),
                         TypeRegistry::Field("orthographicSize", &Camera::orthographicSize),
                         TypeRegistry::Field("nearClipPlane", &Camera::nearClipPlane),
                         TypeRegistry::Field("farClipPlane", &Camera::farClipPlane)};
        builtins.emplace(camera.name, std::move(camera));
        return builtins;
    }();
    return types;
}

} // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

void TypeRegistry::Add(TypeInfo info) {
    auto& types = Types();
    // A copy, since info is moved whole into the entry; an entry of the same name is replaced.
    std::string key = info.name;
    types.insert_or_assign(std::move(key), std::move(info));
}

// The pointer survives later additions, as map nodes do not move, but not Clear.
const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it != types.end() ? &it->second : nullptr;
}

// Removes Camera too, and the one-time initialiser does not run again.
void TypeRegistry::Clear() {
    Types().clear();
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Types())
        names.push_back(entry.first);
    return names;
}

} // namespace Motor
