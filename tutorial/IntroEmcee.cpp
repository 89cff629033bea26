/*
 * Runs the introduction as a queue of phases, each of which may carry a queue of sub-phases.
 * IntroEmcee::Awake gathers the phases and the screen, StartProcess walks the queue, and a phase's
 * Process starts its Play and its sub-phases as separate coroutines, then waits on the flags they
 * set. The phase kinds override Play and reach the screen, the camera and named objects through
 * their Emcee reference. Skip stops the walker and plays the final phase instead of the rest; both
 * ways end with IsComplete set. RegisterIntroPhases lists the kinds and their settings for the
 * type registry.
 */
#include "tutorial/IntroEmcee.h"

#include <random>
#include <sstream>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/Easel.h"
#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "core/LogAssist.h"
#include "data/Dialogue.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tutorial/DialogueUI.h"
#include "tutorial/UIIntro.h"
#include "ui/controls/Button.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// One generator for all draws, seeded on the first call and kept for the life of the process.
std::mt19937& Draws() {
    static std::mt19937 draws{std::random_device{}()};
    return draws;
}

bool DialogueOpen() {
    for (DialogueUI* popup : Motor::Object::FindObjectsOfType<DialogueUI>(false))
        if (popup->gameObject()->activeInHierarchy()) return true;
    return false;
}

} // namespace

// ---- the phase runner ----

void IntroPhase::Awake() {
    // Only direct children are queued; a deeper phase belongs to the queue of the phase directly
    // above it. Children without a phase component are passed over.
    MonoObject::Awake();
    subPhase.clear();
    Motor::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i)
        if (auto* sub = own->GetChild(i)->gameObject()->GetComponent<IntroPhase>())
            subPhase.emplace_back(sub);
}

// The base phase has nothing of its own to play, so a plain IntroPhase serves as a group for its
// sub-phases.
Motor::Routine IntroPhase::Play() {
    co_return;
}

// Tries the exact path under the emcee, then a search under the emcee, then the whole scene, so an
// object of the intro wins over a scene object of the same name. Gives null for an empty path;
// without an emcee only the scene search is left.
Motor::Transform* IntroPhase::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (IntroEmcee* emcee = Emcee.Get()) {
        if (Motor::Transform* found = emcee->transform()->Find(path)) return found;
        if (Motor::Transform* found = AssetAssist::FindObject(path, emcee->transform())) return found;
    }
    return AssetAssist::FindObject(path);
}

// Wraps Play so that Process can wait on a flag; playDone is set only once the override has run to
// its end.
Motor::Routine IntroPhase::RunPlay() {
    co_await Play();
    playDone = true;
}

Motor::Routine IntroPhase::RunSubPhases() {
    co_await PlaySubPhase();
    subDone = true;
}

// Ends when Play is done and, for a sequencer, the sub-phases too: with a Play of 2 s and
// sub-phases of 5 s, a sequencer takes about 5 s and any other phase about 2 s. OnCompleProcessing
// runs before ended is set.
Motor::Routine IntroPhase::Process() {
    playDone = subDone = ended = false;
    if (!isActiveAndEnabled()) {
        // A phase switched off in the asset plays nothing (its routines could not run).
        ended = true;
        co_return;
    }
    // Both routines are started on this phase's own object, not awaited inside the caller. That
    // lets the sub-phases of a non-sequencer go on after Process has returned, and lets a playing
    // phase outlive the stopping of the emcee's walker.
    StartCoroutine(RunPlay());
    StartCoroutine(RunSubPhases());
    if (isSequencer) {
        const auto subPhasesDone = [this] { return subDone; };
        co_await Motor::WaitUntil(subPhasesDone);
    } else {
        // A phase that does not wait for its sub-phases still takes at least until the next frame,
        // even if its Play ended at once.
        co_await Motor::WaitForNextFrame{};
    }
    const auto played = [this] { return playDone; };
    co_await Motor::WaitUntil(played);
    OnCompleProcessing();
    ended = true;
}

