#include "platform/standin/standin_analytics.h"

#include "platform/storage/atomic_file.h"

#include <algorithm>

namespace zingaroo::platform {
namespace {

void dropOldestLines(std::string& lines) {
    if (lines.size() > StandInAnalytics::largestFile)
        lines.erase(0, lines.find('\n', lines.size() - StandInAnalytics::largestFile - 1) + 1);
}

/// What this writes: lines that each hold a path from the root, without a byte below a space.
bool arePageViews(std::string_view lines) {
    if (!lines.empty() && lines.back() != '\n')
        return false;
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start);
        const std::string_view line = lines.substr(start, end - start);
        if (!line.starts_with('/') ||
            std::ranges::any_of(line, [](char byte) { return static_cast<unsigned char>(byte) < ' '; }))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void StandInAnalytics::startTracking(const std::string&, int dispatchIntervalSeconds) {
    dispatcher_.emplace(scheduler_, std::max(dispatchIntervalSeconds, 1), [this] { dispatch(); });
    dispatcher_->start();
}

void StandInAnalytics::trackPageView(const std::string& path) {
    if (!dispatcher_)
        return;
    // A path starts at the root, and may hold a name from outside, which must not start a line of its own.
    if (!path.starts_with('/'))
        waiting_ += '/';
    for (const char byte : path)
        waiting_ += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    waiting_ += '\n';
    dropOldestLines(waiting_);
}

void StandInAnalytics::stopTracking() {
    dispatcher_.reset();
    dispatch();
}

void StandInAnalytics::dispatch() {
    if (waiting_.empty())
        return;
    // Only what holds page views is written again; anything else, through a link or not, makes way whole. Since no
    // more is ever written, a larger file is none of these.
    const FileContent earlier = readFile(file_, largestFile);
    const bool kept = earlier.status == FileContent::Status::Read && arePageViews(earlier.text);
    const bool failed = earlier.status == FileContent::Status::Failed;
    if (earlier.status != FileContent::Status::Missing && !kept &&
        !setAsideUnreadable(failed ? earlier.text : "Not lines of page paths"))
        return;
    std::string lines = kept ? earlier.text + waiting_ : waiting_;
    dropOldestLines(lines);
    // Page views are not worth a frame's wait for the disk.
    if (std::string error; replaceFile(file_, lines, &error, Durability::Unsynced))
        waiting_.clear();
    else
        log_.write("The page views could not be written: " + error);
}

bool StandInAnalytics::setAsideUnreadable(const std::string& reason) {
    std::error_code error;
    const std::filesystem::path aside = setAside(file_, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        log_.write("The page views in " + file_.string() + " cannot be read (" + reason + ") nor set aside (" +
                   error.message() + "); nothing is written over them");
        return false;
    }
    if (!error)
        log_.write("The page views in " + file_.string() + " cannot be read (" + reason + "); they were set aside as " +
                   aside.filename().string());
    return true;
}

} // namespace zingaroo::platform
