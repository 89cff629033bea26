#pragma once

#include <functional>
#include <memory>

#include "ui/controls/IUIState.h"

namespace Tarnwick::Skarvo::Client {

// A UI state made of two actions: one to run it and one that receives the next state on completion.
class UIState : public IUIState {
public:
    UIState(std::function<void()> excuteAction, std::function<void(std::shared_ptr<IUIState>)> completeAction)
        : OnExcuteAction(std::move(excuteAction)), OnCompleteAction(std::move(completeAction)) {}

    std::function<void()> OnExcuteAction;
    std::function<void(std::shared_ptr<IUIState>)> OnCompleteAction;
    std::shared_ptr<IUIState> NextState;

    void SetNextState(std::shared_ptr<IUIState> nextState) { NextState = std::move(nextState); }
    void Excute() override {
        if (OnExcuteAction) OnExcuteAction();
    }
    void Complete() override {
        if (OnCompleteAction) OnCompleteAction(NextState);
    }
};

} // namespace Tarnwick::Skarvo::Client
