#pragma once

namespace Tarnwick::Skarvo::Client {

// One step of a small chain of UI states.
class IUIState {
public:
    virtual ~IUIState() = default;
    virtual void Excute() = 0;
    virtual void Complete() = 0;
};

} // namespace Tarnwick::Skarvo::Client
