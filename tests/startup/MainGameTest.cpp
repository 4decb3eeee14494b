// Start-up of the model root. These run in their own program: InitGame happens once per process.
#include <gtest/gtest.h>

#include <stdexcept>

#include "world/MainGame.h"
#include "core/Encryptor.h"
#include "core/MsgManager.h"
#include "platform/base/Settings.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

TEST(MainGameTest, InitGameRunsOnceAndBuildsTheCipherFromTheSaveKeySetting) {
    EXPECT_THROW(Utils::SaveCipher(), std::logic_error) << "no cipher before InitGame";
    Testing::TempDataDir data;
    data.Write("settings.json", R"({"saveKey":"OwnKey"})");
    Common::Settings::Reload();
    Testing::LogCapture log;

    MainGame::InitGame();
    EXPECT_TRUE(MainGame::initFlag);
    EXPECT_EQ(Utils::SaveCipher().EncodeString("存档"), Utils::Encryptor("OwnKey", 1024).EncodeString("存档"));
    EXPECT_FALSE(log.Contains("OwnKey")) << "the save key is never logged";

    // Each manager's Init ran once: one calendar listener of the task manager (dropped at the
    // first scene change) and one of the world manager (kept).
    auto& bus = MsgManager::Instance();
    EXPECT_EQ(bus.ListenerCount(EEvent::DateChange), 2u);
    EXPECT_EQ(bus.ListenerCount(EEvent::TaskRemove), 1u);
    const Utils::Encryptor* first = &Utils::SaveCipher();
    MainGame::InitGame();
    EXPECT_EQ(&Utils::SaveCipher(), first);
    EXPECT_EQ(bus.ListenerCount(EEvent::DateChange), 2u);
    bus.Clean();
    EXPECT_EQ(bus.ListenerCount(EEvent::DateChange), 1u);
}

// A manager whose Init reaches its own Instance, and one whose Init fails.
struct SelfReaching : Singleton<SelfReaching> {
    SelfReaching* seenInInit = nullptr;
    int inits = 0;
    void Init() override {
        ++inits;
        seenInInit = &Instance();
    }
};

struct FailingInit : Singleton<FailingInit> {
    void Init() override { throw std::runtime_error("no table"); }
};

TEST(SingletonTest, InitSeesTheStoredInstance) {
    SelfReaching& m = SelfReaching::Instance();
    EXPECT_EQ(m.seenInInit, &m);
    EXPECT_EQ(m.inits, 1);
    EXPECT_EQ(&SelfReaching::Instance(), &m);
}

TEST(SingletonTest, AFailedInitLeavesTheInstanceStored) {
    EXPECT_THROW(FailingInit::Instance(), std::runtime_error);
    EXPECT_TRUE(FailingInit::HasInstance());
    EXPECT_NO_THROW(FailingInit::Instance());
}

}  // namespace
