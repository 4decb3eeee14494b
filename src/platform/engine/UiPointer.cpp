/*
 * Finds interface elements by name or path and plays pointer input at their centres through the
 * backend. Lookups work on the live object tree and prefer visible elements, falling back to
 * hidden ones where no index is given. Points stay in screen coordinates until the queueing
 * functions flip them for the window. Queued input has no effect until a frame handles it, which
 * is why ScrollIntoReach needs a frame callback between its notches.
 */
#include "platform/engine/UiPointer.h"

#include <cmath>
#include <functional>
#include <utility>

namespace Varnok::Engine {

namespace {

// "Item[2]" -> ("Item", 2); "Item" -> ("Item", -1).
std::pair<std::string, int> Segment(const std::string& part) {
    auto open = part.find('[');
    if (open == std::string::npos || part.back() != ']') return {part, -1};
    // For "Item[2]" the bracket is at 4 and the size is 7, so one character from position 5 is
    // read. The text between the brackets must begin with a number, since stoi throws otherwise.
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
            // The count advances for visible children alone. With a hidden Item followed by two
            // visible ones, Item[1] is the last of the three. An index with no match gives null,
            // as hidden is not filled in this mode.
            if (ch->activeInHierarchy() && seen++ == index) return ch.get();
            continue;
        }
        if (ch->activeInHierarchy()) return ch.get();
        if (!hidden) hidden = ch.get();
    }
    return hidden;
}

}  // namespace

GameObject* FindElementNamed(Engine& engine, const std::string& name) {
    GameObject* hidden = nullptr;
    GameObject* visible = nullptr;
    // A std::function, because the lambda has to call itself by name. Once a visible match is
    // found, the remaining calls return at once.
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
    engine.ForEachRoot(walk);
    return visible ? visible : hidden;
}

GameObject* FindElement(Engine& engine, const std::string& nameOrPath) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        auto slash = nameOrPath.find('/', start);
        parts.push_back(nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // A path from a root, else from the first element of that name.
    GameObject* cur = nullptr;
    engine.ForEachRoot([&](GameObject& r) {
        // A single name skips this branch and is searched for in the whole tree.
        if (!cur && r.name() == parts[0] && parts.size() > 1) cur = &r;
    });
    if (cur) {
        GameObject* walk = cur;
        for (std::size_t j = 1; walk && j < parts.size(); ++j) walk = ChildNamed(*walk, parts[j]);
        // A path that breaks off below the root is not yet a failure: the search by name below
        // gets its turn.
        if (walk) return walk;
    }
    cur = FindElementNamed(engine, Segment(parts[0]).first);
    for (std::size_t i = 1; cur && i < parts.size(); ++i) cur = ChildNamed(*cur, parts[i]);
    return cur;
}

bool PointerReaches(Engine& engine, GameObject& element) {
    engine.LayoutNow();
    const auto hits = RaycastAll(engine, ScreenCenter(element));
    // A hit on a descendant counts, as when a button's label lies on top of the button.
    return !hits.empty() && (hits.front() == &element || hits.front()->IsChildOf(&element));
}

Vec2 ScreenToWindow(Engine& engine, Vec2 screen) {
    // Only y changes: in an output 720 high, screen y 100 becomes window y 620.
    return {screen.x, engine.backend().Renderer().OutputSize().y - screen.y};
}

void QueueClick(Engine& engine, Vec2 screenPoint, int button) {
    const Vec2 w = ScreenToWindow(engine, screenPoint);
    auto& device = engine.backend();
    // The move comes first so that the pointer is already at the point when the press arrives.
    device.PointerMove(w);
    device.PointerDown(w, button);
    device.PointerUp(w, button);
}

void QueueWheel(Engine& engine, Vec2 screenPoint, Vec2 wheel) {
    const Vec2 w = ScreenToWindow(engine, screenPoint);
    auto& device = engine.backend();
    device.PointerMove(w);
    InputEvent e = IBackend::Input(InputEvent::Type::Wheel, w);
    e.wheel = wheel;
    device.Inject(e);
}

bool ScrollIntoReach(Engine& engine, GameObject& element, const std::function<void()>& frame, int notches) {
    // The search starts at the parent, so an element that is itself a scroll view is scrolled by
    // an outer one.
    GameObject* view = element.parent();
    while (view && !view->GetComponent<ScrollRect>()) view = view->parent();
    if (!view) return PointerReaches(engine, element);
    // Towards the element: a notch that takes it further away turns the wheel the other way.
    float sign = 1;
    // Reach is tested before each notch, so an element already in reach turns no wheel.
    for (int i = 0; i < notches && !PointerReaches(engine, element); ++i) {
        const Vec2 before = ScreenCenter(element) - ScreenCenter(*view);
        // Both axes are turned; the scroll view ignores an axis it does not scroll on.
        QueueWheel(engine, ScreenCenter(*view), {sign, sign});
        frame();
        // The distance has to be measured on the new layout, after the frame has handled the
        // wheel.
        engine.LayoutNow();
        const Vec2 after = ScreenCenter(element) - ScreenCenter(*view);
        // Distance is the sum of the offsets on both axes. If a notch takes it from 300 to 340,
        // the next one turns the other way; an unchanged distance keeps the direction.
        if (std::abs(after.x) + std::abs(after.y) > std::abs(before.x) + std::abs(before.y)) sign = -sign;
    }
    return PointerReaches(engine, element);
}

bool QueueClickOn(Engine& engine, GameObject& element, int button) {
    // Asked before the click is queued, and this also brings the layout up to date for the centre
    // used next. The click is queued even when something covers the element, and then goes to
    // whatever is on top.
    const bool reached = PointerReaches(engine, element);
    QueueClick(engine, ScreenCenter(element), button);
    return reached;
}

}  // namespace Varnok::Engine
