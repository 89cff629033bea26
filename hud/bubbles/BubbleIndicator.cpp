#include "hud/bubbles/BubbleIndicator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/scenes/Model.h"
#include "controllers/GameController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/IBubbleTarget.h"
#include "model/user/User.h"
#include "ui/controls/UISound.h"
#include "ui/controls/UIWorldDrag.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

void BubbleIndicator::Awake() {
    UICanvasObject::Awake();
    // A drag that starts on a bubble pans the view under it; only a tap collects.
    gameObject()->GetOrAddComponent<UIWorldDrag>();
    if (Motor::Transform* frame = FindChild("Frame")) {
        bubbleTemplate = frame->gameObject();
        frame->gameObject()->SetActive(false);
    }
}

UIBubble* BubbleIndicator::Attach(Sprite sprite, Client::Scenes::Model* model, BubbleTypes type,
                                  Action onClick, QueuePtr queue) {
    if (model == nullptr || !bubbleTemplate) return nullptr;
    const BubbleKey key{model, type};
    UIBubble* bubble = Find(key);
    if (bubble == nullptr) {
        Motor::GameObject* copy = Motor::Object::Instantiate(bubbleTemplate.Get(), transform());
        copy->SetName(bubbleTemplate->name());
        // Found before it is first shown, so that its lookups run on the copy's own nodes.
        bubble = copy->GetComponent<UIBubble>();
        if (bubble == nullptr) bubble = copy->AddComponent<UIBubble>();
        bubbles[key] = bubble;
        SortSiblings(model);
    }
    bubble->Bind(model, type, std::move(sprite), std::move(onClick), std::move(queue));
    UpdateAnchorPosition(bubble);
    return bubble;
}

void BubbleIndicator::SortSiblings(Client::Scenes::Model* model) {
    const std::vector<UIBubble*> ordered = IndicatingBubbles(model, true);
    for (std::size_t i = 1; i < ordered.size(); ++i)
        ordered[i]->SetSiblingIndex(ordered[i - 1]->transform(), true);
}

UIBubble* BubbleIndicator::AttachNotify(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                        QueuePtr queue) {
    return Attach(std::move(sprite), model, BubbleTypes::Notify, std::move(onClick), std::move(queue));
}
UIBubble* BubbleIndicator::AttachHelp(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                      QueuePtr queue) {
    return Attach(std::move(sprite), model, BubbleTypes::Help, std::move(onClick), std::move(queue));
}
UIBubble* BubbleIndicator::AttachFree(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                      QueuePtr queue) {
    return Attach(std::move(sprite), model, BubbleTypes::Free, std::move(onClick), std::move(queue));
}
UIBubble* BubbleIndicator::AttachGather(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                        QueuePtr queue) {
    return Attach(std::move(sprite), model, BubbleTypes::Gather, std::move(onClick), std::move(queue));
}
UIBubble* BubbleIndicator::AttachHolding(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                         QueuePtr queue) {
    return Attach(std::move(sprite), model, BubbleTypes::HoldingFirst, std::move(onClick), std::move(queue));
}
UIBubble* BubbleIndicator::AttachHoldingSecond(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                               QueuePtr queue) {
    return Attach(std::move(sprite), model, BubbleTypes::HoldingSecond, std::move(onClick), std::move(queue));
}
UIBubble* BubbleIndicator::AttachFunctional(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                            QueuePtr queue) {
    Motor::Ref<Client::Scenes::Model> target(model);
    return Attach(
        std::move(sprite), model, BubbleTypes::Functional,
        [target, onClick = std::move(onClick)] { MakeSound(target.Get(), onClick); }, std::move(queue));
}

void BubbleIndicator::MakeSound(Client::Scenes::Model* model, const Action& onClick) {
    if (onClick) onClick();
    if (const auto* target = dynamic_cast<const IBubbleTarget*>(model))
        if (target->PlaysQueueCompleteSound()) UISound::PlayPopEffect(QueueCompleteSound, 1.0f);
}

UIBubble* BubbleIndicator::Find(const BubbleKey& key) const {
    const auto found = bubbles.find(key);
    return found != bubbles.end() ? found->second.Get() : nullptr;
}

