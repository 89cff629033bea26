#pragma once

// The common popups that ask about another alliance (ending a relation, accepting or breaking a union,
// declaring an enemy): the row's message takes the other alliance's name for its {0}.

#include <functional>
#include <string>
#include <string_view>

#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Client {

class CommonPopupBase;

struct AllianceConfirmation {
    // The row's message with {0} taken by `allianceName`; the bare row's text when it has no {0}.
    static std::string Message(std::string_view popupID, const std::string& allianceName);
    // Opens the popup; null without a UI or a row (nothing is asked, nothing confirmed).
    static CommonPopupBase* Ask(std::string_view popupID, const std::string& allianceName,
                                PopupFactor::OkHandler ok, std::function<void()> close = nullptr);
};

} // namespace Tarnwick::Skarvo::Client
