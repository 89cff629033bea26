// The finder's search memory on the device: a fresh account, a search saved twice, documents of another
// version or unreadable ones, and map keywords of unknown kinds.

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/scene/PrefsAssistor.h"
#include "engine/PlayerPrefs.h"
#include "shop/FinderPreferences.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::FinderPreferences;
using Client::SearcheKeywordExtensions;
using Client::VIPSearches;
using Model::WorldObjectTrait;

// Every test gets a storage folder of its own, so a document saved by one is not found by another.
// The tests write through a loaded document or put raw text under the key, then judge by another
// Load.
class FinderPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep apart two test runs at the same time as well as
        // two tests of one run.
        folder = std::filesystem::temp_directory_path() /
                 ("skarvo-finder-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by a run that ended before TearDown could
        // otherwise hand its old document to this test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Motor::PlayerPrefs::SetStorageFolder(folder);
    }
    void TearDown() override {
        // PlayerPrefs keeps the folder for the whole process, so it is pointed back before the
        // folder is deleted.
        Motor::PlayerPrefs::SetStorageFolder(Motor::PlayerPrefs::DefaultStorageFolder());
        std::filesystem::remove_all(folder);
    }
    static std::string Stored() { return Motor::PlayerPrefs::GetString(FinderPreferences::Key); }
    std::filesystem::path folder;
};

TEST_F(FinderPreferencesTest, AFreshAccountIsStoredEmptyAndASearchSavedTwiceKeepsOneKeyword) {
    auto document = FinderPreferences::Load();
    EXPECT_FALSE(document->Get(7).TryGetLastKeyword()) << "the pair (0, 0) names no saved keyword";
    // The comparison is with the exact text, so a renamed or reordered field or an added blank
    // fails here. Asking for user 7 is enough to have an entry stored, before any search is saved.
    EXPECT_EQ(
        Stored(),
        R"({"Version":0,"Searches":[{"UserID":7,"Keywords":[],"LastSearchedTab":0,"LastSearchedTarget":0}]})");

    // The arguments are user, tab, target and argument. The third save repeats tab 0 and target 3
    // of the first, so it replaces the argument 5 by 9 in place and does not add a third keyword.
    document->SaveKeyword(7, 0, 3, 5);
    document->SaveKeyword(7, 1, 2, 1400001);
    document->SaveKeyword(7, 0, 3, 9);
    const auto reread = FinderPreferences::Load();
    const auto& searches = reread->Get(7);
    ASSERT_EQ(searches.Keywords.size(), 2u);
    EXPECT_EQ(searches.Keywords[0].Argument, 9);
    ASSERT_TRUE(searches.TryGetLastKeyword());
    EXPECT_EQ(searches.TryGetLastKeyword()->TargetID, 3);

    // The reset takes out the user's whole entry, not just its keywords, so the list of searches
    // itself ends up empty.
    FinderPreferences::ResetUser(7);
    EXPECT_TRUE(FinderPreferences::Load()->Searches.empty());
}

TEST_F(FinderPreferencesTest, ANewAccountsResetClearsOnlyItsOwnSearches) {
    // Connected twice (a restart wires again): one handler.
    FinderPreferences::ConnectUserReset();
    FinderPreferences::ConnectUserReset();
    auto document = FinderPreferences::Load();
    document->SaveKeyword(7, 0, 3, 5);
    document->SaveKeyword(8, 0, 1, 2);
    Client::PrefsAssistor::Reset(7);
    const auto reread = FinderPreferences::Load();
    ASSERT_EQ(reread->Searches.size(), 1u);
    EXPECT_EQ(reread->Searches[0].UserID, 8);
    // An id beyond 32 bits has no searches.
    Client::PrefsAssistor::Reset(int64_t{1} << 40);
    EXPECT_EQ(FinderPreferences::Load()->Searches.size(), 1u);
}

