#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "hud/bubbles/BubbleTypes.h"
#include "hud/bubbles/UIBubble.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// How far up `area` must go to cover none of `kept` (world rectangles of one screen space), with `gap`
// between: each one it would cover lifts it above that one, until it covers none. Zero when it covers none.
float LiftClear(Motor::Rect area, const std::vector<Motor::Rect>& kept, float gap);
// How far down `area` must go to cover none of `clear`, as LiftClear upward.
float DropClear(Motor::Rect area, const std::vector<Motor::Rect>& clear, float gap);
// The shortest step (down, up, left or right) that takes `area` clear of every place of `clear`, moving it
// at most `reach` times its own size and, with a `screen`, taking it no further off that screen than it
// stands; none when every way fails.
std::optional<Motor::Vector2> StepBeside(const Motor::Rect& area, const std::vector<Motor::Rect>& clear,
                                         const Motor::Rect* screen, float gap, float reach);

// The step that takes `area` off the places of `others` it stands over while keeping it clear of every
// place of `clear`: the shortest of StepBeside's ways over both and of the places a quarter of its size
// apart within `reach` times its size each way (aslant ones too); zero when it stands over none of
// `others`, none when no such place is clear.
std::optional<Motor::Vector2> StepOff(const Motor::Rect& area, const std::vector<Motor::Rect>& others,
                                      const std::vector<Motor::Rect>& clear, const Motor::Rect* screen,
                                      float gap, float reach);
// Of places that belong to objects of a scene, those that belong to an object other than the one at `own`
// (neither `own` nor a node it stands under, nor one under it); all of them without an `own`.
std::vector<Motor::Rect>
OthersPlaces(const std::vector<std::pair<const Motor::Transform*, Motor::Rect>>& owned,
             const Motor::Transform* own);
// Of those places, the ones of the object at `own` itself (the places OthersPlaces leaves out); none
// without an `own`.
std::vector<Motor::Rect> OwnPlaces(const std::vector<std::pair<const Motor::Transform*, Motor::Rect>>& owned,
                                   const Motor::Transform* own);
// The middle of a picture, left free for a tap meant for its object: half its width and half its height,
// about its centre.
Motor::Rect MiddleOf(const Motor::Rect& picture);
// Whether `area` stands partly on `screen`, cut by its edge (by more than half a unit): a bubble or gauge
// whose object stands off the screen and that stepped back onto it across the edge.
bool CutByEdge(const Motor::Rect& area, const Motor::Rect& screen);

// The step that takes `area`, partly on `screen`, whole onto it (on each axis where it fits): zero when it
// stands whole on the screen or wholly off it (its object is out of view: nothing of it is cut).
Motor::Vector2 StepOnScreen(const Motor::Rect& area, const Motor::Rect& screen);

// The canvas of every bubble of a scene (the city's and the world map's): one bubble per (object, type),
// made from the template child "Frame" on first attach and kept, hidden or shown, for the indicator's
// life. Every frame, after the other work, each bubble is placed over its object and a bubble whose queue
// has ended is hidden.
class BubbleIndicator : public UICanvasObject {
public:
    using Sprite = UIBubble::Sprite;
    using Action = std::function<void()>;
    using QueuePtr = std::shared_ptr<const Model::CityQueue>;
    static constexpr const char* AssetPath = "UI_Prefabs/ContextMenu/ContextMenu_Harvest";
    static constexpr const char* QueueCompleteSound = "Scene_QueueComplete";

    BubbleIndicator() = default;
    BubbleIndicator(const BubbleIndicator& other) : UICanvasObject(other) {}

    void Awake() override;
    void LateUpdate() override;

    // The bubble of (model, type), made when missing, bound and placed. Null without a model.
    UIBubble* Attach(Sprite sprite, Client::Scenes::Model* model, BubbleTypes type, Action onClick,
                     QueuePtr queue = nullptr);
    UIBubble* Attach(Sprite sprite, Client::Scenes::Model* model, Action onClick, QueuePtr queue = nullptr) {
        return Attach(std::move(sprite), model, BubbleTypes::None, std::move(onClick), std::move(queue));
    }
    UIBubble* AttachNotify(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                           QueuePtr queue = nullptr);
    UIBubble* AttachHelp(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                         QueuePtr queue = nullptr);
    UIBubble* AttachFree(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                         QueuePtr queue = nullptr);
    UIBubble* AttachGather(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                           QueuePtr queue = nullptr);
    UIBubble* AttachHolding(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                            QueuePtr queue = nullptr);
    UIBubble* AttachHoldingSecond(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                                  QueuePtr queue = nullptr);
    // A collector: its tap runs MakeSound.
    UIBubble* AttachFunctional(Sprite sprite, Client::Scenes::Model* model, Action onClick,
                               QueuePtr queue = nullptr);
    // Runs onClick, then sounds "Scene_QueueComplete" for the objects that ask for it.
    static void MakeSound(Client::Scenes::Model* model, const Action& onClick);

