// Drawing the canvases, the hit test, the event system and the text dump of the visible tree.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RichText.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

// --- DrawContext ---

Rect DrawContext::ToPixels(const Rect& r) const {
    // Canvas y runs up and pixel y runs down, so the pixel top comes from the rectangle's upper
    // edge. With scale 1.5 on a 1080-pixel-high screen, {100, 600, 200, 50} becomes x 150, y 1080
    // - 650 * 1.5 = 105, w 300, h 75.
    float s = canvas.scaleFactor;
    return {r.x * s, canvas.screenSize.y - r.yMax() * s, r.w * s, r.h * s};
}

Vec2 DrawContext::ToPixels(Vec2 p) const { return {p.x * canvas.scaleFactor, canvas.screenSize.y - p.y * canvas.scaleFactor}; }

void DrawContext::Fill(const Rect& r, Color c) {
    // The context's alpha is the product of the canvas groups above the element, so callers pass
    // their own alpha unmultiplied.
    c.a *= alpha;
    if (c.a <= 0) return;
    renderer.FillRect(ToPixels(r), c);
}

// Places laid-out lines in an area given in canvas units, working down from the top edge of the
// block. `scale` multiplies the line and run metrics, which are unscaled.
void DrawContext::DrawLines(const std::vector<TextLine>& lines, const Rect& area, TextAnchor align, float scale, Color tint) {
    float total = 0;
    for (auto& l : lines) total += l.height * scale;
    int a = static_cast<int>(align);
    // The anchors are declared row by row, three to a row, so the remainder gives the column and
    // the quotient the row. MiddleRight is 5: ax = 2 * 0.5 = 1, ay = 1 * 0.5 = 0.5.
    float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;
    // With an area 100 high, lines totalling 40 and ay 0.5, the block starts 30 below the upper
    // edge. Lines taller than the area make the term negative, so middle-aligned text spills
    // equally at both ends.
    float top = area.yMax() - (area.h - total) * ay;
    for (auto& line : lines) {
        float x0 = area.x + (area.w - line.width * scale) * ax;
        for (auto& run : line.runs) {
            // Each run carries its own x, so a skipped blank leaves its neighbours where they are.
            if (run.text.empty() || run.text == " ") continue;
            Color c = run.color * tint;
            c.a *= alpha;
            if (c.a <= 0) continue;
            // Runs share the line's baseline: a smaller run sits lower.
            float drop = (line.height - metrics.LineHeight(run.size)) * scale;
            // The run's size goes through both the element's scale and the canvas scale, because
            // the point passed with it is already in pixels. The clamp on the drop keeps a run
            // taller than its line from starting above the line's top.
            renderer.DrawText(run.text, run.size * scale * canvas.scaleFactor, run.bold, c,
                              ToPixels(Vec2{x0 + run.x * scale, top - std::max(0.f, drop)}));
        }
        top -= line.height * scale;
    }
}

namespace {

Color Greyed(Color c) {
    // Luminance in all three channels removes the hue, while alpha is kept so that fading still
    // works on greyed pictures.
    float l = c.Luminance();
    return {l, l, l, c.a};
}

}  // namespace

// A tile colour of its own for each missing picture, so that placeholders are told apart.
Color PlaceholderColor(const std::string& path) {
    // The hash picks a hue in sixths of the colour circle. A remainder of 90 gives hue 1.5 and x
    // 0.5, hence case 1, {0.5, 1, 0}. std::hash promises equal results only within one run of the
    // program, so the colours are not to be stored.
    std::size_t h = std::hash<std::string>{}(path);
    float hue = static_cast<float>(h % 360) / 60.f;
    float x = 1 - std::abs(std::fmod(hue, 2.f) - 1);
    Color c;
    switch (static_cast<int>(hue)) {
        case 0: c = {1, x, 0}; break;
        case 1: c = {x, 1, 0}; break;
        case 2: c = {0, 1, x}; break;
        case 3: c = {0, x, 1}; break;
        case 4: c = {x, 0, 1}; break;
        default: c = {1, 0, x}; break;
    }
    // Squeezes each channel into 0.25 to 0.7, so the example above ends as {0.475, 0.7, 0.25},
    // darker than the white caption Image::Draw puts on the tile.
    return {0.25f + c.r * 0.45f, 0.25f + c.g * 0.45f, 0.25f + c.b * 0.45f, 1};
}

