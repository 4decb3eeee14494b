/*
 * Projects the scene through its cameras, draws it, and finds what a screen point hits. WithRole
 * gathers components from active objects. For drawing, PiecesOf has each visible renderer add its
 * projected rectangles and sorts them, and DrawScene paints them camera by camera. For clicks, the
 * path runs backwards: a camera turns the screen point into a ray, Physics returns the nearest
 * collider, and SceneClickable checks whether it belongs to its object. Screen y grows upwards
 * throughout; DrawScene flips it for the renderer.
 */
#include "platform/engine/Scene3D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RichText.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180;

// The index in this list is the layer number, so names are only appended and "Default" stays 0.
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

Vec2 ScreenSize() { return Engine::Get().backend().Renderer().OutputSize(); }

// The components of a role on active objects, found by the objects' role bits (no cast of every
// component every frame); the interface's canvases are skipped when asked.
template <class T>
std::vector<T*> WithRole(Engine& e, uint32_t role, bool skipCanvases) {
    std::vector<T*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Returning here leaves out the whole subtree, so children of an inactive object or a
        // skipped canvas are not visited either.
        if (!o.activeSelf() || o.IsDestroyed() || (skipCanvases && o.HasRole(Role::Canvas))) return;
        if (o.HasRole(role))
            for (auto& c : o.components())
                if ((c->roles() & role) && !c->IsDestroyed()) out.push_back(static_cast<T*>(c.get()));
        for (auto& ch : o.children()) walk(*ch);
    };
    e.ForEachRoot(walk);
    return out;
}

// Times a distance, this gives half the height seen there: a 90 degree field of view gives 1, so
// 10 units up at distance 10.
float TanHalfFov(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * kDeg); }
}  // namespace

// --- Layers ---

