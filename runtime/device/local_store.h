#pragma once

#include "runtime/data/value.h"

namespace zingaroo {

/// A named set of values that outlives the run. Changes reach the device only with `flush`.
class Record {
public:
    virtual ~Record() = default;

    /// Saves all values or none. If the device refuses, they live on in memory until the next flush.
    virtual void flush() = 0;

    Values data;
};

class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// The same record for the same name as long as the store lives; empty on a fresh install. Never fails: a record
    /// that cannot be read starts empty.
    virtual Record& open(const std::string& name) = 0;
};

} // namespace zingaroo
