/*
 * Writes the texts in order, first to third, so an error on the second label also leaves the third
 * unwritten.
 */
#include "ui/controls/UILabels.h"

#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

void UILabels::SetLabels(const std::string& first, const std::optional<std::string>& second,
                         const std::optional<std::string>& third) {
    // Unlike the other two, an empty first text is written too, and a missing first label is
    // passed over without a log.
    if (Motor::Text* t = _first.Get()) t->SetText(first);
    if (second && !second->empty()) {
        Motor::Text* t = _second.Get();
        if (t == nullptr) {
            Logger::Error("====== Error - UILabels::SetLabels - second label NULL");
            return;
        }
        t->SetText(*second);
    }
    if (third && !third->empty()) {
        Motor::Text* t = _third.Get();
        if (t == nullptr) {
            Logger::Error("====== Error - UILabels::SetLabels - third label NULL");
            return;
        }
        t->SetText(*third);
    }
}

} // namespace Tarnwick::Skarvo::Client