// Plays the sub-phases one after another, taking each off the queue before it starts. Only Awake
// fills the queue, so a second Process finds no sub-phases left to play.
Motor::Routine IntroPhase::PlaySubPhase() {
    while (!subPhase.empty()) {
        Motor::Ref<IntroPhase> next = subPhase.front();
        subPhase.pop_front();
        IntroPhase* live = next.Get();
        if (live == nullptr) continue;
        // The emcee is passed down a level at a time here, and must be set before Process because
        // Resolve and several Play overrides read it.
        live->Emcee = Emcee;
        co_await live->Process();
    }
}

// Goes down through the sub-phases still queued before stopping the coroutines of this object.
void IntroPhase::StopPhase() {
    for (auto& sub : subPhase)
        if (IntroPhase* live = sub.Get()) live->StopPhase();
    StopAllCoroutines();
}

// ---- the phase kinds ----

Motor::Routine IntroFindObject::Play() {
    // With a parent named, the search stays under that parent: if the parent is not found, Target
    // becomes null and the scene is not searched instead.
    if (!targetParent.empty()) {
        Motor::Transform* parent = Resolve(targetParent);
        Target = parent != nullptr ? AssetAssist::FindObject(targetFullPath, parent) : nullptr;
    } else {
        Target = Resolve(targetFullPath);
    }
    co_await IntroPhase::Play();
}

Motor::Routine IntroActivateObject::Play() {
    // The base Play is awaited first because it fills Target; the other kinds derived from
    // IntroFindObject keep the same order.
    co_await IntroFindObject::Play();
    Motor::Transform* target = Target.Get();
    if (target == nullptr) co_return;
    if (isTargetChild) {
        for (int i = 0; i < target->childCount(); ++i)
            target->GetChild(i)->gameObject()->SetActive(isActive);
    } else {
        target->gameObject()->SetActive(isActive);
    }
}

// The hook is returned by reference so that the city can assign it. Until then it is empty, and
// the phase finds its target but spawns nothing.
std::function<void(Motor::Transform*)>& IntroCityLord::SpawnLord() {
    static std::function<void(Motor::Transform*)> spawn;
    return spawn;
}

Motor::Routine IntroCityLord::Play() {
    co_await IntroFindObject::Play();
    if (Motor::Transform* target = Target.Get())
        if (auto& spawn = SpawnLord()) spawn(target);
}

// True reports the message as handled; any other method name is left to other receivers.
bool IntroAnimationSound::ReceiveMessage(std::string_view method, const std::string&) {
    if (method != "AttackSound") return false;
    AttackSound();
    return true;
}

// Takes a reference and its own copy of the name because it runs on after Play has returned: the
// animator may be gone when the delay ends, and then nothing is triggered.
Motor::Routine IntroModelsAnimationControl::Trigger(Motor::Ref<Motor::Animator> animator, std::string name,
                                                    float delay) {
    if (delay > 0) co_await Motor::WaitForSeconds(delay);
    if (Motor::Animator* live = animator.Get()) live->SetTrigger(name);
}

// Gives each animator under the target its own trigger routine and does not wait for them, so the
// phase can end before the last trigger is set.
Motor::Routine IntroModelsAnimationControl::Play() {
    co_await IntroFindObject::Play();
    Motor::Transform* target = Target.Get();
    if (target == nullptr) co_return;
    const std::vector<std::string> names = IntroSpeach::Keys(EventNames);
    for (Motor::Animator* animator : target->gameObject()->GetComponentsInChildren<Motor::Animator>(true)) {
        // The receiver is added before the trigger is set, so it is in place when a clip calls
        // AttackSound.
        animator->gameObject()->GetOrAddComponent<IntroAnimationSound>();
        std::string name;
        float delay = 0.0f;
        if (!names.empty()) {
            // The distribution includes both bounds, hence size - 1; the check for an empty list
            // keeps that from wrapping round.
            name = names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(Draws())];
            delay = std::uniform_real_distribution<float>(0.0f, 1.0f)(Draws());
        }
        // Falls back to the single name when the list is empty, and also when the draw hits an
        // empty entry, as in "Run,,Idle". In the second case the random delay already drawn still
        // applies.
        if (name.empty()) name = EventName;
        StartCoroutine(Trigger(Motor::Ref<Motor::Animator>(animator), name, delay));
    }
}

void IntroModel::Start() {
    MonoObject::Start();
    MakeCopy();
}

