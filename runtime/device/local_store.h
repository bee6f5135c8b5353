#pragma once

#include "runtime/data/value.h"

#include <functional>

namespace zingaroo {

/// A named set of values that outlives the run. Changes reach the device only with `flush`.
class Record {
public:
    virtual ~Record() = default;

    /// Saves all values or none. If the device refuses, they live on in memory until the next flush.
    virtual void flush() = 0;

    /// Says that a stored value was of no use and has been replaced. Before the first flush that loses the old value,
    /// the store keeps the record as it was, so that nothing that was stored is ever lost without a trace.
    virtual void noteRepair() = 0;

    Values data;
};

class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// The same record for the same name as long as the store lives; empty on a fresh install. Never fails: a record
    /// that cannot be read starts empty.
    virtual Record& open(const std::string& name) = 0;

    /// `heard` learns at once, and then whenever it changes, whether every flushed record is on the device (true), or
    /// some live in memory only, since their last flush failed (false). Replaces any earlier listener.
    virtual void watchSaving(std::function<void(bool saved)> heard) = 0;
};

} // namespace zingaroo
