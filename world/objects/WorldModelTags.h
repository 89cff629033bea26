#pragma once

// The small labels the world map draws over its tile objects on one screen canvas ("World_Tags"): a name
// tag on every object (its name, a level badge and a state line), a bubble tag on resource sites and
// dungeons (a marker coloured by who gathers there, with the count of gatherers or explorers), and the
// throne's countdown tag. WorldModelTagManager attaches tags as objects are bound and takes them back as
// objects are pooled, keeping at most 20 spare name tags and 10 spare bubble tags (the surplus is
// destroyed); whenever the world view is refreshed it projects every attached tag to the canvas, orders
// them by the height of their anchor and lets each draw itself. Main thread only.

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "core/ScaleSimpleEquation.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "ui/controls/UICanvasObject.h"
#include "world/model/TileModel.h"

namespace Motor {
class HorizontalLayoutGroup;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class TouchCamera;

// The key the overlays index an object by: (X << 16) | Y of its location, sign-extended.
int64_t WorldLocationKey(Skarvo::Model::World::Coordinate location);

class UIWorldModelTag : public UIMonoObject {
public:
    UIWorldModelTag() = default;
    UIWorldModelTag(const UIWorldModelTag& other) : UIMonoObject(other) {}

    virtual void Initialize();
    // The scale for the target's distance and the equation it came from.
    virtual std::pair<Motor::Vector3, ScaleSimpleEquation> GetScale() const;
    void Show();
    // Moves the tag far off the canvas; it stays active and keeps its target.
    void Hide();
    void Bind(TileModel* model);
    virtual void UpdateTargetModel(Motor::Vector2 screenPosition) = 0;
    virtual TileModelAnchorTrait AnchorTrait() const = 0;

    TileModel* TargetModel() const { return targetModel.Get(); }
    int64_t Index() const { return index; }
    // The target exists and is active in the scene.
    bool IsShow() const;
    // Deactivates the tag and forgets the target.
    void Clear();
    // From the world camera to the target; the largest float without a target or camera.
    float GetDistance() const;
    void SetLocalScale(bool clamp);
    bool Hidden() const;

protected:
    static TouchCamera* WorldCamera();
    static ScaleSimpleEquation CameraEquation(float minSize, float maxSize);
    ScaleSimpleEquation defaultScaleEquation;

private:
    Motor::Ref<TileModel> targetModel;
    int64_t index = 0;
};

class UIWorldModelNameTag : public UIWorldModelTag {
public:
    static constexpr Motor::Color OwnNameColor{1.0f, 0.8f, 0.0f, 1.0f};
    static constexpr Motor::Color NameColor{209.0f / 255.0f, 201.0f / 255.0f, 187.0f / 255.0f, 1.0f};
    static constexpr const char* OwnFrameSprite = "Icon_Frame_01";
    static constexpr const char* FrameSprite = "Button_Frame_01";
    // A named plate's width: its longer line and this margin on either side (the texts keep 4 of it inside
    // the plate), at least the width that holds the level badge beside a short name.
    static constexpr float PlateMargin = 10.0f;
    static constexpr float PlateMinWidth = 64.0f;

    UIWorldModelNameTag() = default;
    UIWorldModelNameTag(const UIWorldModelNameTag& other) : UIWorldModelTag(other) {}
    ~UIWorldModelNameTag() override;

    void Initialize() override;
    void UpdateTargetModel(Motor::Vector2 screenPosition) override;
    TileModelAnchorTrait AnchorTrait() const override { return TileModelAnchorTrait::Name; }
    void Set(int32_t level, const std::string& name, const std::string& state);

    Label* NameLabel() const { return nameLabel.Get(); }
    Label* StateLabel() const { return stateLabel.Get(); }
    Label* LevelLabel() const { return levelLabel.Get(); }
    Image* LevelImage() const { return levelImage.Get(); }
    int LeftPadding() const;
    // The level frame asked for at the last drawing.
    const char* FrameSpriteName() const { return frameSprite; }

private:
    void EndSubscription();
    // Sizes the name's plate to what it reads.
    void FitPlate();
    void CentreOnTarget();

    Motor::Ref<Motor::HorizontalLayoutGroup> group;
    UICache<Label> stateLabel, levelLabel, nameLabel;
    UICache<Image> levelImage, nameBackground;
    Motor::Ref<Motor::Transform> nameTransform;
    std::function<void()> unsubscribe = [] {};
    const char* frameSprite = FrameSprite;
    float plateHeight = 0.0f;
};

class UIWorldModelBubbleTag : public UIWorldModelTag {
public:
    enum ColorIndex : int32_t { Union = 0, Friendly = 1, Default = 2, Enemy = 3, Self = 4, OwnAlliance = 5 };
    static constexpr const char* ColorHtml[6] = {"#2AA2F8FF", "#FBD123FF", "#8B8B8BFF",
                                                 "#EC1D10FF", "#18C919FF", "#F4830EFF"};

    UIWorldModelBubbleTag() = default;
    UIWorldModelBubbleTag(const UIWorldModelBubbleTag& other) : UIWorldModelTag(other) {}

    void Initialize() override;
    std::pair<Motor::Vector3, ScaleSimpleEquation> GetScale() const override;
    void UpdateTargetModel(Motor::Vector2 screenPosition) override;
    TileModelAnchorTrait AnchorTrait() const override { return TileModelAnchorTrait::Bubble; }
    // Shows or hides the bubble for the target's tile, with its count and colour.
    void BindTile();
    // The bubble colour of an alliance's gatherer: the player's own alliance, else by the relation.
    static int32_t DiplomacyColor(int32_t allianceID, int32_t index);

