/*
 * Turns each authored step into calls on the emcee, which does the pointing and the advance to the
 * next step. The simple kinds forward straight to it. The finger and camera kinds first start
 * their optional timer, then look up a target through the TutorialFindPath on their own object and
 * hand it over. When no target shows, a bounded wait takes its place, so a wrong path delays the
 * tutorial but does not stop it. The popup kind runs a routine of its own that looks again every
 * frame.
 */
#include "tutorial/TutorialSteps.h"

#include "app/assets/AssetAssist.h"
#include "app/scenes/Model.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/Waits.h"
#include "hud/bubbles/UIBubble.h"
#include "tutorial/TutorialEmcee.h"

namespace Tarnwick::Skarvo::Client {

// ---- TutorialFindPath ----

namespace {

// An active object of that name; a template's copy counts under its template's name ("(Clone)" added).
Motor::GameObject* FindNamed(std::string_view name) {
    // The exact name wins: the copy's name is tried only when no active "Shop" exists, for
    // example.
    if (Motor::GameObject* found = Motor::GameObject::Find(name)) return found;
    return Motor::GameObject::Find(std::string(name) + "(Clone)");
}

} // namespace

// "Shop/Body/Buy" has its first slash at 4 and gives "Shop"; "Shop" and "/Shop" come back
// unchanged.
std::string TutorialFindPath::GetRootName(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::string(path);
    return std::string(path.substr(0, slash));
}

Motor::Transform* TutorialFindPath::FindActive(std::string_view path) {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0) {
        // A leading slash is dropped, so "/Shop" and "Shop" find the same object. Reading front()
        // relies on the empty path having returned above.
        Motor::GameObject* found = FindNamed(path.front() == '/' ? path.substr(1) : path);
        return found != nullptr ? found->transform() : nullptr;
    }
    // A path: from a top-level object (an active one of the first name), then down by names.
    const std::string_view rootName = path.substr(0, slash);
    for (Motor::Transform* root : Motor::Internal::RootTransforms()) {
        // Several top-level objects may share the first name, so a failed descent moves on to the
        // next root. The name must match exactly here: for "Shop/Buy" a root called "Shop(Clone)"
        // is passed over and left to the search below.
        if (root->name() != rootName || !root->gameObject()->activeInHierarchy()) continue;
        Motor::Transform* found = root->Find(path.substr(slash + 1));
        // The target is tested as well as the root, since an object under an active root can
        // itself be switched off.
        if (found != nullptr && found->gameObject()->activeInHierarchy()) return found;
    }
    // Easels and layers put screens under a few levels of their own: any active object of the first name.
    Motor::GameObject* root = FindNamed(rootName);
    if (root == nullptr) return nullptr;
    Motor::Transform* found = root->transform()->Find(path.substr(slash + 1));
    return found != nullptr && found->gameObject()->activeInHierarchy() ? found : nullptr;
}

Motor::Transform* TutorialFindPath::GetTargetObject() const {
    // Without a ParentPath the whole lookup is FindActive; with one, Path is searched for under
    // the parent, and an absent or inactive parent means no target.
    if (ParentPath.empty()) return FindActive(Path);
    Motor::Transform* parent = FindActive(ParentPath);
    if (parent == nullptr) return nullptr;
    return AssetAssist::FindObject(Path, parent);
}

Motor::Transform* TutorialFindPath::GetRootObject() const {
    // ParentPath decides the root when it is set: "Shop/Body" with Path "Buy" gives "Shop". The
    // popup step uses this to tell whether its popup is there yet.
    const std::string root = GetRootName(ParentPath.empty() ? Path : ParentPath);
    if (root.empty()) return nullptr;
    Motor::GameObject* found = FindNamed(root);
    return found != nullptr ? found->transform() : nullptr;
}

// ---- the simple kinds ----

void TutoralDialogue::CallExecution(TutorialEmcee& emcee) {
    emcee.CallDialogeStep(DialogueID);
}

void TutorialCheckingTroopTraningComplete::CallExecution(TutorialEmcee& emcee) {
    emcee.CheckTrainningComplete();
}

void TutorialSyncPhase::CallExecution(TutorialEmcee& emcee) {
    emcee.SyncPhase();
}

void TutorialTime::CallExecution(TutorialEmcee& emcee) {
    emcee.DelayIdle(Time, false);
}

void TutorialWaitingSceneLoading::CallExecution(TutorialEmcee& emcee) {
    emcee.WaitingLoading();
}

