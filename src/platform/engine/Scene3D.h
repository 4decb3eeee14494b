// The three-dimensional scene: named layers, cameras (perspective or orthographic) with their
// conversions between screen points and scene points, box colliders and ray casts against
// layers, sprite renderers (drawn facing the camera), and the hardware cursor.
//
// Screen points are window pixels with the origin at the bottom-left corner (as the interface's);
// a screen point's z is the depth along the camera's forward axis. The scene is drawn below every
// canvas, each camera in the order of its depth, farthest sprite first; the headless backend
// records it like any drawing and DumpScene writes it as text.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Space.h"

namespace Varnok::Engine {

class Engine;
class IRenderer;
class Assets;
struct Sprite;

// Layers by name: "Default" is 0; a new name gets the next free layer (up to 31) the first time it
// is asked for, so data and code agree without a table of numbers.
class Layers {
public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static uint32_t Mask(std::initializer_list<std::string> names);
    static constexpr uint32_t kAll = ~0u;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;       // vertical, degrees
    float orthographicSize = 5;   // half the view's height in scene units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;              // cameras draw in rising depth
    uint32_t cullingMask = Layers::kAll;
    Rect viewport{0, 0, 1, 1};    // part of the window, in fractions

    // The camera tagged "MainCamera", else the first enabled camera; none when there is none.
    static Camera* main();

    Rect PixelRect() const;
    float Aspect() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The scene point under a screen point at depth `screen.z` along the forward axis.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Affine cameraToWorldMatrix() const;
    Affine worldToCameraMatrix() const;
    Vec3 forward() const;
    Vec3 up() const;
};

struct RaycastHit;

class Collider : public Component {
public:
    // The distance along the ray to where it enters, when it does within maxDistance.
    virtual bool Intersect(const Ray& ray, float maxDistance, float& distance) const = 0;
};

// A box in its object's frame (turned, moved and scaled with it).
class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool Intersect(const Ray& ray, float maxDistance, float& distance) const override;
    // The box's local minimum and maximum corners carried into the scene.
    Vec3 WorldMin() const;
    Vec3 WorldMax() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    float distance = 0;
};

namespace Physics {
// The nearest enabled collider on an active object of the mask's layers.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f, uint32_t layerMask = Layers::kAll);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f, uint32_t layerMask = Layers::kAll);
}  // namespace Physics

// One picture of the scene as a camera sees it (screen pixels, origin bottom-left).
struct ScenePiece {
    std::string name;       // the object's
    std::string kind;       // "sprite", "model", "effect"
    std::string shows;      // the sprite's name, or the missing picture's path
    const Sprite* sprite = nullptr;
    std::string placeholder;  // drawn as a labelled tile when there is no picture
    Rect screen;
    float depth = 0;
    int sortingOrder = 0;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool listed = true;  // written by DumpScene (an effect lists its first spark only)
};

// What draws in the scene: it hands the camera its pieces.
class SceneRenderer : public Component {
public:
    virtual void Collect(const Camera& camera, std::vector<ScenePiece>& out) = 0;
};

// The screen rectangle of a thing `size` scene units wide and high centred at `world`; false when
// it lies behind the camera or outside its clip range.
bool ProjectRect(const Camera& camera, Vec3 world, Vec2 size, Rect& screen, float& depth);

// A sprite in the scene. It is drawn as a picture facing the camera, `size` scene units wide and
// high (none: 1 unit high at the sprite's aspect), centred on its object; without a picture it draws
// the labelled placeholder tile of interface images.
class SpriteRenderer : public SceneRenderer {
public:
    void SetSpritePath(const std::string& path);
    const std::string& spritePath() const { return spritePath_; }
    void SetSprite(const Sprite* s);
    const Sprite* sprite() const { return sprite_; }
    Color color{1, 1, 1, 1};
    bool flipX = false;
    Vec2 size{};
    int sortingOrder = 0;
    // The drawn size in scene units (before the object's scale).
    Vec2 DrawnSize() const;
    // The sprite's mesh in its own units (centre at 0); empty: the plain rectangle. Replacing it
    // slants or bends what is drawn; the drawing covers the bounds of the vertices.
    std::vector<Vec2> vertices;
    std::vector<Vec2> Vertices() const;
    void Collect(const Camera& camera, std::vector<ScenePiece>& out) override;

private:
    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
};

// Keeps its object's forward axis along the main camera's (times `factor`: -1 turns it round), so
// a sprite model faces the camera, late in every frame.
class Billboard : public Component {
public:
    float factor = 1;
    Camera* camera = nullptr;  // none: the main camera
    void LateUpdate() override;
};

// A click on a scene object: the main button pressed and released with the main camera's ray
// meeting this object's collider first (among the mask's layers). With blockedByInterface set, a
// click that lands on any interface element is not the scene's.
class SceneClickable : public Component {
public:
    Event<> onClick;
    uint32_t layerMask = Layers::kAll;
    bool blockedByInterface = true;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Under(Vec2 screenPoint) const;
    int listener_ = 0;
};

// The hardware pointer: a picture (by sprite, or a sprite path) with its hot spot, or the
// system's own.
class Cursor {
public:
    static void Set(const Sprite* picture, Vec2 hotspot = {});
    static void SetPath(const std::string& spritePath, Vec2 hotspot = {});
    static void Reset() { Set(nullptr); }
};

// Draws every camera's view (the engine calls it before the canvases).
void DrawScene(Engine& engine, IRenderer& renderer, Assets& assets);
// What the main camera sees, nearest last, one line each: name, kind, what it shows and its
// screen rectangle (x y w h, pixels, origin bottom-left).
std::string DumpScene(Engine& engine);

}  // namespace Varnok::Engine
