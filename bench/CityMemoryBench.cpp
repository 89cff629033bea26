// The client's resident memory standing in the city, as scripts/measure-memory.sh measures it: this build's
// client runs headless against the local servers with a returning player, once cold (an empty bundle cache)
// and once warm, and reports the kernel's figures. The budget is 20 MiB for the release build; a sanitized
// tree runs it as a smoke test only (its figures are the sanitizers').

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>

namespace {

constexpr double BudgetMiB = 20.0;

std::string RunMeasurement() {
    const std::string command = std::string("cd '") + SKARVO_SOURCE_DIR +
                                "' && bash scripts/measure-memory.sh '" + SKARVO_BUILD_DIR + "' '" +
                                SKARVO_CLIENT_EXECUTABLE + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    if (::pclose(pipe) != 0) output += "\n(the measurement failed)";
    return output;
}

// The figures of one run ("cold" or "warm"): resident in the city and the peak, in MiB.
struct Figures {
    double resident = 0;
    double peak = 0;
};

std::optional<Figures> FiguresOf(const std::string& output, const std::string& run) {
    const std::regex pattern(
        "== " + run +
        ":[^\\n]*\\n\\s*peak \\(VmHWM\\) ([0-9.]+) MiB, resident in the city \\(VmRSS\\) "
        "([0-9.]+) MiB");
    std::smatch match;
    if (!std::regex_search(output, match, pattern)) return std::nullopt;
    return Figures{std::stod(match[2].str()), std::stod(match[1].str())};
}

void BM_StandingInTheCity(benchmark::State& state) {
    std::string output;
    for (auto _ : state)
        output = RunMeasurement();
    const auto cold = FiguresOf(output, "cold");
    const auto warm = FiguresOf(output, "warm");
    if (!cold || !warm) {
        state.SkipWithError(("no figures from scripts/measure-memory.sh:\n" + output).c_str());
        return;
    }
    state.counters["cold_MiB"] = cold->resident;
    state.counters["warm_MiB"] = warm->resident;
    state.counters["peak_MiB"] = std::max(cold->peak, warm->peak);
    state.counters["budget_MiB"] = BudgetMiB;
}
BENCHMARK(BM_StandingInTheCity)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
