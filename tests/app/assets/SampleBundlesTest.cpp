// The sample content end to end: the built bundles and their "hashes" list go through the cache into the
// resource store, and the assets the scenes name load by path.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/animation/AnimationTypes.h"
#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/Scene.h"
#include "app/scenes/Windowboxing.h"
#include "engine/BundleCache.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

class SampleBundlesTest : public AppTest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Motor::Resources::Clear();
        Motor::Resources::SetFolder(SKARVO_BUILTIN_RESOURCES_DIR);
        cache = std::filesystem::temp_directory_path() /
                ("skarvo-sample-bundle-cache-" + std::to_string(::getpid()));
        std::filesystem::remove_all(cache);
        Motor::BundleCache::SetFolder(cache);
    }
    void TearDown() override {
        Motor::BundleCache::SetFolder({});
        Motor::Resources::SetFolder({});
        std::filesystem::remove_all(cache);
        AppTest::TearDown();
    }
    // What the patcher does with a verified download: store it, then load it through the cache.
    int LoadAll() {
        std::ifstream list(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes");
        std::string line;
        int loaded = 0;
        while (std::getline(list, line)) {
            const auto a = line.find(':');
            const auto b = line.rfind(':');
            const std::string name = line.substr(0, a);
            const auto hash = Motor::ContentHash::Parse(line.substr(a + 1, b - a - 1));
            const std::uint64_t size = std::stoull(line.substr(b + 1));
            std::ifstream in(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / name, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            EXPECT_TRUE(hash && Motor::BundleCache::Store(name, *hash, size, bytes)) << line;
            if (hash && Store()->LoadAssetBundle(name, *hash, size)) ++loaded;
        }
        return loaded;
    }
    std::filesystem::path cache;
};

class SampleScene : public Scene {
public:
    bool loaded = false;
    Motor::Routine StartSequence() override {
        co_await LoadSceneAssetAsync("Bg_City", true);
        loaded = true;
        ReadyToHandler = true;
    }
};

TEST_F(SampleBundlesTest, TheSampleContentLoadsByPath) {
    EXPECT_GE(LoadAll(), 10);
    Store()->PrepareSpriteAtlases();
    // UI_Alliance, UI_Alliance2, UI_Buff, UI_City4, UI_Content, UI_DivinePower, UI_Event, UI_Forge, UI_Frame,
    // UI_HUD, UI_Hero, UI_Icon, UI_Item, UI_Lord, UI_Mail, UI_Pictures, UI_Tavern, UI_WorldMenu, and the
    // world's looks World_City, World_Ground, World_Map
    EXPECT_EQ(Store()->SpriteAtlases().size(), 21u);
    for (auto type :
         {Tarnwick::Skarvo::Model::ResourceType::Food, Tarnwick::Skarvo::Model::ResourceType::Mana})
        EXPECT_TRUE(AssetAssist::LoadResourceIcon(type));
    // The sample sprites are the pictures tools/make-sample-sprites.py drew: the food icon is an ear of
    // wheat (tools/ui_pictures.py), its golden grains on a clear ground.
    const auto food = AssetAssist::LoadResourceIcon(Tarnwick::Skarvo::Model::ResourceType::Food);
    ASSERT_TRUE(food && food->texture());
    const int fx = static_cast<int>(food->rect().x), fy = static_cast<int>(food->rect().y);
    EXPECT_EQ(food->texture()->GetPixel(fx + 13, fy + 11), 0xEBC850FFu);
    EXPECT_EQ(food->texture()->GetPixel(fx + 2, fy + 2) & 0xFFu, 0u);
    EXPECT_EQ(food->texture()->GetPixel(fx, fy) & 0xFFu, 0u) << "transparent outside the shape";
    EXPECT_TRUE(AssetAssist::LoadTierIcon(3));
    EXPECT_TRUE(AssetAssist::LoadLordProfileImage(false));
    EXPECT_TRUE(AssetAssist::LoadData("Tables/Item"));
    EXPECT_TRUE(AssetAssist::LoadData("Texts/Readme"));

    Motor::TypeRegistry::Register<Windowboxing>("Windowboxing");
    Motor::Transform* frame = AssetAssist::Instantiate(Windowboxing::AssetPath);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetComponent<Windowboxing>(), nullptr);
    EXPECT_TRUE(frame->GetComponent<Windowboxing>()->letterbox);
    EXPECT_NE(AssetAssist::InstantiateCharacter("troop/Infantry_01"), nullptr);
    EXPECT_NE(AssetAssist::InstantiateMarchMarkerModel<MonoObject>("Infantry_01", frame), nullptr);
    EXPECT_NE(AssetAssist::InstantiateEffect3D("Fx_LevelUp", frame), nullptr);
    EXPECT_EQ(log.Count(Tarnwick::Skarvo::LogLevel::Error), 0);

    auto* scene = Scene::Create<SampleScene>(0);
    Frames(4);
    EXPECT_TRUE(scene->loaded);
    EXPECT_EQ(Motor::SceneManager::GetActiveScene().name(), "Bg_City");
    EXPECT_NE(AssetAssist::FindObject("Bg_City_Root"), nullptr);
}

