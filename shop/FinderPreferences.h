#pragma once

// The VIP finder's memory on this device: per player account, the level chosen for each kind of map
// object and the material chosen in each material tab, and which search was made last, so that the finder
// reopens where the player left it. One JSON text under "FinderPreferences", shared by the accounts that
// used the finder here and scoped by user id inside. A stored text of another version, or one that cannot
// be read, gives an empty document; a document read back keeps at most MaxUsers accounts and MaxKeywords
// searches an account (the first of each user id and of each pair). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TileFamily.h"

namespace Tarnwick::Skarvo::Client {

class VIPSearches {
public:
    struct Keyword {
        int32_t TabID = 0;    // 0 the map tab, 1 the material tab
        int32_t TargetID = 0; // the map object kind, or the material sub-tab 0 to 5
        int32_t Argument = 0; // the level, or the material's item id (0 none)
        // The map tab's search for monsters of that level.
        static Keyword MonsterKeyword(int32_t level) {
            return Keyword{0, static_cast<int32_t>(Model::WorldObjectTrait::Monster), level};
        }
    };

    VIPSearches() = default;
    explicit VIPSearches(int32_t userID) : UserID(userID) {}

    // The pair's keyword takes the argument (added when new); the pair becomes the last search.
    void SaveKeyword(int32_t tabID, int32_t targetID, int32_t argument);
    std::optional<Keyword> TryGetKeyword(int32_t tabID, int32_t targetID) const;
    std::optional<Keyword> TryGetLastKeyword() const {
        return TryGetKeyword(LastSearchedTab, LastSearchedTarget);
    }

    int32_t UserID = 0;
    std::vector<Keyword> Keywords;
    int32_t LastSearchedTab = 0;
    int32_t LastSearchedTarget = 0;
};

struct SearcheKeywordExtensions {
    // The map object kind of a map keyword; Invalid for a material keyword or an unknown kind.
    static Model::WorldObjectTrait ConvertWorldObjectTrait(const VIPSearches::Keyword& keyword);
};

class FinderPreferences {
public:
    static constexpr std::string_view Key = "FinderPreferences";
    static constexpr int32_t ValidVersion = 0;
    static constexpr int32_t MaxUsers = 32;
    static constexpr int32_t MaxKeywords = 32;

    static std::unique_ptr<FinderPreferences> Load();
    static std::unique_ptr<FinderPreferences> FromJson(std::string_view text);
    std::string ToJson() const;
    void Save() const;
    // That player's searches (added, and saved, when unknown).
    VIPSearches& Get(int32_t userID);
    void SaveKeyword(int32_t userID, int32_t tabID, int32_t targetID, int32_t argument);
    void DeleteUser(int32_t userID);
    static void ResetUser(int32_t userID);
    static void Delete();
    // Makes a new account's login clear its searches (once, however often it is called).
    static void ConnectUserReset();

    int32_t Version = ValidVersion;
    std::vector<VIPSearches> Searches;
};

} // namespace Tarnwick::Skarvo::Client
