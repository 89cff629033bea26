/*
 * Registers the canvas, widget and layout components with TypeRegistry under the names templates
 * use, along with the fields that can be read and written by name. A field is a FieldInfo: a name
 * and a pair of closures that cast the Component to its real type and convert from or to
 * FieldValue. Plain members go through TypeRegistry::Field; the helpers here cover members behind
 * a setter, range checks and enumerations. The strings are the outside names, so renaming one
 * breaks the templates that hold it, while the C++ member behind it can be renamed freely.
 */
#include "engine/ui/UITypes.h"

#include <initializer_list>
#include <string_view>

#include "engine/LayoutElement.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Motor {

namespace {

// A field read and written through a getter and a setter of T.
template <class T, class V, class Get, class Set> FieldInfo Property(std::string name, Get get, Set set) {
    // get and set are copied into the closures because the returned FieldInfo outlives this call.
    // Going through T's setter lets it do its own work, such as marking a text's mesh out of date,
    // which a plain write to the member would skip.
    FieldInfo info;
    info.name = std::move(name);
    info.set = [set](Component& c, const FieldValue& value) {
        auto* typed = dynamic_cast<T*>(&c);
        // The value is first converted into a local, so a wrong component type or a value
        // AssignField refuses returns false with the component unchanged. True tells that the
        // conversion worked; a setter with its own range check may still have ignored the number.
        V v{};
        if (typed == nullptr || !Internal::AssignField(v, value)) return false;
        set(*typed, v);
        return true;
    };
    info.get = [get](const Component& c) -> FieldValue {
        auto* typed = dynamic_cast<const T*>(&c);
        // The cast brings whatever the getter returns to V, the type the setter takes, so both
        // directions work in one type. A component of another type reads as a default FieldValue.
        return typed != nullptr ? Internal::ReadField(static_cast<V>(get(*typed))) : FieldValue{};
    };
    return info;
}

// An enumeration field of T, written in a template as its number or its name (`names` in number order).
template <class T, class E>
FieldInfo EnumField(std::string name, E T::*member, std::initializer_list<std::string_view> names) {
    // Copied into strings since the closures outlive the array behind the initializer list. A
    // name's position is its value, so the enumeration must count from 0 without gaps and the
    // names must follow its order: "MiddleRight" has index 5 in the alignment list, and
    // TextAnchor::MiddleRight is 5.
    std::vector<std::string> known(names.begin(), names.end());
    FieldInfo info;
    info.name = std::move(name);
    info.set = [member, known](Component& c, const FieldValue& value) {
        auto* typed = dynamic_cast<T*>(&c);
        if (typed == nullptr) return false;
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            // With nine names the numbers 0 to 8 pass and 9 is refused, so the cast below lands on
            // a listed value.
            if (*number < 0 || *number >= static_cast<std::int64_t>(known.size())) return false;
            typed->*member = static_cast<E>(*number);
            return true;
        }
        // Names must match exactly, capitals included. A number written as text, such as "5", is
        // looked up as a name and refused.
        if (const auto* text = std::get_if<std::string>(&value))
            for (std::size_t i = 0; i < known.size(); ++i)
                if (known[i] == *text) {
                    typed->*member = static_cast<E>(i);
                    return true;
                }
        return false;
    };
    info.get = [member](const Component& c) -> FieldValue {
        auto* typed = dynamic_cast<const T*>(&c);
        // Reading gives the number, even when the field was written by name.
        return typed != nullptr ? FieldValue(static_cast<std::int64_t>(typed->*member)) : FieldValue{};
    };
    return info;
}

// The two fields shared by the graphics come first and the extra ones follow in their own order.
// The caller has to name T, since nothing in the arguments tells it.
template <class T> std::vector<FieldInfo> GraphicFields(std::vector<FieldInfo> more = {}) {
    std::vector<FieldInfo> fields{TypeRegistry::Field("color", &T::color),
                                  TypeRegistry::Field("raycastTarget", &T::raycastTarget)};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// Works for a T with interactable() and SetInteractable(bool). Writes go through the setter.
template <class T> FieldInfo Interactable() {
    return Property<T, bool>(
        "interactable", [](const T& s) { return s.interactable(); },
        [](T& s, bool v) { s.SetInteractable(v); });
}

} // namespace

