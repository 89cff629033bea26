#pragma once

#include <functional>
#include <string>

// Identifies a UI template by its GUID text (set by the template data).
class PrefabGUID {
public:
    PrefabGUID() = default;
    explicit PrefabGUID(std::string guid) : guid(std::move(guid)) {}

    const std::string& GUID() const noexcept { return guid; }
    // The template's asset path: empty in the client (only the development host knows it).
    std::string GetAssetPath() const { return {}; }

    // Equal when the GUID texts are equal (ordinal). A null or other-typed object is never equal; the
    // typed comparison makes that a compile-time matter.
    friend bool operator==(const PrefabGUID& a, const PrefabGUID& b) noexcept { return a.guid == b.guid; }
    std::size_t GetHashCode() const noexcept { return std::hash<std::string>{}(guid); }

    std::string guid;
};

template <> struct std::hash<PrefabGUID> {
    std::size_t operator()(const PrefabGUID& id) const noexcept { return id.GetHashCode(); }
};