namespace {

std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    // "Icons/Items/Sword" gives "Sword"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Image::Draw(DrawContext& ctx) {
    Rect r = gameObject()->worldRect();
    if (r.w <= 0 || r.h <= 0) return;
    if (preserveAspect && sprite_ && sprite_->width > 0 && sprite_->height > 0) {
        float sa = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
        // Fits the picture inside the rectangle and centres it. A 200x100 sprite (ratio 2) in a
        // 300x100 box is narrowed to 200 and moved right by 50; in a 100x100 box it is lowered to
        // 50 high and moved up by 25.
        if (r.w / r.h > sa) {
            float w = r.h * sa;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            float h = r.w / sa;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    // Follows the aspect fit, so the fill is a share of the fitted width. x stays put, which makes
    // the fill grow from the left.
    r.w *= Clamp01(fillAmount);
    Color c = color * stateTint;
    if (IsGrey()) c = Greyed(c);
    if (sprite_ && sprite_->Drawable()) {
        // DrawSprite bypasses ctx.Fill, so the group alpha is applied here. It goes on a copy
        // because the fallbacks below multiply it in themselves, and c would otherwise be faded
        // twice.
        Color t = c;
        t.a *= ctx.alpha;
        // A fully transparent picture counts as done. When DrawSprite returns false, control falls
        // through to the plain fill or the named tile.
        if (t.a <= 0 || DrawSprite(ctx.renderer, *sprite_, ctx.ToPixels(r), t, IsGrey())) return;
    }
    if (spritePath_.empty()) {
        ctx.Fill(r, c);
        return;
    }
    // No picture ships for this path yet: a coloured tile with the picture's name on it.
    Color tile = PlaceholderColor(spritePath_) * Color{c.r, c.g, c.b, c.a};
    // c is grey already, but multiplying it by the tile colour brought a hue back.
    if (IsGrey()) tile = Greyed(tile);
    ctx.Fill(r, tile);
    // The caption takes 0.3 of the tile's height, held between 6 and 16: a height of 40 gives 12,
    // 10 gives 6 and 100 gives 16.
    float size = std::clamp(std::min(r.h * 0.3f, 16.f), 6.f, 16.f);
    auto lines = LayoutText({{LastPart(spritePath_), Color{1, 1, 1, 1}, size, false, {}}}, r.w, ctx.metrics, 1, size);
    Color ink{1, 1, 1, c.a};
    ctx.DrawLines(lines, r, TextAnchor::MiddleCenter, 1, ink);
}

void Text::Draw(DrawContext& ctx) {
    if (text_.empty()) return;
    GameObject* o = gameObject();
    Rect r = o->worldRect();
    // Lines are broken at the element's own width and the scale is applied while drawing, so a
    // scale tween does not rewrap the text. The vertical scale alone sizes the glyphs.
    ctx.DrawLines(Lines(o->size().x), r, alignment, o->worldScale().y, stateTint);
}

// --- Traversal ---

namespace {

// What an element inherits from those above it. The traversals pass it by value, so changes made
// for one subtree do not leak into its siblings. `clip` has a meaning only while `clipped` is set.
struct Visit {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

// Folds the element's own canvas groups into the inherited state. Under a parent alpha of 0.5, a
// group of 0.5 gives 0.25, or 0.5 when it ignores its parents. Drawing and the hit test both go
// through here, so they agree on the rules.
void Groups(GameObject& o, Visit& v) {
    if (!o.HasRole(Role::CanvasGroup)) return;
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) {
            v.alpha = g->alpha;
            v.blocks = g->blocksRaycasts;
        } else {
            v.alpha *= g->alpha;
            v.blocks = v.blocks && g->blocksRaycasts;
        }
    }
}

void ClipChildren(GameObject& o, Visit& v) {
    if (!o.HasRole(Role::Mask)) return;
    // Called after the element itself is handled, so a mask cuts its children and not its own
    // graphic. Nested masks intersect: {0, 0, 100, 100} and {50, 50, 100, 100} leave {50, 50, 50,
    // 50}.
    if (auto* m = o.GetComponent<RectMask2D>(); m && m->enabled()) {
        v.clip = v.clipped ? v.clip.Intersect(o.worldRect()) : o.worldRect();
        v.clipped = true;
    }
}

// An element scaled flat (a tween shrinking it away) shows nothing, nor does anything inside it:
// a text keeps its glyphs' size however narrow its box, so it would otherwise stay on screen.
bool Flattened(const GameObject& o) {
    const Vec2 s = o.worldScale();
    // The absolute value keeps mirrored elements visible: a scale of -1 is not flat.
    return std::fabs(s.x) < 1e-4f || std::fabs(s.y) < 1e-4f;
}

// Draws an element, then its children in order, so later siblings cover earlier ones. HitTree must
// keep the same order, since RaycastAll derives top-most from it.
void DrawTree(GameObject& o, Visit v, DrawContext& ctx) {
    if (!o.activeSelf() || o.IsDestroyed() || Flattened(o)) return;
    Groups(o, v);
    // Ends the whole subtree, including groups further down that ignore their parents.
    if (v.alpha <= 0.001f) return;
    // The context remembers the clip last given to the renderer, so SetClip is called just on a
    // change. This is also what lifts a mask's clip when the traversal reaches the next element
    // outside it.
    if (v.clipped != ctx.clipped || (v.clipped && !(v.clip == ctx.clip))) {
        ctx.clipped = v.clipped;
        ctx.clip = v.clip;
        if (v.clipped) {
            Rect px = ctx.ToPixels(v.clip);
            ctx.renderer.SetClip(&px);
        } else {
            ctx.renderer.SetClip(nullptr);
        }
    }
    // Set anew for each element before its graphics draw, because the subtree drawn before it left
    // its own value here.
    ctx.alpha = v.alpha;
    // The static_cast below relies on the Graphic role bit being carried by classes derived from
    // Graphic and no others.
    if (o.HasRole(Role::Graphic))
        for (auto& c : o.components())
            if (c->enabled() && !c->IsDestroyed() && (c->roles() & Role::Graphic)) static_cast<Graphic*>(c.get())->Draw(ctx);
    ClipChildren(o, v);
    for (auto& ch : o.children()) DrawTree(*ch, v, ctx);
}

// Collects the elements under p, in canvas units, from back to front. Group alpha plays no part:
// an element faded out still catches the pointer unless its group stops blocking raycasts.
void HitTree(GameObject& o, Visit v, Vec2 p, std::vector<GameObject*>& hits) {
    if (!o.activeSelf() || o.IsDestroyed() || Flattened(o)) return;
    Groups(o, v);
    if (v.blocks && o.HasRole(Role::Graphic) && (!v.clipped || v.clip.Contains(p)) && o.worldRect().Contains(p)) {
        for (auto* g : o.GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget && g->RaycastLocationValid(p)) {
                hits.push_back(&o);
                // One accepting graphic is enough, so an element with several is listed once.
                break;
            }
    }
    ClipChildren(o, v);
    // Children are tested even when this element was missed or does not block: they may reach
    // outside its rectangle, and a group below that ignores its parents can turn blocking on
    // again.
    for (auto& ch : o.children()) HitTree(*ch, v, p, hits);
}

}  // namespace

void DrawCanvas(Canvas& canvas, IRenderer& renderer, Assets& assets) {
    DrawContext ctx(renderer, assets, Engine::Get().backend().Text(), canvas);
    DrawTree(*canvas.gameObject(), Visit{}, ctx);
    // The last element drawn may have been inside a mask; the renderer is handed back without a
    // clip.
    if (ctx.clipped) renderer.SetClip(nullptr);
}

std::vector<GameObject*> RaycastAll(Engine& engine, Vec2 screen) {
    std::vector<GameObject*> all;
    for (auto* c : engine.Canvases()) {
        std::vector<GameObject*> hits;
        // Each canvas has its own scale factor, so the screen point is converted for each one.
        HitTree(*c->gameObject(), Visit{}, c->ScreenToCanvas(screen), hits);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    // Hits were gathered in drawing order, so reversing the whole list puts the top-most first,
    // provided Canvases() lists them back to front. Canvas A with a1, a2 and then B with b1 gives
    // b1, a2, a1.
    std::reverse(all.begin(), all.end());
    return all;
}

std::vector<GameObject*> ElementsOutsideCanvas(GameObject& root) {
    std::vector<GameObject*> out;
    Canvas* canvas = CanvasOf(root);
    // Without a canvas there are no bounds to compare with, and the result is empty, just as when
    // everything fits.
    if (!canvas) return out;
    Rect bounds = canvas->gameObject()->worldRect();
    std::function<void(GameObject&, bool)> walk = [&](GameObject& o, bool clipped) {
        if (!o.activeSelf() || o.IsDestroyed()) return;
        Rect r = o.worldRect();
        // Half a canvas unit of tolerance, so that rounding in the layout is not reported.
        const float slack = 0.5f;
        // What a mask cuts away (a scroll view's content) is not on screen.
        if (!clipped && r.w > 0 && r.h > 0 &&
            (r.x < bounds.x - slack || r.y < bounds.y - slack || r.xMax() > bounds.xMax() + slack || r.yMax() > bounds.yMax() + slack))
            out.push_back(&o);
        // Affects the descendants alone: the masking element itself has already been checked
        // against the bounds.
        bool clips = clipped || (o.HasRole(Role::Mask) && o.GetComponent<RectMask2D>()->enabled());
        for (auto& ch : o.children()) walk(*ch, clips);
    };
    walk(root, false);
    return out;
}

bool ContainsScreenPoint(const GameObject& obj, Vec2 p) {
    Canvas* c = CanvasOf(obj);
    return obj.worldRect().Contains(c ? c->ScreenToCanvas(p) : p);
}

void SizeChangeNotifier::LateUpdate() {
    Vec2 now = gameObject()->size();
    if (now == last_) return;
    // last_ starts at -1, so the first size seen is recorded without telling the listeners.
    bool first = last_.x < 0;
    // Stored before the listeners run, so the new size is already the known one if they cause
    // another pass.
    last_ = now;
    if (!first) sizeChanged.Invoke(now);
}

Canvas* CanvasOf(const GameObject& obj) {
    // Starts at the object itself, so a canvas's own element finds that canvas; with nested
    // canvases the nearest wins.
    for (auto* o = &obj; o; o = o->parent())
        if (o->HasRole(Role::Canvas))
            if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Vec2 ScreenCenter(const GameObject& obj) {
    Canvas* c = CanvasOf(obj);
    Vec2 center = obj.worldRect().Center();
    // The result has y up, while input events carry window pixels with y down, which ToScreen
    // flips.
    return c ? c->CanvasToScreen(center) : center;
}

Vec2 PointerEventData::CanvasPosition(const GameObject& obj) const {
    Canvas* c = CanvasOf(obj);
    return c ? c->ScreenToCanvas(position) : position;
}

// --- Dump ---

namespace {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    // Newlines are escaped to keep the dump at one line per element; other characters, quotes
    // included, pass unchanged.
    for (char ch : s) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return out + "\"";
}

void DumpTree(GameObject& o, int depth, float alpha, std::ostringstream& out) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    // The same alpha rule as in Groups, so faded-out subtrees are left out here too.
    for (auto* g : o.GetComponents<CanvasGroup>())
        if (g->enabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0.001f) return;
    Rect r = o.worldRect();
    out << std::string(depth * 2, ' ') << o.name() << " [" << std::lround(r.x) << ' ' << std::lround(r.y) << ' ' << std::lround(r.w)
        << ' ' << std::lround(r.h) << ']';
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        Component* p = c.get();
        // The first matching type wins, so the general Graphic test has to stay behind Text and
        // Image, which derive from it.
        if (auto* t = dynamic_cast<Text*>(p)) out << " Text " << Quote(t->PlainText());
        else if (auto* in = dynamic_cast<InputField*>(p)) out << " Input " << Quote(in->text());
        else if (auto* img = dynamic_cast<Image*>(p)) out << " Image " << (img->sprite() ? img->sprite()->name : img->spritePath().empty() ? ColorToHex(img->color) : "(none) " + img->spritePath());
        else if (auto* b = dynamic_cast<Button*>(p)) out << (b->IsInteractable() ? " Button" : " Button(off)");
        else if (auto* tg = dynamic_cast<Toggle*>(p)) out << (tg->isOn() ? " Toggle(on)" : " Toggle(off)");
        else if (auto* s = dynamic_cast<Slider*>(p)) out << " Slider " << s->value();
        else if (auto* g = dynamic_cast<CanvasGroup*>(p); g && g->alpha < 1) out << " alpha " << g->alpha;
        else if (auto* gr = dynamic_cast<Graphic*>(p)) {
            if (auto d = gr->Describe(); !d.empty()) out << ' ' << d;
        }
    }
    out << '\n';
    for (auto& ch : o.children()) DumpTree(*ch, depth + 1, alpha, out);
}

}  // namespace

