/*
 * Builds the on-screen debug console from cloned template rows and runs what the developer clicks
 * or types. A hotkey object that outlives scene changes toggles the window. Opening it makes a
 * button for each group, and showing a group discards the member rows and makes them again from
 * the registered container, the log or the scene list. Edits go through ParseConsoleValue before
 * they are set; actions go through RunAction, which compares log and toasts before and after to
 * write the outcome line. The shown group is remembered, so Rebuild returns to it and Update keeps
 * a visible log current.
 */
#include "devtools/DebugConsoleWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "client/ClientCore.h"
#include "client/Popups.h"
#include "client/war/WarClient.h"
#include "devtools/DevBuild.h"
#include "devtools/LabScripts.h"
#include "devtools/TestScenes.h"
#include "platform/base/Format.h"
#include "world/MainGame.h"
#include "platform/engine/Registry.h"

namespace Varnok::Devtools {

namespace {

using Engine::DebugConsole;
using Engine::DebugOptionContainer;

Engine::Engine& E() { return Engine::Engine::Get(); }

// Install finds an earlier hotkey object by this name, so the name must stay unique among the
// engine's objects.
constexpr const char* kHotkeyObject = "DebugConsoleHotkey";

// Strips spaces and tabs at both ends. For two spaces, "12" and a tab, first is 2 and the last
// kept index is 3, so two characters are taken. Text of blanks alone gives an empty string before
// any index arithmetic.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// ShowGroup filters members with this mapping, so it has to agree with the group names that
// DebugConsole's Groups() gives, or uncategorized members would appear under no button.
std::string GroupOf(const std::string& category) { return category.empty() ? DebugConsole::kDefaultGroup : category; }
std::string LabelOf(const std::string& name, const std::string& displayName) { return displayName.empty() ? name : displayName; }

// Gives null both when the child is missing and when it has no Text, so callers need one test.
Engine::Text* TextIn(Engine::GameObject* row, const char* child) {
    Engine::GameObject* obj = row->Find(child);
    return obj ? obj->GetComponent<Engine::Text>() : nullptr;
}

// The toasts of the client, which the console's window covers: their texts are repeated in the
// window's outcome line.
std::set<Client::UIHint*> ShownHints() {
    // The pointers serve to tell old toasts from new ones; RunAction reads texts only from a set
    // taken after the action.
    const auto hints = E().FindObjectsOfType<Client::UIHint>();
    return {hints.begin(), hints.end()};
}

bool SameLine(const DebugConsole::LogLine& a, const DebugConsole::LogLine& b) {
    return a.level == b.level && a.message == b.message && a.trace == b.trace;
}

// The warning and error lines logged since the log stood at `before` lines ending with `back`
// (the log keeps a fixed number of lines, so a full log is matched by its old last line).
std::vector<std::string> NewProblemLines(std::size_t before, const DebugConsole::LogLine* back) {
    const auto& log = DebugConsole::Get().log();
    std::size_t from = before;
    // While the log is not full, new lines start at the old size: from 3 lines to 5, indexes 3 and
    // 4 are new. A full log keeps its size as old lines drop out, so the old last line is searched
    // from the end and the new ones start after it.
    if (before >= DebugConsole::kLogLines && back) {
        from = log.size();
        for (std::size_t i = log.size(); i-- > 0;)
            if (SameLine(log[i], *back)) {
                from = i + 1;
                break;
            }
    }
    std::vector<std::string> lines;
    for (std::size_t i = std::min(from, log.size()); i < log.size(); ++i)
        if (log[i].level != "info") lines.push_back(log[i].message);
    return lines;
}

}  // namespace

// Booleans become 1 or 0, which ParseConsoleValue reads back. Strings are returned directly
// because dump() would put quotes around them.
std::string ConsoleValueText(const Engine::Value& v) {
    if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

// Returns false for text that does not fit the kind, and writes out only on success, so a caller's
// value survives a failed parse.
bool ParseConsoleValue(const std::string& kind, const std::string& text, Engine::Value& out) {
    const std::string t = Trimmed(text);
    if (kind == "string") {
        // A string keeps its outer blanks and may be empty, which is why the untrimmed text is
        // used and the empty check comes later.
        out = text;
        return true;
    }
    if (kind == "bool") {
        if (t == "1" || t == "true") out = true;
        else if (t == "0" || t == "false") out = false;
        else return false;
        return true;
    }
    if (t.empty()) return false;
    if (kind == "int") {
        int64_t n = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        // The whole text must be consumed: "12x" stops at the x and is refused. A leading plus
        // sign is refused too, since from_chars does not accept one.
        if (ec != std::errc{} || end != t.data() + t.size()) return false;
        // The number is read in 64 bits, so 2147483648 parses and is then turned away here and not
        // wrapped by the cast.
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(n);
        return true;
    }
    if (kind == "float") {
        char* end = nullptr;
        const float f = std::strtof(t.c_str(), &end);
        // strtof also accepts "inf" and "nan" and turns an overflow such as 1e50 into infinity;
        // the finite test refuses all of these.
        if (end != t.c_str() + t.size() || !std::isfinite(f)) return false;
        out = f;
        return true;
    }
    return false;
}

// ---- the window ----

void DebugConsoleWindow::RegisterClasses() {
    // Both Install and Open come through here, and the flag keeps the classes from being
    // registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    Engine::Registry::Register<DebugConsoleWindow>("DebugConsoleWindow")
        .Field("groupRoot", &DebugConsoleWindow::groupRoot)
        .Field("memberRoot", &DebugConsoleWindow::memberRoot)
        .Field("memberScroll", &DebugConsoleWindow::memberScroll)
        .Field("groupItem", &DebugConsoleWindow::groupItem)
        .Field("propertyItem", &DebugConsoleWindow::propertyItem)
        .Field("actionItem", &DebugConsoleWindow::actionItem)
        .Field("logItem", &DebugConsoleWindow::logItem)
        .Field("groupTitle", &DebugConsoleWindow::groupTitle)
        .Field("outcomeText", &DebugConsoleWindow::outcomeText)
        .Bind("ClickClose", &DebugConsoleWindow::ClickClose);
    Engine::Registry::Register<DebugConsoleHotkey>("DebugConsoleHotkey");
}

void DebugConsoleWindow::Install() {
    RegisterClasses();
    // Calling Install again is harmless: the existing hotkey object is kept, so one key press does
    // not toggle twice.
    if (E().Find(kHotkeyObject)) return;
    Engine::GameObject* obj = E().CreateObject(kHotkeyObject);
    obj->AddComponent<DebugConsoleHotkey>();
    E().DontDestroyOnLoad(obj);
}

// Searches the live objects and keeps no pointer of its own, so there is none to go stale when the
// window is destroyed.
DebugConsoleWindow* DebugConsoleWindow::Current() { return E().FindObjectOfType<DebugConsoleWindow>(); }

// Null means either that the window was closed or that Open declined.
DebugConsoleWindow* DebugConsoleWindow::Toggle() {
    if (Current()) {
        Close();
        return nullptr;
    }
    return Open();
}

// Hands back the window already open, if there is one, so two consoles do not stack. Outside a
// developer build it gives null.
DebugConsoleWindow* DebugConsoleWindow::Open() {
    if (!IsDeveloperBuild()) return nullptr;
    if (auto* open = Current()) return open;
    RegisterClasses();
    // The log is kept from the first opening on.
    DebugConsole::Get().CaptureLog();
    Engine::GameObject* obj = E().Instantiate(kTemplate, nullptr);
    // Keeps the console on screen across a scene change that an action brings about.
    E().DontDestroyOnLoad(obj);
    auto* window = obj->GetComponent<DebugConsoleWindow>();
    if (auto* canvas = obj->GetComponent<Engine::Canvas>()) canvas->sortingOrder = kSortingOrder;
    window->Rebuild();
    return window;
}

void DebugConsoleWindow::Close() {
    if (auto* window = Current()) E().Destroy(window->gameObject());
}

std::vector<std::string> DebugConsoleWindow::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& [group, members] : DebugConsole::Get().Groups()) names.push_back(group);
    // These two groups are added whatever the container holds, so the list is never empty and
    // Rebuild can take its first name.
    names.push_back(kLogGroup);
    names.push_back(kSceneGroup);
    return names;
}

