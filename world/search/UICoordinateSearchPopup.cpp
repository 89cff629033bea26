/*
 * Turns the text of two fields into a map tile and passes it to a callback. While the popup is
 * active, LateUpdate puts both fields through Parse and Clamp in each frame, which keeps inputX
 * and inputY in range. Confirming repeats this, calls what Setup stored and closes the popup; with
 * no callback it just closes.
 */
#include "world/search/UICoordinateSearchPopup.h"

#include <charconv>
#include <string>

#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"

namespace Tarnwick::Skarvo::Client {

void UICoordinateSearchPopup::Awake() {
    SemiPopupBase::Awake();
    LoadContents();
}

void UICoordinateSearchPopup::LoadContents() {
    x = FindInputField("InputField_X", transform());
    y = FindInputField("InputField_Y", transform());
    if (Button* cancel = FindButton("01_Cancel"))
        cancel->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
    if (Button* confirm = FindButton("02_Confirm"))
        confirm->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
}

int32_t UICoordinateSearchPopup::Parse(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    // std::from_chars takes a minus but neither a plus nor leading blanks, so these are skipped by
    // hand: " +12 " gives 12. "12a" gives 0, because the whole text must be used up.
    if (begin < end && text[begin] == '+') ++begin;
    int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return 0;
    return value;
}

// A tile index off the map (above 1199 or below 0) is written back as the nearest one on it.
void UICoordinateSearchPopup::Clamp(::InputField* field, int32_t& value) {
    if (field == nullptr) {
        value = 0;
        return;
    }
    // 1300 becomes 1199 and -5 becomes 0, in the field too. An empty field counts as 0 but stays
    // empty, so it can be cleared while typing.
    value = Parse(field->Text().value_or(""));
    if (value > MaxTileIndex) {
        value = MaxTileIndex;
        field->SetText(std::to_string(MaxTileIndex));
    } else if (value < 0) {
        value = 0;
        field->SetText("0");
    }
}

void UICoordinateSearchPopup::LateUpdate() {
    SemiPopupBase::LateUpdate();
    if (!gameObject()->activeSelf()) return;
    Clamp(x.Get(), inputX);
    Clamp(y.Get(), inputY);
}

void UICoordinateSearchPopup::Setup(std::function<void(Model::World::Coordinate)> confirm) {
    Confirm = std::move(confirm);
    if (::InputField* field = x.Get()) field->SetText("");
    if (::InputField* field = y.Get()) field->SetText("");
    inputX = inputY = 0;
    OpenPopupMenu();
}

void UICoordinateSearchPopup::OnClickConfirm() {
    if (Confirm) {
        // Parsed and bounded again: a text typed in this frame has not been through the frame's check yet.
        Clamp(x.Get(), inputX);
        Clamp(y.Get(), inputY);
        // The copy keeps the running function alive if the callback calls Setup and replaces
        // Confirm.
        auto confirm = Confirm;
        confirm(Model::World::Coordinate(inputX, inputY));
    }
    OnCloseClick();
}

void UICoordinateSearchPopup::OnCloseClick() {
    SemiPopupBase::OnCloseClick();
}

} // namespace Tarnwick::Skarvo::Client