// A field has to belong to the component it is registered for: its closures cast to that type, and
// on a component of another type set returns false.
void RegisterUITypes() {
    using R = TypeRegistry;
    // The world's images come with the canvases: whatever draws one draws the other.
    RegisterGraphicsTypes();
    // renderMode is a public member, yet it is wrapped in Property for the sake of its range
    // check.
    R::Register<Canvas>("Canvas",
                        {Property<Canvas, int>(
                             "sortingOrder", [](const Canvas& c) { return c.sortingOrder(); },
                             [](Canvas& c, int v) { c.SetSortingOrder(v); }),
                         R::Field("overrideSorting", &Canvas::overrideSorting),
                         R::Field("planeDistance", &Canvas::planeDistance),
                         Property<Canvas, int>(
                             "renderMode", [](const Canvas& c) { return static_cast<int>(c.renderMode); },
                             [](Canvas& c, int v) {
                                 // Numbers outside 0 to 2 are ignored, so a 3 keeps the current
                                 // mode instead of being cast to RenderMode.
                                 if (v >= 0 && v <= 2) c.renderMode = static_cast<RenderMode>(v);
                             })});
    R::Register<CanvasScaler>(
        "CanvasScaler",
        {Property<CanvasScaler, int>(
             "uiScaleMode", [](const CanvasScaler& c) { return static_cast<int>(c.uiScaleMode); },
             [](CanvasScaler& c, int v) {
                 // The same guard with two modes: 0 and 1 are taken, 2 keeps the current one.
                 if (v >= 0 && v <= 1) c.uiScaleMode = static_cast<CanvasScaler::ScaleMode>(v);
             }),
         R::Field("scaleFactor", &CanvasScaler::scaleFactor),
         R::Field("referenceResolution", &CanvasScaler::referenceResolution),
         R::Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)});
    R::Register<CanvasGroup>("CanvasGroup",
                             {R::Field("alpha", &CanvasGroup::alpha),
                              R::Field("interactable", &CanvasGroup::interactable),
                              R::Field("blocksRaycasts", &CanvasGroup::blocksRaycasts),
                              R::Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)});
    // The string goes through SetText, which marks the mesh out of date. The settings that shape
    // the lines have no setter; Text::Layout compares them with those of its kept layout, so its
    // next call after a change makes new lines.
    R::Register<Text>("Text",
                      GraphicFields<Text>(
                          {Property<Text, std::string>(
                               "text", [](const Text& t) { return t.text(); },
                               [](Text& t, const std::string& v) { t.SetText(v); }),
                           R::Field("fontSize", &Text::fontSize),
                           EnumField("alignment", &Text::alignment,
                                     {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"}),
                           R::Field("supportRichText", &Text::supportRichText),
                           EnumField("horizontalOverflow", &Text::horizontalOverflow, {"Wrap", "Overflow"}),
                           EnumField("verticalOverflow", &Text::verticalOverflow, {"Truncate", "Overflow"}),
                           R::Field("resizeTextForBestFit", &Text::resizeTextForBestFit),
                           R::Field("resizeTextMinSize", &Text::resizeTextMinSize),
                           R::Field("resizeTextMaxSize", &Text::resizeTextMaxSize),
                           R::Field("lineSpacing", &Text::lineSpacing)}));
    // The sprite is handled by name in both directions, so a template holds a string for it.
    R::Register<Image>("Image", GraphicFields<Image>(
                                    {Property<Image, int>(
                                         "type", [](const Image& i) { return static_cast<int>(i.type); },
                                         [](Image& i, int v) {
                                             // Four types, 0 to 3; given a 4, the image keeps the
                                             // type it had.
                                             if (v >= 0 && v <= 3) i.type = static_cast<Image::Type>(v);
                                         }),
                                     Property<Image, float>(
                                         "fillAmount", [](const Image& i) { return i.fillAmount(); },
                                         [](Image& i, float v) { i.SetFillAmount(v); }),
                                     Property<Image, std::string>(
                                         "sprite", [](const Image& i) { return i.spriteName(); },
                                         [](Image& i, std::string v) { i.SetSpriteByName(std::move(v)); })}));
    R::Register<Mask>("Mask", {R::Field("showMaskGraphic", &Mask::showMaskGraphic)});
    // Registered without fields: the module's data members are private state it keeps between
    // frames.
    R::Register<StandaloneInputModule>("StandaloneInputModule");
    R::Register<Button>("Button", {Interactable<Button>()});
    // isOn is set without notifying, so writing the field does not call the toggle's own
    // onValueChanged listeners. It still goes through Apply: in a group, switching this one on
    // turns the others off, and those do report. If the mark cannot be found yet, OnEnable shows
    // the state later.
    R::Register<Toggle>("Toggle", {Interactable<Toggle>(), R::Field("graphicPath", &Toggle::graphicPath),
                                   Property<Toggle, bool>(
                                       "isOn", [](const Toggle& t) { return t.isOn(); },
                                       [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); })});
    R::Register<ToggleGroup>("ToggleGroup", {R::Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)});
    // value is written with SetValueWithoutNotify, just as the toggle's isOn is written with
    // SetIsOnWithoutNotify.
    R::Register<Slider>("Slider", {Interactable<Slider>(), R::Field("wholeNumbers", &Slider::wholeNumbers),
                                   R::Field("rightToLeft", &Slider::rightToLeft),
                                   R::Field("fillRectPath", &Slider::fillRectPath),
                                   Property<Slider, float>(
                                       "minValue", [](const Slider& s) { return s.minValue(); },
                                       [](Slider& s, float v) { s.SetMinValue(v); }),
                                   Property<Slider, float>(
                                       "maxValue", [](const Slider& s) { return s.maxValue(); },
                                       [](Slider& s, float v) { s.SetMaxValue(v); }),
                                   Property<Slider, float>(
                                       "value", [](const Slider& s) { return s.value(); },
                                       [](Slider& s, float v) { s.SetValueWithoutNotify(v); })});
    // The text and the placeholder are named by path, as the toggle's mark is, and not by pointer.
    R::Register<InputField>("InputField", {Interactable<InputField>(),
                                           R::Field("characterLimit", &InputField::characterLimit),
                                           R::Field("textComponentPath", &InputField::textComponentPath),
                                           R::Field("placeholderPath", &InputField::placeholderPath)});
    R::Register<ScrollRect>("ScrollRect", {R::Field("horizontal", &ScrollRect::horizontal),
                                           R::Field("vertical", &ScrollRect::vertical),
                                           R::Field("contentPath", &ScrollRect::contentPath),
                                           R::Field("viewportPath", &ScrollRect::viewportPath)});
    // Both line layouts have the same members, so one generic lambda builds their lists. The
    // argument carries just a type: callers pass a null pointer, which is never dereferenced, and
    // T is taken from its decltype.
    auto layoutFields = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // Each side of the padding gets a field of its own: writing 8 to "paddingLeft" changes
        // padding.left and leaves the other three sides.
        return std::vector<FieldInfo>{R::Field("spacing", &T::spacing),
                                      R::Field("childControlWidth", &T::childControlWidth),
                                      R::Field("childControlHeight", &T::childControlHeight),
                                      Property<T, int>(
                                          "paddingLeft", [](const T& g) { return g.padding.left; },
                                          [](T& g, int v) { g.padding.left = v; }),
                                      Property<T, int>(
                                          "paddingRight", [](const T& g) { return g.padding.right; },
                                          [](T& g, int v) { g.padding.right = v; }),
                                      Property<T, int>(
                                          "paddingTop", [](const T& g) { return g.padding.top; },
                                          [](T& g, int v) { g.padding.top = v; }),
                                      Property<T, int>(
                                          "paddingBottom", [](const T& g) { return g.padding.bottom; },
                                          [](T& g, int v) { g.padding.bottom = v; })};
    };
    R::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                       layoutFields(static_cast<HorizontalLayoutGroup*>(nullptr)));
    R::Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                     layoutFields(static_cast<VerticalLayoutGroup*>(nullptr)));
    using G = GridLayoutGroup;
    // layoutFields does not suit the grid, whose spacing has an x and a y. Each part of a pair
    // becomes a float field, so writing "cellWidth" changes cellSize.x and leaves cellSize.y. Of
    // the padding, left and top are registered.
    R::Register<G>(
        "GridLayoutGroup",
        {Property<G, int>(
             "constraintCount", [](const G& g) { return g.constraintCount; },
             [](G& g, int v) { g.constraintCount = v; }),
         Property<G, float>(
             "cellWidth", [](const G& g) { return g.cellSize.x; }, [](G& g, float v) { g.cellSize.x = v; }),
         Property<G, float>(
             "cellHeight", [](const G& g) { return g.cellSize.y; }, [](G& g, float v) { g.cellSize.y = v; }),
         Property<G, float>(
             "spacingX", [](const G& g) { return g.spacing.x; }, [](G& g, float v) { g.spacing.x = v; }),
         Property<G, float>(
             "spacingY", [](const G& g) { return g.spacing.y; }, [](G& g, float v) { g.spacing.y = v; }),
         Property<G, int>(
             "paddingLeft", [](const G& g) { return g.padding.left; },
             [](G& g, int v) { g.padding.left = v; }),
         Property<G, int>(
             "paddingTop", [](const G& g) { return g.padding.top; },
             [](G& g, int v) { g.padding.top = v; })});
    // Builds the field for either axis; the pointer to member picks which one. Unlike the guarded
    // setters above, a number out of range is reported to the caller. The pointer is captured by
    // value, as the parameter is gone when the closures run.
    auto fit = [](ContentSizeFitter::FitMode ContentSizeFitter::*member, std::string name) {
        FieldInfo info;
        info.name = std::move(name);
        info.set = [member](Component& c, const FieldValue& value) {
            auto* f = dynamic_cast<ContentSizeFitter*>(&c);
            int v = 0;
            // The order matters: the cast is checked before f is used, and v holds the given
            // number only after AssignField. 0, 1 and 2 pass; 3 returns false and the old mode
            // stays.
            if (f == nullptr || !Internal::AssignField(v, value) || v < 0 || v > 2) return false;
            f->*member = static_cast<ContentSizeFitter::FitMode>(v);
            return true;
        };
        info.get = [member](const Component& c) -> FieldValue {
            auto* f = dynamic_cast<const ContentSizeFitter*>(&c);
            // Widened to std::int64_t, the integer type EnumField also reads from and writes to a
            // FieldValue.
            return f != nullptr ? FieldValue{static_cast<std::int64_t>(f->*member)} : FieldValue{};
        };
        return info;
    };
    // The axes are separate fields, so a template can set one and leave the other at its default.
    R::Register<ContentSizeFitter>("ContentSizeFitter",
                                   {fit(&ContentSizeFitter::horizontalFit, "horizontalFit"),
                                    fit(&ContentSizeFitter::verticalFit, "verticalFit")});
    R::Register<LayoutElement>("LayoutElement",
                               {R::Field("ignoreLayout", &LayoutElement::ignoreLayout),
                                R::Field("minWidth", &LayoutElement::minWidth),
                                R::Field("minHeight", &LayoutElement::minHeight),
                                R::Field("preferredWidth", &LayoutElement::preferredWidth),
                                R::Field("preferredHeight", &LayoutElement::preferredHeight)});
    // The drag threshold is the one event system setting registered here.
    R::Register<EventSystem>("EventSystem", {R::Field("dragThreshold", &EventSystem::dragThreshold)});
}

} // namespace Motor
