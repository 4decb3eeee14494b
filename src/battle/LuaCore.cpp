#include "battle/LuaCore.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "battle/BaseBuff.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Base {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMainModule = "main";
constexpr const char* kCardInfoFunction = "getCardEffectSimpleInfo";
constexpr const char* kPatternFunctions[] = {"find", "match", "gmatch", "gsub"};

// Lua reports errors by jumping out of C frames, which would skip C++ destructors. So the functions
// that Lua calls keep no C++ objects with destructors on their own frames: the searchers find and
// read files through C++ helpers that return before any Lua call, into this storage.
struct LoaderScratch {
    std::string path;
    std::string chunkName;
    std::string bytes;
    bool found = false;
};
LoaderScratch& Scratch() {
    static LoaderScratch scratch;
    return scratch;
}

void LogLine(Common::LogLevel level, const std::string& message, const std::string& trace = {}) noexcept {
    try {
        Common::LogWrite(level, message, trace);
    } catch (...) {
        // a failing log sink must not turn a script error into a crash
    }
}

[[noreturn]] void Fail(const std::string& message, const std::string& trace = {}) {
    LogLine(Common::LogLevel::Error, message, trace);
    throw LuaException(message);
}

// The file of a module under a folder: its dots become folder separators and ".lua" is appended.
// A name that would lead out of the folder (an absolute path, a "..", a link that resolves
// outside) names no file.
std::optional<fs::path> ModuleFile(const fs::path& folder, const std::string& moduleName) {
    std::string relative = moduleName;
    for (char& c : relative)
        if (c == '.') c = '/';
    relative += ".lua";
    return Common::PathInside(folder, relative);
}

fs::path OverrideFolder() { return Common::PersistentDataPath() / LuaCore::Lua_Path; }
fs::path BuiltInFolder() { return Common::AssetsPath() / "Lua"; }

// Fills the scratch with the module's file in the override or the built-in folder: its path (also when missing, for the
// "not found" message) and, when it exists, its bytes.
void FindModule(std::string_view moduleName, bool isOverride) noexcept {
    LoaderScratch& s = Scratch();
    s.found = false;
    s.bytes.clear();
    try {
        const fs::path folder = isOverride ? OverrideFolder() : BuiltInFolder();
        auto file = ModuleFile(folder, std::string(moduleName));
        s.path = file ? file->string() : (folder / "<invalid module name>").string();
        s.chunkName = "@" + s.path;
        std::error_code ec;
        if (!file || !fs::is_regular_file(*file, ec)) return;
        auto bytes = Common::ReadFileText(*file);
        if (!bytes) return;
        s.bytes = std::move(*bytes);
        s.found = true;
        if (isOverride) LogLine(Common::LogLevel::Info, s.path + "使用外部lua");
    } catch (...) {
        s.found = false;
    }
}

// A searcher of require: finds the module in one folder and hands back its loaded chunk with the
// file's path, or the line of require's "not found" message.
int SearchFolder(lua_State* L, bool isOverride) {
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    FindModule(std::string_view(name, length), isOverride);
    LoaderScratch& s = Scratch();
    if (!s.found) {
        lua_pushfstring(L, "no file '%s'", s.path.c_str());
        return 1;
    }
    // Text only: a precompiled chunk is not checked by Lua and could corrupt the game's memory.
    int status = luaL_loadbufferx(L, s.bytes.data(), s.bytes.size(), s.chunkName.c_str(), "t");
    s.bytes.clear();
    if (status != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, s.path.c_str(),
                          lua_tostring(L, -1));
    lua_pushstring(L, s.path.c_str());
    return 2;
}
int SearchOverride(lua_State* L) { return SearchFolder(L, true); }
int SearchBuiltIn(lua_State* L) { return SearchFolder(L, false); }

// ---- the sandbox ------------------------------------------------------------------------------

// What the running script has used of its instruction budget, and the memory the environment
// holds. One environment exists, so one of each.
struct Limits {
    std::uint64_t instructions = 0;
    std::size_t bytes = 0;
};
Limits& Use() {
    static Limits use;
    return use;
}

constexpr int kHookStep = 1000;

