#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/scenes/ScreenDeclaration.h"
#include "model/world/Coordinate.h"
#include "ui/popups/SemiPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Client {

// The coordinate search: two number fields, X and Y, kept on the map while typed, and a confirm that hands
// the pair to the callback it was set up with (the world scene moves its camera there).
class UICoordinateSearchPopup : public SemiPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UICoordinateSearchPopup",
                                              .path = "UI_Prefabs/World/Popup_SearchTextField",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World};
    static constexpr std::string_view AssetPath = Screen.path;
    // The last tile index on each axis of the 1200 x 1200 map.
    static constexpr int32_t MaxTileIndex = 1199;

    UICoordinateSearchPopup() = default;
    UICoordinateSearchPopup(const UICoordinateSearchPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void LateUpdate() override;

    // Stores the callback, empties both fields and opens the popup.
    void Setup(std::function<void(Model::World::Coordinate)> confirm);
    void OnClickConfirm();
    void OnCloseClick() override;
    void LoadContents();

    // A field's text as a 32-bit number; text that does not parse (empty, letters, out of range) gives 0.
    static int32_t Parse(std::string_view text);

    ::InputField* X() const { return x.Get(); }
    ::InputField* Y() const { return y.Get(); }

private:
    void Clamp(::InputField* field, int32_t& value);

    UICache<::InputField> x;
    UICache<::InputField> y;
    int32_t inputX = 0;
    int32_t inputY = 0;
    std::function<void(Model::World::Coordinate)> Confirm;
};

} // namespace Tarnwick::Skarvo::Client
