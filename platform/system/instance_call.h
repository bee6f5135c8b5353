#pragma once

#include "platform/storage/file_descriptor.h"

#include <QSocketNotifier>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zingaroo::platform {

/// Where the copy of the game that runs on a data folder hears a later start on the same folder: a Unix socket in a
/// folder that is the user's alone, "zingaroo" in $XDG_RUNTIME_DIR or, without that, "zingaroo-<uid>" in /tmp. The
/// socket is named after the data folder's device and inode, as the instance lock lies on the folder itself, so that
/// two spellings of one folder meet and two folders never do.
class CallPlace {
public:
    /// Makes the folder, for its owner's eyes only, if it is missing. A folder that is not a folder, or that others
    /// than the user own, may write in or may read, is refused: whoever could plant a socket there could listen in
    /// the game's place. So is one in a folder where others could rename it: one that they own, or may write in
    /// without the sticky bit.
    explicit CallPlace(const std::filesystem::path& dataFolder);

    /// Why the place cannot be used, in words that a player can act on; empty if it can.
    const std::string& refusal() const { return refusal_; }

    /// The socket's address, through the folder that was checked, so that nothing renamed on the way counts.
    std::string address() const;
    /// The socket's name in `folder`.
    const std::string& name() const { return name_; }
    int folder() const { return folder_.get(); }

private:
    FileDescriptor folder_{-1};
    std::string name_;
    std::string refusal_;
};

/// While it lives, the game on this data folder hears each later start on it, on the thread that made it, as long as
/// that thread's event loop runs. A game that hangs therefore answers nobody.
class CallListener {
public:
    /// Told whether the window came to the front. It may be called later, but once.
    using Answer = std::function<void(bool inFront)>;

    /// Listens in place of whatever a killed copy left there, which the instance lock, held by the caller, shows to
    /// be nobody's. `refusal` tells why it cannot listen, if it cannot. `called` is handed each later start of the
    /// user's own; a connection from another user is closed unanswered. `place` must outlive the listener.
    CallListener(const CallPlace& place, std::function<void(Answer)> called);
    CallListener(const CallListener&) = delete;
    CallListener& operator=(const CallListener&) = delete;
    /// Takes the socket away, and closes unanswered the calls that still wait for their answer.
    ~CallListener();

    const std::string& refusal() const { return refusal_; }

private:
    void accept();

    const CallPlace& place_;
    std::function<void(Answer)> called_;
    FileDescriptor socket_{-1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::string refusal_;
    /// The calls that wait for their answer, which an answer that comes after the listener has gone finds closed.
    using Waiting = std::vector<std::shared_ptr<FileDescriptor>>;
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

/// What became of a call to the copy that holds the data folder.
enum class CallOutcome {
    InFront,    ///< It says that its window is in front.
    Behind,     ///< It tried, but its window did not get the focus: the desktop keeps it behind.
    Unanswered, ///< It took the call but said nothing by the deadline: it is busy or hangs.
    Unheard,    ///< Nobody listens: the copy is starting, ending, or cannot listen.
    Refused,    ///< The place, or what listens there, is not the user's own; `why` tells.
};

/// Asks the copy that listens at `place` to bring its window to the front, and waits for its answer until `deadline`.
/// Never waits when nobody listens.
CallOutcome callRunningCopy(const CallPlace& place, std::chrono::steady_clock::time_point deadline, std::string& why);

} // namespace zingaroo::platform
