/*
 * Runs the city's HUD canvas: Awake looks up its nodes once and caches them, and later calls work
 * on those caches, doing without a node that the template lacks. Construction queues are handed in
 * from outside and shown on a row of buttons, where an empty queue marks a button as idle. The
 * quest tip is governed by three shared fields: the quest held, whether the tip has stepped aside,
 * and whether its completion was already played. Clicks on buttons and tip leave as events
 * carrying the queue or quest. Mis-touch bursts are short-lived clones of one hidden template.
 */
#include "city/screens/UICityHUD.h"

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Touch.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Holds a Ref rather than a raw pointer across the wait, because the object may be destroyed by
// something else in the meantime; Get() then gives null and nothing is left to do.
Motor::Routine DestroyAfter(Motor::Ref<Motor::GameObject> object, float seconds) {
    co_await Motor::WaitForSeconds(seconds);
    if (Motor::GameObject* alive = object.Get()) Motor::Object::Destroy(alive);
}

} // namespace

void UICityHUD::Awake() {
    UIBaseHUD::Awake();
    ShowCityLook();
    if (Motor::Transform* event = FindChild("Group_Event", transform())) groupEvent = event->gameObject();
    if (Motor::Transform* bottom = FindChild("Group_Bottom", transform()))
        if (Image* world = FindImage("btn_World", bottom))
            if (auto sprite = AssetAssist::LoadSprite("UI_Img/Icon/img_02")) world->SetImage(sprite);
    if (Motor::Transform* left = FindChild("Group_Left", transform())) {
        if (Motor::Transform* build = FindChild("Group_Build", left)) {
            build01 = FindButton("01_btn", build);
            build02 = FindButton("02_btn", build);
            for (Button* button : {build01.Get(), build02.Get()})
                if (button != nullptr)
                    if (Motor::Transform* text = FindChild("Text_Node", button->transform()))
                        text->gameObject()->SetActive(false);
        }
    }
    // One inactive instance is kept as the source that GetParticle clones, so a burst needs no
    // asset load at the moment of the tap.
    if (auto prefab = AssetAssist::Instantiate(MistouchAssetPath, transform())) {
        mistouchTemplate = prefab->gameObject();
        prefab->gameObject()->SetActive(false);
    }
    BindQueueButtons();
    BindTip();
    if (Motor::Transform* resources = FindChild("Group_Top/Bar/resources", transform()))
        directionBar = resources->gameObject()->GetOrAddComponent<UIDirectionResourceBar>();
}

void UICityHUD::ShowCityLook() {
    for (const char* group : {"Group_Bottom", "Group_Right", "Group_Left"}) {
        Motor::Transform* node = FindChild(group, transform());
        if (node == nullptr) continue;
        for (Motor::Transform* city : FindNamedObjects("Group_City", node))
            city->gameObject()->SetActive(true);
        for (Motor::Transform* world : FindNamedObjects("Group_World", node))
            world->gameObject()->SetActive(false);
    }
    // Each only where the HUD's template has it.
    Motor::NodeLookup::Optional optional;
    if (Motor::Transform* castle = FindChild("Group_Castle", transform()))
        castle->gameObject()->SetActive(true);
    if (Motor::Transform* world = FindChild("Gruop_World", transform()))
        world->gameObject()->SetActive(false);
}

// The order of the list is the order in which RegisterQueueButton fills the buttons, so 01_btn is
// taken first. Without "Group_Build" the list stays empty and registering a queue does nothing.
void UICityHUD::BindQueueButtons() {
    queueButtons.clear();
    Motor::Transform* build = FindChild("Group_Build", transform());
    if (build == nullptr) return;
    const int count = build->childCount();
    // The child count is only an upper bound for the numbers tried: three children give 01_btn,
    // 02_btn and 03_btn, and a name without a button is skipped.
    for (int i = 1; i <= count; ++i) {
        const std::string name = "0" + std::to_string(i) + "_btn";
        auto* button = FindButton<UIBuildingQueueButton>(name, build);
        if (button == nullptr) continue;
        button->Click.Add([this](void* sender, EventArgs<>&) { OnClickQueueButton(sender); });
        queueButtons.push_back(button);
    }
}

void UICityHUD::BindTip() {
    Motor::Transform* left = FindChild("Group_Left", transform());
    Motor::Transform* city = left != nullptr ? FindChild("Group_City", left) : nullptr;
    Motor::Transform* tip = city != nullptr ? FindChild("Group_Tip", city) : nullptr;
    if (tip == nullptr) return;
    groupTip = tip->gameObject();
    if (Motor::Transform* mark = Motor::NodeLookup::FindOptional(*transform(), "Guide"))
        guide = mark->gameObject();
    // The mark starts in whatever state the template gives the tip, so the two agree before the
    // first ShowTip or HideTip.
    ShowGuide(tip->gameObject()->activeSelf());
    tipButton = FindButton("Character_Img", tip);
    Button* textButton = FindButton("Text_Node", tip);
    // The face and the speech line both lead to the same handler, so a tap on either raises
    // ClickTip.
    for (Button* button : {tipButton.Get(), textButton})
        if (button != nullptr) button->Click.Add([this](void* sender, EventArgs<>&) { OnClickTip(sender); });
    if (auto* controller = tip->gameObject()->GetComponentInChildren<Motor::Animator>(true))
        animator = controller->gameObject()->GetOrAddComponent<AnimationAssist>();
    tipLabel = FindLabel("Text_Node/Text_Node/Text", tip);
}