void BubbleIndicator::DetachImmediately(const BubbleKey& key) {
    if (UIBubble* bubble = Find(key)) bubble->RequestHide(true);
}

void BubbleIndicator::DestroyBubble(const BubbleKey& key) {
    const auto found = bubbles.find(key);
    if (found == bubbles.end()) return;
    UIBubble* bubble = found->second.Get();
    bubbles.erase(found);
    if (bubble != nullptr) Motor::Object::Destroy(bubble->gameObject());
}

std::vector<UIBubble*> BubbleIndicator::IndicatingBubbles(Client::Scenes::Model* model,
                                                          bool includeHide) const {
    std::vector<UIBubble*> found;
    // The keys of one model lie together in ascending type: walk them backwards.
    const auto first = bubbles.lower_bound(BubbleKey{model, BubbleTypes::None});
    const auto last = bubbles.upper_bound(BubbleKey{model, BubbleTypes::HoldingSecond});
    for (auto it = std::make_reverse_iterator(last); it != std::make_reverse_iterator(first); ++it) {
        UIBubble* bubble = it->second.Get();
        if (bubble != nullptr && (includeHide || !bubble->IsHide())) found.push_back(bubble);
    }
    return found;
}

void BubbleIndicator::InvokeCallback(UIBubble* bubble) {
    if (bubble != nullptr) bubble->OnClick();
}

bool BubbleIndicator::InvokeIndicating(Client::Scenes::Model* model) {
    const std::vector<UIBubble*> shown = IndicatingBubbles(model);
    const bool onlyNotify = std::all_of(shown.begin(), shown.end(),
                                        [](const UIBubble* b) { return b->Type() == BubbleTypes::Notify; });
    if (shown.empty() || onlyNotify) return false;
    if (shown.front()->Type() != BubbleTypes::None) InvokeCallback(shown.front());
    return true;
}

void BubbleIndicator::UpdateAnchorPosition(UIBubble* bubble) {
    if (bubble == nullptr) return;
    Client::Scenes::Model* target = bubble->TargetModel();
    if (target != nullptr && UIManager::Verify()) {
        const Motor::Vector3 world = target->GetAnchorPosition(ModelAnchorTrait::Bubble);
        Motor::Vector2 size;
        if (Motor::RectTransform* rect = RectTransform()) {
            const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
            size = Motor::Vector2(area.width, area.height);
        }
        const Motor::Vector3 screen = UIManager::Instance()->GetWorldToScreenPostion(world, size);
        if (Motor::RectTransform* own = bubble->RectTransform())
            own->SetAnchoredPosition({screen.x, screen.y});
    }
    bubble->UpdateSlider();
    if (bubble->IsQueueBubble() && !bubble->IsHide()) {
        const auto& user = Controller::GameController::Instance()->CurrentUser();
        if (user && !(bubble->DetachTime() > user->Now())) bubble->RequestHide(true);
    }
}

void BubbleIndicator::LateUpdate() {
    // A hide may not change the map, but a destroyed object leaves its entry: collect first.
    std::vector<UIBubble*> all;
    all.reserve(bubbles.size());
    for (const auto& [key, bubble] : bubbles)
        if (UIBubble* live = bubble.Get()) all.push_back(live);
    for (UIBubble* bubble : all)
        UpdateAnchorPosition(bubble);
    StandApart(all);
}

namespace {

// How far `area` reaches past the edges of `screen`, all sides summed.
float Overhang(const Motor::Rect& area, const Motor::Rect& screen) {
    return std::max(0.0f, screen.xMin() - area.xMin()) + std::max(0.0f, area.xMax() - screen.xMax()) +
           std::max(0.0f, screen.yMin() - area.yMin()) + std::max(0.0f, area.yMax() - screen.yMax());
}

bool CoversAny(const Motor::Rect& area, const std::vector<Motor::Rect>& places) {
    return std::any_of(places.begin(), places.end(), [&](const Motor::Rect& p) { return p.Overlaps(area); });
}

Motor::Rect Turned(const Motor::Rect& r) {
    return {r.y, r.x, r.height, r.width};
}

bool Under(const Motor::Transform* node, const Motor::Transform* root) {
    for (const Motor::Transform* t = node; t != nullptr; t = t->parent())
        if (t == root) return true;
    return false;
}

} // namespace

