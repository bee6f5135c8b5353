/*
 * Posts forms to the game server and sorts each result into a status for the caller's handler.
 * `postIdentified` puts the identity in front of the fields and goes through `post`, which logs
 * the sending and, once the result is in, the outcome before it calls the handler.
 */
#include "engine/account/server_client.h"

#include "runtime/data/json.h"

namespace zingaroo {
namespace {

ServerReply replyOf(const HttpResult& result) {
    using enum ServerReply::Status;
    if (!result.body)
        return {Failed};
    auto values = readJsonObject(*result.body);
    if (!values)
        return {Unreadable, {}, *result.body};
    const std::string verdict = (*values)["r"].text();
    return {verdict == "okay" ? Okay : verdict == "error" ? Error : Other, std::move(*values), *result.body};
}

} // namespace

void ServerClient::post(const std::string& endpoint, const Form& form, Handler handler) {
    log_.write(endpoint + ": sent");
    // The callback uses `this` after `post` has returned, hence the guard.
    http_.post(access_.baseUrl + "/slots/" + endpoint, form,
               lifetime_.guard([this, endpoint, handler = std::move(handler)](const HttpResult& result) {
                   const ServerReply reply = replyOf(result);
                   log_.write(endpoint + ": " + (reply.okay() ? "okay" : result.body ? "not okay" : result.failure));
                   handler(reply);
               }));
}

void ServerClient::postIdentified(const std::string& endpoint, int id, const Form& fields, Handler handler) {
    // Read from the bag at each call, so a new login counts from the next request.
    Form form = {
        {"id", std::to_string(id)},
        {"email16", vars_.theuser.value_or(access_.anonymousUser)},
        {"password16", vars_.thepw.value_or(access_.anonymousPassword)},
    };
    form.insert(form.end(), fields.begin(), fields.end());
    post(endpoint, form, std::move(handler));
}

} // namespace zingaroo
