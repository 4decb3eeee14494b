// The host of the one Lua environment that scripted card effects run in. Modules are looked up in
// the folder "Lua" of the persistent data folder first (so a player's or modder's file replaces the
// shipped one), then among the built-in scripts under assets/Lua/. The module "main" runs once when
// the host is first used and defines the global getCardEffectSimpleInfo, which the host keeps as a
// typed callback; a skill with a script runs the module "battle." + its script name before asking
// that callback for the summary.
//
// Scripts answer the callback with a plain table named like the summary's fields (see
// assets/Lua/main.lua); absent members keep the summary's defaults.
//
// Scripts run in a sandbox: no io, os or debug library, no dofile, loadfile or native libraries,
// no pattern matching (string.find, match, gmatch and gsub: a backtracking pattern runs unbounded
// inside one call), load takes text only, and each run has an instruction budget and the
// environment a memory cap.
//
// Every failure of a script (syntax, runtime error, missing module, missing global, a result of the
// wrong shape, a budget or the memory cap passed) is written to the log with the module's name and
// then thrown as a LuaException, so that the card use it belongs to fails while the battle goes on
// (BattleActorScenario::SelectTarget catches it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/SkillEffectInfo.h"
#include "core/Singleton.h"

struct lua_State;

namespace Varnok::Base {

class LuaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The script's card-effect function: (acting unit's guid, target unit's guid or "") -> summary.
// Empty when "main" did not define it; calling an empty one throws a LuaException.
class GetCardInfoDelegate {
public:
    GetCardInfoDelegate() = default;
    explicit operator bool() const { return functionRef_ != noFunction; }
    CardEffectSimpleInfo operator()(const std::string& actorGuid, const std::string& targetGuid) const;

private:
    friend class LuaCore;
    static constexpr int noFunction = -2;  // LUA_NOREF
    GetCardInfoDelegate(lua_State* env, int functionRef) : env_(env), functionRef_(functionRef) {}
    lua_State* env_ = nullptr;  // the environment the function lives in
    int functionRef_ = noFunction;
};

class LuaCore : public Singleton<LuaCore> {
public:
    LuaCore() = default;
    ~LuaCore() override;  // only tests destroy the host; it closes the environment

    static inline const std::string Lua_Path = "Lua";
    static inline lua_State* luaEnv = nullptr;
    static inline GetCardInfoDelegate cardInfoDelegate;

    // Limits of the scripts: one run (a module's first require, one call of the card-effect
    // function) may take this many Lua instructions, and the environment may hold this many bytes.
    // A script that goes past either is stopped with an error naming its module.
    static inline std::uint64_t InstructionBudget = 20'000'000;
    static inline std::size_t MemoryCap = std::size_t(64) << 20;

    void Init() override;

    // Requires the module (it runs only the first time) and returns the results of the require,
    // each as text.
    std::vector<std::string> DoLua(const std::string& moduleName);
    const GetCardInfoDelegate& GetDelegate() const { return cardInfoDelegate; }

    // The bytes of the override file of a module (dots as slashes, ".lua" appended, under the data
    // folder's Lua_Path), or nothing when there is none.
    static std::optional<std::string> CustomLoaderMethod(const std::string& moduleName);
};

}  // namespace Varnok::Base
