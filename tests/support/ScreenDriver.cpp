/*
 * Drives an engine as a player would: elements are looked up by name or path, their centres are
 * turned from screen to window points, and pointer or key input goes to the backend. Input methods
 * then step a frame, so that the engine has taken the input in before the test reads the result.
 * Lookups through Get report a missing element as a test failure, while Find and IsVisible stay
 * quiet. Time passes only through Frames, which the other methods call.
 */
#include "support/ScreenDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/engine/Assets.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/UiPointer.h"

namespace Varnok::Testing {

using namespace Varnok::Engine;

std::unique_ptr<IBackend> HeadlessWindow() {
    auto backend = std::make_unique<HeadlessBackend>(Vec2{1280, 720}, 1.0 / 60, false);
    backend->recordDrawing = false;
    return backend;
}

ScreenDriver::ScreenDriver(Vec2 windowSize, bool makeCanvas)
    : ScreenDriver(std::make_unique<HeadlessBackend>(windowSize), makeCanvas) {}

ScreenDriver::ScreenDriver(std::unique_ptr<IBackend> backend, bool makeCanvas) {
    // Both raw pointers are taken before the move, as the engine owns the backend afterwards.
    // `backend_` is null when the backend is not a headless one, so the input methods go through
    // `device_`.
    device_ = backend.get();
    backend_ = dynamic_cast<HeadlessBackend*>(device_);
    engine_ = std::make_unique<Engine::Engine>(std::move(backend));
    if (makeCanvas) {
        canvas_ = CreateCanvas(*engine_);
        // Keeps the canvas through scene loads, which would otherwise leave `canvas_` dangling.
        engine_->DontDestroyOnLoad(canvas_);
        engine_->LayoutNow();
    }
}

ScreenDriver::~ScreenDriver() = default;

GameObject* ScreenDriver::root() const { return canvas_ ? canvas_->Find("Root") : nullptr; }
GameObject* ScreenDriver::top() const { return canvas_ ? canvas_->Find("Top") : nullptr; }

void ScreenDriver::UseAssets(const std::filesystem::path& folder) { engine_->assets().SetRoot(folder); }

GameObject* ScreenDriver::Open(const std::string& templatePath, bool onTop) {
    GameObject* obj = engine_->Instantiate(templatePath, onTop ? top() : root());
    Frames(1);
    return obj;
}

GameObject* ScreenDriver::FindFirst(const std::string& name) const { return FindElementNamed(*engine_, name); }

GameObject* ScreenDriver::Find(const std::string& nameOrPath) const { return FindElement(*engine_, nameOrPath); }

std::vector<std::string> ScreenDriver::ButtonPaths(GameObject& root) const {
    std::vector<std::string> out;
    std::function<void(GameObject&, const std::string&)> walk = [&](GameObject& o, const std::string& path) {
        if (!o.activeInHierarchy()) return;
        if (o.GetComponent<Button>()) out.push_back(path);
        std::map<std::string, int> seen;
        for (auto& ch : o.children()) {
            if (!ch->activeInHierarchy()) continue;
            // Numbers count active siblings of the same name only: children Item, hidden Item,
            // Item give Item[0] and Item[1]. The starting object has no number.
            const int n = seen[ch->name()]++;
            walk(*ch, path + "/" + ch->name() + "[" + std::to_string(n) + "]");
        }
    };
    walk(root, root.name());
    return out;
}

GameObject* ScreenDriver::Get(const std::string& nameOrPath) const {
    GameObject* o = Find(nameOrPath);
    // A non-fatal failure: the test runs on, so callers must still handle the null.
    if (!o) ADD_FAILURE() << "no element '" << nameOrPath << "' in\n" << Dump();
    return o;
}

Vec2 ScreenDriver::ToWindow(Vec2 screen) const { return ScreenToWindow(*engine_, screen); }

std::vector<GameObject*> ScreenDriver::HitsAt(Vec2 screenPoint) const { return RaycastAll(*engine_, screenPoint); }

bool ScreenDriver::Click(const std::string& nameOrPath, int button) {
    GameObject* o = Get(nameOrPath);
    if (!o) return false;
    // A click that does not reach the element returns false without a test failure, so the caller
    // has to check it.
    const bool reached = QueueClickOn(*engine_, *o, button);
    Frames(1);
    return reached;
}

void ScreenDriver::ClickAt(Vec2 screenPoint, int button) {
    QueueClick(*engine_, screenPoint, button);
    Frames(1);
}

void ScreenDriver::Hover(const std::string& nameOrPath) {
    if (GameObject* o = Get(nameOrPath)) {
        // The centre is only right once pending layout changes are applied.
        engine_->LayoutNow();
        device_->PointerMove(ToWindow(ScreenCenter(*o)));
        Frames(1);
    }
}

void ScreenDriver::MoveTo(Vec2 screenPoint) {
    device_->PointerMove(ToWindow(screenPoint));
    Frames(1);
}

Vec2 ScreenDriver::ScreenPointOf(Vec3 world) const {
    Camera* cam = Camera::main();
    if (!cam) {
        ADD_FAILURE() << "no camera in the scene";
        return {};
    }
    Vec3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void ScreenDriver::Type(const std::string& nameOrPath, const std::string& text) {
    Click(nameOrPath);
    device_->TypeText(text);
    Frames(1);
}

void ScreenDriver::Compose(const std::string& text) {
    device_->Compose(text);
    Frames(1);
}

void ScreenDriver::Key(Engine::Key k) {
    device_->PressKey(k);
    Frames(1);
}

void ScreenDriver::Drag(const std::string& nameOrPath, Vec2 by, int moves, int button) {
    GameObject* o = Get(nameOrPath);
    if (!o) return;
    engine_->LayoutNow();
    Vec2 start = ToWindow(ScreenCenter(*o));
    // `by` has y pointing up and window points have it pointing down: {30, 20} becomes {30, -20}.
    Vec2 delta{by.x, -by.y};
    device_->PointerMove(start);
    device_->PointerDown(start, button);
    Frames(1);
    for (int i = 1; i <= moves; ++i) {
        // Even steps that end exactly on the goal: with 4 moves, at 1/4, 2/4, 3/4 and 4/4 of the
        // way.
        device_->PointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(moves)));
        Frames(1);
    }
    device_->PointerUp(start + delta, button);
    Frames(1);
}

