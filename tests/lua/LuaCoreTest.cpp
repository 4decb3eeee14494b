/*
 * Runs the Lua host, LuaCore, against small scripts that the tests write to disk, and checks its
 * answers, exceptions and log. A script goes either into the data folder, where it overrides, or
 * into a temporary assets folder, where it counts as built-in. Main runs when the first
 * LuaCore::Instance() creates the host, so a test writes its main before that call; battle modules
 * run later through DoLua, and the delegate calls main's getCardEffectSimpleInfo. The host is a
 * singleton, so the fixture destroys it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BaseBuff.h"
#include "config/BuffConfig.h"
#include "battle/LuaCore.h"
#include "platform/base/Paths.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Base;
namespace fs = std::filesystem;

namespace {

// Dots become folders: "battle.fire" gives "battle/fire.lua".
std::string ModuleFile(std::string module) {
    for (char& c : module)
        if (c == '.') c = '/';
    return module + ".lua";
}

class LuaHostTest : public ::testing::Test {
protected:
    // A host left by earlier code would keep the main it had already loaded and ignore the scripts
    // of this test.
    void SetUp() override { LuaCore::DestroyInstanceForTests(); }
    void TearDown() override {
        LuaCore::DestroyInstanceForTests();
        // A non-empty path means BuiltIn has swapped the assets folder, so only then is there a
        // path to restore and a folder to delete.
        if (!assets.empty()) {
            Common::SetAssetsPath(previousAssets);
            fs::remove_all(assets);
        }
    }

    // A script of the data folder's override folder.
    void Override(const std::string& module, const std::string& text) { data.Write("Lua/" + ModuleFile(module), text); }

    // A built-in script; the first one puts a temporary assets folder in place of the shipped one.
    void BuiltIn(const std::string& module, const std::string& text) {
        // From here on the shipped scripts are out of reach, the shipped main included, so a test
        // that uses BuiltIn must also write its own main.
        if (assets.empty()) {
            // mkdtemp replaces the six X in place, so it needs a writable buffer rather than a
            // constant.
            std::string tmpl = (fs::temp_directory_path() / "varnok-assets-XXXXXX").string();
            assets = ::mkdtemp(tmpl.data());
            // Must be read before SetAssetsPath, or TearDown would put the temporary folder back
            // as the assets path.
            previousAssets = Common::AssetsPath();
            Common::SetAssetsPath(assets);
        }
        fs::path file = assets / "Lua" / ModuleFile(module);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    Testing::TempDataDir data;
    Testing::LogCapture log;
    // Both stay empty until the first BuiltIn call.
    fs::path assets, previousAssets;
};

TEST_F(LuaHostTest, ShippedMainGivesAnEmptySummary) {
    LuaCore& host = LuaCore::Instance();
    EXPECT_TRUE(log.Contains("luaEnv Init"));
    // The host logs this text after the path of a script taken from the data folder; its absence
    // shows that main came from the assets.
    EXPECT_FALSE(log.Contains("使用外部lua"));
    ASSERT_TRUE(host.GetDelegate());

    // The empty target is how a card without a target reaches the delegate.
    for (const std::string target : {"0123456789abcdef0123456789abcdef", ""}) {
        CardEffectSimpleInfo info = host.GetDelegate()("fedcba9876543210fedcba9876543210", target);
        EXPECT_EQ(info.damage, 0);
        EXPECT_FALSE(info.isMagic);
        EXPECT_EQ(info.bpDamage, 0);
        EXPECT_TRUE(info.addBuffs.empty());
        EXPECT_TRUE(info.removeBuffs.empty());
        EXPECT_TRUE(info.actionFlags.empty());
        EXPECT_EQ(info.elementChange, 0);
        EXPECT_EQ(info.weatherReplace, 0);
        EXPECT_EQ(info.mpchange, 0);
        EXPECT_EQ(info.extraCritical, 0.0f);
        EXPECT_FALSE(info.isCritical);
    }
}

// Main and battle.frost exist in both folders with different results, battle.fire only among the
// built-in ones, so each answer tells which file was used.
TEST_F(LuaHostTest, DataFolderModulesWinOverBuiltInOnes) {
    BuiltIn("main", "function getCardEffectSimpleInfo(a, t) return { damage = 1 } end");
    BuiltIn("battle.fire", "return 'built-in fire'");
    BuiltIn("battle.frost", "return 'built-in frost'");
    // bpDamage packs both argument lengths into one number: "abc" and "" give 3 * 10 + 0 = 30. A
    // nil target would make #t raise an error instead.
    Override("main", "function getCardEffectSimpleInfo(a, t) return { damage = 7, bpDamage = #a * 10 + #t } end");
    Override("battle.frost", "return 'override frost'");

    LuaCore& host = LuaCore::Instance();
    EXPECT_TRUE(log.Contains((data.Path() / "Lua/main.lua").string() + "使用外部lua"));
    CardEffectSimpleInfo info = host.GetDelegate()("abc", "");
    EXPECT_EQ(info.damage, 7);
    EXPECT_EQ(info.bpDamage, 30) << "the guids reach the function as texts, the missing target as \"\"";

    // DoLua returns the results of require as texts, here the module's own value followed by the
    // path of its file.
    std::vector<std::string> fire = host.DoLua("battle.fire");
    ASSERT_EQ(fire.size(), 2u);
    EXPECT_EQ(fire[0], "built-in fire");
    EXPECT_EQ(fire[1], (assets / "Lua/battle/fire.lua").string()) << "require's second result: where it was found";
    EXPECT_EQ(host.DoLua("battle.frost").at(0), "override frost");
    EXPECT_TRUE(log.Contains((data.Path() / "Lua/battle/frost.lua").string() + "使用外部lua"));
    EXPECT_FALSE(log.Contains("fire.lua使用外部lua"));

    EXPECT_EQ(LuaCore::CustomLoaderMethod("battle.frost"), std::optional<std::string>("return 'override frost'"));
    EXPECT_EQ(LuaCore::CustomLoaderMethod("battle.fire"), std::nullopt) << "only the data folder is an override";
}

TEST_F(LuaHostTest, BattleModulesRunOnceAndWorkThroughMainsFunction) {
    // Entries of addBuffs are built from the game's configuration, so buff 30 needs a row. The
    // removeBuffs entries 5 and 6 have none and still pass, as they carry just an id and a
    // duration.
    Testing::Fixture<Config::BuffConfig> buffs({{"BuffConfig", R"({"data":[{"ID":30,"Name":"灼烧"}]})"}});
    // Main and the battle modules share their globals: main looks up effects.current at each call,
    // so a module that sets it later changes what the same function answers.
    BuiltIn("main", R"(
        effects = {}
        function getCardEffectSimpleInfo(actor, target)
            if effects.current == nil then return {} end
            return effects.current(actor, target)
        end)");
    // fireRuns counts how often the module body runs and comes back both as its result and as
    // bpDamage. The values 12.9 and -1.9 show the rounding: flooring would turn -1.9 into -2,
    // cutting gives -1.
    BuiltIn("battle.fire", R"(
        fireRuns = (fireRuns or 0) + 1
        effects.current = function(actor, target)
            return {
                damage = 12.9, isMagic = true, bpDamage = fireRuns,
                addBuffs = { { buffId = 30, duration = 2 } },
                removeBuffs = { { buffId = 5, duration = 1 }, { buffId = 6, duration = 3 } },
                actionFlags = { 40, 1 },
                elementChange = -1.9, weatherReplace = 3, mpchange = 2,
                extraCritical = 0.25, isCritical = true,
            }
        end
        return fireRuns)");

    LuaCore& host = LuaCore::Instance();
    EXPECT_EQ(host.GetDelegate()("a", "b").damage, 0) << "before its battle module runs, main answers alone";
    EXPECT_EQ(host.DoLua("battle.fire").at(0), "1");
    // A second run would return "2". The stored value also comes back alone, without the file path
    // that follows it on the first require.
    EXPECT_EQ(host.DoLua("battle.fire"), std::vector<std::string>{"1"}) << "a required module does not run again";

    CardEffectSimpleInfo info = host.GetDelegate()("a", "b");
    EXPECT_EQ(info.damage, 12) << "fractions are cut toward zero";
    EXPECT_TRUE(info.isMagic);
    EXPECT_EQ(info.bpDamage, 1);
    ASSERT_EQ(info.addBuffs.size(), 1u);
    EXPECT_EQ(info.addBuffs[0]->buffId, 30);
    EXPECT_EQ(info.addBuffs[0]->duration, 2);
    ASSERT_EQ(info.removeBuffs.size(), 2u);
    EXPECT_EQ(info.removeBuffs[1].buffId, 6);
    EXPECT_EQ(info.removeBuffs[1].duration, 3);
    // The order of the script's list is kept, and a plain number such as 1 arrives as its enum
    // value, Kill.
    EXPECT_EQ(info.actionFlags, (std::vector<EBattleActionFlag>{static_cast<EBattleActionFlag>(40), EBattleActionFlag::Kill}));
    EXPECT_EQ(info.elementChange, -1);
    EXPECT_EQ(info.weatherReplace, 3);
    EXPECT_EQ(info.mpchange, 2);
    EXPECT_FLOAT_EQ(info.extraCritical, 0.25f);
    EXPECT_TRUE(info.isCritical);
}

// Every failure of a script is logged with its module and thrown; the host keeps answering.
TEST_F(LuaHostTest, ScriptFailuresAreLoggedAndTheHostGoesOn) {
    const std::string goodMain = "function getCardEffectSimpleInfo(a, t) return {} end";
    // The target is appended to the error, so calling with "b" must log "no target b"; this shows
    // that the script's own message survives.
    const std::string raisingMain = "function getCardEffectSimpleInfo(a, t) error('no target ' .. t) end";
    const auto call = [](LuaCore& host) { host.GetDelegate()("a", "b"); };
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, std::string>> scripts;  // override modules
        // True when creating the host throws, which happens when main cannot be compiled or fails
        // while running. A main that runs but leaves no usable function lets creation succeed and
        // fails at the delegate call instead.
        bool initFails;
        std::function<void(LuaCore&)> act;  // must throw a LuaException
        std::vector<std::string> logged;
    };
    // Each row names the log pieces that let a script's writer find the mistake: the module, the
    // field or the entry, counted from 1 as in Lua. The last row starts with the escape byte and
    // "Lua" that mark a precompiled chunk, which must be refused for being binary.
    const std::vector<Case> cases{
        {"syntax error in main", {{"main", "function getCardEffectSimpleInfo(a, t) return {"}}, true, call,
         {"Lua module 'main' failed", "main.lua", "not defined"}},
        {"runtime error in main", {{"main", "error('main broke')"}}, true, call, {"Lua module 'main' failed", "main broke"}},
        {"main without the function", {{"main", "getCardEffectSimpleInfo = 5"}}, false, call,
         {"Lua module 'main' defines no function getCardEffectSimpleInfo (it is number)", "not defined"}},
        {"missing battle module", {{"main", goodMain}}, false, [](LuaCore& h) { h.DoLua("battle.nothing"); },
         {"Lua module 'battle.nothing' failed", "not found", "battle/nothing.lua"}},
        {"syntax error in a battle module", {{"main", goodMain}, {"battle.broken", "local = 1"}}, false,
         [](LuaCore& h) { h.DoLua("battle.broken"); }, {"Lua module 'battle.broken' failed", "battle/broken.lua"}},
        {"runtime error in the function", {{"main", raisingMain}}, false, call,
         {"getCardEffectSimpleInfo of module 'main' failed", "no target b"}},
        {"a result that is no table", {{"main", "function getCardEffectSimpleInfo() return 5 end"}}, false, call,
         {"must return a summary table, not number"}},
        {"a field of the wrong kind", {{"main", "function getCardEffectSimpleInfo() return { damage = 'lots' } end"}},
         false, call, {"summary field 'damage' must be a number, not string"}},
        {"a flag that is no boolean", {{"main", "function getCardEffectSimpleInfo() return { isCritical = 1 } end"}},
         false, call, {"summary field 'isCritical' must be a boolean, not number"}},
        {"a buff entry without layers",
         {{"main", "function getCardEffectSimpleInfo() return { removeBuffs = { { buffId = 5 } } } end"}}, false, call,
         {"entry 1 of summary field 'removeBuffs' has no duration"}},
        {"a buff the game has no row for",
         {{"main", "function getCardEffectSimpleInfo() return { addBuffs = { { buffId = 999, duration = 1 } } } end"}},
         false, call, {"returned a buff the game cannot make", "BuffId=999"}},
        {"a precompiled chunk", {{"main", goodMain}, {"battle.compiled", "\x1bLua\x54"}}, false,
         [](LuaCore& h) { h.DoLua("battle.compiled"); }, {"Lua module 'battle.compiled' failed", "binary chunk"}},
    };

    // The table has no rows, so buff 999 of the cases cannot be made.
    Testing::Fixture<Config::BuffConfig> buffs({{"BuffConfig", R"({"data":[]})"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new host and an empty script folder, or modules of the case before
        // would still be loaded or found.
        LuaCore::DestroyInstanceForTests();
        fs::remove_all(data.Path() / "Lua");
        for (const auto& [module, text] : c.scripts) Override(module, text);
        Override("battle.ok", "return 'ok'");
        // A capture of its own keeps messages of earlier cases from satisfying this one's checks.
        Testing::LogCapture caseLog;

        if (c.initFails)
            EXPECT_THROW(LuaCore::Instance(), LuaException);
        else
            EXPECT_NO_THROW(LuaCore::Instance());
        // After a failed creation this second call must return a host rather than throw again. Its
        // delegate then throws because the function is not defined, and DoLua still works.
        LuaCore& host = LuaCore::Instance();
        EXPECT_THROW(c.act(host), LuaException);
        for (const std::string& piece : c.logged) EXPECT_TRUE(caseLog.Contains(piece)) << piece;
        EXPECT_EQ(host.DoLua("battle.ok").at(0), "ok");
    }
}

TEST_F(LuaHostTest, ModuleNamesNeitherLeaveTheFoldersNorRunAsCode) {
    Override("main", "function getCardEffectSimpleInfo() return {} end");
    // Lies in the data folder itself, one level above the Lua folder that modules are read from.
    data.Write("escaped.lua", "return 'escaped'");
    LuaCore& host = LuaCore::Instance();

    // Joining a folder with an absolute path in std::filesystem drops the folder, so an absolute
    // module name could otherwise name any .lua file.
    const std::string absolute = (data.Path() / "escaped").string();
    // With a dot in the temporary path the name would turn into a different path, and "not found"
    // would prove nothing.
    if (absolute.find('.') == std::string::npos) {  // dots would already change the path
        EXPECT_THROW(host.DoLua(absolute), LuaException);
        EXPECT_TRUE(log.Contains("not found"));
    }
    try {
        // If the name were pasted into a piece of Lua code, the quote would end the string,
        // error('injected') would run and the dashes would comment out the rest. The expected "not
        // found" shows that the whole text was taken as a name.
        host.DoLua("battle.x') error('injected') --");
        ADD_FAILURE() << "a name with a quote found a module";
    } catch (const LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("not found"), std::string::npos) << e.what();
    }
}

TEST_F(LuaHostTest, ScriptsCannotReachFilesCommandsNativeCodeOrBinaryChunks) {
    Override("main", "function getCardEffectSimpleInfo() return {} end");
    // The probe returns four booleans. The first counts its arguments with select('#', ...), since
    // the length of a list with nils is unreliable, and tries ("x").find because methods are
    // reached through the string metatable. The next two want compiled chunks refused in either
    // mode and text still loaded, with a given environment too. For the last, f has nil as its
    // environment, so reading y must raise; if load dropped the explicit nil, y would be an
    // ordinary missing global and pcall would succeed.
    Override("battle.probe", R"(
        local function absent(...)
            for i = 1, select('#', ...) do if select(i, ...) ~= nil then return false end end
            return true
        end
        local compiled = string.dump(function() return 1 end)
        local f = load("return y", "c", "t", nil)
        return tostring(absent(io, os, debug, dofile, loadfile, package.loadlib, package.searchpath,
                               package.loaded.io, package.loaded.os, package.loaded.debug,
                               string.find, string.match, string.gmatch, string.gsub, ("x").find)) .. " " ..
               tostring(load(compiled, "c", "b") == nil and load(compiled) == nil) .. " " ..
               tostring(load("return 40 + 2")() == 42 and load("return x", "c", "bt", { x = 7 })() == 7) .. " " ..
               tostring(not pcall(f)))");
    LuaCore& host = LuaCore::Instance();
    EXPECT_EQ(host.DoLua("battle.probe").at(0), "true true true true")
        << "no io, os, debug, file loaders or pattern functions; load takes text only and passes an explicit nil "
           "environment on";
}

// Repeats the fixture with limits low enough for runaway scripts to hit them quickly. The limits
// are static and outlive a test, so TearDown puts the former values back.
class LuaLimitsTest : public LuaHostTest {
protected:
    void SetUp() override {
        LuaHostTest::SetUp();
        LuaCore::InstructionBudget = 2'000'000;
        // 8 << 20 is 8,388,608 bytes, or 8 MiB.
        LuaCore::MemoryCap = std::size_t(8) << 20;
    }
    void TearDown() override {
        LuaCore::InstructionBudget = budget;
        LuaCore::MemoryCap = cap;
        LuaHostTest::TearDown();
    }
    // Initialised when the fixture is constructed, which is before SetUp lowers the limits, so
    // these hold the values to restore.
    const std::uint64_t budget = LuaCore::InstructionBudget;
    const std::size_t cap = LuaCore::MemoryCap;
};

TEST_F(LuaLimitsTest, AScriptPastItsInstructionBudgetOrMemoryCapIsStoppedNamingItsModule) {
    struct Case {
        std::string module, text, problem;
    };
    // The rows cover ways round a simple limit: battle.catches wraps its loop in pcall, which must
    // not swallow the stop, and battle.coroutines spins outside the main thread. The hoard grows
    // by many distinct strings, while battle.huge asks for 1 << 30 bytes, 1 GiB, at once. The last
    // two fail because find and gsub do not exist, so the error names the missing function.
    const std::vector<Case> cases{
        {"battle.spin", "while true do end", "budget"},
        {"battle.catches", "while true do pcall(function() while true do end end) end", "budget"},
        {"battle.coroutines", "local c = coroutine.wrap(function() while true do end end) c()", "budget"},
        {"battle.hoard", "hoard = {} for i = 1, 1e9 do hoard[i] = string.rep('x', 100) .. i end", "memory"},
        {"battle.huge", "return string.rep('x', 1 << 30)", "memory"},
        // Patterns that backtrack for ages inside one call, where no budget could stop them.
        {"battle.pattern", "return string.find(('a'):rep(1000), '.-.-.-b')", "find"},
        {"battle.method", "return (('a'):rep(1000)):gsub('.-.-.-b', '')", "gsub"},
    };
    // Only the target "spin" loops forever; other calls return 3, which serves as the check that
    // the host still answers.
    Override("main", R"(
        function getCardEffectSimpleInfo(a, t)
            if t == "spin" then while true do end end
            return { damage = 3 }
        end)");
    for (const Case& c : cases) Override(c.module, c.text);
    Override("battle.ok", "return 'ok'");
    LuaCore& host = LuaCore::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        try {
            host.DoLua(c.module);
            ADD_FAILURE() << "the script was not stopped";
        } catch (const LuaException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Lua module '" + c.module + "' failed"), std::string::npos) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
        // The budget has to start afresh for a later call: battle.spin has just used it up, and
        // main must still get to run.
        EXPECT_EQ(host.GetDelegate()("a", "b").damage, 3) << "the host goes on";
    }
    // The budget covers calls of main's function as well as the running of modules.
    EXPECT_THROW(host.GetDelegate()("a", "spin"), LuaException);
    EXPECT_TRUE(log.Contains("getCardEffectSimpleInfo of module 'main' failed: "));
    EXPECT_EQ(host.DoLua("battle.ok").at(0), "ok");
}

// Two kinds of link are tried: a module file that is itself a link, and a linked folder with an
// ordinary file in it. Both lead to elsewhere/, which is in the data folder but outside Lua/.
TEST_F(LuaHostTest, AModuleFileLinkedFromOutsideItsFolderIsRefused) {
    Override("main", "function getCardEffectSimpleInfo() return {} end");
    data.Write("elsewhere/secret.lua", "return 'outside'");
    BuiltIn("battle.linked", "return 'built-in'");
    fs::create_directories(data.Path() / "Lua/battle");
    fs::create_symlink(data.Path() / "elsewhere/secret.lua", data.Path() / "Lua/battle/linked.lua");
    fs::create_symlink(data.Path() / "elsewhere", data.Path() / "Lua/away");
    LuaCore& host = LuaCore::Instance();
    // The refused override is treated as absent, so the search goes on to the built-in script of
    // the same name. The module away.secret has no built-in counterpart and therefore fails.
    EXPECT_EQ(host.DoLua("battle.linked").at(0), "built-in");
    EXPECT_THROW(host.DoLua("away.secret"), LuaException);
    EXPECT_EQ(LuaCore::CustomLoaderMethod("battle.linked"), std::nullopt);
}

}  // namespace