    static Motor::Color Colors(int32_t index);
    int32_t ColorIndexShown() const { return colorIndex; }
    Image* OverlayImage() const { return overlayColorImage.Get(); }
    Label* CountLabel() const { return countLabel.Get(); }

private:
    UICache<Image> overlayColorImage;
    UICache<Label> countLabel;
    ScaleSimpleEquation normalResourceScaleEquation;
    int32_t colorIndex = Default;
};

// The throne's countdown: drawn while the war's start lies ahead, with the time left under a caption
// naming the war.
class UIThroneModelTag : public UIWorldModelTag {
public:
    UIThroneModelTag() = default;
    UIThroneModelTag(const UIThroneModelTag& other) : UIWorldModelTag(other) {}

    void Initialize() override;
    void UpdateTargetModel(Motor::Vector2 screenPosition) override;
    TileModelAnchorTrait AnchorTrait() const override { return TileModelAnchorTrait::Throne; }
    void LateUpdate() override;
    Label* TimerLabel() const { return timer.Get(); }

private:
    bool Counting() const;
    UICache<Label> timer;
};

class WorldModelTagManager : public UICanvasObject {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "WorldModelTagManager",
                                              .path = "UI_Prefabs/HUD/Mark/World_Tags",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World,
                                              .mainLayer = true};
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr std::size_t NamePoolMaxCount = 20;
    static constexpr std::size_t BubblePoosMaxCount = 10;

    WorldModelTagManager() = default;
    WorldModelTagManager(const WorldModelTagManager& other) : UICanvasObject(other) {}

    void Awake() override;
    // A tile object was bound: its name tag and, for sites and dungeons, its bubble tag.
    void AttachTag(TileModel* model);
    // A name tag alone over the object (the staged world's models, which have no tile to gather at).
    void AttachNameTag(TileModel* model);
    void SetThroneModel(TileModel* model);
    // A tile object went back to its pool: its tags are taken back.
    void DetachTag(const TileModel* model);
    void RefreshAll();

    const std::map<int64_t, std::vector<Motor::Ref<UIWorldModelTag>>>& AttachedTags() const {
        return attachedTags;
    }
    // What the shown tags draw on the canvas (their pictures and texts), each with the node of the object it
    // names; a hidden tag has none. The castles' bubbles keep off the other objects' names.
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> ShownAreas() const;
    std::size_t NamePoolCount() const { return nameTagPool.size(); }
    std::size_t BubblePoolCount() const { return bubbleTagPool.size(); }
    UIThroneModelTag* ThroneTag() const { return throneTag.Get(); }
    // Where a world point lands on the canvas; by default the world camera's viewport point scaled to the
    // canvas and centred. Tests and benchmarks may replace it.
    std::function<Motor::Vector2(Motor::Vector3)> ProjectToCanvas;
    // What another overlay keeps in sight over an object (a construction's timer): the object's key
    // (WorldLocationKey) and the box it takes in screen pixels. A tag of another object over one is hidden.
    struct KeptArea {
        int64_t key = 0;
        Motor::Rect area;
    };
    // The looks of the tagged objects on the canvas (each object's "Art" as the world camera draws it), by
    // the objects' keys; tests may replace it. A name tag that reaches over another object's look steps
    // sideways off it, by at most half its width (it stays under its own object).
    std::function<std::vector<KeptArea>()> LookAreas;
    // The key of an area no object owns (the open tile menu's): every tag under it is hidden.
    static constexpr int64_t NoObjectKey = INT64_MIN;
    std::function<std::vector<KeptArea>()> KeptAreas;
    // What the HUD draws over the map (its buttons), in screen pixels: a tag under one is hidden, as it
    // would be cut by it.
    std::function<std::vector<Motor::Rect>()> HudAreas;

private:
    UIWorldModelTag* AddNameTag(TileModel* model);
    UIWorldModelTag* AddBubbleTag(TileModel* model);
    template <class T> T* Make(Motor::GameObject* prefab);
    void Detach(UIWorldModelTag* tag);
    // True when the tag was placed on the screen.
    bool Refresh(UIWorldModelTag* tag, Motor::Vector2 halfScreen);
    // Tags of neighbouring objects do not pile up on the screen: one whose drawn box (its shown pictures
    // and texts) would lie over a tag or timer of another object kept before it is hidden. Kept first: the
    // areas no object owns (the open tile menu, the HUD's buttons), then the timers (the constructions' and
    // the throne's countdown, which no tag covers), then the player's own castle's name tag, then the name
    // tags of the objects nearest the camera first (the one drawn on top first between equals), then the
    // bubble tags the same way.
    void HideCoveredTags(std::vector<UIWorldModelNameTag*>& names, std::vector<UIWorldModelTag*>& bubbles,
                         UIWorldModelTag* countdown);
    // Steps each name tag sideways off the looks of other objects it reaches over (LookAreas).
    void KeepOffLooks(const std::vector<UIWorldModelNameTag*>& names);
    // The tagged objects' looks as the world camera draws them (none without a world camera).
    std::vector<KeptArea> ShownLooks() const;
    Motor::Vector2 CanvasSize() const;

    Motor::Ref<Motor::GameObject> NameTagPrefab;
    Motor::Ref<Motor::GameObject> BubbleTagPrefab;
    std::map<int64_t, std::vector<Motor::Ref<UIWorldModelTag>>> attachedTags;
    std::deque<Motor::Ref<UIWorldModelNameTag>> nameTagPool;
    std::deque<Motor::Ref<UIWorldModelBubbleTag>> bubbleTagPool;
    Motor::Ref<UIThroneModelTag> throneTag;
};

} // namespace Tarnwick::Skarvo::Client