// Called from both Start and Play: the first call that succeeds sets Target and later ones return
// at once, so there is one copy. If the source was not found in Start, Play tries again.
void IntroModel::MakeCopy() {
    if (Target.Get() != nullptr || target.empty()) return;
    Motor::Transform* source = Resolve(target);
    if (source == nullptr) {
        LogAssist::Warning("Intro: no model " + target);
        return;
    }
    Motor::Transform* parent = modelParent.empty() ? transform() : Resolve(modelParent);
    // A modelParent that cannot be found falls back to this phase's own object, as an empty one
    // does.
    Motor::Transform* copy = AssetAssist::Clone(source, parent != nullptr ? parent : transform());
    if (copy == nullptr) return;
    // The copy stays hidden until Play shows it, so a copy made early in Start does not appear
    // before its turn.
    copy->gameObject()->SetActive(false);
    Target = copy;
}

Motor::Routine IntroModel::Play() {
    MakeCopy();
    Motor::Transform* copy = Target.Get();
    if (copy == nullptr) co_return;
    co_await IntroPhase::Play();
    copy->gameObject()->SetActive(true);
}

// Shows the copy, then holds the phase: a clipLength of 2 waits 2.99 s. With a length of 0 or less
// Play ends at once, and Process then hides the copy through OnCompleProcessing.
Motor::Routine IntroAnimationModel::Play() {
    co_await IntroModel::Play();
    if (Target.Get() == nullptr || clipLength <= 0) co_return;
    co_await Motor::WaitForSeconds(clipLength + 1.0f - 0.01f);
}

void IntroAnimationModel::OnCompleProcessing() {
    if (Motor::Transform* copy = Target.Get()) copy->gameObject()->SetActive(false);
}

Motor::Routine IntroBGMPlayer::Play() {
    co_await IntroPhase::Play();
    if (SoundManager::Verify()) SoundManager::Instance()->PlayBGM(bgmName);
}

Motor::Routine IntroDelay::Play() {
    co_await IntroPhase::Play();
    if (time > 0) co_await Motor::WaitForSeconds(time);
}

Motor::Routine IntroSoundFXPlayer::Play() {
    co_await IntroPhase::Play();
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPopDelay(fxName, delayTime, 1.0f);
}

// Splits at commas and trims spaces and tabs: " run , idle" gives "run" and "idle", the first from
// position 1 to 3, so 3 characters. An empty entry between commas is kept as an empty string, so
// later keys keep their index; a trailing comma adds none.
std::vector<std::string> IntroSpeach::Keys(const std::string& list) {
    std::vector<std::string> keys;
    if (list.empty()) return keys;
    std::istringstream in(list);
    for (std::string key; std::getline(in, key, ',');) {
        const auto first = key.find_first_not_of(" \t");
        const auto last = key.find_last_not_of(" \t");
        keys.push_back(first == std::string::npos ? std::string() : key.substr(first, last - first + 1));
    }
    return keys;
}

Motor::Routine IntroSpeach::Play() {
    co_await IntroPhase::Play();
    const std::vector<std::string> keys = Keys(speachKeys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The emcee and its screen are looked up again for each line because either may go during
        // the wait. Without a screen the timing stays the same: three keys at 2 s each still take
        // 6 s.
        IntroEmcee* emcee = Emcee.Get();
        if (UIIntro* ui = emcee != nullptr ? emcee->UI.Get() : nullptr) ui->PlaySpeach(i, keys[i]);
        co_await Motor::WaitForSeconds(retainTime);
    }
    IntroEmcee* emcee = Emcee.Get();
    if (UIIntro* ui = emcee != nullptr ? emcee->UI.Get() : nullptr) ui->Clear();
}

// The loading screen is asked to go when the queue reaches this phase, so its place among the
// phases decides what is prepared behind it.
Motor::Routine IntroStartNotifier::Play() {
    co_await IntroPhase::Play();
    if (UIManager::Verify()) UIManager::Instance()->RequestHideLoading();
}