void BubbleIndicator::StandApart(const std::vector<UIBubble*>& all) {
    // Bubbles over neighbouring buildings (and the several bubbles of one building, which float over the
    // same point) would cover each other: the lowest on the screen stays over its building, and each one
    // that would cover a bubble already placed is stacked above it. Before that, a bubble that would
    // stand behind a place it stands clear of steps beside it, or is covered when no place near its
    // building is clear.
    struct Placed {
        UIBubble* bubble;
        Motor::RectTransform* rect;
        Motor::Rect area;
    };
    std::vector<Placed> shown;
    for (UIBubble* bubble : all) {
        Motor::RectTransform* rect = bubble->RectTransform();
        if (rect == nullptr || bubble->IsHide()) continue;
        // A covered bubble is out of sight by the indicator's own doing: it is placed again.
        if (!bubble->IsCovered() && !bubble->gameObject()->activeInHierarchy()) continue;
        shown.push_back({bubble, rect, Motor::RectTransformUtility::WorldRect(*rect)});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Placed& a, const Placed& b) {
        if (a.area.y != b.area.y) return a.area.y < b.area.y;
        return a.bubble->Type() > b.bubble->Type();
    });
    constexpr float Gap = 2.0f;
    // How far a bubble steps off a place it stands clear of, in its own sizes.
    constexpr float Reach = 2.0f;
    const std::vector<Motor::Rect> clearOfAll = clearOf ? clearOf() : std::vector<Motor::Rect>{};
    Motor::RectTransform* own = RectTransform();
    const Motor::Rect screen = own != nullptr ? Motor::RectTransformUtility::WorldRect(*own) : Motor::Rect{};
    std::vector<Motor::Rect> kept = clearOfAll;
    if (stackedOver)
        for (const Motor::Rect& under : stackedOver())
            kept.push_back(under);
    const auto owned =
        clearOfOthers ? clearOfOthers() : std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{};
    const auto pictured = keptOffOthers && !shown.empty()
                              ? keptOffOthers()
                              : std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{};
    for (Placed& placed : shown) {
        // The other objects' places join those every bubble stands clear of (and is stacked over).
        std::vector<Motor::Rect> clear = clearOfAll;
        const Client::Scenes::Model* target = placed.bubble->TargetModel();
        const Motor::Transform* at = target != nullptr ? target->transform() : nullptr;
        const std::vector<Motor::Rect> others = OthersPlaces(owned, at);
        clear.insert(clear.end(), others.begin(), others.end());
        Motor::Rect area = placed.area;
        Motor::Vector2 step = own != nullptr ? StepOnScreen(area, screen) : Motor::Vector2{};
        area.x += step.x;
        area.y += step.y;
        bool covered = false;
        if (CoversAny(area, clear)) {
            if (const auto beside = StepBeside(area, clear, own != nullptr ? &screen : nullptr, Gap, Reach)) {
                step += *beside;
                area.x += beside->x;
                area.y += beside->y;
            } else {
                covered = true;
            }
        }
        std::vector<Motor::Rect> over = kept;
        over.insert(over.end(), others.begin(), others.end());
        float lift = 0.0f;
        if (!covered) {
            lift = LiftClear(area, over, Gap);
            area.y += lift;
            step.y += lift;
            // Stacked up past the screen's top: out of sight rather than cut.
            if (own != nullptr && lift > 0.0f && Overhang(area, screen) > 0.5f && area.Overlaps(screen))
                covered = true;
        }
        // Off the neighbours' pictures where a way near its object is clear of everything else too: from
        // where its stack puts it, else from where it stood under the stack.
        if (!covered && !pictured.empty()) {
            std::vector<Motor::Rect> hard = clear;
            hard.insert(hard.end(), kept.begin(), kept.end());
            std::vector<Motor::Rect> pictures = OthersPlaces(pictured, at);
            if (ownMiddleFree)
                for (const Motor::Rect& mine : OwnPlaces(pictured, at)) {
                    pictures.push_back(MiddleOf(mine));
                    hard.push_back(MiddleOf(mine));
                }
            const Motor::Rect* onScreen = own != nullptr ? &screen : nullptr;
            std::optional<Motor::Vector2> off = StepOff(area, pictures, hard, onScreen, Gap, KeepOffReach);
            if (!off && lift > 0.0f) {
                // Where it stood under the stack it covers a bubble placed before (that is why it was
                // stacked): StepOff answers no step when that spot is over no picture, and the way back
                // counts only when it ends clear of those bubbles and places too.
                const Motor::Rect unstacked(area.x, area.y - lift, area.width, area.height);
                if (const auto back = StepOff(unstacked, pictures, hard, onScreen, Gap, KeepOffReach)) {
                    const Motor::Rect there(unstacked.x + back->x, unstacked.y + back->y, area.width,
                                            area.height);
                    if (!CoversAny(there, hard)) off = Motor::Vector2(back->x, back->y - lift);
                }
            }
            if (!off) {
                // Boxed in among the pictures: it may stand on a neighbour's picture but not on its middle,
                // which stays free for a tap meant for that building.
                std::vector<Motor::Rect> middles;
                middles.reserve(pictures.size());
                for (const Motor::Rect& picture : pictures)
                    middles.push_back(MiddleOf(picture));
                off = StepOff(area, middles, hard, onScreen, Gap, KeepOffReach);
                // From there the room off the pictures may lie within its reach: it goes on there.
                if (off && (off->x != 0.0f || off->y != 0.0f)) {
                    const Motor::Rect there(area.x + off->x, area.y + off->y, area.width, area.height);
                    if (const auto on = StepOff(there, pictures, hard, onScreen, Gap, KeepOffReach))
                        *off += *on;
                }
            }
            if (off) {
                step += *off;
                area.x += off->x;
                area.y += off->y;
            }
        }
        // One whose object stands off the screen may have stepped back onto it across the edge: out of
        // sight rather than cut.
        if (!covered && own != nullptr && CutByEdge(area, screen)) covered = true;
        placed.bubble->SetCovered(covered);
        if (covered) continue;
        const float unitsPerWorld = area.height > 0.0f ? placed.rect->sizeDelta().y / area.height : 1.0f;
        if (step.x != 0.0f || step.y != 0.0f)
            placed.rect->SetAnchoredPosition(placed.rect->anchoredPosition() + step * unitsPerWorld);
        kept.push_back(area);
    }
}

