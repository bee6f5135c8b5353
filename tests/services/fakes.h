/*
 * In-memory doubles of the log and the store: a test hands them to the code it runs, then reads
 * the lines back or calls restart() to carry on from what was flushed.
 */
#pragma once

#include "runtime/device/local_store.h"
#include "runtime/device/log.h"

#include <vector>

namespace zingaroo::services_test {

struct RecordingLog final : Log {
    void write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

struct MemoryStore final : LocalStore {
    struct MemoryRecord final : Record {
        void flush() override { saved = data; }
        void noteRepair() override {}

        Values saved;
    };

    Record& open(const std::string& name) override { return records[name]; }
    void watchSaving(std::function<void(bool)>) override {}

    /// Forgets what was not flushed, as the end of a run does.
    void restart() {
        // A record that was never flushed goes back to a fresh Values but keeps its entry, so
        // references from open() stay good.
        for (auto& [name, record] : records)
            record.data = record.saved;
    }

    std::map<std::string, MemoryRecord> records;
};

} // namespace zingaroo::services_test