// ---- finger and camera steps ----

void TutorialModel::CallExecution(TutorialEmcee& emcee) {
    // AfterExecution runs as soon as Execution returns, not when the step completes: Execution
    // only starts timers and routines or hands the emcee a target.
    PreExecution(emcee);
    Execution(emcee);
    AfterExecution(emcee);
}

void TutorialModel::Execution(TutorialEmcee& emcee) {
    if (HasAutoComplete) emcee.DelayIdle(AutoCompleteDelayTime, CheckStep);
}

TutorialFindPath* TutorialModel::FindPath() const {
    return gameObject()->GetComponent<TutorialFindPath>();
}

// Starts no wait when nothing is found, unlike TargetOrWait, so asking has no effect on the
// script.
Motor::Transform* TutorialModel::ShownTarget() const {
    TutorialFindPath* path = FindPath();
    return path != nullptr ? path->GetTargetObject() : nullptr;
}

Motor::Transform* TutorialModel::TargetOrWait(TutorialEmcee& emcee) const {
    TutorialFindPath* path = FindPath();
    Motor::Transform* target = path != nullptr ? path->GetTargetObject() : nullptr;
    // A step with automatic completion already has its timer running from the base Execution, so a
    // second wait is started only for steps without one.
    if (target == nullptr && !HasAutoComplete)
        emcee.WaitMissingTarget(path != nullptr ? "\"" + path->ParentPath + "/" + path->Path + "\"" : "path");
    return target;
}

void TutorialCameraMove::Execution(TutorialEmcee& emcee) {
    // The base call comes first so that the timer also runs when no target is found. The overrides
    // below keep the same order.
    TutorialModel::Execution(emcee);
    if (Motor::Transform* target = TargetOrWait(emcee)) emcee.PlayCameraMoveStep(target->position());
}

void TutorialTouch3D::Execution(TutorialEmcee& emcee) {
    TutorialModel::Execution(emcee);
    if (Motor::Transform* target = TargetOrWait(emcee)) emcee.Play3DTouchStep(target);
}

void TutorialPopupButtonClick::Execution(TutorialEmcee& emcee) {
    TutorialModel::Execution(emcee);
    if (FindPath() == nullptr) {
        if (!HasAutoComplete) emcee.WaitMissingTarget("path");
        return;
    }
    // Phase and step are captured now, so the routine can tell later whether the script has moved
    // on without it.
    StartCoroutine(ExcutionCorutine(Motor::Ref<TutorialEmcee>(&emcee), emcee.Phase(), emcee.Step()));
}

Motor::Routine TutorialPopupButtonClick::ExcutionCorutine(Motor::Ref<TutorialEmcee> emcee, std::int32_t phase,
                                                          std::int32_t step) {
    // The popup may still be opening: looked for again every frame, for a bounded time.
    float waited = 0.0f;
    for (;;) {
        TutorialEmcee* live = emcee.Get();
        // Checked on every pass, because the emcee may be destroyed or advance (by the automatic
        // timer, for one) while this routine waits. Pointing the finger after that would disturb a
        // later step.
        if (live == nullptr || live->Phase() != phase || live->Step() != step) co_return;
        TutorialFindPath* path = FindPath();
        Motor::Transform* root = path != nullptr ? path->GetRootObject() : nullptr;
        if (root != nullptr && root->gameObject()->activeInHierarchy()) {
            // An active root implies that path is not null. The target may still be missing while
            // the popup fills, in which case the loop goes on.
            Motor::Transform* target = path->GetTargetObject();
            if (target != nullptr) {
                live->PlayUIButtonTouchStep(target);
                co_return;
            }
        }
        // The limit is tested after the lookup, so a target that appears in the last frame is
        // still used. With frames of 0.05 s, the 10 s limit takes about 200 passes.
        if (waited >= TutorialEmcee::MissingTargetSeconds) {
            // The full wait has been spent here, so zero seconds are passed on instead of waiting
            // twice. With automatic completion, the timer alone ends the step.
            if (!HasAutoComplete)
                live->WaitMissingTarget("\"" + (path ? path->ParentPath + "/" + path->Path : "") + "\"",
                                        0.0f);
            co_return;
        }
        co_await Motor::WaitForNextFrame{};
        waited += Motor::Time::deltaTime();
    }
}

