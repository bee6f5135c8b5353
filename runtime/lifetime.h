#pragma once

#include <memory>
#include <utility>

namespace zingaroo {

/// Ties callbacks to their owner: what `guard` wraps does nothing once the Lifetime is gone or has been ended.
/// Every listener and every reply handler that is handed to the device goes through one.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(alive_), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Cancels every callback, those guarded later included.
    void end() { alive_.reset(); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

} // namespace zingaroo
