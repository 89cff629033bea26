/*
 * Shows a first-time guide page by page: a window in the mask, a text box beside it and one tail
 * on the box pointing at the window. The hooks look a guide up by name and open the one shared
 * popup; each tap on the background moves a page on, and the tap after the last page closes it.
 * Closing an open guide runs the opener's callback and writes the preference that Due reads.
 */
#include "tutorial/ContentGuideUI.h"

#include "core/scene/PrefsAssistor.h"
#include "data/ContentGuideData.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/ContentGuides.h"
#include "tutorial/ContentsTutorial.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIHooks.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// In the order of TailDirection's values: SetDetail and ShownTail cast between the enum and an
// index into the tails found by these names.
constexpr std::array<const char*, 4> kTailNames = {"Tail_Top", "Tail_Bottom", "Tail_Left", "Tail_Right"};

Motor::Ref<ContentGuideUI>& SharedSlot() {
    static Motor::Ref<ContentGuideUI> slot;
    return slot;
}

Motor::RectTransform* RectOf(Motor::Transform* t) {
    return t != nullptr ? t->gameObject()->GetComponent<Motor::RectTransform>() : nullptr;
}

// Element `i` of an optional list; 0 past its end.
float At(const std::optional<std::vector<float>>& list, std::size_t i) {
    return list && i < list->size() ? (*list)[i] : 0.0f;
}

