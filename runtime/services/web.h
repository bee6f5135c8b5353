#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zingaroo {

struct Drawing;

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens http and https addresses only.
    virtual void open(const std::string& url) = 0;
};

/// Fetches a remote picture. Nothing but its pixels reaches the game.
class BannerLoader {
public:
    virtual ~BannerLoader() = default;

    /// `done` runs once, with null after a failure.
    virtual void load(const std::string& url, std::function<void(std::shared_ptr<const Drawing>)> done) = 0;
};

} // namespace zingaroo
