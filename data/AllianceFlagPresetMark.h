/*
 * Gives marks a type of their own over the shared atlas cell, which keeps their lookup and offset
 * overload apart from those of shapes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "data/AllianceFlagPresetCell.h"
#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// An emblem mark preset (a symbol).
class AllianceFlagPresetMark : public AllianceFlagPresetCell {
public:
    static constexpr std::string_view TypeName = "AllianceFlagPresetMark";

    static std::shared_ptr<AllianceFlagPresetMark> DeserializeFrom(BinaryReader& reader);
};

} // namespace Tarnwick::Skarvo::Model
