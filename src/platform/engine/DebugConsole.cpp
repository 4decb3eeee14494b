/*
 * Gives a debug console named access to one registered set of options, keeps recent log lines and
 * writes problem reports. Properties and actions are closures in the container, which the console
 * finds by name and runs on request. Log lines arrive through a hook chained in front of the
 * previous one, and Submit joins them with the user's description and system details in a text
 * file.
 */
#include "platform/engine/DebugConsole.h"

#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"

namespace Varnok::Engine {

DebugOptionContainer::Property& DebugOptionContainer::Prop(const std::string& name, const std::string& kind, std::function<Value()> get,
                                                           std::function<void(const Value&)> set, const std::string& category,
                                                           const std::string& displayName) {
    properties_.push_back({name, category, displayName, kind, std::move(get), std::move(set)});
    // The reference points into a vector, so it holds only until the next property is added;
    // change the entry at once and do not keep it.
    return properties_.back();
}

DebugOptionContainer::Action& DebugOptionContainer::Act(const std::string& name, std::function<void()> run, const std::string& category,
                                                        const std::string& displayName) {
    actions_.push_back({name, category, displayName, std::move(run)});
    return actions_.back();
}

DebugConsole& DebugConsole::Get() {
    static DebugConsole console;
    return console;
}

std::vector<std::string> DebugConsole::PropertyNames() const {
    std::vector<std::string> out;
    if (options_)
        for (auto& p : options_->properties()) out.push_back(p.name);
    return out;
}

std::vector<std::string> DebugConsole::ActionNames() const {
    std::vector<std::string> out;
    if (options_)
        for (auto& a : options_->actions()) out.push_back(a.name);
    return out;
}

std::map<std::string, std::vector<std::string>> DebugConsole::Groups() const {
    std::map<std::string, std::vector<std::string>> groups;
    if (!options_) return groups;
    auto add = [&](const std::string& category, const std::string& display, const std::string& name) {
        // Members without a category share a group with those that name kDefaultGroup outright.
        // The map sorts groups by name, and in each group properties come before actions.
        groups[category.empty() ? kDefaultGroup : category].push_back(display.empty() ? name : display);
    };
    for (auto& p : options_->properties()) add(p.category, p.displayName, p.name);
    for (auto& a : options_->actions()) add(a.category, a.displayName, a.name);
    return groups;
}

namespace {
// Finds the first match. Names are not checked when added, so a later member with the same name is
// listed but cannot be reached through here.
template <class L>
auto& Named(L& list, const std::string& name) {
    for (auto& m : list)
        if (m.name == name) return m;
    throw std::out_of_range("the debug console has no member \"" + name + "\"");
}
}  // namespace

Value DebugConsole::GetProperty(const std::string& name) const {
    if (!options_) throw std::out_of_range("no debug options are registered");
    return Named(options_->properties(), name).get();
}

void DebugConsole::SetProperty(const std::string& name, const Value& v) {
    if (!options_) throw std::out_of_range("no debug options are registered");
    // The entry itself is const here; the change happens in whatever its setter closure writes to.
    Named(options_->properties(), name).set(v);
}

// Unlike the property calls, an unknown name or a missing container gives false instead of
// throwing, so false alone does not tell a missing action from a failed one.
bool DebugConsole::Invoke(const std::string& name) {
    if (!options_) return false;
    const auto* action = [&]() -> const DebugOptionContainer::Action* {
        for (auto& a : options_->actions())
            if (a.name == name) return &a;
        return nullptr;
    }();
    if (!action) return false;
    return Guarded("debug action " + name, action->run);
}

void DebugConsole::Note(const std::string& level, const std::string& message, const std::string& trace) {
    log_.push_back({level, message, trace});
    while (log_.size() > kLogLines) log_.pop_front();
}

void DebugConsole::CaptureLog() {
    capturing_ = true;
    // A second hook would chain to the first and record every line twice, so capturing again after
    // StopCapture only sets the flag.
    if (installed_) return;
    installed_ = true;
    // The hook needs its predecessor, which is known only once SetLogHook returns. The shared box
    // is captured empty and filled by the assignment.
    auto previous = std::make_shared<Common::LogHook>();
    *previous = Common::SetLogHook([this, previous](Common::LogLevel level, const std::string& m, const std::string& t) {
        if (capturing_) Note(level == Common::LogLevel::Error ? "error" : level == Common::LogLevel::Warning ? "warning" : "info", m, t);
        if (*previous) (*previous)(level, m, t);
    });
}

void DebugConsole::StopCapture() {
    // The hook stays in the chain (others may have been installed after it); it only stops keeping lines.
    capturing_ = false;
}

std::string DebugConsole::Dump() const {
    std::ostringstream s;
    if (!options_) return "(no debug options)\n";
    auto label = [](const std::string& display, const std::string& name) { return display.empty() ? name : display; };
    // Only the group names are used: Groups() keeps labels alone, so each pass goes through the
    // options again to reach the getters.
    for (auto& [group, members] : Groups()) {
        s << "[" << group << "]\n";
        // Values print as JSON, so a string appears in quotes and a number does not.
        for (auto& p : options_->properties())
            if ((p.category.empty() ? std::string(kDefaultGroup) : p.category) == group) s << "  " << label(p.displayName, p.name) << " = " << p.get().dump() << '\n';
        for (auto& a : options_->actions())
            if ((a.category.empty() ? std::string(kDefaultGroup) : a.category) == group) s << "  " << label(a.displayName, a.name) << " ()\n";
    }
    return s.str();
}

// --- Problem reports ---

std::string& ProblemReport::appVersion() {
    // Returned by reference so the program can assign it; reports say "dev" until then.
    static std::string v = "dev";
    return v;
}

std::string ProblemReport::SystemInformation() {
    std::ostringstream s;
    utsname u{};
    // If the call fails, the line is left out and the report goes on.
    if (uname(&u) == 0) s << "system: " << u.sysname << ' ' << u.release << ' ' << u.machine << '\n';
    s << "version: " << appVersion() << '\n';
    // The standard lets this be 0 when the count is unknown.
    s << "processors: " << std::thread::hardware_concurrency() << '\n';
    // A report can also be made while no engine exists; it then lacks the backend, screen and
    // frame lines.
    if (auto* e = Engine::TryGet()) {
        Vec2 size = e->backend().Renderer().OutputSize();
        s << "backend: " << e->backend().Name() << '\n';
        s << "screen: " << size.x << 'x' << size.y << '\n';
        s << "frame: " << e->time().frameCount << ", play time " << e->time().time << " s\n";
    }
    return s.str();
}

std::filesystem::path ProblemReport::Submit(const std::string& description) {
    static int count = 0;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::ostringstream s;
    s << "Description:\n" << description << "\n\nSystem:\n" << SystemInformation() << "\nConsole log:\n";
    // Holds only what was captured or noted, so without CaptureLog or Note this section is empty.
    for (auto& l : DebugConsole::Get().log()) {
        s << '[' << l.level << "] " << l.message << '\n';
        if (!l.trace.empty()) s << "    " << l.trace << '\n';
    }
    // The stamp is UTC to the second; the counter, which starts at 1 in each run of the program,
    // tells apart two reports made within the same second.
    auto file = Common::PersistentDataPath() / "Reports" / ("report-" + std::string(stamp) + "-" + std::to_string(++count) + ".txt");
    Common::WriteFileAtomic(file, s.str());
    return file;
}

}  // namespace Varnok::Engine
