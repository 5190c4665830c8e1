#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform::net {

// A refusal or failure from the service (or from the client layer itself, e.g. a lost connection):
// a stable code for programs and a sentence for people. Never carries a secret.
struct ServiceError {
    std::string code;
    std::string message;

    nlohmann::json toJson() const { return {{"code", code}, {"message", message}}; }
    static ServiceError fromJson(const nlohmann::json& j) {
        ServiceError e{"Protocol", "malformed error answer"};
        if (j.is_object()) {
            if (auto c = j.find("code"); c != j.end() && c->is_string())
                e.code = c->get<std::string>();
            if (auto m = j.find("message"); m != j.end() && m->is_string())
                e.message = m->get<std::string>();
        }
        return e;
    }
};

} // namespace platform::net
