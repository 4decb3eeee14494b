#include "support/ScreenDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/engine/Assets.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Testing {

using namespace Varnok::Engine;

ScreenDriver::ScreenDriver(Vec2 windowSize, bool makeCanvas)
    : ScreenDriver(std::make_unique<HeadlessBackend>(windowSize), makeCanvas) {}

ScreenDriver::ScreenDriver(std::unique_ptr<IBackend> backend, bool makeCanvas) {
    device_ = backend.get();
    backend_ = dynamic_cast<HeadlessBackend*>(device_);
    engine_ = std::make_unique<Engine::Engine>(std::move(backend));
    if (makeCanvas) {
        canvas_ = CreateCanvas(*engine_);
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

namespace {

// "Item[2]" -> ("Item", 2); "Item" -> ("Item", -1).
std::pair<std::string, int> Segment(const std::string& part) {
    auto open = part.find('[');
    if (open == std::string::npos || part.back() != ']') return {part, -1};
    return {part.substr(0, open), std::stoi(part.substr(open + 1, part.size() - open - 2))};
}

// The child of that name (a visible one first), or the index-th visible one of that name.
GameObject* ChildNamed(GameObject& parent, const std::string& part) {
    auto [name, index] = Segment(part);
    GameObject* hidden = nullptr;
    int seen = 0;
    for (auto& ch : parent.children()) {
        if (ch->name() != name) continue;
        if (index >= 0) {
            if (ch->activeInHierarchy() && seen++ == index) return ch.get();
            continue;
        }
        if (ch->activeInHierarchy()) return ch.get();
        if (!hidden) hidden = ch.get();
    }
    return hidden;
}

}  // namespace

GameObject* ScreenDriver::FindFirst(const std::string& name) const {
    GameObject* hidden = nullptr;
    GameObject* visible = nullptr;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (visible) return;
        if (o.name() == name) {
            if (o.activeInHierarchy()) {
                visible = &o;
                return;
            }
            if (!hidden) hidden = &o;
        }
        for (auto& ch : o.children()) walk(*ch);
    };
    engine_->ForEachRoot(walk);
    return visible ? visible : hidden;
}

GameObject* ScreenDriver::Find(const std::string& nameOrPath) const {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        auto slash = nameOrPath.find('/', start);
        parts.push_back(nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // A path from a root ("Canvas/Root/Panel/OkBtn"), else from the first element of that name.
    GameObject* cur = nullptr;
    engine_->ForEachRoot([&](GameObject& r) {
        if (!cur && r.name() == parts[0] && parts.size() > 1) cur = &r;
    });
    std::size_t i = 1;
    if (cur) {
        GameObject* walk = cur;
        for (std::size_t j = 1; walk && j < parts.size(); ++j) walk = ChildNamed(*walk, parts[j]);
        if (walk) return walk;
    }
    cur = FindFirst(Segment(parts[0]).first);
    for (; cur && i < parts.size(); ++i) cur = ChildNamed(*cur, parts[i]);
    return cur;
}

std::vector<std::string> ScreenDriver::ButtonPaths(GameObject& root) const {
    std::vector<std::string> out;
    std::function<void(GameObject&, const std::string&)> walk = [&](GameObject& o, const std::string& path) {
        if (!o.activeInHierarchy()) return;
        if (o.GetComponent<Button>()) out.push_back(path);
        std::map<std::string, int> seen;
        for (auto& ch : o.children()) {
            if (!ch->activeInHierarchy()) continue;
            const int n = seen[ch->name()]++;
            walk(*ch, path + "/" + ch->name() + "[" + std::to_string(n) + "]");
        }
    };
    walk(root, root.name());
    return out;
}

GameObject* ScreenDriver::Get(const std::string& nameOrPath) const {
    GameObject* o = Find(nameOrPath);
    if (!o) ADD_FAILURE() << "no element '" << nameOrPath << "' in\n" << Dump();
    return o;
}

Vec2 ScreenDriver::ToWindow(Vec2 screen) const { return {screen.x, device_->Renderer().OutputSize().y - screen.y}; }

std::vector<GameObject*> ScreenDriver::HitsAt(Vec2 screenPoint) const { return RaycastAll(*engine_, screenPoint); }

bool ScreenDriver::Click(const std::string& nameOrPath, int button) {
    GameObject* o = Get(nameOrPath);
    if (!o) return false;
    engine_->LayoutNow();
    Vec2 p = ScreenCenter(*o);
    auto hits = HitsAt(p);
    bool reached = !hits.empty() && (hits.front() == o || hits.front()->IsChildOf(o));
    ClickAt(p, button);
    return reached;
}

void ScreenDriver::ClickAt(Vec2 screenPoint, int button) {
    Vec2 w = ToWindow(screenPoint);
    device_->PointerMove(w);
    device_->PointerDown(w, button);
    device_->PointerUp(w, button);
    Frames(1);
}

void ScreenDriver::Hover(const std::string& nameOrPath) {
    if (GameObject* o = Get(nameOrPath)) {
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
    Vec2 delta{by.x, -by.y};
    device_->PointerMove(start);
    device_->PointerDown(start, button);
    Frames(1);
    for (int i = 1; i <= moves; ++i) {
        device_->PointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(moves)));
        Frames(1);
    }
    device_->PointerUp(start + delta, button);
    Frames(1);
}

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
    DragOnto(from, ScreenCenter(*target), moves);
}

void ScreenDriver::DragOnto(const std::string& from, Vec2 to, int moves) {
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
    int frames = static_cast<int>(s * 60 + 0.5);
    Frames(std::max(1, frames));
}

}  // namespace Varnok::Testing