void* Allocate(void*, void* block, size_t oldSize, size_t newSize) {
    Limits& use = Use();
    const std::size_t old = block ? oldSize : 0;  // without a block, oldSize names a kind of object
    if (newSize == 0) {
        std::free(block);
        use.bytes -= old;
        return nullptr;
    }
    if (newSize > old && use.bytes - old + newSize > LuaCore::MemoryCap) return nullptr;  // Lua raises a memory error
    void* moved = std::realloc(block, newSize);
    if (moved) use.bytes = use.bytes - old + newSize;
    return moved;
}

// Counts instructions; past the budget every further instruction raises an error, so a script
// that catches the error with pcall still cannot go on.
void CountInstructions(lua_State* L, lua_Debug*) {
    Limits& use = Use();
    const int step = lua_gethookcount(L);
    use.instructions += static_cast<std::uint64_t>(step);
    if (use.instructions <= LuaCore::InstructionBudget) {
        if (step != kHookStep) lua_sethook(L, CountInstructions, LUA_MASKCOUNT, kHookStep);  // a coroutine stopped earlier
        return;
    }
    lua_sethook(L, CountInstructions, LUA_MASKCOUNT, 1);
    luaL_error(L, "the script ran past its budget of %I instructions", static_cast<lua_Integer>(LuaCore::InstructionBudget));
}

// An error outside protected mode (the host only calls Lua protected) ends the process, as Lua's
// own host would; the log says why first.
int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    LogLine(Common::LogLevel::Error, std::string("Lua error outside a protected call: ") + (message ? message : "?"));
    return 0;
}

void StartBudget(lua_State* L) {
    Use().instructions = 0;
    lua_sethook(L, CountInstructions, LUA_MASKCOUNT, kHookStep);
}

// load of text only: a precompiled chunk is not checked by Lua and could corrupt the game's memory.
int LoadText(lua_State* L) {
    const int given = lua_gettop(L);
    const int count = given < 3 ? 3 : given;  // an environment argument is passed on only when given
    lua_settop(L, count);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, count, LUA_MULTRET);
    return lua_gettop(L);
}