// The burning castle's fire templates name one material asset: every flame of every size shares the one
// material the store makes of it, and so one sprite-sheet animation, all showing the same frame of the sheet.
TEST_F(SampleBundlesTest, FireTemplatesShareOneMaterialAndOneSheetAnimation) {
    EXPECT_GE(LoadAll(), 10);
    Motor::RegisterGraphicsTypes();
    AnimationTypes::Register();
    auto& animations = MaterialAnimationManager::Instance();
    animations.Clear();
    std::vector<Motor::SpriteRenderer*> flames;
    for (const char* size : {"_Small", "_Small", "_Large"}) {
        Motor::Transform* fire = AssetAssist::Instantiate(std::string("3D_Effect_Prefab/CityFire") + size);
        ASSERT_NE(fire, nullptr) << size;
        for (auto* flame : fire->gameObject()->GetComponentsInChildren<Motor::SpriteRenderer>(true))
            flames.push_back(flame);
    }
    ASSERT_GE(flames.size(), 4u);
    const auto source = AssetAssist::LoadSharedMaterial("Materials/CityFire");
    ASSERT_TRUE(source && source->mainTexture);
    EXPECT_EQ(AssetAssist::LoadSharedMaterial("Materials/CityFire"), source);
    ASSERT_EQ(animations.Animations.size(), 1u);
    const auto& shown = animations.Animations.front()->ClonedMaterial;
    EXPECT_TRUE(animations.Animations.front()->Equals(source.get()));
    for (const auto* flame : flames)
        EXPECT_EQ(flame->sharedMaterial(), shown);
    // The sheet's grid: one frame of it is drawn, the top row's first until the first frame time.
    EXPECT_EQ(shown->mainTexture, source->mainTexture);
    EXPECT_EQ(shown->mainTextureScale(), Motor::Vector2(0.25f, 0.25f));
    Frames(1, 0.1f);
    animations.Update();
    EXPECT_EQ(shown->mainTextureOffset(), Motor::Vector2(0.0f, 0.75f));
    EXPECT_EQ(log.Count(Tarnwick::Skarvo::LogLevel::Error), 0);
    animations.Clear();
}

// The design names two world-menu sprites alike but for one letter's case; each keeps its own picture in the
// built atlas (the minimap's throne marker is the one on a red disc, the past kings' button a crown over a
// list).
TEST_F(SampleBundlesTest, SpritesNamedAlikeButForCaseKeepTheirOwnPictures) {
    EXPECT_GE(LoadAll(), 10);
    Store()->PrepareSpriteAtlases();
    constexpr std::uint32_t MarkerRed = 0xC83232FFu;
    std::vector<std::vector<std::uint32_t>> pictures;
    for (const auto& [name, red] : {std::pair{"UI_WorldMenu/Icon_128_PastKings", false},
                                    std::pair{"UI_WorldMenu/Icon_128_pastKings", true}}) {
        const auto sprite = AssetAssist::LoadSprite(name);
        ASSERT_TRUE(sprite && sprite->texture()) << name;
        std::vector<std::uint32_t> pixels;
        const Motor::Rect r = sprite->rect();
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                pixels.push_back(sprite->texture()->GetPixel(x, y));
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), MarkerRed) > 0, red) << name;
        pictures.push_back(std::move(pixels));
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

// A clone on a file system that ignores case keeps one file of two whose paths differ only in case, so the
// repository holds no such pair (build trees and hidden folders aside).
TEST(RepositoryPathsTest, NoTwoPathsDifferOnlyInCase) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(SKARVO_BUILTIN_RESOURCES_DIR).parent_path().parent_path();
    ASSERT_TRUE(fs::exists(root / "CMakeLists.txt")) << root;
    std::map<std::string, std::vector<std::string>> byFolded;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string path = it->path().lexically_relative(root).generic_string();
        if (it.depth() == 0 && (path.starts_with(".") || path == "build" || path == "out")) {
            it.disable_recursion_pending();
            continue;
        }
        std::string folded = path;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        byFolded[folded].push_back(path);
    }
    EXPECT_GT(byFolded.size(), 1000u) << "the walk missed the tree";
    for (const auto& [folded, paths] : byFolded)
        EXPECT_EQ(paths.size(), 1u) << paths.front() << " and " << paths.back() << " differ only in case";
}

} // namespace