TEST_F(FinderPreferencesTest, AnotherVersionOrUnreadableTextGivesAnEmptyDocument) {
    // One bad field voids the whole document: the -3e10 sits in a keyword of an otherwise good
    // user. That text is two adjacent literals; a comma between them would make two cases.
    for (
        const char* text :
        {R"({"Version":1,"Searches":[{"UserID":7,"Keywords":[],"LastSearchedTab":0,"LastSearchedTarget":0}]})",
         "{not json", R"({"Version":0,"Searches":[{"UserID":"seven"}]})", "[]",
         // Numbers no 32-bit field holds (a plain conversion of them is undefined behaviour).
         R"({"Version":0,"Searches":[{"UserID":1e300,"Keywords":[],"LastSearchedTab":0,"LastSearchedTarget":0}]})",
         R"({"Version":0,"Searches":[{"UserID":7,"Keywords":[{"TabID":0,"TargetID":3,"Argument":-3e10}],)"
         R"("LastSearchedTab":0,"LastSearchedTarget":0}]})",
         R"({"Version":0,"Searches":[{"UserID":7,"Keywords":[],"LastSearchedTab":0,"LastSearchedTarget":4.5}]})",
         R"({"Version":0,"Searches":[{"UserID":3000000000,"Keywords":[],"LastSearchedTab":0,"LastSearchedTarget":0}]})"}) {
        Motor::PlayerPrefs::SetString(FinderPreferences::Key, text);
        const auto document = FinderPreferences::Load();
        EXPECT_TRUE(document->Searches.empty()) << text;
        // The first text carries version 1, which must not survive into the document that replaces
        // it.
        EXPECT_EQ(document->Version, FinderPreferences::ValidVersion) << text;
    }
}

TEST_F(FinderPreferencesTest, AReadDocumentIsBounded) {
    std::string text = R"({"Version":0,"Searches":[)";
    for (int user = 0; user < FinderPreferences::MaxUsers + 5; ++user) {
        // The remainder makes the last three entries repeat users 0, 1 and 2. That leaves MaxUsers
        // + 2 different ids, so dropping the repeats alone would not bring the list down to the
        // limit.
        text += std::string(user ? "," : "") + R"({"UserID":)" +
                std::to_string(user % (FinderPreferences::MaxUsers + 2)) + R"(,"Keywords":[)";
        // Each keyword has its own target, so the list can only shrink to MaxKeywords by being
        // cut, not by merging equal ones.
        for (int k = 0; k < FinderPreferences::MaxKeywords + 5; ++k)
            text += std::string(k ? "," : "") + R"({"TabID":0,"TargetID":)" + std::to_string(k) +
                    R"(,"Argument":1})";
        text += R"(],"LastSearchedTab":0,"LastSearchedTarget":1})";
    }
    text += "]}";
    Motor::PlayerPrefs::SetString(FinderPreferences::Key, text);
    const auto document = FinderPreferences::Load();
    EXPECT_EQ(static_cast<int32_t>(document->Searches.size()), FinderPreferences::MaxUsers);
    EXPECT_EQ(static_cast<int32_t>(document->Searches[0].Keywords.size()), FinderPreferences::MaxKeywords);
}

TEST_F(FinderPreferencesTest, MapKeywordsConvertToKnownKindsOnly) {
    // The keywords are written as tab, target, argument. Target 3 on tab 1 gives Invalid, so the
    // tab has to be looked at before the target.
    struct Case {
        VIPSearches::Keyword keyword;
        WorldObjectTrait kind;
    } cases[] = {{VIPSearches::Keyword::MonsterKeyword(4), WorldObjectTrait::Monster},
                 {{0, 8, 1}, WorldObjectTrait::Mana},
                 {{0, 9, 1}, WorldObjectTrait::Invalid},
                 {{0, 0, 1}, WorldObjectTrait::Invalid},
                 {{1, 3, 1400001}, WorldObjectTrait::Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(SearcheKeywordExtensions::ConvertWorldObjectTrait(c.keyword), c.kind)
            << c.keyword.TabID << "/" << c.keyword.TargetID;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
