#pragma once

#include "platform/network/https_client.h"
#include "runtime/device/log.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zingaroo::app {

/// The stand-in game server, which runs as a program of its own so that its sockets, its memory and its faults are not
/// the game's. It starts at once, and again at a request after it has ended, so that a retry finds it back; one that
/// keeps ending is waited for longer each time. While it cannot start, requests fail as to a server that is away.
///
/// Requests name only their path, such as "/slots/spin.php": it starts again on the port where it listened, but takes
/// another when that one is not to be had. Those that come while it starts wait for it.
class StandIn final : public Http {
public:
    /// How long it may take to say where it listens.
    static constexpr std::chrono::seconds startingTime{15};
    /// Once it has answered a request or run for `steadyTime`, it starts again at once; else its next start waits for
    /// this long from its last, which doubles, up to `longestPause`, each time that it fails to start or ends.
    static constexpr std::chrono::seconds shortestPause{1};
    static constexpr std::chrono::seconds longestPause{60};
    static constexpr std::chrono::seconds steadyTime{60};

    /// Starts `program --data folder`, `folder`'s bytes as they are. The stand-in keeps its certificate there.
    StandIn(std::filesystem::path program, std::filesystem::path folder, Log& log);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    /// Ends the stand-in, and waits for it.
    ~StandIn() override;

    void post(const std::string& path, const Form& form, Completion done) override;
    /// As `HttpsClient::finishSending`, for a program that ends without its event loop: within the same `limit`, it
    /// also hears a stand-in that is starting say where it listens, and sends it the requests that wait for it. A
    /// request that has failed for want of the stand-in, and whose completion has not run, counts as not arrived.
    bool finishSending(std::chrono::milliseconds limit);

private:
    struct Child;
    struct Waiting {
        std::string path;
        Form form;
        Completion done;
    };
    using Clock = std::chrono::steady_clock;

    void start();
    void readOutput();
    /// Writes what it has written to its standard error to the game's log.
    void readLog();
    void serve(std::string address);
    void send(const std::string& path, const Form& form, Completion done);
    void cannotStart(const std::string& reason);
    /// Takes note if it has ended.
    void checkEnd();
    /// After an end or a failed start.
    void planNextStart();
    void stop(std::chrono::milliseconds grace);
    /// Until it has said something, or ended, or `until`.
    void awaitChild(Clock::time_point until);
    void fail(Completion done, std::string reason);

    const std::filesystem::path program_;
    const std::filesystem::path folder_;
    Log& log_;
    platform::HttpsClient client_;
    std::unique_ptr<Child> child_;
    std::string address_; ///< Empty until it has said where it listens.
    /// Where it listened last, where it starts again: the game's connections to the same place are found again, and
    /// none to a new one can be made once the program's exit has begun, where the last report may start it.
    std::string lastPort_;
    bool ending_ = false; ///< Since the program's end has begun to wait for its last requests.
    std::vector<Waiting> waiting_;
    Clock::time_point lastStart_;
    Clock::time_point nextStart_;
    Clock::duration pause_ = shortestPause;
    std::uint64_t generation_ = 0; ///< Its starts.
    bool answered_ = false;        ///< Since the last start, by the stand-in of that start.
    int failuresToTell_ = 0;       ///< Requests that have failed, whose completions are yet to run.
    QObject calls_;                ///< Holds the completions that are yet to run, which go with it.
};

} // namespace zingaroo::app