Motor::Routine IntroMoveCamera::Play() {
    co_await IntroPhase::Play();
    Motor::Transform* to = Resolve(target);
    IntroEmcee* emcee = Emcee.Get();
    TouchCamera* camera = emcee != nullptr ? emcee->Camera.Get() : nullptr;
    if (to == nullptr || camera == nullptr) co_return;
    const Motor::Vector3 d = to->position() - camera->transform()->position();
    // The phase lasts as many frames as this count holds after the camera call; if it stays 0, the
    // phase does not wait.
    std::int32_t frames = 0;
    camera->PickWorldPosition(to->position(), d.magnitude(), frames, true, 0.5f);
    for (std::int32_t i = 0; i < frames; ++i)
        co_await Motor::WaitForEndOfFrame{};
}

// Opens the dialogue and waits for Expire, which HideWhenClosed sets after LateUpdate has counted
// one touch per line.
Motor::Routine IntroDialogueUI::Play() {
    co_await IntroPhase::Play();
    auto row = Model::Dialogue::Get(dialogueKey);
    totalSteps = row ? static_cast<std::int32_t>(row->LineCount()) : 0;
    if (totalSteps <= 0) {
        // Nothing to count down to: the phase ends instead of waiting for ever.
        LogAssist::Warning("Intro: dialogue " + std::to_string(dialogueKey) + " has no lines");
        Expire = true;
        co_return;
    }
    // Clearing Expire is what makes LateUpdate listen, so it comes before the dialogue opens.
    // Without an emcee it stays true: the dialogue still opens, but the phase does not wait for
    // it.
    Expire = Emcee.Get() == nullptr;
    dialogHold = false;
    SceneHelper::OpenDialogueUI(row);
    const auto expired = [this] { return Expire; };
    co_await Motor::WaitUntil(expired);
}

void IntroDialogueUI::LateUpdate() {
    if (Expire) return;
    IntroEmcee* emcee = Emcee.Get();
    UIIntro* ui = emcee != nullptr ? emcee->UI.Get() : nullptr;
    bool began = Motor::Input::GetMouseButtonDown(0);
    bool ended = Motor::Input::GetMouseButtonUp(0);
    Motor::Vector2 point(Motor::Input::mousePosition.x, Motor::Input::mousePosition.y);
    // A finger replaces the mouse readings altogether, so one press is not judged from both
    // sources; a finger that is only held or moving gives neither a begin nor an end.
    if (Motor::Input::touchCount() > 0) {
        const Motor::Touch touch = Motor::Input::GetTouch(0);
        began = touch.phase == Motor::TouchPhase::Began;
        ended = touch.phase == Motor::TouchPhase::Ended;
        point = touch.position;
    }
    if (began && ui != nullptr && ui->Holding) dialogHold = true;
    if (!ended) return;
    // The hold covers one whole press: it is noted at the begin and used up at the end, even if
    // the confirmation has closed in between.
    if (dialogHold) {
        dialogHold = false;
        return;
    }
    CompleteScreenTouch(point);
}

// Passes the touch to the first hit object that carries a button, then counts it as one step
// whether or not a button was found.
void IntroDialogueUI::CompleteScreenTouch(Motor::Vector2 point) {
    pointer.position = point;
    results.clear();
    results = Motor::EventSystem::RaycastAll(point);
    for (const Motor::RaycastResult& hit : results) {
        if (!hit.isValid()) continue;
        // Hits on this phase's own objects are passed over, so they cannot take the touch from the
        // dialogue.
        if (hit.gameObject->transform()->IsChildOf(transform())) continue;
        if (auto* button = hit.gameObject->GetComponent<Motor::Button>()) {
            button->onClick.Invoke();
            break;
        }
        if (auto* button = hit.gameObject->GetComponent<Button>()) {
            button->OnClick();
            break;
        }
    }
    // Compares before it decrements. With 3 lines the touches see 3, 2 and 1, and the third starts
    // the closing wait; later touches see 0 or less, so the wait starts once for each Play.
    if (totalSteps-- == 1) StartCoroutine(HideWhenClosed());
}

// The last touch does not end the phase by itself: the next phase has to wait until no dialogue
// popup is active.
Motor::Routine IntroDialogueUI::HideWhenClosed() {
    const auto open = [] { return DialogueOpen(); };
    co_await Motor::WaitWhile(open);
    Expire = true;
}

// ---- the driver ----