const std::string& DebugConsoleWindow::outcome() const {
    // The method returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return outcomeText ? outcomeText->text() : none;
}

void DebugConsoleWindow::Rebuild() {
    ClearRows(groupRoot);
    const auto names = GroupNames();
    for (const auto& group : names) AddGroupButton(group);
    // Returns to the group that was open before; on the first build nothing is remembered and the
    // first group is shown.
    ShowGroup(shown_.empty() ? names.front() : shown_);
}

void DebugConsoleWindow::ClearRows(Engine::GameObject* root) {
    // Walks a copy of the child list, because destroying a child may alter the original during the
    // loop.
    for (const auto& child : std::vector<std::shared_ptr<Engine::GameObject>>(root->children())) E().Destroy(child.get());
}

Engine::GameObject* DebugConsoleWindow::AddRow(Engine::GameObject* item, Engine::GameObject* root) {
    Engine::GameObject* row = E().Clone(item, root);
    row->SetName(item->name());
    // Switched on explicitly, so the row shows even if its template is kept inactive.
    row->SetActive(true);
    return row;
}

void DebugConsoleWindow::AddGroupButton(const std::string& group) {
    Engine::GameObject* row = AddRow(groupItem, groupRoot);
    if (auto* label = TextIn(row, "Label")) label->SetText(group);
    // The group name is captured by value, since the string passed in belongs to a list that ends
    // with Rebuild.
    row->GetComponent<Engine::Button>()->onClick.AddListener([this, group] { ShowGroup(group); });
}