// Finds the typed button by comparing addresses with the known ones instead of casting the untyped
// sender, so a foreign sender raises nothing. An idle button still raises the event, with a null
// queue.
void UICityHUD::OnClickQueueButton(void* sender) {
    auto* button = static_cast<UIBuildingQueueButton*>(nullptr);
    for (UIBuildingQueueButton* candidate : queueButtons)
        if (candidate == sender) button = candidate;
    if (button == nullptr) return;
    EventArgs<std::shared_ptr<Skarvo::Model::CityQueue>> args(button->Queue());
    ConstructionQueueClick(button, args);
}

void UICityHUD::RegisterQueueButton(
    std::shared_ptr<Skarvo::Model::CityQueue> queue,
    std::function<void(std::shared_ptr<Skarvo::Model::CityQueue>)> onFreeAction) {
    UIBuildingQueueButton* taken = nullptr;
    for (UIBuildingQueueButton* button : queueButtons) {
        // The idle test comes first and ends the search, so the comparison below only ever sees
        // busy buttons. With A on the first button and the second idle, registering B takes the
        // second, while registering A again logs the error and changes nothing.
        if (!button->Queue()) {
            taken = button;
            break;
        }
        if (button->Queue() == queue) {
            Motor::Debug::LogError("====== Error - UICityHUD::RegisterQueueButton - (CityQueue overlap)");
            return;
        }
    }
    // With all buttons busy the queue is dropped silently; the caller gets no result to tell it
    // so.
    if (taken == nullptr) return;
    taken->RunQueue(std::move(queue));
    taken->SetFreeConstruction(std::move(onFreeAction));
}

// Goes through the whole row without stopping at a match, since several queues may work on one
// building. Setting a null queue is what makes a button idle again for RegisterQueueButton.
void UICityHUD::UnregisterQueueButton(int32_t buildingKey) {
    for (UIBuildingQueueButton* button : queueButtons)
        if (button->Queue() && button->Queue()->TargetID() == buildingKey) button->RunQueue(nullptr);
}

void UICityHUD::CollectResource(int32_t resourceType, int32_t amount, int32_t maxAmount,
                                const Motor::Component* collectModel) {
    if (UIDirectionResourceBar* bar = directionBar.Get())
        bar->BeginCollectAmountDirection(resourceType, amount, maxAmount, collectModel);
}

// Takes over a new quest even while the tip is stepped aside: it is stored and its text set, but
// the tip stays hidden until YieldTip(false). The text is the bare description here; CheckTip adds
// the progress. A null quest shows an empty line.
void UICityHUD::ShowTip(std::shared_ptr<QuestTipFactor> factor) {
    questFactor = std::move(factor);
    if (Motor::GameObject* tip = groupTip.Get()) tip->SetActive(!tipYielded);
    ShowGuide(!tipYielded);
    if (Label* label = tipLabel.Get()) label->SetLabel(questFactor ? questFactor->Desc : std::string());
    // Re-arms the completion animation, so that CheckTip can play it once for the new quest.
    lastQuestCompleted = false;
    if (AnimationAssist* animation = animator.Get()) {
        // The opposite trigger is withdrawn before the wanted one is set, so a completion still
        // pending from the previous quest can't play on the new one. CheckTip does the same the
        // other way round.
        animation->ResetTrigger("Complete");
        animation->SetTrigger("Reset");
    }
}

std::vector<Motor::Rect> UICityHUD::TipAreas() const {
    std::vector<Motor::Rect> areas;
    Motor::GameObject* tip = groupTip.Get();
    // Tests the whole parent chain, so a tip under a hidden group also counts as hidden; the queue
    // buttons are then left out too.
    if (tip == nullptr || !tip->activeInHierarchy()) return areas;
    for (const char* part : {"Character_Img", "Text_Node"})
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(tip->transform()->Find(part));
            rect != nullptr && rect->gameObject()->activeInHierarchy())
            areas.push_back(Motor::RectTransformUtility::WorldRect(*rect));
    // The builders' buttons stand right above it: a bubble put off the tip goes below rather than under them.
    for (UIBuildingQueueButton* button : queueButtons)
        if (auto* rect =
                button != nullptr ? dynamic_cast<Motor::RectTransform*>(button->transform()) : nullptr;
            rect != nullptr && rect->gameObject()->activeInHierarchy())
            areas.push_back(Motor::RectTransformUtility::WorldRect(*rect));
    return areas;
}

