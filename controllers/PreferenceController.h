#pragma once

// The preference controller: the player's settings kept on the server (map bookmarks, the push
// notification switches and the battle number display). Each operation sends the change and then applies it
// to the player's preferences; no reply is awaited.

#include <cstdint>

#include "data/SettingGroupTrait.h"

namespace Tarnwick::Skarvo::Model {
struct BookMarkData;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class PreferenceController {
public:
    // The longest bookmark name, in legacy bytes (two for a character above 127): the server's rule for the
    // names a player types.
    static constexpr int32_t MaxBookmarkNameLength = 12;

    explicit PreferenceController(GameController& game) : game(game) {}
    PreferenceController(const PreferenceController&) = delete;
    PreferenceController& operator=(const PreferenceController&) = delete;

    GameController& Game() const { return game; }

    // A name longer than MaxBookmarkNameLength fails with GeneralStringLength before anything is sent.
    void SaveBookmark(const Model::BookMarkData& data);
    void RemoveBookmark(int64_t coordinateID);
    void SetEntirePush(bool isPush);
    void SetGroupPush(Model::SettingGroupTrait groupTrait, bool value);
    void SetBattleNumberValue(int32_t value);

private:
    Model::User& User() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
