// How long the shipped tables take to load cold through their managers, and how many bytes of
// documents that parses per second. Loading grows with the content, so this is watched as rows are
// added.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "config/ConfigRegistry.h"
#include "core/DebugInfo.h"
#include "platform/base/Paths.h"

namespace {

using Varnok::Config::TableInfo;

int64_t DocumentBytes(const std::string& name) {
    auto text = Varnok::Common::ReadAssetText("Config/" + name);
    return text ? static_cast<int64_t>(text->size()) : 0;
}

void LoadOne(benchmark::State& state, TableInfo table, int64_t bytes) {
    for (auto _ : state) {
        table.reset();
        benchmark::DoNotOptimize(table.load());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Every table dropped first, then each loaded: a table whose rows look into another loads that one
// too, so dropping and loading one at a time would load some tables twice a round.
void LoadAll(benchmark::State& state, std::vector<TableInfo> tables, int64_t bytes) {
    for (auto _ : state) {
        for (auto& t : tables) t.reset();
        for (auto& t : tables) benchmark::DoNotOptimize(t.load());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

}  // namespace

int main(int argc, char** argv) {
    Varnok::Base::DebugInfo::DebugFlag = false;
    std::vector<TableInfo> shipped;
    int64_t total = 0;
    for (const auto& t : Varnok::Config::RegisteredTables()) {
        if (!t.reset || !Varnok::Common::FindAsset("Config/" + t.name)) continue;
        int64_t bytes = DocumentBytes(t.name);
        total += bytes;
        shipped.push_back(t);
        benchmark::RegisterBenchmark(("LoadTable/" + t.name).c_str(), LoadOne, t, bytes);
    }
    benchmark::RegisterBenchmark("LoadAllTables", LoadAll, shipped, total);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