std::optional<Motor::Vector2> StepOff(const Motor::Rect& area, const std::vector<Motor::Rect>& others,
                                      const std::vector<Motor::Rect>& clear, const Motor::Rect* screen,
                                      float gap, float reach) {
    if (!CoversAny(area, others)) return Motor::Vector2{};
    std::vector<Motor::Rect> all = clear;
    all.insert(all.end(), others.begin(), others.end());
    std::optional<Motor::Vector2> best = StepBeside(area, all, screen, gap, reach);
    const auto length = [](Motor::Vector2 v) { return std::hypot(v.x, v.y); };
    // Between the neighbours' pictures the room often lies aslant: the places a quarter of its size apart
    // within its reach are tried too, nearest first, for a nearer way than the straight ones.
    constexpr int PerSize = 4;
    const int steps = static_cast<int>(std::floor(reach * PerSize));
    const float before = screen != nullptr ? Overhang(area, *screen) : 0.0f;
    const Motor::Rect padded(area.x - gap, area.y - gap, area.width + 2.0f * gap, area.height + 2.0f * gap);
    std::vector<Motor::Vector2> tries;
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j)
            if (i != 0 || j != 0) tries.emplace_back(area.width * i / PerSize, area.height * j / PerSize);
    std::stable_sort(tries.begin(), tries.end(),
                     [&](Motor::Vector2 a, Motor::Vector2 b) { return length(a) < length(b); });
    for (const Motor::Vector2 each : tries) {
        if (best && length(*best) <= length(each)) break;
        const Motor::Rect moved(area.x + each.x, area.y + each.y, area.width, area.height);
        if (screen != nullptr && Overhang(moved, *screen) > before + 0.5f) continue;
        if (CoversAny(Motor::Rect(padded.x + each.x, padded.y + each.y, padded.width, padded.height), all))
            continue;
        best = each;
        break;
    }
    return best;
}

