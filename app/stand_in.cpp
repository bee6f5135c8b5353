#include "app/stand_in.h"

#include "platform/storage/file_descriptor.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <optional>
#include <string_view>
#include <system_error>

namespace zingaroo::app {
namespace {

using platform::FileDescriptor;

/// Where the stand-in keeps the certificate that it serves, in the folder that it is given. The game knows it rather
/// than reading it back from the stand-in's line, which a line feed in the folder's name would cut short.
constexpr const char* certificateName = "certificate.pem";

/// Its two lines are short: a program that writes this much without them is not the stand-in.
constexpr std::size_t largestGreeting = std::size_t{64} << 10;

std::system_error lastError(const std::string& what) {
    return {errno, std::generic_category(), what};
}

/// Whether `address` is "https://127.0.0.1:PORT" and nothing more. A user name, a path or a query could take the
/// stand-in's accounts and passwords to another server.
bool isLoopbackAddress(std::string_view address) {
    constexpr std::string_view prefix = "https://127.0.0.1:";
    constexpr unsigned largestPort = 65535;
    if (!address.starts_with(prefix))
        return false;
    const std::string_view digits = address.substr(prefix.size());
    unsigned port = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    return error == std::errc{} && stop == end && !digits.starts_with('0') && port <= largestPort;
}

std::string endOf(const siginfo_t& end) {
    if (end.si_code == CLD_EXITED)
        return "exit status " + std::to_string(end.si_status);
    const char* name = ::sigabbrev_np(end.si_status);
    return "killed by " + (name ? "SIG" + std::string(name) : "signal " + std::to_string(end.si_status));
}

struct Launched {
    pid_t id;
    int handle; ///< A pidfd, which becomes readable when the process ends.
};

/// Starts `program --data folder`, and `--port port` unless `port` is empty, with `output` as its standard output and
/// `errors` as its standard error. Throws `std::system_error`.
Launched launch(const std::filesystem::path& program, const std::filesystem::path& folder, std::string port, int output,
                int errors) {
    std::array<int, 2> report{};
    if (::pipe2(report.data(), O_CLOEXEC) != 0)
        throw lastError("pipe");
    const FileDescriptor reportRead(report[0]);
    std::optional<FileDescriptor> reportWrite(std::in_place, report[1]);
    const FileDescriptor nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!nothing.isOpen())
        throw lastError("/dev/null");
    // The path's bytes as they are, whatever their encoding: the stand-in must keep its data in this very folder.
    std::string option = "--data";
    std::string portOption = "--port";
    std::array<char*, 6> arguments{
        const_cast<char*>(program.c_str()),         option.data(), const_cast<char*>(folder.c_str()),
        port.empty() ? nullptr : portOption.data(), port.data(),   nullptr};

    const pid_t game = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        throw lastError("fork");
    if (child == 0) {
        // Only calls that are safe between fork and exec in a process with threads.
        // Ends with the game however the game ends, even when it is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != game)
            ::_exit(1);
        // A group of its own: a terminal's interrupt or hang-up reaches the whole group at once, and the game, which
        // settles its last spin and reports it before it ends, must still find its server there. Such a group may not
        // write to the terminal (under `stty tostop` its first line would stop it), so its log goes to the game's.
        ::setpgid(0, 0);
        // Copied above 2 first, in case the game was started without a standard input or output.
        const int input = ::fcntl(nothing.get(), F_DUPFD, 3);
        const int written = ::fcntl(output, F_DUPFD, 3);
        const int logged = ::fcntl(errors, F_DUPFD, 3);
        if (input >= 0 && written >= 0 && logged >= 0 && ::dup2(input, STDIN_FILENO) >= 0 &&
            ::dup2(written, STDOUT_FILENO) >= 0 && ::dup2(logged, STDERR_FILENO) >= 0) {
            // The game's own files, its instance lock among them, stay the game's.
            ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            ::execv(program.c_str(), arguments.data());
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t told = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }

    // The report pipe closes unwritten as the program starts.
    reportWrite.reset();
    int error = 0;
    ssize_t count = 0;
    do
        count = ::read(reportRead.get(), &error, sizeof error);
    while (count < 0 && errno == EINTR);
    const int handle = count == 0 ? static_cast<int>(::syscall(SYS_pidfd_open, child, 0)) : -1;
    if (handle < 0) {
        if (count == 0)
            error = errno;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        throw std::system_error(error, std::generic_category(), program.string());
    }
    return {child, handle};
}

} // namespace

/// Its lines are short; one that is not is cut into pieces of this size.
constexpr std::size_t longestLogLine = 4096;

struct StandIn::Child {
    Child(int outputEnd, int logEnd, Launched launched)
        : id(launched.id), handle(launched.handle), ended(launched.handle, QSocketNotifier::Read),
          output(std::in_place, outputEnd), written(std::in_place, outputEnd, QSocketNotifier::Read),
          log(std::in_place, logEnd), logged(std::in_place, logEnd, QSocketNotifier::Read) {
        late.setSingleShot(true);
    }