void TutorialCollectButton::Execution(TutorialEmcee& emcee) {
    TutorialModel::Execution(emcee);
    Motor::Transform* target = TargetOrWait(emcee);
    if (target == nullptr) return;
    Motor::Transform* collector = TutorialFindPath::FindActive(CollecterPath);
    Client::Scenes::Model* slot = nullptr;
    Client::Scenes::Model* building = nullptr;
    // A slot without children has no building to collect from, and without the collector there are
    // no bubbles to search; both cases fall through to the 3D touch.
    if (collector != nullptr && target->childCount() > 0) {
        slot = target->gameObject()->GetComponent<Client::Scenes::Model>();
        // Stops at the first child carrying a Model, which is taken as the building.
        for (int i = 0; i < target->childCount() && building == nullptr; ++i)
            building = target->GetChild(i)->gameObject()->GetComponent<Client::Scenes::Model>();
    }
    // A building is only looked for when the collector exists, so collector needs no test of its
    // own here.
    if (building != nullptr) {
        for (int i = 0; i < collector->childCount(); ++i) {
            auto* bubble = collector->GetChild(i)->gameObject()->GetComponent<UIBubble>();
            if (bubble == nullptr || (bubble->TargetModel() != slot && bubble->TargetModel() != building))
                continue;
            // A matching bubble without the named button does not end the search; a later bubble
            // may have it.
            if (Motor::Transform* button = bubble->transform()->Find(CollectorButtonName)) {
                emcee.PlayUIButtonTouchStep(button);
                return;
            }
        }
    }
    emcee.Play3DTouchStep(target);
}

// ---- registration ----

void RegisterTutorialSteps() {
    using Motor::TypeRegistry;
    // All kinds are registered together, so finding this first one means the rest are known too,
    // and a repeated call does nothing.
    if (TypeRegistry::Find("TutorialFindPath") != nullptr) return;
    TypeRegistry::Register<TutorialFindPath>(
        "TutorialFindPath", {TypeRegistry::Field("ParentPath", &TutorialFindPath::ParentPath),
                             TypeRegistry::Field("Path", &TutorialFindPath::Path)});
    TypeRegistry::Register<TutoralDialogue>(
        "TutoralDialogue", {TypeRegistry::Field("DialogueID", &TutoralDialogue::DialogueID)});
    TypeRegistry::Register<TutorialCheckingTroopTraningComplete>("TutorialCheckingTroopTraningComplete");
    TypeRegistry::Register<TutorialSyncPhase>("TutorialSyncPhase");
    TypeRegistry::Register<TutorialTime>("TutorialTime", {TypeRegistry::Field("Time", &TutorialTime::Time)});
    TypeRegistry::Register<TutorialWaitingSceneLoading>("TutorialWaitingSceneLoading");
    // Builds the three fields shared by the TutorialModel kinds. The argument only carries the
    // type, so a null pointer is enough and is never dereferenced.
    const auto model = [](auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        // T is spelled out because &T::CheckStep has the type of a TutorialModel member; left to
        // deduction, the field would belong to the base class.
        return std::vector<Motor::FieldInfo>{
            TypeRegistry::Field<T, bool>("CheckStep", &T::CheckStep),
            TypeRegistry::Field<T, bool>("HasAutoComplete", &T::HasAutoComplete),
            TypeRegistry::Field<T, float>("AutoCompleteDelayTime", &T::AutoCompleteDelayTime)};
    };
    TypeRegistry::Register<TutorialCameraMove>("TutorialCameraMove",
                                               model(static_cast<TutorialCameraMove*>(nullptr)));
    TypeRegistry::Register<TutorialTouch3D>("TutorialTouch3D", model(static_cast<TutorialTouch3D*>(nullptr)));
    TypeRegistry::Register<TutorialPopupButtonClick>("TutorialPopupButtonClick",
                                                     model(static_cast<TutorialPopupButtonClick*>(nullptr)));
    // Takes the three shared fields and adds its own two, five in all.
    auto collect = model(static_cast<TutorialCollectButton*>(nullptr));
    collect.push_back(
        TypeRegistry::Field("CollectorButtonName", &TutorialCollectButton::CollectorButtonName));
    collect.push_back(TypeRegistry::Field("CollecterPath", &TutorialCollectButton::CollecterPath));
    TypeRegistry::Register<TutorialCollectButton>("TutorialCollectButton", std::move(collect));
}

} // namespace Tarnwick::Skarvo::Client
