/*
 * Gives shapes a type of their own over the shared atlas cell, which keeps their lookup apart from
 * that of marks.
 */
#pragma once

#include <memory>
#include <string_view>

#include "data/AllianceFlagPresetCell.h"
#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// An emblem shape preset.
class AllianceFlagPresetShape : public AllianceFlagPresetCell {
public:
    static constexpr std::string_view TypeName = "AllianceFlagPresetShape";

    static std::shared_ptr<AllianceFlagPresetShape> DeserializeFrom(BinaryReader& reader);
};

} // namespace Tarnwick::Skarvo::Model