std::vector<Motor::Rect>
OthersPlaces(const std::vector<std::pair<const Motor::Transform*, Motor::Rect>>& owned,
             const Motor::Transform* own) {
    std::vector<Motor::Rect> others;
    for (const auto& [owner, place] : owned)
        if (own == nullptr || !(Under(own, owner) || Under(owner, own))) others.push_back(place);
    return others;
}

std::vector<Motor::Rect> OwnPlaces(const std::vector<std::pair<const Motor::Transform*, Motor::Rect>>& owned,
                                   const Motor::Transform* own) {
    std::vector<Motor::Rect> mine;
    if (own == nullptr) return mine;
    for (const auto& [owner, place] : owned)
        if (Under(own, owner) || Under(owner, own)) mine.push_back(place);
    return mine;
}

Motor::Rect MiddleOf(const Motor::Rect& r) {
    return {r.x + 0.25f * r.width, r.y + 0.25f * r.height, 0.5f * r.width, 0.5f * r.height};
}

bool CutByEdge(const Motor::Rect& area, const Motor::Rect& screen) {
    return area.Overlaps(screen) && Overhang(area, screen) > 0.5f;
}

Motor::Vector2 StepOnScreen(const Motor::Rect& area, const Motor::Rect& screen) {
    if (!area.Overlaps(screen)) return {};
    // On one axis: in from the edge it passes, when it fits between the two.
    const auto in = [](float low, float high, float from, float to) {
        if (high - low > to - from) return 0.0f;
        if (low < from) return from - low;
        if (high > to) return to - high;
        return 0.0f;
    };
    return {in(area.xMin(), area.xMax(), screen.xMin(), screen.xMax()),
            in(area.yMin(), area.yMax(), screen.yMin(), screen.yMax())};
}

std::optional<Motor::Vector2> StepBeside(const Motor::Rect& area, const std::vector<Motor::Rect>& clear,
                                         const Motor::Rect* screen, float gap, float reach) {
    // Down, up, left and right (right is up on the rectangles turned over their diagonal).
    std::vector<Motor::Rect> turned;
    turned.reserve(clear.size());
    for (const Motor::Rect& other : clear)
        turned.push_back(Turned(other));
    const float before = screen != nullptr ? Overhang(area, *screen) : 0.0f;
    std::optional<Motor::Vector2> best;
    for (const Motor::Vector2 each : {Motor::Vector2(0.0f, -DropClear(area, clear, gap)),
                                      Motor::Vector2(0.0f, LiftClear(area, clear, gap)),
                                      Motor::Vector2(-DropClear(Turned(area), turned, gap), 0.0f),
                                      Motor::Vector2(LiftClear(Turned(area), turned, gap), 0.0f)}) {
        const Motor::Rect moved(area.x + each.x, area.y + each.y, area.width, area.height);
        if (std::abs(each.x) > reach * area.width || std::abs(each.y) > reach * area.height) continue;
        if (screen != nullptr && Overhang(moved, *screen) > before + 0.5f) continue;
        if (!best || std::abs(each.x) + std::abs(each.y) < std::abs(best->x) + std::abs(best->y)) best = each;
    }
    return best;
}

float DropClear(Motor::Rect area, const std::vector<Motor::Rect>& clear, float gap) {
    float drop = 0.0f;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Motor::Rect& other : clear)
            if (other.Overlaps(area)) {
                const float down = area.yMax() + gap - other.y;
                area.y -= down;
                drop += down;
                moved = true;
            }
    }
    return drop;
}

float LiftClear(Motor::Rect area, const std::vector<Motor::Rect>& kept, float gap) {
    float lift = 0.0f;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Motor::Rect& other : kept)
            if (other.Overlaps(area)) {
                const float up = other.yMax() + gap - area.y;
                area.y += up;
                lift += up;
                moved = true;
            }
    }
    return lift;
}

} // namespace Tarnwick::Skarvo::Client
