// The debug console's window: the backquote key or F1 opens and closes it over everything, in a
// developer's game only. Left, the console's groups, then the log and the test scenes; right, the
// chosen group's inputs (edited in place, a bad value refused with the old one kept) and actions
// (a button each, its outcome shown at the bottom with any hint it raised).
//
// A player's game never makes the window: the key watcher looks at the setting on every press.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/DebugConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Devtools {

class DebugConsoleWindow : public Engine::Component {
public:
    static constexpr const char* kTemplate = "Prefab/Devtools/DebugConsole";
    static constexpr const char* kLogGroup = "日志";
    static constexpr const char* kSceneGroup = "场景";
    static constexpr std::size_t kShownLogLines = 60;
    // Above the client's canvas, so its boxes and hints never cover the console.
    static constexpr int kSortingOrder = 1000;

    Engine::GameObject* groupRoot = nullptr;
    Engine::GameObject* memberRoot = nullptr;
    Engine::ScrollRect* memberScroll = nullptr;
    Engine::GameObject* groupItem = nullptr;
    Engine::GameObject* propertyItem = nullptr;
    Engine::GameObject* actionItem = nullptr;
    Engine::GameObject* logItem = nullptr;
    Engine::Text* groupTitle = nullptr;
    Engine::Text* outcomeText = nullptr;

    // The key watcher on the current engine, once (the program calls it at start-up).
    static void Install();
    // The classes the window's template names. Once; later calls do nothing.
    static void RegisterClasses();
    // Opens the window, or closes the one that is open; none in a player's game.
    static DebugConsoleWindow* Toggle();
    static DebugConsoleWindow* Open();
    static void Close();
    static DebugConsoleWindow* Current();

    // The console's groups by name, then the log and the test scenes.
    std::vector<std::string> GroupNames() const;
    void ShowGroup(const std::string& group);
    const std::string& shownGroup() const { return shown_; }
    const std::string& outcome() const;

    void ClickClose() { Close(); }
    void Update() override;

private:
    void Rebuild();
    void ClearRows(Engine::GameObject* root);
    Engine::GameObject* AddRow(Engine::GameObject* item, Engine::GameObject* root);
    void AddGroupButton(const std::string& group);
    void AddProperty(const Engine::DebugOptionContainer::Property& p);
    void AddAction(const std::string& label, std::function<void()> run);
    void ShowLog();
    void ShowScenes();
    void EditProperty(const Engine::DebugOptionContainer::Property& p, const std::string& label, Engine::InputField* input,
                      const std::string& text);
    void RunAction(const std::string& label, const std::function<bool()>& run);
    void GoToScene(const std::string& scene);
    void SetOutcome(const std::string& text);

    std::string shown_;
    std::size_t shownLogSize_ = 0;
    std::string shownLogBack_;
};

// Reads the backquote key and F1 every frame and opens or closes the console's window.
class DebugConsoleHotkey : public Engine::Component {
public:
    static constexpr Engine::Key kBackquote = static_cast<Engine::Key>('`');
    void Update() override;
};

// The console's text for a property's value, and a typed text read back as a value of its kind;
// false when the text is no value of that kind (an int out of range, a bool that is not 0 or 1).
std::string ConsoleValueText(const Engine::Value& v);
bool ParseConsoleValue(const std::string& kind, const std::string& text, Engine::Value& out);

}  // namespace Varnok::Devtools
