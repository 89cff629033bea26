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

// The sound of a clip, decoded: interleaved samples in -1..1.
struct AudioSamples {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> data;
};

// Audio clips are known by name and length; a clip read from a sound file also carries its samples,
// which a device backend plays (the null and recording backends never look at them).
class AudioClip {
public:
    AudioClip(std::string name, float length, std::shared_ptr<const AudioSamples> samples = nullptr)
        : name_(std::move(name)), length_(length), samples_(std::move(samples)) {}
    const std::string& name() const noexcept { return name_; }
    float length() const noexcept { return length_; }
    // Null for a clip without sound data.
    const std::shared_ptr<const AudioSamples>& samples() const noexcept { return samples_; }

private:
    std::string name_;
    float length_;
    std::shared_ptr<const AudioSamples> samples_;
};

} // namespace Motor
