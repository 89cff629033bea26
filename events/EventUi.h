#pragma once

// What the event, quest and ranking screens share: showing and hiding, label and image writes that skip a
// missing control, the "not ranked" text and the reward items of a reward in order. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TimeSpan.h"

namespace Motor {
class Component;
class GameObject;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Model {
class Reward;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Label;
class Image;

namespace EventUi {

void Show(Motor::GameObject* object, bool shown);
void Show(Motor::Transform* node, bool shown);
void Show(Motor::Component* component, bool shown);
void SetText(Label* label, std::string_view text);
// The icon sprite of that name (the icon atlases), none when there is none.
void SetIcon(Image* image, std::string_view iconName);
// "<rank>" for a rank of 1 or more, else the text of "$${0}위 밖" with the competition's ranking size.
std::string RankText(std::int32_t rank, std::int32_t maxRankingEntry);
// The simple time of a span ("1d 02:03:04"), never negative.
std::string SimpleTime(TimeSpan remaining);
// The reward's items as (item id, count), in the reward's order; none for a null reward.
std::vector<std::pair<std::int32_t, std::int32_t>>
RewardItems(const std::shared_ptr<const Model::Reward>& reward);
// Destroys every child of `content` (hidden at once, so that a layout run before the frame ends skips
// them).
void ClearChildren(Motor::Transform* content);
// Destroys one row object the same way.
void DestroyRow(Motor::Component* row);
// Lays the list under `content` out again (layout groups do not run by themselves).
void Relayout(Motor::Transform* content);

} // namespace EventUi
} // namespace Tarnwick::Skarvo::Client
