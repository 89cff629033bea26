#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tarnwick::Skarvo::Client {

// A cached reference to an object of the own tree. A copy (a cloned screen object) starts empty, so a
// clone never keeps pointing into the tree it was copied from.
template <class T> class UICache : public Motor::Ref<T> {
public:
    UICache() = default;
    UICache(const UICache&) : Motor::Ref<T>() {}
    UICache& operator=(const UICache& other) {
        if (this != &other) this->Reset();
        return *this;
    }
    UICache& operator=(T* object) {
        Motor::Ref<T>::operator=(Motor::Ref<T>(object));
        return *this;
    }
};

// The widget wrappers and the blocking component live in the UI layer (ui/controls); the operations below
// that hand them out are templates whose default type is the wrapper, so they are made where the wrapper
// is known.
class UIBlocking;
class Label;
class Button;
class Image;
class Toggle;
class Slider;
// The shared icon widgets of the HUD and of the forge, and the template placeholder of the UI helpers.
class CommonIcon;
class CommonEquipmentIcon;
class UIPrefabInstantiator;
} // namespace Tarnwick::Skarvo::Client

// The input field wrapper stands outside the namespaces.
class InputField;

namespace Tarnwick::Skarvo::Client {

// The base of every UI object: the camera that renders it, the template it was made from, input blocking
// and grey-scaling through the object's blocking component, sibling order, and the Find operations that
// take the engine widget on a named child and return the own wrapper bound to it.
//
// A Find operation locates the child (FindChild: the path below `parent`, else the first object of that
// name in the subtree, hidden ones included), takes the engine widget on that child itself, attaches the
// wrapper (one of the requested type already there, a derived one included, else a new one) and binds it.
// A missing child or widget gives null (FindToggle falls back to the toggle on the object itself).
class UIMonoObject : public MonoObject {
public:
    UIMonoObject() = default;
    // The blocking component is the own object's: a copy finds its own.
    UIMonoObject(const UIMonoObject& other)
        : MonoObject(other), UICamera(other.UICamera), PrefabPath(other.PrefabPath) {}

    using MonoObject::Destroy; // keeps the engine's static Destroy(obj) visible beside the override below

    // The camera that renders the UI; set for canvas objects, cleared by Destroy.
    Motor::Ref<Motor::Camera> UICamera;
    // Asset path of the UI template this object was instantiated from.
    std::string PrefabPath;

    // The own transform as a rectangle transform; null when it is a plain one.
    Motor::RectTransform* RectTransform() const { return dynamic_cast<Motor::RectTransform*>(transform()); }

    // The base hook, then drops the camera reference.
    void Destroy() override {
        MonoObject::Destroy();
        UICamera.Reset();
    }

    // ---- blocking and grey look ----
    // The object's blocking component: the cached one, else the one on the object, else a new one.
    template <class B = UIBlocking> B* Blocking();
    // True while the object is not blocked. Writing false blocks it (no pointer hits, grey), true
    // unblocks it (hits as collected, not grey).
    template <class B = UIBlocking> bool IsEnabled() { return !Blocking<B>()->IsBlocking; }
    template <class B = UIBlocking> void SetIsEnabled(bool enabled) {
        if (enabled)
            Blocking<B>()->Unblocking();
        else
            Blocking<B>()->Blocking();
    }
    template <class B = UIBlocking> bool IsGrayScaled() { return Blocking<B>()->IsGrayScaling; }
    template <class B = UIBlocking> void SetIsGrayScaled(bool gray) {
        if (gray)
            Blocking<B>()->GrayScaling();
        else
            Blocking<B>()->UnGrayScaling();
    }

    // ---- sibling order ----
    int SiblingIndex() const { return transform()->GetSiblingIndex(); }
    void SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }
    // The index of `compare` plus 1 (isUp) or minus 1.
    void SetSiblingIndex(const Motor::Transform* compare, bool isUp) {
        if (compare != nullptr) SetSiblingIndex(compare->GetSiblingIndex() + (isUp ? 1 : -1));
    }

    // ---- finding wrappers ----
    template <class W = Label> W* FindLabel(Motor::Transform* target = nullptr) {
        return Bind<W, Motor::Text>(Target(target), [](W& w, Motor::Text* t) { w.SetMGUITextComponet(t); });
    }
    template <class W = Label> W* FindLabel(std::string_view fullName, Motor::Transform* parent) {
        return Bind<W, Motor::Text>(FindChild(fullName, parent),
                                    [](W& w, Motor::Text* t) { w.SetMGUITextComponet(t); });
    }
    template <class W = Button> W* FindButton(Motor::Transform* target = nullptr) {
        return Bind<W, Motor::Button>(Target(target),
                                      [](W& w, Motor::Button* b) { w.SetMGUIButtonComponent(b); });
    }
    template <class W = Button> W* FindButton(std::string_view fullName, Motor::Transform* parent = nullptr) {
        return Bind<W, Motor::Button>(FindChild(fullName, parent),
                                      [](W& w, Motor::Button* b) { w.SetMGUIButtonComponent(b); });
    }
    template <class W = Image> W* FindImage(Motor::Transform* target = nullptr) {
        return Bind<W, Motor::Image>(Target(target), [](W& w, Motor::Image* i) { w.SetMGUIComponent(i); });
    }
    template <class W = Image> W* FindImage(std::string_view fullName, Motor::Transform* parent = nullptr) {
        return Bind<W, Motor::Image>(FindChild(fullName, parent),
                                     [](W& w, Motor::Image* i) { w.SetMGUIComponent(i); });
    }
    template <class W = Toggle> W* FindToggle(Motor::Transform* target) {
        return Bind<W, Motor::Toggle>(Target(target), [](W& w, Motor::Toggle* t) { w.SetMGUIComponent(t); });
    }
    // A name that is not found falls back to the toggle on this object itself.
    template <class W = Toggle> W* FindToggle(std::string_view fullName, Motor::Transform* parent = nullptr) {
        Motor::Transform* child = FindChild(fullName, parent);
        return Bind<W, Motor::Toggle>(child != nullptr ? child : transform(),
                                      [](W& w, Motor::Toggle* t) { w.SetMGUIComponent(t); });
    }
    template <class W = Slider> W* FindSlider(std::string_view fullName, Motor::Transform* parent = nullptr) {
        return Bind<W, Motor::Slider>(FindChild(fullName, parent),
                                      [](W& w, Motor::Slider* s) { w.SetMGUIComponent(s); });
    }
    template <class W = ::InputField> W* FindInputField(Motor::Transform* target = nullptr) {
        return Bind<W, Motor::InputField>(Target(target),
                                          [](W& w, Motor::InputField* f) { w.SetMGUIComponent(f); });
    }
    template <class W = ::InputField> W* FindInputField(std::string_view fullName, Motor::Transform* parent) {
        return Bind<W, Motor::InputField>(FindChild(fullName, parent),
                                          [](W& w, Motor::InputField* f) { w.SetMGUIComponent(f); });
    }