void DebugConsoleWindow::ShowGroup(const std::string& group) {
    shown_ = group;
    ClearRows(memberRoot);
    if (groupTitle) groupTitle->SetText(group);
    if (group == kLogGroup) ShowLog();
    else if (group == kSceneGroup) ShowScenes();
    else if (auto* options = DebugConsole::Get().options()) {
        for (const auto& p : options->properties())
            if (GroupOf(p.category) == group) AddProperty(p);
        for (const auto& a : options->actions())
            if (GroupOf(a.category) == group) {
                // The click keeps a copy of the name and looks the action up through the console,
                // so it holds no reference into the container's list.
                const std::string name = a.name;
                AddAction(LabelOf(a.name, a.displayName), [name] { DebugConsole::Get().Invoke(name); });
            }
    }
    // The log opens at the bottom, where its newest lines are; other groups open at the top.
    if (memberScroll) memberScroll->SetVerticalNormalizedPosition(group == kLogGroup ? 0.0f : 1.0f);
}

void DebugConsoleWindow::AddProperty(const DebugOptionContainer::Property& p) {
    Engine::GameObject* row = AddRow(propertyItem, memberRoot);
    const std::string label = LabelOf(p.name, p.displayName);
    if (auto* text = TextIn(row, "Label")) text->SetText(label);
    auto* input = row->Find("Value")->GetComponent<Engine::InputField>();
    // Filled without notification, so showing a value is not taken for an edit.
    input->SetTextWithoutNotify(ConsoleValueText(DebugConsole::Get().GetProperty(p.name)));
    // The row is made again with every showing, so the property it edits stays alive with it.
    input->onEndEdit.AddListener([this, p, label, input](const std::string& text) { EditProperty(p, label, input, text); });
}

void DebugConsoleWindow::EditProperty(const DebugOptionContainer::Property& p, const std::string& label, Engine::InputField* input,
                                      const std::string& text) {
    auto& console = DebugConsole::Get();
    const std::string old = ConsoleValueText(console.GetProperty(p.name));
    // Leaving a field without a change sets nothing and keeps the last outcome on display.
    if (text == old) return;
    Engine::Value value;
    if (!ParseConsoleValue(p.kind, text, value)) {
        SetOutcome(Common::StrFormat("「{0}」的值无效：{1}（保留 {2}）", label, text, old));
    } else {
        try {
            console.SetProperty(p.name, value);
            // Reports the value read back from the console, not the typed text: " 7 " entered for
            // an int is shown as 7.
            SetOutcome(Common::StrFormat("「{0}」= {1}", label, ConsoleValueText(console.GetProperty(p.name))));
        } catch (const std::exception& e) {
            SetOutcome(Common::StrFormat("「{0}」未能设置：{1}（保留 {2}）", label, e.what(), old));
        }
    }
    // Reached after success and failure alike, so the field shows what the property really holds
    // and rejected text disappears.
    input->SetTextWithoutNotify(ConsoleValueText(console.GetProperty(p.name)));
}

void DebugConsoleWindow::AddAction(const std::string& label, std::function<void()> run) {
    Engine::GameObject* row = AddRow(actionItem, memberRoot);
    if (auto* text = TextIn(row, "Label")) text->SetText(label);
    row->GetComponent<Engine::Button>()->onClick.AddListener([this, label, run] {
        RunAction(label, [&run] {
            run();
            return true;
        });
    });
}

