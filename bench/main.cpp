/*
 * Runs the registered benchmarks and prints them through the library's own display reporter, with
 * a FrameCopies counter added on the way. The copy's time is learnt from the runs as they pass, so
 * a benchmark reported before FrameCopy goes without the counter.
 */
#include <benchmark/benchmark.h>

#include <iostream>

namespace {

/// Adds to each result its time as a multiple of FrameCopy's, which holds from one computer to another.
class RelativeReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> relative = runs;
        for (Run& run : relative) {
            // Of the aggregates only the median gets the counter; the others are passed on as they
            // are.
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median")
                continue;
            // Brings runs with different time units to seconds: 500 ns becomes 500 / 1e9 = 5e-7.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_name.function_name == "FrameCopy")
                copySeconds_ = seconds;
            if (copySeconds_ > 0)
                run.counters["FrameCopies"] = seconds / copySeconds_;
        }
        display_.ReportRuns(relative);
    }

    void Finalize() override { display_.Finalize(); }

private:
    BenchmarkReporter& display_ = *benchmark::CreateDefaultDisplayReporter();
    double copySeconds_ = 0;
};

} // namespace

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments))
        return EXIT_FAILURE;
    try {
        // Built after Initialize(), because the library picks its display reporter by the flags
        // parsed there.
        RelativeReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