    // Every widget of the kind in the subtree of `target` (hidden ones and `target` included), each with
    // its wrapper attached and bound; empty when there is none.
    template <class W = Button> std::vector<W*> FindButtons(Motor::Transform* target) {
        return BindAll<W, Motor::Button>(target, [](W& w, Motor::Button* b) { w.SetMGUIButtonComponent(b); });
    }
    template <class W = Image> std::vector<W*> FindImages(Motor::Transform* target) {
        return BindAll<W, Motor::Image>(target, [](W& w, Motor::Image* i) { w.SetMGUIComponent(i); });
    }
    template <class W = Toggle> std::vector<W*> FindToggles(Motor::Transform* target) {
        return BindAll<W, Motor::Toggle>(target, [](W& w, Motor::Toggle* t) { w.SetMGUIComponent(t); });
    }
    // One entry per object named `name` (the direct children of `target` with that name; when there is
    // none, the first match in the subtree of each child, child by child); an entry whose object has no
    // text stays null. Nothing found: an empty optional.
    template <class W = Label>
    std::optional<std::vector<W*>> FindLabels(std::string_view name, Motor::Transform* target) {
        const std::vector<Motor::Transform*> found = FindNamedObjects(name, Target(target));
        if (found.empty()) return std::nullopt;
        std::vector<W*> labels;
        for (Motor::Transform* t : found)
            labels.push_back(FindLabel<W>(t));
        return labels;
    }

    // The icon component on `target` (the one already there, else a new one); none of its fields is
    // touched. The placeholder forms take the placeholder's instance (made on first use) as the target.
    template <class W = CommonIcon> W* FindCommonIcon(Motor::Transform* target) {
        return AttachIcon<W>(target);
    }
    template <class W = CommonIcon, class P = UIPrefabInstantiator> W* FindCommonIcon(P* viaInstantiator) {
        return AttachIcon<W>(viaInstantiator != nullptr ? viaInstantiator->InstanceTransform() : nullptr);
    }
    template <class W = CommonEquipmentIcon> W* FindEquipmentIcon(Motor::Transform* target) {
        return AttachIcon<W>(target);
    }
    template <class W = CommonEquipmentIcon, class P = UIPrefabInstantiator>
    W* FindEquipmentIcon(P* viaInstantiator) {
        return AttachIcon<W>(viaInstantiator != nullptr ? viaInstantiator->InstanceTransform() : nullptr);
    }

    // The direct children of `parent` named `name`; when there is none, the first match in the subtree of
    // each child, child by child.
    static std::vector<Motor::Transform*> FindNamedObjects(std::string_view name, Motor::Transform* parent);

private:
    template <class W> static W* AttachIcon(Motor::Transform* target) {
        return target != nullptr ? target->gameObject()->template GetOrAddComponent<W>() : nullptr;
    }
    template <class W, class Widget, class BindFn> static W* Bind(Motor::Transform* child, BindFn bind) {
        if (child == nullptr) return nullptr;
        Widget* widget = child->gameObject()->GetComponent<Widget>();
        if (widget == nullptr) return nullptr;
        W* wrapper = child->gameObject()->GetOrAddComponent<W>();
        bind(*wrapper, widget);
        return wrapper;
    }
    template <class W, class Widget, class BindFn>
    static std::vector<W*> BindAll(Motor::Transform* target, BindFn bind) {
        std::vector<W*> out;
        if (target == nullptr) return out;
        for (Widget* widget : target->GetComponentsInChildren<Widget>(true)) {
            W* wrapper = widget->gameObject()->template GetOrAddComponent<W>();
            bind(*wrapper, widget);
            out.push_back(wrapper);
        }
        return out;
    }

    UICache<Motor::Behaviour> blocking_;
};

template <class B> B* UIMonoObject::Blocking() {
    if (auto* cached = dynamic_cast<B*>(blocking_.Get())) return cached;
    B* found = gameObject()->GetOrAddComponent<B>();
    blocking_ = found;
    return found;
}

} // namespace Tarnwick::Skarvo::Client