// Opens the libraries scripts may use (no io, os or debug: a script of the data folder must not
// run commands, touch files, end the game or reach into the host), leaves out the loaders of files
// and native libraries, and puts the game's two folders in place of Lua's own search paths.
int SetUpEnvironment(lua_State* L) {
    static const luaL_Reg libraries[] = {
        {LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package}, {LUA_COLIBNAME, luaopen_coroutine},
        {LUA_TABLIBNAME, luaopen_table},    {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
        {LUA_UTF8LIBNAME, luaopen_utf8},
    };
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }
    for (const char* name : {"dofile", "loadfile"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    lua_getglobal(L, "load");
    lua_pushcclosure(L, LoadText, 1);
    lua_setglobal(L, "load");

    // Lua's pattern matcher backtracks inside one C call, where the instruction budget never
    // fires: one pattern such as '.-.-.-b' would hold the battle for good. No shipped script
    // matches patterns, so the four functions are left out (strings reach them as methods through
    // this same table).
    lua_getglobal(L, LUA_STRLIBNAME);
    for (const char* name : kPatternFunctions) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);

    lua_getglobal(L, "package");
    for (const char* name : {"loadlib", "searchpath"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    for (const char* name : {"path", "cpath"}) {
        lua_pushliteral(L, "");
        lua_setfield(L, -2, name);
    }
    lua_getfield(L, -1, "searchers");
    lua_createtable(L, 3, 0);
    lua_rawgeti(L, -2, 1);  // the preload searcher stays first
    lua_rawseti(L, -2, 1);
    lua_pushcfunction(L, SearchOverride);
    lua_rawseti(L, -2, 2);
    lua_pushcfunction(L, SearchBuiltIn);
    lua_rawseti(L, -2, 3);
    lua_setfield(L, -3, "searchers");
    return 0;
}

// The error text with Lua's stack trace appended.
int MessageHandler(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    luaL_traceback(L, L, message, 1);
    return 1;
}

struct ProtectedError {
    std::string message;
    std::string trace;
};

// Runs the C function in protected mode with one light pointer argument. On success its results
// are left on the stack above `base` (the caller resets the stack); on failure the error is given
// back and the stack is reset.
std::optional<ProtectedError> RunProtected(lua_State* L, lua_CFunction function, void* argument, int& base) {
    base = lua_gettop(L);
    if (!lua_checkstack(L, 8)) return ProtectedError{"the Lua stack is full", {}};
    StartBudget(L);
    lua_pushcfunction(L, MessageHandler);
    lua_pushcfunction(L, function);
    lua_pushlightuserdata(L, argument);
    int status = lua_pcall(L, 1, LUA_MULTRET, base + 1);
    if (status == LUA_OK) {
        lua_remove(L, base + 1);  // the message handler
        return std::nullopt;
    }
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    std::string whole = text ? std::string(text, length) : std::string("unknown Lua error");
    lua_settop(L, base);
    if (status == LUA_ERRMEM) lua_gc(L, LUA_GCCOLLECT);  // give back what the failed script left unreachable
    ProtectedError error;
    std::size_t cut = whole.find("\nstack traceback:");
    error.message = whole.substr(0, cut);
    if (cut != std::string::npos) error.trace = whole.substr(cut + 1);
    return error;
}

// Resets the Lua stack when a reading leaves early.
class StackGuard {
public:
    StackGuard(lua_State* L, int top) : L_(L), top_(top) {}
    ~StackGuard() { lua_settop(L_, top_); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* L_;
    int top_;
};

int RequireProtected(lua_State* L) {
    const auto* moduleName = static_cast<const std::string*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    lua_getglobal(L, "require");
    lua_pushlstring(L, moduleName->data(), moduleName->size());
    lua_call(L, 1, LUA_MULTRET);
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        luaL_tolstring(L, i, nullptr);
        lua_replace(L, i);
    }
    return count;
}

int ReadCardInfoFunction(lua_State* L) {
    lua_getglobal(L, kCardInfoFunction);
    if (lua_type(L, -1) != LUA_TFUNCTION) {
        lua_pushinteger(L, LUA_NOREF);
        lua_pushstring(L, luaL_typename(L, -2));
        return 2;
    }
    lua_pushinteger(L, luaL_ref(L, LUA_REGISTRYINDEX));
    return 1;
}

// ---- the summary a script returns -------------------------------------------------------------

// The script's table is checked and copied in protected mode into a plain array of numbers and
// number lists, which is then read with raw accesses that cannot fail.
enum SummarySlot : int {
    SlotDamage = 1,
    SlotIsMagic,
    SlotBPDamage,
    SlotElementChange,
    SlotWeatherReplace,
    SlotMPChange,
    SlotExtraCritical,
    SlotIsCritical,
    SlotAddBuffs,     // buff id, layers, buff id, layers, ...
    SlotRemoveBuffs,  // the same
    SlotActionFlags,
};

// The value on top of the stack as a 32-bit integer (a fraction cut toward zero); nil is 0.
lua_Integer ToInt32(lua_State* L, const char* field) {
    const int type = lua_type(L, -1);
    if (type == LUA_TNIL) return 0;
    if (type != LUA_TNUMBER) return luaL_error(L, "summary field '%s' must be a number, not %s", field, lua_typename(L, type));
    lua_Integer value = 0;
    if (lua_isinteger(L, -1)) {
        value = lua_tointeger(L, -1);
    } else {
        const lua_Number n = lua_tonumber(L, -1);
        if (!(n > -2147483649.0 && n < 2147483648.0))
            return luaL_error(L, "summary field '%s' is out of range", field);
        value = static_cast<lua_Integer>(n);
    }
    if (value < INT32_MIN || value > INT32_MAX) return luaL_error(L, "summary field '%s' is out of range", field);
    return value;
}

void CopyInt(lua_State* L, int from, int to, const char* field, int slot) {
    lua_getfield(L, from, field);
    const lua_Integer value = ToInt32(L, field);
    lua_pop(L, 1);
    lua_pushinteger(L, value);
    lua_rawseti(L, to, slot);
}

// A boolean or number field, copied as it is; nil becomes false or 0.
void CopyPlain(lua_State* L, int from, int to, const char* field, int slot, int type) {
    lua_getfield(L, from, field);
    const int found = lua_type(L, -1);
    if (found == LUA_TNIL) {
        lua_pop(L, 1);
        if (type == LUA_TBOOLEAN)
            lua_pushboolean(L, 0);
        else
            lua_pushnumber(L, 0);
    } else if (found != type) {
        luaL_error(L, "summary field '%s' must be a %s, not %s", field, lua_typename(L, type), lua_typename(L, found));
    }
    lua_rawseti(L, to, slot);
}

// A list field; with `buffs`, each entry is { buffId = id, duration = layers }, else a number.
void CopyList(lua_State* L, int from, int to, const char* field, int slot, bool buffs) {
    lua_getfield(L, from, field);
    const int list = lua_gettop(L);
    lua_newtable(L);
    const int out = lua_gettop(L);
    const int type = lua_type(L, list);
    if (type != LUA_TNIL) {
        if (type != LUA_TTABLE) luaL_error(L, "summary field '%s' must be a list, not %s", field, lua_typename(L, type));
        const lua_Integer count = luaL_len(L, list);
        lua_Integer written = 0;
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_geti(L, list, i);
            if (!buffs) {
                lua_pushinteger(L, ToInt32(L, field));
                lua_rawseti(L, out, ++written);
            } else {
                const int entry = lua_gettop(L);
                if (!lua_istable(L, entry))
                    luaL_error(L, "entry %d of summary field '%s' must be a table with buffId and duration",
                               static_cast<int>(i), field);
                for (const char* member : {"buffId", "duration"}) {
                    lua_getfield(L, entry, member);
                    if (lua_isnil(L, -1)) luaL_error(L, "entry %d of summary field '%s' has no %s", static_cast<int>(i), field, member);
                    lua_pushinteger(L, ToInt32(L, member));
                    lua_rawseti(L, out, ++written);
                    lua_pop(L, 1);
                }
            }
            lua_settop(L, out);
        }
    }
    lua_rawseti(L, to, slot);
    lua_pop(L, 1);  // the script's list
}

void NormalizeSummary(lua_State* L, int from) {
    if (!lua_istable(L, from))
        luaL_error(L, "%s must return a summary table, not %s", kCardInfoFunction, luaL_typename(L, from));
    lua_createtable(L, SlotActionFlags, 0);
    const int to = lua_gettop(L);
    CopyInt(L, from, to, "damage", SlotDamage);
    CopyPlain(L, from, to, "isMagic", SlotIsMagic, LUA_TBOOLEAN);
    CopyInt(L, from, to, "bpDamage", SlotBPDamage);
    CopyInt(L, from, to, "elementChange", SlotElementChange);
    CopyInt(L, from, to, "weatherReplace", SlotWeatherReplace);
    CopyInt(L, from, to, "mpchange", SlotMPChange);
    CopyPlain(L, from, to, "extraCritical", SlotExtraCritical, LUA_TNUMBER);
    CopyPlain(L, from, to, "isCritical", SlotIsCritical, LUA_TBOOLEAN);
    CopyList(L, from, to, "addBuffs", SlotAddBuffs, true);
    CopyList(L, from, to, "removeBuffs", SlotRemoveBuffs, true);
    CopyList(L, from, to, "actionFlags", SlotActionFlags, false);
}

struct CallArguments {
    int functionRef;
    const std::string* actorGuid;
    const std::string* targetGuid;
};

int CallCardInfoProtected(lua_State* L) {
    const auto* args = static_cast<const CallArguments*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    lua_rawgeti(L, LUA_REGISTRYINDEX, args->functionRef);
    lua_pushlstring(L, args->actorGuid->data(), args->actorGuid->size());
    lua_pushlstring(L, args->targetGuid->data(), args->targetGuid->size());
    lua_call(L, 2, 1);
    NormalizeSummary(L, 1);
    return 1;
}

int32_t RawInt(lua_State* L, int table, int slot) {
    lua_rawgeti(L, table, slot);
    const auto value = static_cast<int32_t>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return value;
}

std::vector<int32_t> RawIntList(lua_State* L, int table, int slot) {
    lua_rawgeti(L, table, slot);
    const int list = lua_gettop(L);
    std::vector<int32_t> values(lua_rawlen(L, list));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = RawInt(L, list, static_cast<int>(i + 1));
    lua_pop(L, 1);
    return values;
}

}  // namespace

// ---- LuaCore ----------------------------------------------------------------------------------

LuaCore::~LuaCore() {
    cardInfoDelegate = GetCardInfoDelegate();
    if (luaEnv) lua_close(luaEnv);
    luaEnv = nullptr;
}

void LuaCore::Init() {
    cardInfoDelegate = GetCardInfoDelegate();
    if (luaEnv) lua_close(luaEnv);
    Use() = Limits{};
    luaEnv = lua_newstate(Allocate, nullptr);
    if (!luaEnv) Fail("the Lua environment could not be made");
    lua_atpanic(luaEnv, Panic);
    int base = 0;
    if (auto error = RunProtected(luaEnv, SetUpEnvironment, nullptr, base))
        Fail("the Lua environment could not be set up: " + error->message, error->trace);
    lua_settop(luaEnv, base);
    LogLine(Common::LogLevel::Info, "luaEnv Init");

    DoLua(kMainModule);

    auto error = RunProtected(luaEnv, ReadCardInfoFunction, nullptr, base);
    if (error) Fail(std::string("Lua module 'main': reading ") + kCardInfoFunction + " failed: " + error->message, error->trace);
    StackGuard guard(luaEnv, base);
    const auto ref = static_cast<int>(lua_tointeger(luaEnv, base + 1));
    if (ref == LUA_NOREF) {
        LogLine(Common::LogLevel::Error, std::string("Lua module 'main' defines no function ") + kCardInfoFunction +
                                             " (it is " + lua_tostring(luaEnv, base + 2) + ")");
        return;
    }
    cardInfoDelegate = GetCardInfoDelegate(luaEnv, ref);
}

std::vector<std::string> LuaCore::DoLua(const std::string& moduleName) {
    if (!luaEnv) Fail("Lua module '" + moduleName + "' failed: there is no Lua environment");
    // The name is handed to require as a value, never pasted into code, so no name can run code.
    std::string name = moduleName;
    int base = 0;
    if (auto error = RunProtected(luaEnv, RequireProtected, &name, base))
        Fail("Lua module '" + moduleName + "' failed: " + error->message, error->trace);
    StackGuard guard(luaEnv, base);
    std::vector<std::string> results;
    for (int i = base + 1; i <= lua_gettop(luaEnv); ++i) {
        size_t length = 0;
        const char* text = lua_tolstring(luaEnv, i, &length);
        results.emplace_back(text ? std::string(text, length) : std::string());
    }
    return results;
}

std::optional<std::string> LuaCore::CustomLoaderMethod(const std::string& moduleName) {
    FindModule(moduleName, true);
    LoaderScratch& s = Scratch();
    if (!s.found) return std::nullopt;
    return std::exchange(s.bytes, std::string());
}

CardEffectSimpleInfo GetCardInfoDelegate::operator()(const std::string& actorGuid, const std::string& targetGuid) const {
    const std::string what = std::string("Lua function ") + kCardInfoFunction + " of module 'main'";
    lua_State* L = LuaCore::luaEnv;
    if (!*this || !L) Fail(what + " is not defined (the module failed or did not define it)");
    if (env_ != L) Fail(what + " belongs to a Lua environment that was closed");

    CallArguments args{functionRef_, &actorGuid, &targetGuid};
    int base = 0;
    if (auto error = RunProtected(L, CallCardInfoProtected, &args, base))
        Fail(what + " failed: " + error->message, error->trace);

    CardEffectSimpleInfo info;
    std::vector<int32_t> addBuffs;
    {
        StackGuard guard(L, base);
        const int t = base + 1;
        info.damage = RawInt(L, t, SlotDamage);
        lua_rawgeti(L, t, SlotIsMagic);
        info.isMagic = lua_toboolean(L, -1);
        lua_pop(L, 1);
        info.bpDamage = RawInt(L, t, SlotBPDamage);
        info.elementChange = RawInt(L, t, SlotElementChange);
        info.weatherReplace = RawInt(L, t, SlotWeatherReplace);
        info.mpchange = RawInt(L, t, SlotMPChange);
        lua_rawgeti(L, t, SlotExtraCritical);
        info.extraCritical = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        lua_rawgeti(L, t, SlotIsCritical);
        info.isCritical = lua_toboolean(L, -1);
        lua_pop(L, 1);
        addBuffs = RawIntList(L, t, SlotAddBuffs);
        const auto removeBuffs = RawIntList(L, t, SlotRemoveBuffs);
        for (std::size_t i = 0; i + 1 < removeBuffs.size(); i += 2) info.removeBuffs.emplace_back(removeBuffs[i], removeBuffs[i + 1]);
        for (int32_t flag : RawIntList(L, t, SlotActionFlags)) info.actionFlags.push_back(static_cast<EBattleActionFlag>(flag));
    }
    try {
        for (std::size_t i = 0; i + 1 < addBuffs.size(); i += 2)
            info.addBuffs.push_back(Utils::GetBuff(addBuffs[i], addBuffs[i + 1], nullptr));
    } catch (const std::exception& e) {
        Fail(what + " returned a buff the game cannot make: " + e.what());
    }
    return info;
}

}  // namespace Varnok::Base
