/*
 * Converts points between screen and element units, and implements a mask with a hole, clickable
 * links in text and pictures composed from blocks. Rectangles are in canvas units with y upwards,
 * so pointer positions in pixels go through the element's canvas before any comparison. The mask
 * works out its hole afresh from the target for drawing, hit tests and clicks, so these agree on
 * where it is. Link lookups share one walk over the laid-out runs. A RuntimeTexture just records
 * blocks; RawImage replays them in order on every draw.
 */
#include "platform/engine/UiExtras.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"

namespace Varnok::Engine {

// --- Local points ---

namespace {
Vec2 PivotPoint(const GameObject& e) {
    Rect r = e.worldRect();
    return {r.x + r.w * e.rect.pivot.x, r.y + r.h * e.rect.pivot.y};
}
}  // namespace

// Takes the offset from the pivot in canvas units and divides it by the world scale: an offset of
// (30, 10) at scale 2 gives (15, 5). An axis scaled to zero yields 0 instead of a division by
// zero. On failure local is left as it was.
bool ScreenPointToLocalPoint(const GameObject& element, Vec2 screen, Vec2& local) {
    Canvas* c = CanvasOf(element);
    if (!c) return false;
    Vec2 d = c->ScreenToCanvas(screen) - PivotPoint(element);
    Vec2 s = element.worldScale();
    local = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
    return true;
}

Vec2 LocalPointToScreenPoint(const GameObject& element, Vec2 local) {
    Canvas* c = CanvasOf(element);
    Vec2 p = PivotPoint(element) + local * element.worldScale();
    // Without a canvas there is no pixel scale to apply, so the canvas-unit point is returned as
    // it is.
    return c ? c->CanvasToScreen(p) : p;
}

// --- HollowOutMask ---

void HollowOutMask::SetTarget(GameObject* t) { target_ = t ? t->weak_from_this() : std::weak_ptr<GameObject>(); }

// An object marked destroyed counts as no target even while something else still keeps it alive.
// The pointer returned is not owning, so fetch it again for each use rather than storing it.
GameObject* HollowOutMask::target() const {
    auto t = target_.lock();
    return t && !t->IsDestroyed() ? t.get() : nullptr;
}

Rect HollowOutMask::Hole() const {
    GameObject* t = target();
    if (!t) return {};
    Rect r = t->worldRect();
    // The target may sit on another canvas: through screen pixels into this one's units.
    Canvas* theirs = CanvasOf(*t);
    Canvas* ours = CanvasOf(*gameObject());
    if (theirs && ours && theirs != ours) {
        // Two opposite corners are converted, not a corner and a size, because the canvases may
        // differ in scale; the size is then their difference.
        Vec2 lo = ours->ScreenToCanvas(theirs->CanvasToScreen({r.x, r.y}));
        Vec2 hi = ours->ScreenToCanvas(theirs->CanvasToScreen({r.xMax(), r.yMax()}));
        r = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return r;
}

void HollowOutMask::Draw(DrawContext& ctx) {
    Rect all = gameObject()->worldRect();
    // Clipping the hole to the mask keeps the four strips below from getting negative sizes when
    // the target reaches past the edge.
    Rect hole = Hole().Intersect(all);
    if (hole.w <= 0 || hole.h <= 0) {
        ctx.Fill(all, color);
        return;
    }
    // The strips must not overlap, or a translucent colour would be darker where they do. For a
    // 100x100 mask at the origin and a hole at (20, 30) of 40x10: below is 100x30, above 100x60,
    // left 20x10 and right 40x10, together 9600 units, which is 10000 less the hole's 400.
    ctx.Fill({all.x, all.y, all.w, hole.y - all.y}, color);                                    // below
    ctx.Fill({all.x, hole.yMax(), all.w, all.yMax() - hole.yMax()}, color);                     // above
    ctx.Fill({all.x, hole.y, hole.x - all.x, hole.h}, color);                                   // left
    ctx.Fill({hole.xMax(), hole.y, all.xMax() - hole.xMax(), hole.h}, color);                   // right
}

// With no target the hole has no size, so the mask accepts every point and blocks the whole of its
// rectangle.
bool HollowOutMask::RaycastLocationValid(Vec2 p) const {
    Rect hole = Hole();
    return !(hole.w > 0 && hole.h > 0 && hole.Contains(p));
}

std::string HollowOutMask::Describe() const {
    Rect h = Hole();
    GameObject* t = target();
    return "Mask hole " + (t ? t->name() : std::string("(none)")) + " [" + std::to_string(std::lround(h.x)) + ' ' +
           std::to_string(std::lround(h.y)) + ' ' + std::to_string(std::lround(h.w)) + ' ' + std::to_string(std::lround(h.h)) + ']';
}

void HollowOutMask::OnEnable() {
    // The lambda holds a bare this, so the listener has to be removed in OnDisable before the mask
    // goes away.
    listener_ = Engine::Get().events().clicked.AddListener([this](Vec2 press, Vec2 release) {
        // Measured at the time of the click, so a target that moved or was replaced since OnEnable
        // is still matched.
        Rect hole = Hole();
        if (hole.w <= 0 || hole.h <= 0 || !IsActiveAndEnabled()) return;
        Canvas* c = CanvasOf(*gameObject());
        auto units = [&](Vec2 s) { return c ? c->ScreenToCanvas(s) : s; };
        if (hole.Contains(units(press)) && hole.Contains(units(release))) onClickTarget.Invoke();
    });
}

void HollowOutMask::OnDisable() {
    // TryGet lets the mask be disabled when no engine exists any more; there is then no listener
    // list to leave.
    if (auto* e = Engine::TryGet()) e->events().clicked.RemoveListener(listener_);
    listener_ = 0;
}

// --- LinkText ---

namespace {

// Every placed run of the text with the rectangle it covers (canvas units), as Text draws it.
template <class F>
void EachRun(const Text& text, F&& fn) {
    GameObject* o = text.gameObject();
    Rect area = o->worldRect();
    float scale = o->worldScale().y;
    // Lines are laid out at the unscaled width, and every measure taken from them is multiplied by
    // the scale afterwards.
    const auto& lines = text.Lines(o->size().x);
    float total = 0;
    for (auto& l : lines) total += l.height * scale;
    // The anchors run in rows of three, so the remainder gives the column and the quotient the
    // row. MiddleRight is 5: column 2 gives ax 1 and row 1 gives ay 0.5. With an area 100 high and
    // 40 of text, the first line then starts 30 below the top edge.
    int a = static_cast<int>(text.alignment);
    float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;
    float top = area.yMax() - (area.h - total) * ay;
    for (auto& line : lines) {
        float x0 = area.x + (area.w - line.width * scale) * ax;
        // A rectangle's y is its bottom edge, so each line sits one line height below top, and top
        // moves down after it.
        for (auto& run : line.runs) fn(run, Rect{x0 + run.x * scale, top - line.height * scale, run.width * scale, line.height * scale});
        top -= line.height * scale;
    }
}

}  // namespace

std::string LinkText::LinkAt(Vec2 screen) const {
    auto* text = gameObject()->GetComponent<Text>();
    if (!text) return {};
    Canvas* c = CanvasOf(*gameObject());
    Vec2 p = c ? c->ScreenToCanvas(screen) : screen;
    std::string found;
    EachRun(*text, [&](const PlacedRun& run, Rect r) {
        // The first run containing the point wins. Runs without a link are passed over even if
        // they cover it.
        if (found.empty() && !run.link.empty() && r.Contains(p)) found = run.link;
    });
    return found;
}

std::vector<std::string> LinkText::Links() const {
    std::vector<std::string> ids;
    if (auto* text = gameObject()->GetComponent<Text>())
        EachRun(*text, [&](const PlacedRun& run, Rect) {
            // A link that wraps or changes style can be split into several runs with the same id,
            // so repeats are dropped. The linear search keeps the order of first appearance.
            if (!run.link.empty() && std::find(ids.begin(), ids.end(), run.link) == ids.end()) ids.push_back(run.link);
        });
    return ids;
}

bool LinkText::LinkPoint(const std::string& id, Vec2& screen) const {
    auto* text = gameObject()->GetComponent<Text>();
    if (!text) return false;
    bool ok = false;
    EachRun(*text, [&](const PlacedRun& run, Rect r) {
        // A run with no width has no area to click, so the search goes on to the next piece of the
        // same link.
        if (ok || run.link != id || r.w <= 0) return;
        Canvas* c = CanvasOf(*gameObject());
        screen = c ? c->CanvasToScreen(r.Center()) : r.Center();
        ok = true;
    });
    return ok;
}

void LinkText::OnPointerClick(PointerEventData& e) {
    if (!e.IsLeft()) return;
    std::string id = LinkAt(e.position);
    if (!id.empty()) onLinkClick.Invoke(id);
}

// --- RuntimeTexture and RawImage ---

void RuntimeTexture::Fill(Color c) {
    blocks_.clear();
    blocks_.push_back({Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, nullptr, c});
}

void RuntimeTexture::FillRect(Rect r, Color c) { blocks_.push_back({r, nullptr, c}); }
// The sprite is kept as a bare pointer and read at draw time, so it must outlive the block. White
// stands for an unchanged tint.
void RuntimeTexture::CopyBlock(Rect r, const Sprite* s) { blocks_.push_back({r, s, {1, 1, 1, 1}}); }

void RawImage::SetNativeSize() {
    if (texture) gameObject()->rect.sizeDelta = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    else if (sprite) gameObject()->rect.sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void RawImage::Draw(DrawContext& ctx) {
    Rect r = gameObject()->worldRect();
    if (r.w <= 0 || r.h <= 0) return;
    Color tint = color * stateTint;
    tint.a *= ctx.alpha;
    // The sprite is tried first; if it is missing or cannot be drawn, the run-time texture is used
    // instead.
    if (sprite && sprite->Drawable() && DrawSprite(ctx.renderer, *sprite, ctx.ToPixels(r), tint, false)) return;
    if (!texture || texture->width <= 0 || texture->height <= 0) return;
    float sx = r.w / static_cast<float>(texture->width), sy = r.h / static_cast<float>(texture->height);
    // Blocks are drawn in the order they were added, so later ones cover earlier ones. A 100x50
    // texture in a 200x100 rectangle at the origin has factors of 2: the block (10, 5, 20, 10)
    // lands at x 20 and y 100 - 15 * 2 = 70, sized 40x20.
    for (auto& b : texture->blocks()) {
        // Texture rows run downwards; canvas units upwards.
        Rect cr{r.x + b.rect.x * sx, r.yMax() - (b.rect.y + b.rect.h) * sy, b.rect.w * sx, b.rect.h * sy};
        if (b.sprite && DrawSprite(ctx.renderer, *b.sprite, ctx.ToPixels(cr), tint, false)) continue;
        // A sprite that could not be drawn leaves a flat colour chosen from its path, so the block
        // still shows its place.
        if (b.sprite) ctx.Fill(cr, PlaceholderColor(b.sprite->path) * color);
        else ctx.Fill(cr, b.fill * color);
    }
}

std::string RawImage::Describe() const {
    if (sprite) return "RawImage " + sprite->name;
    if (!texture) return "RawImage (none)";
    return "RawImage " + std::to_string(texture->width) + "x" + std::to_string(texture->height) + " " + std::to_string(texture->blocks().size()) +
           " blocks";
}

}  // namespace Varnok::Engine
