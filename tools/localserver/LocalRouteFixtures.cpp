#include "tools/localserver/LocalGameServer.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TableJson.h"
#include "tools/localserver/LocalRouteValues.h"

// The route fixtures a test or a fixture file fills the table with; kept apart from the server's sessions so
// the JSON reader is compiled here alone.

namespace Tarnwick::Skarvo::Tools {

using RouteValues::Body;

namespace {
// A fixture's number as a 32-bit integer: a fraction or a number past its range is no fixture.
int32_t Int32(const nlohmann::json& value) {
    if (const auto number = Model::TableJson::Int32Of(value)) return *number;
    throw std::invalid_argument("a route fixture's number is not a 32-bit integer: " + value.dump());
}
} // namespace

void LocalGameServer::LoadRoutes(const std::string& json) {
    const auto table = nlohmann::json::parse(json);
    if (!table.is_array()) throw std::invalid_argument("a route fixture is a list of routes");
    // Read whole before any route is set: a fixture with a bad row changes nothing.
    std::vector<std::pair<std::string, ServerReply>> read;
    for (const auto& row : table) {
        const std::string route = row.at("route").get<std::string>();
        ServerReply reply;
        if (row.contains("ex"))
            reply = ServerReply::Error(Int32(row["ex"]));
        else if (row.contains("int32"))
            reply = ServerReply::Value(Body(Int32(row["int32"])));
        else if (row.contains("bool"))
            reply = ServerReply::Value(Body(row["bool"].get<bool>()));
        else if (row.contains("string"))
            reply = ServerReply::Value(Body(row["string"].get<std::string>()));
        else if (row.contains("silent"))
            reply = ServerReply::None();
        else
            reply = ServerReply::Empty();
        read.emplace_back(route, reply);
    }
    for (const auto& row : read)
        SetRoute(row.first, [reply = row.second](const ReceivedRequest&) { return reply; });
}

} // namespace Tarnwick::Skarvo::Tools