    void DetachImmediately(const BubbleKey& key);
    void DestroyBubble(const BubbleKey& key);
    UIBubble* Find(const BubbleKey& key) const;
    // The model's bubbles by type, highest first; hidden ones only when asked.
    std::vector<UIBubble*> IndicatingBubbles(Client::Scenes::Model* model, bool includeHide = false) const;
    // The bubble's tap, as if it were tapped.
    void InvokeCallback(UIBubble* bubble);
    // A tap on the object itself: when it shows bubbles other than Notify, the first shown one takes the
    // tap (a None bubble swallows it); true when a bubble took it.
    bool InvokeIndicating(Client::Scenes::Model* model);
    void UpdateAnchorPosition(UIBubble* bubble);
    const std::map<BubbleKey, Motor::Ref<UIBubble>>& Bubbles() const { return bubbles; }
    // A bubble whose object stands at the screen's edge is kept whole on the screen. The places on the
    // screen the bubbles stand clear of (the city's quest tip and the HUD's buttons) are read each frame; a
    // bubble that would stand behind one is placed beside it, above, below, left or right, the nearest way
    // that keeps it on the screen and within twice its size of its object, then stacked as the others.
    // With no such place, or with its stack run off the screen, it is covered: put out of sight until its
    // object moves clear (a tap on the object still runs it).
    using Areas = std::function<std::vector<Motor::Rect>()>;
    void SetClearOf(Areas areas) { clearOf = std::move(areas); }
    // The places the bubbles are stacked over as over each other (the city's building gauges): a bubble
    // that would cover one stands above it, out of sight only when that runs it off the screen's top.
    void SetStackedOver(Areas areas) { stackedOver = std::move(areas); }
    // Places that belong to an object of the scene (the city's buildings' shown labels, each with its
    // slot's node): a bubble stands clear of those of other objects as of the places above, so that it
    // covers no neighbour's label; its own object's (the node its object stands under, or one under it)
    // are its own to stand over.
    using OwnedAreas = std::function<std::vector<std::pair<const Motor::Transform*, Motor::Rect>>()>;
    void SetClearOfOthers(OwnedAreas areas) { clearOfOthers = std::move(areas); }
    // Places of the scene's objects a bubble keeps off where it can (the city's buildings' pictures, each
    // with its slot's node): one that stands over another object's steps off it, the nearest way that
    // keeps it clear of all the places above and of the bubbles placed before, on the screen and within
    // its building's reach (`KeepOffReach` times its own size). With no such way it steps, the same way,
    // off the middles of those places (half their width and height), which then stay free for a tap meant
    // for their objects, and from there off the places whole where that is within its reach again; with
    // none either it stays where it stood, in sight (a bubble the player needs is
    // never put out of sight for a neighbour's picture). Its own object's places are its own to stand
    // over.
    static constexpr float KeepOffReach = 2.5f;
    void SetKeptOffOthers(OwnedAreas areas) { keptOffOthers = std::move(areas); }
    // Where a tap on an object does not run its bubble (the world map's castles open their menu), a bubble
    // keeps off the middle of its own object's places too, as of a neighbour's, so that tap still reaches the
    // object: it steps off that middle the nearest way that keeps it clear of the rest, as above.
    void SetOwnMiddleFree(bool free) { ownMiddleFree = free; }

private:
    // After the placing: no shown bubble covers another nor an area it stands clear of; those that would
    // are stacked above, or covered.
    void StandApart(const std::vector<UIBubble*>& all);
    void SortSiblings(Client::Scenes::Model* model);

    std::map<BubbleKey, Motor::Ref<UIBubble>> bubbles;
    Motor::Ref<Motor::GameObject> bubbleTemplate;
    Areas clearOf;
    Areas stackedOver;
    OwnedAreas clearOfOthers;
    OwnedAreas keptOffOthers;
    bool ownMiddleFree = false;
};

} // namespace Tarnwick::Skarvo::Client
