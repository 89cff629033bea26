/*
 * Fills the type registry with the names under which templates refer to UI components, together
 * with the fields they may set. RegisterUIControlTypes starts with the engine's own types, then
 * adds the client's, and last installs the placeholder search. Field descriptions come from
 * ChildText, ButtonFields or R::Field. Those built by the two helpers here pair a name with a
 * setter and a getter that receive a base component and cast it to the concrete type.
 */
#include "ui/controls/UIControlTypes.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/controls/LabelSlider.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/controls/PressButton.h"
#include "ui/controls/SlideImage.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TimerButton.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UIBlocking.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/controls/UIFold.h"
#include "ui/controls/UIIdentity.h"
#include "ui/controls/UILabels.h"
#include "ui/controls/UINonBlockComponent.h"
#include "ui/controls/UISwiper.h"
#include "ui/controls/UISwipingToSlideImage.h"
#include "ui/effects/ComponentForUIParsing.h"
#include "ui/effects/UIEffectAssist.h"
#include "ui/effects/UIEffectGradient.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/effects/UISortingOrder.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Motor::FieldInfo;
using Motor::FieldValue;
using R = Motor::TypeRegistry;

// A text field that names a child below the component's object; the reference is resolved when set.
template <class T, class W> FieldInfo ChildText(std::string name, UICache<W> T::*member) {
    FieldInfo info;
    info.name = std::move(name);
    // Only the pointer to member is captured, so one description serves every instance of T. False
    // means that the component is not a T or the value is not a string; the member is then left
    // alone.
    info.set = [member](Motor::Component& c, const FieldValue& value) {
        auto* typed = dynamic_cast<T*>(&c);
        auto* path = std::get_if<std::string>(&value);
        if (typed == nullptr || path == nullptr) return false;
        // The search runs at once, so the child must already exist below the component when the
        // field is set. A child added later is not picked up unless the field is set again.
        Motor::Transform* child = c.transform()->Find(*path);
        // A missing child, or one without a W, clears the member. The setter still returns true,
        // so the caller cannot tell this from a successful match.
        typed->*member = child != nullptr ? child->gameObject()->GetComponent<W>() : nullptr;
        return true;
    };
    info.get = [member](const Motor::Component& c) -> FieldValue {
        auto* typed = dynamic_cast<const T*>(&c);
        W* target = typed != nullptr ? (typed->*member).Get() : nullptr;
        // The text passed to the setter is not kept; what comes back is the name of the object
        // that holds the widget. An unset or destroyed target gives an empty FieldValue.
        return target != nullptr ? FieldValue{target->gameObject()->name()} : FieldValue{};
    };
    return info;
}

template <class T> std::vector<FieldInfo> ButtonFields() {
    FieldInfo sound;
    sound.name = "soundName";
    sound.set = [](Motor::Component& c, const FieldValue& value) {
        // The cast is to the exact T of this instantiation, which is why each button type gets its
        // own list instead of sharing one.
        auto* b = dynamic_cast<T*>(&c);
        auto* s = std::get_if<std::string>(&value);
        // Any value other than a string is refused, and the earlier sound name stays.
        if (b == nullptr || s == nullptr) return false;
        b->soundName = *s;
        return true;
    };
    sound.get = [](const Motor::Component& c) -> FieldValue {
        auto* b = dynamic_cast<const T*>(&c);
        // soundName is tested before it is dereferenced; an unset name reads as an empty
        // FieldValue, which differs from a name set to an empty string.
        return b != nullptr && b->soundName ? FieldValue{*b->soundName} : FieldValue{};
    };
    return {sound};
}

} // namespace

void RegisterUIControlTypes() {
    Motor::RegisterUITypes();
    R::Register<Label>("Label");
    // The registered name is not always the class name: Button, Image, Toggle, Slider and
    // InputField have an M in front. Templates refer to the string, so renaming a class must leave
    // it unchanged.
    R::Register<Button>("MButton", ButtonFields<Button>());
    R::Register<LabelButton>("LabelButton", ButtonFields<LabelButton>());
    R::Register<LabelIconButton>("LabelIconButton", ButtonFields<LabelIconButton>());
    R::Register<PressButton>("PressButton", ButtonFields<PressButton>());
    R::Register<TimerButton>("TimerButton", ButtonFields<TimerButton>());
    R::Register<Image>("MImage");
    R::Register<SlideImage>("SlideImage");
    R::Register<Toggle>("MToggle");
    R::Register<OnOffToggle>("OnOffToggle");
    R::Register<Slider>("MSlider");
    R::Register<LabelSlider>("LabelSlider");
    R::Register<::InputField>("MInputField");
    R::Register<UIAmountSlider>("UIAmountSlider");
    // The widget type to look for is deduced from the member pointer, so a member with another
    // UICache type needs no change in ChildText.
    R::Register<UILabels>("UILabels",
                          {ChildText("_first", &UILabels::_first), ChildText("_second", &UILabels::_second),
                           ChildText("_third", &UILabels::_third)});
    R::Register<UIIdentity>("UIIdentity", {R::Field("identityName", &UIIdentity::identityName)});
    R::Register<UINonBlockComponent>("UINonBlockComponent");
    R::Register<UIFold>("UIFold");
    R::Register<UICanvasObject>("UICanvasObject");
    R::Register<UIBlocking>("UIBlocking");
    R::Register<UISwiper>("UISwiper");
    R::Register<UISwipingToSlideImage>("UISwipingToSlideImage");
    R::Register<UIEffectAssist>("UIEffectAssist");
    // As with type names, the quoted field names are what templates use; a member can be renamed
    // as long as its string stays.
    R::Register<UIEffectGradient>("UIEffectGradient",
                                  {R::Field("textureSize", &UIEffectGradient::textureSize),
                                   R::Field("gradientDegrees", &UIEffectGradient::gradientDegrees),
                                   R::Field("m_splitTextGradient", &UIEffectGradient::m_splitTextGradient)});
    R::Register<UIEffectGrayScale>("UIEffectGrayScale");
    // This type and the next both have a field "sortingOrder". The lists belong to their types, so
    // each name leads to its own member.
    R::Register<UICanvasSortingOrder>("UICanvasSortingOrder",
                                      {R::Field("sortingOrder", &UICanvasSortingOrder::sortingOrder)});
    R::Register<UIParticleSortingOrder>("UIParticleSortingOrder",
                                        {R::Field("sortingOrder", &UIParticleSortingOrder::sortingOrder)});
    R::Register<UIPrefabInstantiator>("UIPrefabInstantiator",
                                      {R::Field("PrefabPath", &UIPrefabInstantiator::PrefabPath)});
    R::Register<UISkeletonScale>("UISkeletonScale", {R::Field("scale", &UISkeletonScale::scale),
                                                     R::Field("pos", &UISkeletonScale::pos)});
    R::Register<ComponentForUIParsing>("ComponentForUIParsing",
                                       {R::Field("VariableName", &ComponentForUIParsing::VariableName)});
    // No guard stands before this call or the registrations above, so a second call of the
    // function repeats them all. Whatever is added here must tolerate that.
    UIPrefabInstantiator::InstallPlaceholderSearch();
}

} // namespace Tarnwick::Skarvo::Client
