#pragma once

// The screen fixture for the shared HUD widgets: the sample design tables, the sample sprite atlases (the
// built sample bundles, through the bundle cache as the patcher stores them) and the widgets' templates
// from the sample content, plus a few readers of what a screen shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/ResourceManager.h"
#include "app/scenes/Easel.h"
#include "engine/BundleCache.h"
#include "engine/ContentHash.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {

template <class Base> class WidgetFixtureOn : public Base {
protected:
    static void SetUpTestSuite() { SampleTables::Load(); }

    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        LoadSampleSprites();
    }
    void TearDown() override {
        Motor::BundleCache::SetFolder({});
        std::filesystem::remove_all(cache);
        Base::TearDown();
    }

    // The sprite atlases of the built sample bundles, in the resource store.
    void LoadSampleSprites() {
        cache =
            std::filesystem::temp_directory_path() / ("skarvo-widget-sprites-" + std::to_string(::getpid()));
        std::filesystem::remove_all(cache);
        Motor::BundleCache::SetFolder(cache);
        std::ifstream list(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes");
        ASSERT_TRUE(list) << "no sample bundles in " << SKARVO_SAMPLE_BUNDLES_DIR;
        auto* store = Client::ResourceManager::Instance();
        std::string line;
        while (std::getline(list, line)) {
            const auto a = line.find(':');
            const auto b = line.rfind(':');
            const std::string name = line.substr(0, a);
            if (name.rfind("spriteatlas", 0) != 0) continue;
            const auto hash = Motor::ContentHash::Parse(line.substr(a + 1, b - a - 1));
            const std::uint64_t size = std::stoull(line.substr(b + 1));
            std::ifstream in(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / name, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            ASSERT_TRUE(hash && Motor::BundleCache::Store(name, *hash, size, bytes)) << line;
            ASSERT_TRUE(store->LoadAssetBundle(name, *hash, size)) << line;
        }
        store->PrepareSpriteAtlases();
        ASSERT_FALSE(store->SpriteAtlases().empty()) << "the sample sprites did not load";
    }

    // A popup on the scene's popup layer (where the scene's lazy popups live: a full popup hides the main
    // layer while it is open), its canvas fitted to the screen, one frame run. Its nodes are found by
    // At(popup, path).
    template <class T> T* OpenPopup(std::string_view path) {
        T* popup = this->UI().template LoadUI<T>(path, this->CurrentScene().PopupLayer()->transform());
        EXPECT_NE(popup, nullptr) << "the template " << path << " did not load";
        if (popup == nullptr) return nullptr;
        if (popup->gameObject()->template GetComponent<Motor::Canvas>() != nullptr)
            Client::Easel::Fill(popup->transform());
        this->Frame();
        return popup;
    }
    static Motor::Transform* At(Motor::Component* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->transform()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << "no node " << path;
        return node;
    }
    static std::string TextOf(Motor::Component* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->transform()->Find(path) : nullptr;
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    static bool ShownAt(Motor::Component* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->transform()->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    static Motor::Vector2 CentreAt(Motor::Component* root, std::string_view path) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(At(root, path));
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2();
    }
    void TapOn(Motor::Component* root, std::string_view path) { this->TapAt(CentreAt(root, path)); }

    // The text of a label node of the newest screen ("<none>" when there is no label there).
    std::string TextAt(std::string_view path) const {
        Motor::Transform* node = this->Node(path);
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    // Whether the node is shown (active in the hierarchy); false when there is none.
    bool Shown(std::string_view path) const {
        Motor::Transform* node = this->Node(path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    bool ActiveSelf(std::string_view path) const {
        Motor::Transform* node = this->Node(path);
        return node != nullptr && node->gameObject()->activeSelf();
    }
    // The name of the sprite an image node shows ("" for none).
    std::string SpriteAt(std::string_view path) const {
        Motor::Transform* node = this->Node(path);
        auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
        return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
    }

private:
    std::filesystem::path cache;
};

using WidgetFixture = WidgetFixtureOn<ScreenFixture>;

} // namespace Tarnwick::Skarvo::Testing