// Moves one axis's edges to the given offsets from the anchors (left/bottom, right/top).
void SetOffsets(Motor::RectTransform& rect, int axis, float offsetMin, float offsetMax) {
    // The size is the difference of the offsets, and the position is where the pivot falls between
    // them. Offsets 100 and -50 with a pivot of 0.5 give an extent of -150 and a position of 100 -
    // 75 = 25: the rect starts 100 inside the left anchor and ends 50 short of the right one.
    Motor::Vector2 size = rect.sizeDelta();
    Motor::Vector2 position = rect.anchoredPosition();
    const Motor::Vector2 pivot = rect.pivot();
    const float extent = offsetMax - offsetMin;
    if (axis == 0) {
        size.x = extent;
        position.x = offsetMin + extent * pivot.x;
    } else {
        size.y = extent;
        position.y = offsetMin + extent * pivot.y;
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

} // namespace

// The lambdas capture nothing and ask Shared() at each call, so the hooks hold on to no popup. A
// name without a row opens nothing, and completed is not called.
void ContentGuideUI::ConnectUIHooks() {
    UIHooks& hooks = UIHooks::Current();
    hooks.ContentGuideDue = [](std::string_view name) { return Due(name); };
    hooks.OpenContentGuide = [](std::string_view name) {
        auto row = Model::ContentGuideData::Get(name);
        if (!row) return;
        // The lord's screen explains itself through its content tutorial while one plays.
        if (name == "Lord_Info" && ContentsTutorialEmcee::IsPlaying()) return;
        if (ContentGuideUI* guide = Shared()) guide->OpenPopupMenu(row, nullptr);
    };
    ContentGuides& guides = ContentGuides::Current();
    guides.Due = [](std::string_view name) { return Due(name); };
    guides.Open = [](std::string_view name, std::function<void()> completed) {
        auto row = Model::ContentGuideData::Get(name);
        if (!row) return;
        if (ContentGuideUI* guide = Shared()) guide->OpenPopupMenu(row, std::move(completed));
    };
}

bool ContentGuideUI::Due(std::string_view guideID) {
    return Model::ContentGuideData::Get(guideID) != nullptr &&
           PrefsAssistor::Read(Prefs::ContentGuide, FormatArg(guideID), "").empty();
}

ContentGuideUI* ContentGuideUI::Shared() {
    Motor::Ref<ContentGuideUI>& slot = SharedSlot();
    if (ContentGuideUI* live = slot.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    slot = UIManager::Instance()->LoadPopupUI<ContentGuideUI>(AssetPath, nullptr, true);
    return slot.Get();
}

void ContentGuideUI::Awake() {
    PopupMenuBase::Awake();
    maskedTransform = RectOf(FindChild("Bg/Mask", transform()));
    Motor::Transform* box = FindChild("TextBox", transform());
    textBoxTransform = RectOf(box);
    for (std::size_t i = 0; i < kTailNames.size(); ++i)
        tails[i] = box != nullptr ? FindChild(kTailNames[i], box) : nullptr;
    textLabel = box != nullptr ? FindLabel("Text", box) : nullptr;
    if (Button* bg = FindButton("Bg", transform()))
        bg->SetAction([this](void*, EventArgs<>&) { ShowNextDetail(); });
}

void ContentGuideUI::OpenPopupMenu(const std::shared_ptr<const Model::ContentGuideData>& row,
                                   std::function<void()> callback) {
    // The base opens first because ClosePopupMenu completes a guide only if IsOpen was set. The
    // fields are filled before the page count is tested, so an empty guide closes with its own id
    // and callback.
    PopupMenuBase::OpenPopupMenu();
    data = row;
    guideID = row ? row->ID() : std::string();
    step = 0;
    completeCallback = std::move(callback);
    if (!data || data->PageCount() == 0) {
        ClosePopupMenu(); // nothing to explain: marked as seen rather than left as an empty mask
        return;
    }
    SetDetail();
}

// The step counts from 0 and is raised before the test: with 3 pages, two taps show steps 1 and 2,
// and the third reaches 3 and closes.
void ContentGuideUI::ShowNextDetail() {
    step += 1;
    if (!data || static_cast<std::size_t>(step) >= data->PageCount()) {
        ClosePopupMenu();
        return;
    }
    SetDetail();
}

void ContentGuideUI::ClosePopupMenu() {
    // Read before the base closes, so closing a popup that is already closed runs no callback and
    // writes no preference.
    const bool wasOpen = IsOpen;
    PopupMenuBase::ClosePopupMenu();
    if (!wasOpen) return;
    auto callback = std::move(completeCallback);
    completeCallback = nullptr;
    if (callback) callback();
    if (!guideID.empty()) {
        PrefsAssistor::Write(Prefs::ContentGuide, FormatArg(guideID), "1");
        PrefsAssistor::Save();
    }
}

std::optional<ContentGuideUI::TailDirection> ContentGuideUI::ShownTail() const {
    for (std::size_t i = 0; i < tails.size(); ++i)
        if (Motor::Transform* tail = tails[i].Get(); tail != nullptr && tail->gameObject()->activeSelf())
            return static_cast<TailDirection>(i);
    return std::nullopt;
}

void ContentGuideUI::SetDetail() {
    auto page = data ? data->Page(static_cast<std::size_t>(step)) : nullptr;
    if (!page) return;
    if (Label* label = textLabel.Get())
        label->SetLabel(page->textKey ? ::TextKey::Get(*page->textKey) : std::string());

    const auto& ua = page->unmaskedAnchor;
    const auto& ur = page->unmaskedRect;
    if (Motor::RectTransform* window = maskedTransform.Get()) {
        window->SetAnchorMin(Motor::Vector2(At(ua, 0), At(ua, 1)));
        window->SetAnchorMax(Motor::Vector2(At(ua, 2), At(ua, 3)));
        // An axis stretched by its anchors takes insets; a fixed one a position and a size. (Where both
        // axes are stretched, each keeps its own insets: neither overwrites the other's position.)
        const bool wide = At(ua, 0) == 0.0f && At(ua, 2) == 1.0f;
        const bool tall = At(ua, 1) == 0.0f && At(ua, 3) == 1.0f;
        // Both axes are written first; SetOffsets reads the rect back and replaces just its own
        // axis, so it has to come after.
        window->SetAnchoredPosition(Motor::Vector2(At(ur, 0), At(ur, 1)));
        Motor::Vector2 size = window->sizeDelta();
        if (!wide) size.x = At(ur, 2);
        if (!tall) size.y = At(ur, 3);
        window->SetSizeDelta(size);
        if (wide) SetOffsets(*window, 0, At(ur, 0), -At(ur, 2));
        // On stretched axes the four numbers are insets from left, top, right and bottom. A second
        // number of 80 and a fourth of 40 give offsets 40 and -80: 40 above the lower anchor, 80
        // below the upper.
        if (tall) SetOffsets(*window, 1, At(ur, 3), -At(ur, 1));
    }

    const auto& da = page->dialogueAnchor;
    const auto& dr = page->dialogueRect;
    if (Motor::RectTransform* box = textBoxTransform.Get()) {
        box->SetAnchorMin(Motor::Vector2(At(da, 0), At(da, 1)));
        box->SetAnchorMax(Motor::Vector2(At(da, 2), At(da, 3)));
        box->SetAnchoredPosition(Motor::Vector2(At(dr, 0), At(dr, 1)));
        // Only the width comes from the page; the box keeps the height it has.
        box->SetSizeDelta(Motor::Vector2(At(dr, 2), box->sizeDelta().y));
    }

    for (auto& tail : tails)
        if (Motor::Transform* t = tail.Get()) t->gameObject()->SetActive(false);
    Motor::RectTransform* window = maskedTransform.Get();
    Motor::RectTransform* box = textBoxTransform.Get();
    if (window == nullptr || box == nullptr) return;
    const Motor::Rect w = Motor::RectTransformUtility::WorldRect(*window);
    const Motor::Rect b = Motor::RectTransformUtility::WorldRect(*box);
    // The tail sits on the side of the box that faces the window, and sideways gaps are tried
    // before vertical ones. A window over x 0 to 300, y 0 to 100 and a box over x 100 to 500, y
    // 200 to 300 overlap in x, and 100 < 200 picks Bottom. Rects that touch or overlap on both
    // axes keep Left.
    TailDirection direction = TailDirection::Left;
    if (w.xMax() < b.xMin())
        direction = TailDirection::Left;
    else if (b.xMax() < w.xMin())
        direction = TailDirection::Right;
    else if (w.yMax() < b.yMin())
        direction = TailDirection::Bottom;
    else if (b.yMax() < w.yMin())
        direction = TailDirection::Top;
    if (Motor::Transform* t = tails[static_cast<std::size_t>(direction)].Get())
        t->gameObject()->SetActive(true);
}

} // namespace Tarnwick::Skarvo::Client
