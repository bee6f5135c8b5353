#include "platform/system/instance_call.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace zingaroo::platform {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view inFrontWord = "front\n";
constexpr std::string_view behindWord = "behind\n";
/// Enough for every start that a player could make at once; more are closed unanswered.
constexpr std::size_t mostWaiting = 16;

std::string describe(int error) {
    return std::generic_category().message(error);
}

std::string hex(std::uintmax_t number) {
    std::array<char, 2 * sizeof number + 1> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr;
    return {digits.data(), end};
}

/// Empty if the folder open as `folder` is a folder that only the user can reach, or else why not.
std::string privacyOf(int folder, const std::string& path) {
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return path + " cannot be looked at: " + describe(errno);
    if (!S_ISDIR(status.st_mode))
        return path + " is not a folder";
    if (status.st_uid != ::getuid())
        return path + " belongs to another user";
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return path + " is open to other users";
    return {};
}

/// Empty if nobody else can take away or replace what the user keeps in the folder open as `folder`, or else why not.
std::string safetyOf(int folder, const std::string& path) {
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return path + " cannot be looked at: " + describe(errno);
    if (status.st_uid != ::getuid() && status.st_uid != 0)
        return path + " belongs to another user";
    // In a folder with the sticky bit, such as /tmp, only an entry's owner may rename or remove it.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0)
        return path + " may be written in by other users";
    return {};
}

/// In the session's runtime folder, where it names one, or else in /tmp.
std::filesystem::path callFolder() {
    const char* const given = std::getenv("XDG_RUNTIME_DIR");
    if (const std::filesystem::path runtime = given ? given : ""; runtime.is_absolute())
        return runtime / "zingaroo";
    return std::filesystem::path("/tmp") / ("zingaroo-" + std::to_string(::getuid()));
}

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy_n(path.data(), std::min(path.size(), sizeof address.sun_path - 1), address.sun_path);
    return address;
}

/// Whether the other end of a connected or accepted socket runs as this user.
bool peerIsOwn(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

/// A start that gave up waiting, while this copy hung, has gone: its window is no longer wanted.
bool hasHungUp(int socket) {
    pollfd call{.fd = socket, .events = POLLRDHUP, .revents = 0};
    return ::poll(&call, 1, 0) != 0;
}

void say(int socket, std::string_view word) {
    // A caller that has gone, or that reads nothing, must not stop the game: the word fits the empty buffer anyway.
    [[maybe_unused]] const ssize_t sent = ::send(socket, word.data(), word.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

} // namespace

CallPlace::CallPlace(const std::filesystem::path& dataFolder) {
    struct stat data {};
    if (::stat(dataFolder.c_str(), &data) != 0) {
        refusal_ = "the data folder " + dataFolder.string() + " cannot be looked at: " + describe(errno);
        return;
    }
    name_ = "game-" + hex(data.st_dev) + "-" + hex(data.st_ino);

    const std::filesystem::path folder = callFolder();
    const std::string parent = folder.parent_path();
    const FileDescriptor above(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    refusal_ = above.isOpen() ? safetyOf(above.get(), parent) : parent + " cannot be opened: " + describe(errno);
    if (!refusal_.empty())
        return;
    // Made and opened from the folder that was checked, so that no path is looked up again on the way.
    const std::string own = folder.filename();
    if (::mkdirat(above.get(), own.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        refusal_ = folder.string() + " cannot be made: " + describe(errno);
        return;
    }
    FileDescriptor opened(::openat(above.get(), own.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.isOpen()) {
        refusal_ = folder.string() + " cannot be opened: " + describe(errno);
        return;
    }
    refusal_ = privacyOf(opened.get(), folder.string());
    if (refusal_.empty())
        folder_ = FileDescriptor(::fcntl(opened.get(), F_DUPFD_CLOEXEC, 0));
}

std::string CallPlace::address() const {
    return "/proc/self/fd/" + std::to_string(folder_.get()) + "/" + name_;
}

CallListener::CallListener(const CallPlace& place, std::function<void(Answer)> called)
    : place_(place), called_(std::move(called)) {
    if (!place.refusal().empty()) {
        refusal_ = place.refusal();
        return;
    }
    // Whatever lies there was left by a copy that ended without taking it away: the lock says none runs.
    if (::unlinkat(place.folder(), place.name().c_str(), 0) != 0 && errno != ENOENT) {
        refusal_ = "the old socket " + place.name() + " cannot be taken away: " + describe(errno);
        return;
    }
    socket_ = FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const sockaddr_un address = addressOf(place.address());
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    // The folder keeps strangers out already; the socket's own mode says the same.
    if (!socket_.isOpen() || ::bind(socket_.get(), generic, sizeof address) != 0 ||
        ::fchmodat(place.folder(), place.name().c_str(), S_IRUSR | S_IWUSR, 0) != 0 ||
        ::listen(socket_.get(), static_cast<int>(mostWaiting)) != 0) {
        refusal_ = "the socket " + place.name() + " cannot be made: " + describe(errno);
        socket_ = FileDescriptor(-1);
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(socket_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { accept(); });
}

CallListener::~CallListener() {
    waiting_->clear();
    if (socket_.isOpen())
        ::unlinkat(place_.folder(), place_.name().c_str(), 0);
}

void CallListener::accept() {
    while (true) {
        auto call = std::make_shared<FileDescriptor>(::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!call->isOpen())
            return;
        if (!peerIsOwn(call->get()) || hasHungUp(call->get()) || waiting_->size() >= mostWaiting)
            continue;
        waiting_->push_back(call);
        called_([waiting = waiting_, weakCall = std::weak_ptr(call)](bool inFront) {
            if (const auto open = weakCall.lock()) {
                say(open->get(), inFront ? inFrontWord : behindWord);
                std::erase(*waiting, open);
            }
        });
    }
}

CallOutcome callRunningCopy(const CallPlace& place, std::chrono::steady_clock::time_point deadline, std::string& why) {
    if (!place.refusal().empty()) {
        why = place.refusal();
        return CallOutcome::Refused;
    }
    struct stat status {};
    if (::fstatat(place.folder(), place.name().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return CallOutcome::Unheard;
    if (!S_ISSOCK(status.st_mode) || status.st_uid != ::getuid()) {
        why = place.name() + " was not made by the game";
        return CallOutcome::Refused;
    }
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = addressOf(place.address());
    if (!socket.isOpen() || ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return CallOutcome::Unheard;
    if (!peerIsOwn(socket.get())) {
        why = place.name() + " is listened to by another user";
        return CallOutcome::Refused;
    }

    std::string heard;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = socket.get(), .events = POLLIN, .revents = 0};
        if (left <= 0ms || ::poll(&waiting, 1, static_cast<int>(left.count())) == 0)
            return CallOutcome::Unanswered;
        std::array<char, 16> block{};
        const ssize_t count = ::recv(socket.get(), block.data(), block.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A copy that ends, or is killed, while it is being called closes the call unanswered.
        if (count <= 0)
            return CallOutcome::Unheard;
        heard.append(block.data(), static_cast<std::size_t>(count));
        if (heard == inFrontWord)
            return CallOutcome::InFront;
        if (heard == behindWord)
            return CallOutcome::Behind;
        if (heard.size() >= std::max(inFrontWord.size(), behindWord.size()) || heard.find('\n') != std::string::npos) {
            why = "the running game gave an answer that this version does not know";
            return CallOutcome::Refused;
        }
    }
}

} // namespace zingaroo::platform
