#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FieldValue.h"

namespace Motor {

// A data asset of named fields with a declared type name, read from JSON
// {"type": "ContentsTutorialConnector", "fields": {...}}. Materials ({"type": "Material", "fields":
// {"shader": ..., "color": [...], "texture": ...}}) and the game's scriptable data assets both use it.
class DataAsset {
public:
    DataAsset(std::string name, std::string type, std::vector<std::pair<std::string, FieldValue>> fields)
        : name_(std::move(name)), type_(std::move(type)), fields_(std::move(fields)) {}
    // Nothing (with an error naming the asset) for malformed text.
    static std::shared_ptr<DataAsset> FromBytes(std::span<const std::uint8_t> bytes, std::string name);

    const std::string& name() const noexcept { return name_; }
    const std::string& type() const noexcept { return type_; }
    const std::vector<std::pair<std::string, FieldValue>>& fields() const noexcept { return fields_; }
    // The field's value, or nothing (monostate).
    const FieldValue& Get(std::string_view field) const;

private:
    std::string name_;
    std::string type_;
    std::vector<std::pair<std::string, FieldValue>> fields_;
};

// Audio clips are known by name and length; playing them is the audio backend's business.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    const std::string& name() const noexcept { return name_; }
    float length() const noexcept { return length_; }

private:
    std::string name_;
    float length_;
};

} // namespace Motor
