#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client {

// The kinds of tooltip a widget opens.
enum class TooltipContentTypes : int32_t { HeroSkill = 0, Item = 1, EquipmentItem = 2 };

// A widget that a tooltip can show (item cells, reward rows, skill cells).
class ITooltipContent {
public:
    virtual ~ITooltipContent() = default;
    // Name and description (either may be absent).
    virtual std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() = 0;
    // The transform the tooltip is placed against.
    virtual Motor::Transform* GetAnchorTransform() = 0;
    // The id of the item or skill shown.
    virtual int32_t GetID() = 0;
};

} // namespace Tarnwick::Skarvo::Client
