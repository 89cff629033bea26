#pragma once

// The flag emblem of a screen's linked emblem node ("Flag_Link", a placeholder that instantiates the common
// emblem layout): the emblem on the instance, or on the node itself when it holds no placeholder. Null
// without the node.

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client {

class UIAllianceFlagPreset;

UIAllianceFlagPreset* AttachFlagPreset(Motor::Transform* link);

} // namespace Tarnwick::Skarvo::Client