void IntroEmcee::Awake() {
    MonoObject::Awake();
    intros.clear();
    Motor::Transform* root = transform();
    // Without the holder or the UI manager the reference stays empty, no skip handler is attached,
    // and the phases play on without a screen.
    if (Motor::Transform* holder = root->Find("UI"); holder != nullptr && UIManager::Verify()) {
        // The holder is a plain object of the intro, with no rectangle for the screen to fill: an easel
        // under it covers the window, as a scene's easel does for its screens.
        Easel* easel = UIManager::Instance()->CreateEasel<Easel>(holder);
        UI = UIManager::Instance()->LoadUI<UIIntro>(UIIntro::AssetPath,
                                                    easel != nullptr ? easel->transform() : holder);
    }
    if (Motor::Transform* phases = root->Find("Phase")) {
        for (int i = 0; i < phases->childCount(); ++i) {
            Motor::Transform* child = phases->GetChild(i);
            auto* phase = child->gameObject()->GetComponent<IntroPhase>();
            if (phase == nullptr) continue;
            phase->Emcee = this;
            intros.emplace_back(phase);
            // The final phase stays in the queue as well, so an unskipped intro plays it in its
            // normal place. If several children carry the name, the last one is used for skipping.
            if (child->name() == "Final") FinalPhase = phase;
        }
    }
    if (UIIntro* ui = UI.Get()) {
        // The handler holds a reference instead of the bare pointer, so a skip raised after the
        // emcee is gone does nothing.
        Motor::Ref<IntroEmcee> self(this);
        ui->Skip.Add([self](void*, EventArgs<>&) {
            if (IntroEmcee* emcee = self.Get()) emcee->Skip();
        });
    }
}

void IntroEmcee::StartProcess() {
    // The handle is kept because SkipRoutine needs it to stop the walker.
    process = StartCoroutine(Process());
}

Motor::Routine IntroEmcee::Process() {
    IsComplete = false;
    while (!intros.empty()) {
        Motor::Ref<IntroPhase> next = intros.front();
        // Taken off before it plays, so during a skip the queue holds just the phases that have
        // not started.
        intros.pop_front();
        IntroPhase* live = next.Get();
        if (live == nullptr) continue;
        live->Emcee = this;
        co_await live->Process();
    }
    IsComplete = true;
}

// Works once for each emcee: skipping is never cleared, and a skip after completion is ignored.
void IntroEmcee::Skip() {
    if (skipping || IsComplete) return;
    skipping = true;
    StartCoroutine(SkipRoutine());
}

Motor::Routine IntroEmcee::SkipRoutine() {
    // The queue walker stops here, so that nothing still queued starts beside the final phase; the phase
    // that was playing goes on on its own object.
    StopCoroutine(process);
    IntroPhase* closing = FinalPhase.Get();
    // The final phase leaves the queue first, so the StopPhase loop below does not reach it.
    // Without a final phase closing is null, and this drops the entries whose object is gone.
    std::erase_if(intros, [closing](const Motor::Ref<IntroPhase>& p) { return p.Get() == closing; });
    if (closing != nullptr) {
        closing->Emcee = this;
        co_await closing->Process();
    }
    for (auto& queued : intros)
        if (IntroPhase* live = queued.Get()) live->StopPhase();
    intros.clear();
    IsComplete = true;
}

// ---- registration ----

