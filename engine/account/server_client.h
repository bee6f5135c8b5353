#pragma once

#include "engine/global_var_container.h"
#include "runtime/data/value.h"
#include "runtime/device/http.h"
#include "runtime/device/log.h"
#include "runtime/lifetime.h"

namespace zingaroo {

struct ServerReply {
    enum class Status {
        Okay,
        Error,      ///< Refused; `msg` says why.
        Other,      ///< An object whose `r` is neither.
        Unreadable, ///< No JSON object.
        Failed,     ///< No reply at all.
    };

    Status status = Status::Failed;
    Values values = {};
    std::string text = {}; ///< As received.

    bool okay() const { return status == Status::Okay; }
};

struct ServerAccess {
    std::string baseUrl;
    std::string anonymousUser;
    std::string anonymousPassword;
};

/// Sends requests to the game server: each once, without a queue, and several at a time if need be.
/// Neither forms nor replies go to the log, since both can hold a password.
class ServerClient {
public:
    using Handler = std::function<void(const ServerReply&)>;

    ServerClient(Http& http, Log& log, const GlobalVarContainer::Vars& vars, ServerAccess access)
        : http_(http), log_(log), vars_(vars), access_(std::move(access)) {}

    /// `endpoint` is "spin.php" or the like. `handler` runs once, unless this client is gone by then.
    void post(const std::string& endpoint, const Form& form, Handler handler);

    /// The same with the machine's number (0 for the main screen) and the Cloud or else the anonymous identity.
    void postIdentified(const std::string& endpoint, int id, const Form& fields, Handler handler);

private:
    Http& http_;
    Log& log_;
    const GlobalVarContainer::Vars& vars_;
    ServerAccess access_;
    Lifetime lifetime_;
};

} // namespace zingaroo
