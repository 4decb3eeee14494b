// Replays the checked-in inputs of every fuzz harness (corpus/<harness>/*): the inputs that once
// broke a reader, and the seeds, stay good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/Harnesses.h"
#include "platform/base/Paths.h"

namespace {

namespace fs = std::filesystem;

// The tests run with the source tree's assets; the corpus lives beside them in the source tree.
fs::path Corpus() { return Varnok::Common::AssetsPath().parent_path() / "tests" / "fuzz" / "corpus"; }

TEST(FuzzCorpusTest, EveryCheckedInInputPassesItsHarness) {
    for (const auto& harness : Varnok::Fuzz::All()) {
        const fs::path folder = Corpus() / harness.name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        std::size_t inputs = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            try {
                harness.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "escaped: " << e.what();
            }
            ++inputs;
        }
        EXPECT_GT(inputs, 0u) << harness.name;
    }
}

}  // namespace