std::string DumpVisibleTree(Engine& engine) {
    std::ostringstream out;
    for (auto* c : engine.Canvases()) DumpTree(*c->gameObject(), 0, 1, out);
    return out.str();
}

// --- Event system ---

namespace {

// Accepts a null object and does nothing, which lets the event system pass its targets unchecked.
// It does not climb to parents; callers find the right element with HandlerAbove first.
template <class T, class F>
void Execute(GameObject* obj, const char* what, F&& fn) {
    ExecuteHandlers<T>(obj, what, std::forward<F>(fn));
}

}  // namespace

Vec2 EventSystem::ToScreen(Vec2 px) const {
    float h = engine_.backend().Renderer().OutputSize().y;
    // In a window 720 high, a pointer at y 100 from the top becomes 620 from the bottom.
    return {px.x, h - px.y};
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* top) {
    std::vector<GameObject*> chain;
    for (auto* o = top; o; o = o->parent()) chain.push_back(o);
    auto old = hovered_;
    // Replaced before any handler runs, so handlers that ask for hovered() see the new state; the
    // loops work on local copies.
    hovered_ = chain;
    // Moving from a button to its sibling in one panel exits the button and enters the sibling,
    // while the panel, present in both chains, hears nothing. Exits run from the innermost element
    // outwards, enters from the root inwards. With no top element everything old is exited.
    for (auto* o : old)
        if (std::find(chain.begin(), chain.end(), o) == chain.end())
            Execute<IPointerExitHandler>(o, "OnPointerExit", [&](auto& h) { h.OnPointerExit(data); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (std::find(old.begin(), old.end(), *it) == old.end())
            Execute<IPointerEnterHandler>(*it, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(data); });
    // Set last, so during the enter and exit handlers pointerEnter still names the previous
    // element.
    data.pointerEnter = top;
}

void EventSystem::SetSelected(GameObject* obj) {
    // Pressing again on the selected element must not send it a deselect and a new select.
    if (obj == selected_) return;
    GameObject* old = selected_;
    // Updated before both handlers, so selected() already gives the new object inside OnDeselect.
    selected_ = obj;
    Execute<ISelectHandler>(old, "OnDeselect", [](auto& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(obj, "OnSelect", [](auto& h) { h.OnSelect(); });
}

void EventSystem::Forget(GameObject& obj) {
    // Descendants count too, because they go together with the object.
    auto gone = [&](GameObject* o) { return o && (o == &obj || o->IsChildOf(&obj)); };
    std::erase_if(hovered_, gone);
    // pressed_ stays as it is: the release still has to arrive to end the press, and null targets
    // then receive nothing.
    if (gone(pressTarget_)) pressTarget_ = nullptr;
    if (gone(clickTarget_)) clickTarget_ = nullptr;
    if (gone(dragTarget_)) dragTarget_ = nullptr;
    if (gone(selected_)) selected_ = nullptr;
    if (gone(data_.pointerEnter)) data_.pointerEnter = nullptr;
    if (gone(data_.pointerPress)) data_.pointerPress = nullptr;
    if (gone(data_.pointerDrag)) data_.pointerDrag = nullptr;
}

void EventSystem::Handle(const InputEvent& ev) {
    using T = InputEvent::Type;
    auto& input = engine_.input();
    switch (ev.type) {
        case T::PointerMove:
        case T::PointerDown:
        case T::PointerUp: {
            Vec2 screen = ToScreen(ev.position);
            // Must come before the position is overwritten, or the delta would be zero.
            data_.delta = screen - data_.position;
            data_.position = screen;
            input.mousePosition = screen;
            auto hits = RaycastAll(engine_, screen);
            GameObject* top = hits.empty() ? nullptr : hits.front();
            // Runs for presses and releases as well, since the interface may have changed under a
            // pointer that did not move.
            UpdateHover(data_, top);
            if (ev.type == T::PointerMove) {
                if (pressed_ && dragTarget_) {
                    if (!data_.dragging) {
                        Vec2 d = screen - data_.pressPosition;
                        // With a threshold of 5, a move of (3, 4) from the press point has length
                        // 5 and starts the drag. The same event then also delivers the first
                        // OnDrag.
                        if (std::sqrt(d.x * d.x + d.y * d.y) >= dragThreshold) {
                            data_.dragging = true;
                            Execute<IBeginDragHandler>(dragTarget_, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data_); });
                        }
                    }
                    if (data_.dragging) Execute<IDragHandler>(dragTarget_, "OnDrag", [&](auto& h) { h.OnDrag(data_); });
                }
            } else if (ev.type == T::PointerDown) {
                // Recorded before the early exit below, so code polling the input sees the second
                // button even though no element does.
                if (ev.button >= 0 && ev.button < 3) input.mouseDown[ev.button] = true;
                // One press at a time: a second button held meanwhile reaches no element.
                if (pressed_) break;
                pressed_ = true;
                data_.dragging = false;
                data_.pressPosition = screen;
                data_.button = ev.button;
                GameObject* down = HandlerAbove<IPointerDownHandler>(top);
                clickTarget_ = HandlerAbove<IPointerClickHandler>(top);
                // Without a pointer-down handler the click target stands in, so it still receives
                // the pointer-up.
                pressTarget_ = down ? down : clickTarget_;
                dragTarget_ = HandlerAbove<IDragHandler>(top);
                data_.pointerPress = pressTarget_;
                data_.pointerDrag = dragTarget_;
                // Pressing where nothing can be selected passes null and so clears the selection,
                // which is how an input field loses focus.
                if (ev.button == PointerButton::Left) SetSelected(HandlerAbove<ISelectHandler>(top));
                // Comes after the targets and the selection are stored, so the handler sees
                // complete event data and Forget can clear targets it destroys.
                Execute<IPointerDownHandler>(down, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data_); });
            } else {
                if (ev.button >= 0 && ev.button < 3) input.mouseDown[ev.button] = false;
                // The release must belong to the button that began the press; letting go of
                // another one leaves the press running.
                if (!pressed_ || ev.button != data_.button) break;
                pressed_ = false;
                Execute<IPointerUpHandler>(pressTarget_, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data_); });
                // Compares the handlers and not the exact elements: pressing a button's label and
                // releasing on its icon is still a click on that button.
                if (!data_.dragging && clickTarget_ && HandlerAbove<IPointerClickHandler>(top) == clickTarget_)
                    Execute<IPointerClickHandler>(clickTarget_, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data_); });
                // Kept in a local because the flag is reset before the clicked event needs it.
                bool dragged = data_.dragging;
                if (data_.dragging) Execute<IEndDragHandler>(dragTarget_, "OnEndDrag", [&](auto& h) { h.OnEndDrag(data_); });
                data_.dragging = false;
                // Scene objects answer the primary button only.
                if (!dragged && data_.button == PointerButton::Left) clicked.Invoke(data_.pressPosition, screen);
                // Cleared after the handlers, which may still read pointerPress and pointerDrag.
                pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
                data_.pointerPress = data_.pointerDrag = nullptr;
            }
            break;
        }
        case T::Wheel: {
            // Uses the position stored by the last pointer event, and the scroll goes to the
            // nearest handler at or above the top-most hit.
            auto hits = RaycastAll(engine_, data_.position);
            data_.scrollDelta = ev.wheel;
            Execute<IScrollHandler>(HandlerAbove<IScrollHandler>(hits.empty() ? nullptr : hits.front()), "OnScroll",
                                    [&](auto& h) { h.OnScroll(data_); });
            break;
        }
        // Keyboard events go to the selected element wherever the pointer is; with nothing
        // selected they are dropped.
        case T::KeyDown: Execute<ISelectHandler>(selected_, "OnKey", [&](auto& h) { h.OnKey(ev.key); }); break;
        case T::TextInput: Execute<ISelectHandler>(selected_, "OnTextInput", [&](auto& h) { h.OnTextInput(ev.text); }); break;
        case T::TextEditing: Execute<ISelectHandler>(selected_, "OnComposition", [&](auto& h) { h.OnComposition(ev.text, ev.cursor); }); break;
        default: break;
    }
}

}  // namespace Varnok::Engine