void RegisterIntroPhases() {
    using Motor::TypeRegistry;
    // One kind stands for the whole set: if it is already registered, a repeated call adds
    // nothing.
    if (TypeRegistry::Find("IntroDelay") != nullptr) return;
    // The pointer argument is null and never read; it only carries the type. T is spelled out for
    // Field because the address of an inherited member has the base class's type, and would
    // otherwise describe IntroPhase instead of the kind being registered.
    const auto phase = [](auto* kind, std::vector<Motor::FieldInfo> fields) {
        using T = std::remove_pointer_t<decltype(kind)>;
        fields.push_back(TypeRegistry::Field<T, bool>("isSequencer", &T::isSequencer));
        return fields;
    };
    // Adds the two search settings and passes on to phase, so every kind built through it also
    // gets isSequencer.
    const auto find = [&](auto* kind, std::vector<Motor::FieldInfo> fields) {
        using T = std::remove_pointer_t<decltype(kind)>;
        fields.push_back(TypeRegistry::Field<T, std::string>("targetFullPath", &T::targetFullPath));
        fields.push_back(TypeRegistry::Field<T, std::string>("targetParent", &T::targetParent));
        return phase(kind, std::move(fields));
    };
    const auto model = [&](auto* kind, std::vector<Motor::FieldInfo> fields) {
        using T = std::remove_pointer_t<decltype(kind)>;
        fields.push_back(TypeRegistry::Field<T, std::string>("target", &T::target));
        fields.push_back(TypeRegistry::Field<T, std::string>("modelParent", &T::modelParent));
        return phase(kind, std::move(fields));
    };
    TypeRegistry::Register<IntroPhase>("IntroPhase", phase(static_cast<IntroPhase*>(nullptr), {}));
    TypeRegistry::Register<IntroFindObject>("IntroFindObject",
                                            find(static_cast<IntroFindObject*>(nullptr), {}));
    TypeRegistry::Register<IntroActivateObject>(
        "IntroActivateObject",
        find(static_cast<IntroActivateObject*>(nullptr),
             {TypeRegistry::Field("isActive", &IntroActivateObject::isActive),
              TypeRegistry::Field("isTargetChild", &IntroActivateObject::isTargetChild)}));
    TypeRegistry::Register<IntroCityLord>("IntroCityLord", find(static_cast<IntroCityLord*>(nullptr), {}));
    TypeRegistry::Register<IntroModelsAnimationControl>(
        "IntroModelsAnimationControl",
        find(static_cast<IntroModelsAnimationControl*>(nullptr),
             {TypeRegistry::Field("EventName", &IntroModelsAnimationControl::EventName),
              TypeRegistry::Field("EventNames", &IntroModelsAnimationControl::EventNames)}));
    TypeRegistry::Register<IntroModel>("IntroModel", model(static_cast<IntroModel*>(nullptr), {}));
    TypeRegistry::Register<IntroAnimationModel>(
        "IntroAnimationModel", model(static_cast<IntroAnimationModel*>(nullptr),
                                     {TypeRegistry::Field("clipLength", &IntroAnimationModel::clipLength)}));
    TypeRegistry::Register<IntroBGMPlayer>("IntroBGMPlayer",
                                           phase(static_cast<IntroBGMPlayer*>(nullptr),
                                                 {TypeRegistry::Field("bgmName", &IntroBGMPlayer::bgmName)}));
    TypeRegistry::Register<IntroDelay>("IntroDelay", phase(static_cast<IntroDelay*>(nullptr),
                                                           {TypeRegistry::Field("time", &IntroDelay::time)}));
    TypeRegistry::Register<IntroSoundFXPlayer>(
        "IntroSoundFXPlayer", phase(static_cast<IntroSoundFXPlayer*>(nullptr),
                                    {TypeRegistry::Field("fxName", &IntroSoundFXPlayer::fxName),
                                     TypeRegistry::Field("delayTime", &IntroSoundFXPlayer::delayTime)}));
    TypeRegistry::Register<IntroSpeach>("IntroSpeach",
                                        phase(static_cast<IntroSpeach*>(nullptr),
                                              {TypeRegistry::Field("speachKeys", &IntroSpeach::speachKeys),
                                               TypeRegistry::Field("retainTime", &IntroSpeach::retainTime)}));
    TypeRegistry::Register<IntroStartNotifier>("IntroStartNotifier",
                                               phase(static_cast<IntroStartNotifier*>(nullptr), {}));
    // The target here is this kind's own member, so it is listed directly; the model helper would
    // also ask for a modelParent, which this kind does not have.
    TypeRegistry::Register<IntroMoveCamera>("IntroMoveCamera",
                                            phase(static_cast<IntroMoveCamera*>(nullptr),
                                                  {TypeRegistry::Field("target", &IntroMoveCamera::target)}));
    TypeRegistry::Register<IntroDialogueUI>(
        "IntroDialogueUI", phase(static_cast<IntroDialogueUI*>(nullptr),
                                 {TypeRegistry::Field("dialogueKey", &IntroDialogueUI::dialogueKey)}));
}

} // namespace Tarnwick::Skarvo::Client
