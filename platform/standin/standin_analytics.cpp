#include "platform/standin/standin_analytics.h"

#include "platform/storage/atomic_file.h"

#include <algorithm>

namespace zingaroo::platform {
namespace {

void dropOldestLines(std::string& lines) {
    if (lines.size() > StandInAnalytics::largestFile)
        lines.erase(0, lines.find('\n', lines.size() - StandInAnalytics::largestFile - 1) + 1);
}

} // namespace

void StandInAnalytics::startTracking(const std::string&, int dispatchIntervalSeconds) {
    dispatcher_.emplace(scheduler_, std::max(dispatchIntervalSeconds, 1), [this] { dispatch(); });
    dispatcher_->start();
}

void StandInAnalytics::trackPageView(const std::string& path) {
    if (!dispatcher_)
        return;
    // A path may hold a name from outside, which must not start a line of its own.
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
    const FileContent earlier = readFile(file_);
    if (earlier.status == FileContent::Status::Failed && !setAsideUnreadable(earlier.text))
        return;
    std::string lines = earlier.status == FileContent::Status::Read ? earlier.text + waiting_ : waiting_;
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