// Leaves out the visibility tests of TipAreas, which returns nothing while the tip is stepped
// aside. The places stay available for deciding whether it may come back.
std::vector<Motor::Rect> UICityHUD::TipPlaces() const {
    std::vector<Motor::Rect> areas;
    Motor::GameObject* tip = groupTip.Get();
    if (tip == nullptr) return areas;
    for (const char* part : {"Character_Img", "Text_Node"})
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(tip->transform()->Find(part)))
            areas.push_back(Motor::RectTransformUtility::WorldRect(*rect));
    return areas;
}

void UICityHUD::YieldTip(bool yielded) {
    if (yielded == tipYielded) return;
    // Stored before the quest test, so a ShowTip that comes later still respects it. Without a
    // quest the tip itself is left alone: after YieldTip(true), HideTip(), YieldTip(false) it
    // stays hidden.
    tipYielded = yielded;
    if (!questFactor) return;
    if (Motor::GameObject* tip = groupTip.Get()) tip->SetActive(!yielded);
    ShowGuide(!yielded);
}

void UICityHUD::HideTip() {
    lastQuestCompleted = false;
    questFactor.reset();
    if (Motor::GameObject* tip = groupTip.Get()) tip->SetActive(false);
    ShowGuide(false);
}

void UICityHUD::ShowGuide(bool shown) {
    if (Motor::GameObject* mark = guide.Get()) mark->SetActive(shown);
}

// Reads the progress anew on each call, so it has to be called again whenever the shown count
// should move. A quest "Train" at 2 of 5 reads "Train (2/5)".
void UICityHUD::CheckTip() {
    if (!questFactor) return;
    if (Label* label = tipLabel.Get())
        label->SetLabel(questFactor->Desc + " (" + std::to_string(questFactor->CurrentCount()) + "/" +
                        std::to_string(questFactor->MaxCount) + ")");
    // Completion plays on the first call that finds the goal reached, not on later ones. The flag
    // holds until ShowTip or HideTip clears it, even if the count drops below the goal in between.
    if (questFactor->IsCompleted() && !lastQuestCompleted) {
        lastQuestCompleted = true;
        if (AnimationAssist* animation = animator.Get()) {
            animation->ResetTrigger("Reset");
            animation->SetTrigger("Complete");
        }
    }
}

void UICityHUD::OnClickTip(void* sender) {
    if (!questFactor) return;
    EventArgs<std::shared_ptr<QuestTipFactor>> args(questFactor);
    ClickTip(sender, args);
}

Motor::GameObject* UICityHUD::GetParticle() {
    Motor::GameObject* source = mistouchTemplate.Get();
    if (source == nullptr) return nullptr;
    Motor::GameObject* clone = Motor::Object::Instantiate(source, transform());
    clone->SetActive(true);
    // The wait runs on the HUD and each clone has its own, so quick taps can show several bursts
    // at once, each ending after MistouchLifeSeconds.
    StartCoroutine(DestroyAfter(clone, MistouchLifeSeconds));
    clone->transform()->SetLocalScale(Motor::Vector3(0.4f, 0.4f, 0.4f));
    return clone;
}

// Every early return after the clone is made leaves it where it was instantiated; it is still
// removed when its time is up.
void UICityHUD::ShowMistouch() {
    Motor::GameObject* particle = GetParticle();
    if (particle == nullptr) return;
    lastMistouch = particle;
    if (particle->GetComponentInChildren<Motor::ParticleSystem>(true) == nullptr) return;
    Motor::Vector3 point = Motor::Input::mousePosition;
    for (int i = 0; i < Motor::Input::touchCount(); ++i) {
        const Motor::Touch touch = Motor::Input::GetTouch(i);
        if (touch.phase != Motor::TouchPhase::Ended && touch.phase != Motor::TouchPhase::Canceled) {
            point = Motor::Vector3(touch.position.x, touch.position.y, 0.0f);
            break;
        }
    }
    Motor::Camera* camera = Motor::Camera::main();
    if (camera == nullptr) return;
    const Motor::Vector3 viewport = camera->ScreenToViewportPoint(point);
    Motor::Vector2 size;
    if (Motor::RectTransform* rect = RectTransform()) size = Motor::RectTransformUtility::Size(*rect);
    // The viewport runs from 0 to 1 across the screen, so scaling by the HUD's size gives canvas
    // units whatever the screen's resolution. Half the size is taken off because local positions
    // count from the centre: on a 1080 x 1920 HUD, viewport (0.75, 0.25) becomes (270, -480).
    particle->transform()->SetLocalPosition(
        Motor::Vector3(viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f, viewport.z));
}

} // namespace Tarnwick::Skarvo::Client
