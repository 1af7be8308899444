#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "server/Game.h"

namespace qv::server {

/// A request that does not have the shape its command needs.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One command being handled: the player's loaded state, changed in place; saved only by an answer without error.
struct Game::Context {
    Connection& connection;
    Player player;
    const Json& data;
    std::string command;

    Reply Ok(Json d, std::string n = "") { return {command, std::move(n), "", std::move(d)}; }
    Reply Fail(std::string error, Json d = "undefined") { return {command, "", std::move(error), std::move(d)}; }

    int Int(const char* key) const {
        const Json* value = Member(key);
        if (!value || !value->is_number_integer()) throw BadInput(key);
        const auto number = value->get<int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) throw BadInput(key);
        return static_cast<int>(number);
    }
    std::string String(const char* key) const {
        const Json* value = Member(key);
        if (!value || !value->is_string()) throw BadInput(key);
        return value->get<std::string>();
    }
    const Json& Array(const char* key) const {
        const Json* value = Member(key);
        if (!value || !value->is_array()) throw BadInput(key);
        return *value;
    }

private:
    const Json* Member(const char* key) const {
        if (!data.is_object()) return nullptr;
        const auto found = data.find(key);
        return found == data.end() ? nullptr : &*found;
    }
};

/// Integers of a JSON array; throws `BadInput` on anything else.
inline std::vector<int> IntList(const Json& list) {
    std::vector<int> out;
    for (const Json& value : list) {
        if (!value.is_number_integer()) throw BadInput("list");
        out.push_back(value.get<int>());
    }
    return out;
}

inline constexpr const char* SkillOrder[] = {"speed", "curve", "length", "power", "time"};

}  // namespace qv::server