int Layers::NameToLayer(const std::string& name) {
    auto& names = LayerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // Looking up an unknown name registers it. A mask has 32 bits, so once 32 names exist a new
    // one gets -1.
    if (names.size() >= 32) return -1;
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

std::string Layers::LayerToName(int layer) {
    auto& names = LayerNames();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[layer] : std::string();
}

uint32_t Layers::Mask(std::initializer_list<std::string> names) {
    uint32_t m = 0;
    // Layers 0 and 2 give 5. A name that gets no layer adds no bit.
    for (auto& n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

// --- Camera ---

Camera* Camera::main() {
    auto all = WithRole<Camera>(Engine::Get(), Role::Camera, false);
    for (auto* c : all)
        if (c->enabled() && c->gameObject()->tag == "MainCamera") return c;
    // Without an enabled camera tagged as main, the first enabled one in walk order serves.
    for (auto* c : all)
        if (c->enabled()) return c;
    return nullptr;
}

Rect Camera::PixelRect() const {
    Vec2 s = ScreenSize();
    // The viewport holds fractions of the output: a width of 0.5 on 1920 pixels gives 960.
    return {viewport.x * s.x, viewport.y * s.y, viewport.w * s.x, viewport.h * s.y};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.h > 0 ? r.w / r.h : 1;
}

Affine Camera::cameraToWorldMatrix() const {
    // Position and rotation only: a camera's scale does not stretch what it sees.
    Affine m = WorldMatrix(*gameObject());
    Affine r;
    r.cx = Normalized(m.cx);
    r.cy = Normalized(m.cy);
    r.cz = Normalized(m.cz);
    r.t = m.t;
    return r;
}

Affine Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().Inverse(); }
Vec3 Camera::forward() const { return cameraToWorldMatrix().cz; }
Vec3 Camera::up() const { return cameraToWorldMatrix().cy; }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 p = worldToCameraMatrix().Point(world);
    // The absolute value keeps the extent positive for points behind the camera; callers tell
    // those by the sign of the returned z. The tiny fallback avoids a division by zero in the
    // camera's own plane.
    float halfH = orthographic ? orthographicSize : (p.z != 0 ? std::abs(p.z) * TanHalfFov(*this) : 1e-6f);
    float halfW = halfH * Aspect();
    return {0.5f + p.x / (2 * halfW), 0.5f + p.y / (2 * halfH), p.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect r = PixelRect();
    float vx = r.w > 0 ? (screen.x - r.x) / r.w : 0.5f, vy = r.h > 0 ? (screen.y - r.y) / r.h : 0.5f;
    // Reverses WorldToScreenPoint, so screen.z must be the distance in front of the camera. In
    // perspective a z of 0 puts every screen point at the camera itself.
    float halfH = orthographic ? orthographicSize : screen.z * TanHalfFov(*this);
    float halfW = halfH * Aspect();
    Vec3 local{(vx - 0.5f) * 2 * halfW, (vy - 0.5f) * 2 * halfH, screen.z};
    return cameraToWorldMatrix().Point(local);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Orthographic rays are parallel and start on the near plane; perspective rays fan out from
    // the camera's position. Hit distances are measured from those different origins.
    if (orthographic) {
        Vec3 o = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {o, forward()};
    }
    Vec3 o = cameraToWorldMatrix().t;
    Vec3 p = ScreenToWorldPoint({screen.x, screen.y, 1});
    return {o, Normalized(p - o)};
}

// --- Colliders and ray casts ---

bool BoxCollider::Intersect(const Ray& ray, float maxDistance, float& distance) const {
    // In the box's own frame the box is axis-aligned; distances carry over because the ray's
    // direction is mapped with the same matrix and the parameter stays the same.
    Affine inv = WorldMatrix(*gameObject()).Inverse();
    Vec3 o = inv.Point(ray.origin) - center, d = inv.Direction(ray.direction);
    Vec3 half = size * 0.5f;
    // Starting at 0 cuts off whatever lies behind the origin, and a ray that starts inside the box
    // hits at distance 0.
    float tmin = 0, tmax = maxDistance;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, hs[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it either runs between them or
        // misses the box.
        if (std::abs(ds[i]) < 1e-9f) {
            if (os[i] < -hs[i] || os[i] > hs[i]) return false;
            continue;
        }
        // With half size 1, origin -5 and direction 1, the ray enters at 4 and leaves at 6. The
        // box is hit when the spans of all three axes overlap.
        float t1 = (-hs[i] - os[i]) / ds[i], t2 = (hs[i] - os[i]) / ds[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    distance = tmin;
    return true;
}

Vec3 BoxCollider::WorldMin() const {
    const GameObject& o = *gameObject();
    // The lowest corner along the box's own axes. On a rotated object it need not have the
    // smallest world coordinates.
    Vec3 c = center - size * 0.5f;
    return o.WorldPosition() + Right(o) * c.x + Up(o) * c.y + Forward(o) * c.z;
}

Vec3 BoxCollider::WorldMax() const {
    const GameObject& o = *gameObject();
    Vec3 c = center + size * 0.5f;
    return o.WorldPosition() + Right(o) * c.x + Up(o) * c.y + Forward(o) * c.z;
}

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (auto* c : WithRole<Collider>(Engine::Get(), Role::Collider, false)) {
        GameObject* o = c->gameObject();
        // The range check must come before the shift, which is undefined for a negative count or
        // one above 31.
        if (!c->enabled() || o->layer < 0 || o->layer > 31 || !(layerMask & (1u << o->layer))) continue;
        float d = 0;
        if (c->Intersect(ray, maxDistance, d)) hits.push_back({c, o, ray.GetPoint(d), d});
    }
    // Nearest first, which Raycast relies on when it takes the front. Equal distances keep the
    // walk order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    auto all = RaycastAll(ray, maxDistance, layerMask);
    // On a miss, hit is left as the caller passed it.
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

}  // namespace Physics

// --- Sprites ---

bool ProjectRect(const Camera& cam, Vec3 world, Vec2 size, Rect& screen, float& depth) {
    Vec3 p = cam.WorldToScreenPoint(world);
    // Checked before p.z is used as a divisor below. The test is on the centre point alone, so a
    // sprite vanishes whole when its centre leaves the depth range.
    if (p.z < cam.nearClipPlane || p.z > cam.farClipPlane) return false;
    Rect px = cam.PixelRect();
    // Pixels per world unit at that depth: an orthographic size of 5 on 1000 pixels gives 100. The
    // rectangle stays aligned to the screen however the object is turned.
    float perUnit = cam.orthographic ? px.h / (2 * cam.orthographicSize) : px.h / (2 * p.z * TanHalfFov(cam));
    float w = size.x * perUnit, h = size.y * perUnit;
    screen = {p.x - w / 2, p.y - h / 2, w, h};
    depth = p.z;
    return true;
}

void SpriteRenderer::SetSpritePath(const std::string& path) {
    // The path is kept beside the sprite so that Collect can name a picture that cannot be drawn.
    spritePath_ = path;
    sprite_ = path.empty() ? nullptr : Engine::Get().assets().GetSprite(path);
}

void SpriteRenderer::SetSprite(const Sprite* s) {
    sprite_ = s;
    spritePath_ = s ? s->path : std::string();
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (size.x > 0 && size.y > 0) return size;
    // Without a full explicit size the sprite is one unit high and keeps its proportions: 200 by
    // 100 pixels gives 2 by 1.
    if (sprite_ && sprite_->height > 0) return {static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height), 1};
    return {1, 1};
}

std::vector<Vec2> SpriteRenderer::Vertices() const {
    if (!vertices.empty()) return vertices;
    Vec2 s = DrawnSize() * 0.5f;
    return {{-s.x, -s.y}, {s.x, -s.y}, {s.x, s.y}, {-s.x, s.y}};
}

void SpriteRenderer::Collect(const Camera& cam, std::vector<ScenePiece>& out) {
    auto verts = Vertices();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (auto v : verts) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    GameObject& o = *gameObject();
    Affine m = WorldMatrix(o);
    Vec2 scale{Length(m.cx), Length(m.cy)};
    // Projects the middle of the outline's bounds, not the object's origin, so an off-centre
    // outline lands in the right place.
    Vec3 centre = m.Point({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
    ScenePiece p;
    if (!ProjectRect(cam, centre, Vec2{(hi.x - lo.x) * scale.x, (hi.y - lo.y) * scale.y}, p.screen, p.depth)) return;
    p.name = o.name();
    p.kind = "sprite";
    // A null sprite makes DrawScene paint a coloured block instead, labelled with the placeholder
    // path or the object's name.
    p.sprite = sprite_ && sprite_->Drawable() ? sprite_ : nullptr;
    p.shows = sprite_ ? sprite_->name : spritePath_.empty() ? std::string("(none)") : "(none) " + spritePath_;
    p.placeholder = p.sprite ? std::string() : spritePath_;
    p.sortingOrder = sortingOrder;
    p.color = color;
    p.flipX = flipX;
    out.push_back(std::move(p));
}

void Billboard::LateUpdate() {
    Camera* cam = camera ? camera : Camera::main();
    if (!cam) return;
    // With a factor of -1 the object's forward axis points against the camera's.
    SetForward(*gameObject(), cam->forward() * factor, cam->up());
}

// --- Clicks on scene objects ---

bool SceneClickable::Under(Vec2 screen) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    RaycastHit hit;
    // Only the nearest collider within layerMask counts: one on another layer does not block, one
    // in front on a masked layer does.
    if (!Physics::Raycast(cam->ScreenPointToRay(screen), hit, cam->farClipPlane, layerMask)) return false;
    return hit.gameObject == gameObject() || hit.gameObject->IsChildOf(gameObject());
}

void SceneClickable::OnEnable() {
    // The listener captures this, so OnDisable has to remove it before the component goes away.
    listener_ = Engine::Get().events().clicked.AddListener([this](Vec2 press, Vec2 release) {
        if (!IsActiveAndEnabled() || !Under(press) || !Under(release)) return;
        // This RaycastAll takes the engine and a screen point and asks the interface, unlike
        // Physics::RaycastAll. Only the release point is tested against it.
        if (blockedByInterface && !RaycastAll(Engine::Get(), release).empty()) return;
        onClick.Invoke();
    });
}

void SceneClickable::OnDisable() {
    // TryGet may return null, and then there is no event left to unregister from.
    if (auto* e = Engine::TryGet()) e->events().clicked.RemoveListener(listener_);
    listener_ = 0;
}

// --- Cursor ---

void Cursor::Set(const Sprite* picture, Vec2 hotspot) {
    Engine::Get().backend().Services().SetCursor(picture ? picture->file : std::filesystem::path(), hotspot);
}

void Cursor::SetPath(const std::string& spritePath, Vec2 hotspot) {
    Set(spritePath.empty() ? nullptr : Engine::Get().assets().GetSprite(spritePath), hotspot);
}

// --- Drawing ---

namespace {

std::vector<Camera*> SortedCameras(Engine& engine) {
    std::vector<Camera*> cams;
    for (auto* c : WithRole<Camera>(engine, Role::Camera, false))
        if (c->enabled()) cams.push_back(c);
    // Cameras with a higher depth draw later and so paint over the others.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

std::vector<ScenePiece> PiecesOf(Engine& engine, const Camera& cam) {
    std::vector<ScenePiece> pieces;
    // Interface elements are the canvases' to draw.
    for (auto* r : WithRole<SceneRenderer>(engine, Role::SceneRenderer, true)) {
        GameObject* o = r->gameObject();
        if (!r->enabled() || o->layer < 0 || o->layer > 31 || !(cam.cullingMask & (1u << o->layer))) continue;
        r->Collect(cam, pieces);
    }
    // Far first; a higher sorting order on top.
    std::stable_sort(pieces.begin(), pieces.end(), [](const ScenePiece& a, const ScenePiece& b) {
        // Sorting order outweighs depth: a distant piece of order 1 covers a near one of order 0.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
    return pieces;
}

}  // namespace

void DrawScene(Engine& engine, IRenderer& renderer, Assets&) {
    auto cams = SortedCameras(engine);
    if (cams.empty()) return;
    Vec2 out = renderer.OutputSize();
    auto& metrics = engine.backend().Text();
    for (auto* cam : cams) {
        for (auto& p : PiecesOf(engine, *cam)) {
            // The renderer counts y from the top: on a height of 1080, a piece at y 100 and 50
            // high starts at 930.
            Rect px{p.screen.x, out.y - p.screen.yMax(), p.screen.w, p.screen.h};
            if (p.color.a <= 0 || px.w <= 0 || px.h <= 0) continue;
            // When DrawSprite returns false, the piece falls through to the placeholder block.
            if (p.sprite && DrawSprite(renderer, *p.sprite, px, p.color, false, p.flipX)) continue;
            renderer.FillRect(px, PlaceholderColor(p.placeholder.empty() ? p.name : p.placeholder) * p.color);
            // Keeps the part after the last slash. Without a slash, npos + 1 wraps to 0 and the
            // whole path is used.
            std::string label = p.placeholder.empty() ? p.name : p.placeholder.substr(p.placeholder.find_last_of('/') + 1);
            // A fifth of the block's height within 8 to 16: 50 pixels give size 10. A label wider
            // than its block is left out.
            float size = std::clamp(px.h * 0.2f, 8.f, 16.f);
            float w = metrics.Width(label, size, false);
            if (w <= px.w) renderer.DrawText(label, size, false, Color{1, 1, 1, p.color.a}, {px.x + (px.w - w) / 2, px.y + (px.h - metrics.LineHeight(size)) / 2});
        }
    }
}

std::string DumpScene(Engine& engine) {
    std::ostringstream s;
    Camera* cam = Camera::main();
    if (!cam) return "(no camera)\n";
    // Lists the main camera's pieces in drawing order, with y still counted from the bottom,
    // unlike the rectangles DrawScene passes on.
    auto pieces = PiecesOf(engine, *cam);
    for (auto& p : pieces)
        if (p.listed)
        s << p.name << ' ' << p.kind << ' ' << p.shows << (p.flipX ? " mirrored" : "") << " [" << std::lround(p.screen.x) << ' '
          << std::lround(p.screen.y) << ' ' << std::lround(p.screen.w) << ' ' << std::lround(p.screen.h) << "]\n";
    return s.str();
}

}  // namespace Varnok::Engine
