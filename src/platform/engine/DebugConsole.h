// The in-game debug console's hook: one registered option container whose properties (edited as
// values) and actions (run without arguments) are listed by name, each with a category and a
// display name; a capture of the log for the console; and the problem-report service, which
// writes a description, the console log and system information to a local file.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varnok::Engine {

using Value = nlohmann::json;

class DebugOptionContainer {
public:
    struct Property {
        std::string name, category, displayName;
        std::string kind;  // "int", "bool", "float", "string"
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };
    struct Action {
        std::string name, category, displayName;
        std::function<void()> run;
    };
    virtual ~DebugOptionContainer() = default;

    // A property over a member (int, bool, float or std::string).
    template <class T>
    Property& Field(const std::string& name, T* member, const std::string& category = {}, const std::string& displayName = {}) {
        return Prop(name, KindOf<T>(), [member] { return Value(*member); }, [member](const Value& v) { *member = v.get<T>(); }, category,
                    displayName);
    }
    Property& Prop(const std::string& name, const std::string& kind, std::function<Value()> get, std::function<void(const Value&)> set,
                   const std::string& category = {}, const std::string& displayName = {});
    Action& Act(const std::string& name, std::function<void()> run, const std::string& category = {}, const std::string& displayName = {});

    const std::vector<Property>& properties() const { return properties_; }
    const std::vector<Action>& actions() const { return actions_; }

private:
    template <class T>
    static const char* KindOf() {
        if constexpr (std::is_same_v<T, bool>) return "bool";
        else if constexpr (std::is_integral_v<T>) return "int";
        else if constexpr (std::is_floating_point_v<T>) return "float";
        else return "string";
    }
    std::vector<Property> properties_;
    std::vector<Action> actions_;
};

class DebugConsole {
public:
    static constexpr const char* kDefaultGroup = "Default";
    static constexpr std::size_t kLogLines = 500;
    struct LogLine {
        std::string level;
        std::string message;
        std::string trace;
    };

    static DebugConsole& Get();
    // The one container; a second registration replaces the first.
    void Register(std::shared_ptr<DebugOptionContainer> options) { options_ = std::move(options); }
    DebugOptionContainer* options() const { return options_.get(); }

    std::vector<std::string> PropertyNames() const;
    std::vector<std::string> ActionNames() const;
    // Groups by category (members without one in kDefaultGroup), each member by its label (its
    // display name, else its own name), in registration order.
    std::map<std::string, std::vector<std::string>> Groups() const;
    // Throws std::out_of_range for a name the container lacks; a wrong value throws from the setter.
    Value GetProperty(const std::string& name) const;
    void SetProperty(const std::string& name, const Value& v);
    // Runs the action; an exception is logged (as every failure of the main loop) and false returned.
    bool Invoke(const std::string& name);

    // Keeps the last kLogLines lines of the game's log (passing each on to the hook installed before).
    void CaptureLog();
    void StopCapture();
    const std::deque<LogLine>& log() const { return log_; }
    void Note(const std::string& level, const std::string& message, const std::string& trace);

    // The console as text: groups, then each member's label with its value or "()" for an action.
    std::string Dump() const;

private:
    std::shared_ptr<DebugOptionContainer> options_;
    std::deque<LogLine> log_;
    bool capturing_ = false;
    bool installed_ = false;
};

class ProblemReport {
public:
    // Written into every report (the program sets it at start-up).
    static std::string& appVersion();
    // Writes "Reports/report-<UTC time>-<n>.txt" in the data folder; returns the file (throws
    // std::system_error when it cannot be written).
    static std::filesystem::path Submit(const std::string& description);
    static std::string SystemInformation();
};

}  // namespace Varnok::Engine