void DebugConsoleWindow::RunAction(const std::string& label, const std::function<bool()>& run) {
    // A reference, so the same name shows the lines added by the run. The size and last line are
    // copied beforehand because they must describe the earlier state.
    const auto& log = DebugConsole::Get().log();
    const std::size_t before = log.size();
    const DebugConsole::LogLine back = log.empty() ? DebugConsole::LogLine{} : log.back();
    const auto hintsBefore = ShownHints();
    run();
    std::vector<std::string> notes;
    for (auto* hint : ShownHints())
        if (!hintsBefore.count(hint) && hint->showText && !hint->showText->text().empty()) notes.push_back(hint->showText->text());
    bool failed = false;
    for (const auto& line : NewProblemLines(before, log.empty() ? nullptr : &back)) {
        // A refusal is both a hint and a warning line ending with it: said once.
        const bool said = std::any_of(notes.begin(), notes.end(), [&line](const std::string& note) {
            // Compares the end of the line with the note, since the log line may carry a prefix
            // before the refusal text.
            return line.size() >= note.size() && line.compare(line.size() - note.size(), note.size(), note) == 0;
        });
        if (!said) notes.push_back(line);
        // Set even when the text was already said, so a refused action is still marked as a
        // problem. Running 秒杀 outside a battle gives "已运行「秒杀」，有问题：没有进行中的战斗", with the reason once.
        failed = true;
    }
    std::string text = Common::StrFormat(failed ? "已运行「{0}」，有问题" : "已运行「{0}」", label);
    for (std::size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? "：" : "；") + notes[i];
    // The action may have changed the scene or closed the window.
    if (Current() != this) return;
    SetOutcome(text);
    // The rows on display were made before the run, so an open log is drawn again.
    if (shown_ == kLogGroup) ShowLog();
}

void DebugConsoleWindow::ShowLog() {
    ClearRows(memberRoot);
    const auto& log = DebugConsole::Get().log();
    // Shows the tail of the log. The size is compared first because the unsigned subtraction would
    // wrap around for a short log.
    const std::size_t first = log.size() > kShownLogLines ? log.size() - kShownLogLines : 0;
    for (std::size_t i = first; i < log.size(); ++i) {
        Engine::GameObject* row = AddRow(logItem, memberRoot);
        auto* text = row->GetComponent<Engine::Text>();
        text->SetText("[" + log[i].level + "] " + log[i].message);
        if (log[i].level == "error") text->color = {1.0f, 0.478f, 0.4f, 1};
        else if (log[i].level == "warning") text->color = {0.91f, 0.72f, 0.29f, 1};
    }
    if (log.empty()) AddRow(logItem, memberRoot)->GetComponent<Engine::Text>()->SetText("（还没有日志）");
    // The size and last message are what Update compares to decide whether the rows are out of
    // date.
    shownLogSize_ = log.size();
    shownLogBack_ = log.empty() ? std::string{} : log.back().message;
}

void DebugConsoleWindow::ShowScenes() {
    // Each button captures its own copy of the scene name, which is needed after this loop has
    // ended.
    for (const auto& scene : TestSceneNames()) AddAction("前往 " + scene, [this, scene] { GoToScene(scene); });
    // The lab scenes, the two editors and the war scene (empty until a war is set up).
    for (const char* scene : {kShipBattleLabScene, kShipBattleScreenLabScene, "MissionEditor", "MapEditor",
                              Client::WarClient::kSceneName})
        AddAction("前往 " + std::string(scene), [this, scene] { GoToScene(scene); });
    AddAction("战斗检视器", [] { ShowBattleInspectors(); });
}

void DebugConsoleWindow::GoToScene(const std::string& scene) {
    if (!IsDeveloperBuild()) return;
    // Leaving the scene: the game is saved first.
    if (Base::MainGame::playerData) Client::ClientCore::Instance().SavePlayerData();
    const auto& tests = TestSceneNames();
    // Test scenes have their own way of opening; every other name goes to the client's scene
    // change.
    const bool changed = std::find(tests.begin(), tests.end(), scene) != tests.end()
                             ? OpenTestScene(scene)
                             : Client::ClientCore::Instance().ChangeSceneAsync(scene);
    // If the change was not accepted, the window stays open and the developer can pick another
    // scene.
    if (changed) Close();
}

void DebugConsoleWindow::SetOutcome(const std::string& text) {
    if (outcomeText) outcomeText->SetText(text);
}

void DebugConsoleWindow::Update() {
    if (!IsDeveloperBuild()) {
        Close();
        return;
    }
    if (shown_ != kLogGroup) return;
    const auto& log = DebugConsole::Get().log();
    // A full log no longer grows, so its size alone would miss new lines; the last message is
    // compared as well.
    if (log.size() != shownLogSize_ || (!log.empty() && log.back().message != shownLogBack_)) ShowLog();
}

// ---- the key ----

void DebugConsoleHotkey::Update() {
    const auto& input = E().input();
    const bool f1 = input.GetKeyDown(Engine::Key::F1);
    bool backquote = input.GetKeyDown(kBackquote);
    // A backquote typed into a text field is a character, not the console's key.
    if (backquote) {
        Engine::GameObject* selected = E().events().selected();
        if (selected && selected->GetComponent<Engine::InputField>()) backquote = false;
    }
    if (!f1 && !backquote) return;
    // Open makes this check itself, but the closing half of Toggle does not, so it is made here
    // for both.
    if (!IsDeveloperBuild()) return;
    DebugConsoleWindow::Toggle();
}

}  // namespace Varnok::Devtools