// Leaves the button held until Release, and returns the pressed point in screen coordinates, ready
// for MoveTo.
Vec2 ScreenDriver::Press(const std::string& nameOrPath, int button) {
    GameObject* o = Get(nameOrPath);
    if (!o) return {};
    engine_->LayoutNow();
    const Vec2 at = ScreenCenter(*o);
    device_->PointerMove(ToWindow(at));
    device_->PointerDown(ToWindow(at), button);
    Frames(1);
    return at;
}

void ScreenDriver::Release(Vec2 screenPoint, int button) {
    device_->PointerMove(ToWindow(screenPoint));
    device_->PointerUp(ToWindow(screenPoint), button);
    Frames(1);
}

void ScreenDriver::DragOnto(const std::string& from, const std::string& to, int moves) {
    GameObject* target = Get(to);
    if (!target) return;
    engine_->LayoutNow();
    // The target's centre is taken before the press, so a target that moves during the drag is not
    // followed.
    DragOnto(from, ScreenCenter(*target), moves);
}

void ScreenDriver::DragOnto(const std::string& from, Vec2 to, int moves) {
    // Press returns {0, 0} for a missing element, which would pass for a real start point.
    // Checking first avoids a drag from there, and Get only records the failure.
    if (!Find(from)) {
        Get(from);
        return;
    }
    const Vec2 start = Press(from);
    for (int i = 1; i <= moves; ++i) MoveTo(start + (to - start) * (static_cast<float>(i) / static_cast<float>(moves)));
    Release(to);
}

std::string ScreenDriver::TextOf(const std::string& nameOrPath) const {
    GameObject* o = Get(nameOrPath);
    if (!o) return {};
    // The field's own text comes first, since an input field can also have Text children, such as
    // a placeholder.
    if (auto* in = o->GetComponent<InputField>()) return in->text();
    if (auto* t = o->GetComponent<Text>()) return t->PlainText();
    if (auto* t = o->GetComponentInChildren<Text>()) return t->PlainText();
    ADD_FAILURE() << "'" << nameOrPath << "' shows no text";
    return {};
}

bool ScreenDriver::IsVisible(const std::string& nameOrPath) const {
    GameObject* o = Find(nameOrPath);
    return o && o->activeInHierarchy();
}

bool ScreenDriver::Screenshot(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // With the old picture gone, the file existing at the end shows that this request wrote it.
    std::filesystem::remove(file, ec);
    Frames(1);
    device_->RequestScreenshot(file);
    Frames(1);
    return device_->lastScreenshotOk() && std::filesystem::exists(file);
}

void ScreenDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine_->Step(1.0 / 60);
        device_->WaitFrame();
    }
}

void ScreenDriver::Seconds(double s) {
    // Rounds to the nearest frame at the 60 a second that Frames steps: 0.33 s is 19.8 and gives
    // 20. Very short times still step one frame.
    int frames = static_cast<int>(s * 60 + 0.5);
    Frames(std::max(1, frames));
}

}  // namespace Varnok::Testing
