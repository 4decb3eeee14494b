// How long saving and loading a large player takes (about 200 units wearing equipment with gems and
// 500 item stacks), and how many bytes the save writes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/EquipConfig.h"
#include "config/GameConfigManager.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "world/MainGame.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"

namespace {

namespace fs = std::filesystem;
using namespace Varnok;

constexpr int kUnits = 200;
constexpr int kStacks = 500;
// The extra rows take IDs 20000 to 20499. The range must stay clear of the shipped IDs, because
// AddItemRows appends without looking for duplicates.
constexpr int kFirstExtraItem = 20000;

// The shipped item table and enough plain resource rows for 500 stacks, as an override.
void AddItemRows() {
    auto doc = nlohmann::json::parse(*Common::ReadAssetText("Config/ItemConfig.json"));
    for (int i = 0; i < kStacks; ++i)
        doc["data"].push_back({{"ID", kFirstExtraItem + i}, {"Name", "材料"}, {"Type", 2}});
    // The file holds the whole table, shipped rows included, and not just the additions.
    Common::WriteFileAtomic(Config::GameConfigManager::OverrideFilePath("ItemConfig"), doc.dump());
}

// A new game's player with 200 units, 400 pieces of equipment with a gem each, and 500 stacks
// added. The benchmarks call it before their timed loops, so its cost is not measured. Profession
// 2004, gem row 1 and equipment 330 and 331 must stay in the tables.
std::shared_ptr<Base::PlayerData> LargePlayer() {
    auto player = Base::StartNewGame();
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(2004);
    const auto* gem = Config::EquipConfigManager::GetAttrConfig(1);
    for (int i = 0; i < kUnits; ++i) {
        // The second argument cycles through 1 to 9: i = 8 gives 9 and i = 9 gives 1 again.
        auto unit = Base::Utils::GetAdventurer(*row, 1 + i % 9, 1, false);
        for (int32_t equipId : {330, 331}) {
            auto piece = Base::Utils::GenerateEquip(equipId, 3, 0);
            piece->OpenSlot();
            piece->SetupGem(0, *gem);
            unit->AddModify(piece, false);
        }
        // The role data is made from the unit as it stands here, so the equipment has to be on it
        // already.
        player->AddCityRole(std::make_shared<Base::SerializableRoleData>(*unit), true);
    }
    for (int i = 0; i < kStacks; ++i) {
        // Each store gets 250 stacks, and no ID repeats, so no two of them are the same item. For
        // example, i = 0 puts ItemData(20000, 1) in scoreWarehouse and i = 499 puts
        // ItemData(20499, 500) in warehouse.
        auto& store = i % 2 ? *player->warehouse : *player->scoreWarehouse;
        store.AddItem(Base::ItemData(kFirstExtraItem + i, 1 + i));
    }
    return player;
}

void SaveLarge(benchmark::State& state) {
    auto player = LargePlayer();
    Base::SaveStore store;
    std::size_t bytes = 0;
    for (auto _ : state) {
        store.Write(*player);
        bytes = fs::file_size(store.SavePath());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The player does not change between iterations, so the last file size stands for every write.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The save's text alone, without the disk: a durable write adds two syncs (the file, then its
// folder), whatever the disk takes for them.
void SaveLargeText(benchmark::State& state) {
    auto player = LargePlayer();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Base::SaveStore::SaveText(*player);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void LoadLarge(benchmark::State& state) {
    auto player = LargePlayer();
    Base::SaveStore store;
    // Writing its own save first lets this benchmark run alone under a filter, without SaveLarge
    // before it.
    store.Write(*player);
    for (auto _ : state) {
        auto result = store.Read();
        if (result.outcome != Base::SaveLoadResult::Outcome::Loaded) state.SkipWithError(result.message.c_str());
        benchmark::DoNotOptimize(result.player);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(store.SavePath()));
}

BENCHMARK(SaveLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLargeText)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLarge)->Unit(benchmark::kMillisecond);

}  // namespace

// The set-up order matters: the data path is set before anything is written, the item rows are in
// place before InitGame, and the player services are registered before a benchmark starts a new
// game. The folder goes last, once no benchmark needs its save.
int main(int argc, char** argv) {
    Base::DebugInfo::DebugFlag = false;
    std::string tmpl = (fs::temp_directory_path() / "varnok-bench-XXXXXX").string();
    fs::path folder = ::mkdtemp(tmpl.data());
    Common::SetPersistentDataPath(folder);
    AddItemRows();
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(folder);
    return 0;
}