    const pid_t id;
    const FileDescriptor handle;
    QSocketNotifier ended;
    /// Closed once it has said where it listens: what it writes afterwards is dropped, rather than kept for nobody.
    std::optional<FileDescriptor> output;
    std::optional<QSocketNotifier> written;
    std::size_t writtenSize = 0;
    std::string unfinishedLine;
    std::optional<std::string> address;
    bool namedCertificate = false;
    QTimer late;
    /// Its standard error, read for as long as it writes to it.
    std::optional<FileDescriptor> log;
    std::optional<QSocketNotifier> logged;
    std::string unfinishedLogLine;
};

StandIn::StandIn(std::filesystem::path program, std::filesystem::path folder, Log& log)
    : program_(std::move(program)), folder_(std::move(folder)), log_(log) {
    start();
}

StandIn::~StandIn() {
    stop(std::chrono::seconds(3));
}

void StandIn::post(const std::string& path, const Form& form, Completion done) {
    checkEnd();
    if (!address_.empty()) {
        send(path, form, std::move(done));
        return;
    }
    if (!child_ && Clock::now() >= nextStart_)
        start();
    if (!child_) {
        fail(std::move(done), "the stand-in server is away");
        return;
    }
    waiting_.push_back({path, form, std::move(done)});
}

bool StandIn::finishSending(std::chrono::milliseconds limit) {
    const Clock::time_point until = Clock::now() + limit;
    ending_ = true;
    checkEnd();
    while (!waiting_.empty() && child_ && Clock::now() < until)
        awaitChild(until);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    const bool answered = client_.finishSending(std::max(left, std::chrono::milliseconds::zero()));
    return answered && waiting_.empty() && failuresToTell_ == 0;
}

void StandIn::awaitChild(Clock::time_point until) {
    Child& child = *child_;
    std::array<pollfd, 3> watched{};
    std::size_t count = 0;
    for (const std::optional<FileDescriptor>* file : {&child.output, &child.log})
        if (*file)
            watched.at(count++) = {.fd = (*file)->get(), .events = POLLIN, .revents = 0};
    watched.at(count++) = {.fd = child.handle.get(), .events = POLLIN, .revents = 0};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (::poll(watched.data(), count, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
        return;
    // Each of these may end it, or find it ready.
    if (child.log)
        readLog();
    if (child_ && child_->output)
        readOutput();
    checkEnd();
}

void StandIn::start() {
    lastStart_ = Clock::now();
    ++generation_;
    answered_ = false;
    std::array<int, 2> output{};
    std::array<int, 2> log{};
    if (::pipe2(output.data(), O_CLOEXEC) != 0) {
        cannotStart(lastError("pipe").what());
        return;
    }
    if (::pipe2(log.data(), O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        cannotStart(lastError("pipe").what());
        return;
    }
    // Only the child writes to them, so that they read as ended once the child has ended.
    const FileDescriptor writeEnd(output[1]);
    const FileDescriptor logEnd(log[1]);
    Launched launched{};
    try {
        launched = launch(program_, folder_, lastPort_, writeEnd.get(), logEnd.get());
    } catch (const std::system_error& error) {
        ::close(output[0]);
        ::close(log[0]);
        cannotStart(error.what());
        return;
    }
    ::fcntl(output[0], F_SETFL, O_NONBLOCK);
    ::fcntl(log[0], F_SETFL, O_NONBLOCK);
    child_ = std::make_unique<Child>(output[0], log[0], launched);
    QObject::connect(&child_->ended, &QSocketNotifier::activated, [this] { checkEnd(); });
    QObject::connect(&*child_->written, &QSocketNotifier::activated, [this] { readOutput(); });
    QObject::connect(&*child_->logged, &QSocketNotifier::activated, [this] { readLog(); });
    QObject::connect(&child_->late, &QTimer::timeout,
                     [this] { cannotStart("it did not say where it listens in time"); });
    child_->late.start(startingTime);
}

void StandIn::readOutput() {
    Child& child = *child_;
    std::array<char, 4096> block{};
    const ssize_t count = ::read(child.output->get(), block.data(), block.size());
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0) {
        // One that was asked for its last port, which another program may have taken meanwhile, ends without a
        // word; the news of its end, which tells whether to start it on another, may come just after this.
        if (!lastPort_.empty()) {
            child.written.reset();
            child.output.reset();
            return;
        }
        cannotStart("it did not say where it listens");
        return;
    }
    child.writtenSize += static_cast<std::size_t>(count);
    child.unfinishedLine.append(block.data(), static_cast<std::size_t>(count));
    for (std::size_t end = 0; (end = child.unfinishedLine.find('\n')) != std::string::npos;) {
        const std::string line = child.unfinishedLine.substr(0, end);
        child.unfinishedLine.erase(0, end + 1);
        constexpr std::string_view url = "URL: ";
        if (line.starts_with(url) && !child.address)
            child.address = line.substr(url.size());
        // Only a sign that it is ready: a line feed in the folder's path would cut the path short.
        child.namedCertificate = child.namedCertificate || line.starts_with("Certificate: ");
        if (child.address && child.namedCertificate) {
            serve(*child.address);
            return;
        }
    }
    if (child.writtenSize > largestGreeting)
        cannotStart("it wrote more than " + std::to_string(largestGreeting) + " bytes without saying where it listens");
}

void StandIn::readLog() {
    Child& child = *child_;
    if (!child.log)
        return;
    std::array<char, 4096> block{};
    ssize_t count = 0;
    while ((count = ::read(child.log->get(), block.data(), block.size())) > 0) {
        child.unfinishedLogLine.append(block.data(), static_cast<std::size_t>(count));
        for (std::size_t end = 0; (end = child.unfinishedLogLine.find('\n')) != std::string::npos;) {
            log_.write("server: the stand-in says: " +
                       child.unfinishedLogLine.substr(0, std::min(end, longestLogLine)));
            child.unfinishedLogLine.erase(0, end + 1);
        }
        if (child.unfinishedLogLine.size() > longestLogLine) {
            log_.write("server: the stand-in says: " + child.unfinishedLogLine.substr(0, longestLogLine));
            child.unfinishedLogLine.erase(0, longestLogLine);
        }
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // It has ended, or at least its log has.
    if (!child.unfinishedLogLine.empty())
        log_.write("server: the stand-in says: " + std::exchange(child.unfinishedLogLine, {}));
    child.logged.reset();
    child.log.reset();
}

void StandIn::serve(std::string address) {
    // What it wrote before its lines comes before them.
    readLog();
    if (!isLoopbackAddress(address)) {
        cannotStart("it listens at an address other than https://127.0.0.1:PORT");
        return;
    }
    try {
        client_.trust(folder_ / certificateName);
    } catch (const std::runtime_error& error) {
        cannotStart(error.what());
        return;
    }
    child_->late.stop();
    child_->written.reset();
    child_->output.reset();
    address_ = std::move(address);
    lastPort_ = address_.substr(address_.rfind(':') + 1);
    log_.write("server: the stand-in listens at " + address_);
    for (Waiting& request : std::exchange(waiting_, {}))
        send(request.path, request.form, std::move(request.done));
}

void StandIn::send(const std::string& path, const Form& form, Completion done) {
    client_.post(address_ + path, form,
                 [this, generation = generation_, done = std::move(done)](const HttpResult& result) {
                     // A late answer from one that has ended since says nothing of the one started after it.
                     if (generation == generation_)
                         answered_ = answered_ || result.body;
                     done(result);
                 });
}

void StandIn::cannotStart(const std::string& reason) {
    if (child_)
        readLog();
    // Another program may have taken it meanwhile.
    lastPort_.clear();
    log_.write("server: the stand-in cannot start, so only Local play works: " + reason);
    stop(std::chrono::milliseconds::zero());
    planNextStart();
    for (Waiting& request : std::exchange(waiting_, {}))
        fail(std::move(request.done), "the stand-in server cannot start");
}

void StandIn::checkEnd() {
    if (!child_)
        return;
    siginfo_t end{};
    if (::waitid(P_PIDFD, child_->handle.get(), &end, WEXITED | WNOHANG) != 0 || end.si_pid == 0)
        return;
    // What it said before it ended counts, though the news of its end may come first.
    const auto saidMore = [this] {
        pollfd output{.fd = child_->output->get(), .events = POLLIN, .revents = 0};
        return ::poll(&output, 1, 0) > 0 && (output.revents & POLLIN) != 0;
    };
    while (address_.empty() && child_ && child_->output && saidMore())
        readOutput();
    if (!child_)
        return;
    // Its last words come before the news of its end.
    readLog();
    child_.reset();
    if (address_.empty()) {
        // Another program may have taken its last port meanwhile. Not at the program's end, where no connection to
        // another port can be made.
        if (!lastPort_.empty() && !ending_) {
            log_.write("server: the stand-in could not start on its last port, " + endOf(end) +
                       "; it starts on another");
            lastPort_.clear();
            start();
            return;
        }
        cannotStart("it ended, " + endOf(end) + ", before it said where it listens");
        return;
    }
    address_.clear();
    log_.write("server: the stand-in has ended, " + endOf(end) + "; it starts again when it is next needed");
    planNextStart();
}

void StandIn::planNextStart() {
    // One that has shown that it works may start again at once.
    if (answered_ || Clock::now() - lastStart_ >= steadyTime) {
        pause_ = shortestPause;
        nextStart_ = Clock::now();
        return;
    }
    nextStart_ = lastStart_ + pause_;
    pause_ = std::min<Clock::duration>(pause_ * 2, longestPause);
}

void StandIn::stop(std::chrono::milliseconds grace) {
    if (!child_)
        return;
    if (grace.count() > 0 && ::kill(child_->id, SIGTERM) == 0) {
        pollfd end{.fd = child_->handle.get(), .events = POLLIN, .revents = 0};
        while (::poll(&end, 1, static_cast<int>(grace.count())) < 0 && errno == EINTR) {
        }
    }
    // Nothing else can have waited for it, so its process id is still its own.
    ::kill(child_->id, SIGKILL);
    siginfo_t end{};
    while (::waitid(P_PIDFD, child_->handle.get(), &end, WEXITED) != 0 && errno == EINTR) {
    }
    readLog();
    child_.reset();
    address_.clear();
}

void StandIn::fail(Completion done, std::string reason) {
    ++failuresToTell_;
    QTimer::singleShot(0, &calls_, [this, done = std::move(done), reason = std::move(reason)] {
        --failuresToTell_;
        done({.body = std::nullopt, .failure = reason});
    });
}

} // namespace zingaroo::app
