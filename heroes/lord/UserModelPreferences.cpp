/*
 * Keeps one checked preference per player id. ModelID accepts a stored text only if the whole of
 * it parses as a number, the number is at least 1 and Known agrees; otherwise it overwrites the
 * entry with the default. Set stores its argument unchecked, so an id without a model is caught by
 * the next ModelID call.
 */
#include "heroes/lord/UserModelPreferences.h"

#include <charconv>
#include <string>
#include <system_error>

#include "controllers/GameController.h"
#include "core/Logger.h"
#include "core/scene/PrefsAssistor.h"
#include "data/CharacterModelData.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// The current player's id, or 0 without one.
int64_t PlayerID() {
    if (!Controller::GameController::Verify()) return 0;
    const auto& user = Controller::GameController::Instance()->CurrentUser();
    return user ? user->ID() : 0;
}
} // namespace

bool UserModelPreferences::Known(int32_t id) const {
    // An installed predicate decides alone; the table isn't consulted then.
    if (ModelExists) return ModelExists(id);
    // Without a loaded "Character" table every id counts.
    return Model::CharacterModelData::All().empty() || Model::CharacterModelData::Get(id) != nullptr;
}

int32_t UserModelPreferences::ModelID() {
    const int64_t player = PlayerID();
    if (player == 0) return DefaultID;
    const std::string stored =
        PrefsAssistor::Read(Prefs::UserModel, FormatArg(player), std::to_string(DefaultID));
    int32_t id = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), id);
    // Both tests are needed: from_chars stops at the first non-digit without an error, so "12x"
    // gives id 12 with end short of the text's end.
    const bool number = error == std::errc() && end == stored.data() + stored.size();
    if (number && id >= 1 && Known(id)) return id;
    Logger::Warning("The stored lord model \"{0}\" names no model; the first model is kept instead",
                    {FormatArg(stored)});
    PrefsAssistor::Write(Prefs::UserModel, FormatArg(player), std::to_string(DefaultID));
    return DefaultID;
}

void UserModelPreferences::Set(int32_t modelID) {
    const int64_t player = PlayerID();
    if (player == 0) return;
    PrefsAssistor::Write(Prefs::UserModel, FormatArg(player), std::to_string(modelID));
}

} // namespace Tarnwick::Skarvo::Client
