// Template descriptions of the scene, model, cut-scene, camera-rig and extra interface classes.
#include "platform/engine/CameraRig.h"
#include "platform/engine/CutScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/UiExtras.h"

namespace Varnok::Engine {

namespace {
// ["CellBattlePos", "BattleActor"]: the mask of those layers.
uint32_t ReadLayerMask(const Value& v) {
    // The value has to be a list even for one layer: a bare "Default" goes to WrongValue.
    if (!v.is_array()) Detail::WrongValue("a list of layer names", v);
    // Starts with no bits set, so an empty list gives a mask that matches no layer. That differs
    // from leaving the key out, where the component keeps its default of Layers::kAll.
    uint32_t mask = 0;
    // Each name becomes one bit, so names on layers 0 and 3 give 1 | 8 = 9, and a repeated name
    // changes nothing. A negative layer is skipped because shifting by it would be undefined; the
    // unsigned 1u keeps layer 31 valid. Asking for an unknown name also claims a free layer for
    // it.
    for (const auto& n : v)
        if (int l = Layers::NameToLayer(Detail::ReadPlain<std::string>(n)); l >= 0) mask |= 1u << l;
    return mask;
}
}  // namespace

// Each chain ties a class name used in templates to a C++ type. Field binds a key straight to a
// public member, while Custom runs a lambda where the value must be converted or passed through a
// setter. The strings are what the data spells, so a member can be renamed freely but a changed
// string breaks existing templates.
void RegisterSceneClasses() {
    using R = Registry;
    // The mask is written as layer names, not as a number, since layer numbers depend on the order
    // in which names are first asked for. The viewport has no key here, so this table leaves it at
    // the whole window.
    R::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Custom("cullingMask", [](Camera& c, const Value& v, GameObject*, BindContext&) { c.cullingMask = ReadLayerMask(v); });
    R::Register<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    R::Register<SpriteRenderer>("SpriteRenderer")
        .Custom("sprite", [](SpriteRenderer& s, const Value& v, GameObject*, BindContext&) {
            // The path is private to the renderer and goes through its setter. With no engine
            // running the value is dropped unread, so its type is not checked either.
            if (Engine::TryGet()) s.SetSpritePath(Detail::ReadPlain<std::string>(v));
        })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("size", &SpriteRenderer::size)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
    // The key "layers" fills layerMask; the names differ between data and code.
    R::Register<SceneClickable>("SceneClickable")
        .Field("onClick", &SceneClickable::onClick)
        .Field("blockedByInterface", &SceneClickable::blockedByInterface)
        .Custom("layers", [](SceneClickable& c, const Value& v, GameObject*, BindContext&) { c.layerMask = ReadLayerMask(v); });
    // The camera pointer has no key, so it stays null, which means the main camera, until code
    // sets it.
    R::Register<Billboard>("Billboard").Field("factor", &Billboard::factor);
    R::Register<SkeletonModel>("SkeletonModel")
        .Field("modelName", &SkeletonModel::modelName)
        .Field("placeholderSprite", &SkeletonModel::placeholderSprite)
        .Field("size", &SkeletonModel::size)
        .Field("color", &SkeletonModel::color)
        .Field("flipX", &SkeletonModel::flipX)
        .Field("sortingOrder", &SkeletonModel::sortingOrder);
    R::Register<ParticleEffect>("ParticleEffect")
        .Field("effectName", &ParticleEffect::effectName)
        .Field("duration", &ParticleEffect::duration)
        .Field("loop", &ParticleEffect::loop)
        .Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("destroyOnEnd", &ParticleEffect::destroyOnEnd)
        .Field("particleCount", &ParticleEffect::particleCount)
        .Field("radius", &ParticleEffect::radius)
        .Field("particleSize", &ParticleEffect::particleSize)
        .Field("color", &ParticleEffect::color)
        .Field("finished", &ParticleEffect::finished);
    R::Register<PlayableDirector>("PlayableDirector")
        .Custom("asset", [](PlayableDirector& d, const Value& v, GameObject*, BindContext&) {
            // As with sprites, the asset path is applied only while an engine exists.
            if (Engine::TryGet()) d.SetAssetPath(Detail::ReadPlain<std::string>(v));
        })
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("unscaledTime", &PlayableDirector::unscaledTime)
        .Custom("wrapMode", [](PlayableDirector& d, const Value& v, GameObject*, BindContext&) {
            // The match is exact and case-sensitive: "Hold" is accepted, while "hold" falls
            // through to WrongValue.
            std::string w = Detail::ReadPlain<std::string>(v);
            if (w == "None") d.wrapMode = PlayableDirector::Wrap::None;
            else if (w == "Hold") d.wrapMode = PlayableDirector::Wrap::Hold;
            else if (w == "Loop") d.wrapMode = PlayableDirector::Wrap::Loop;
            else Detail::WrongValue("\"None\", \"Hold\" or \"Loop\"", v);
        })
        .Field("played", &PlayableDirector::played)
        .Field("stopped", &PlayableDirector::stopped);
    // No keys are bound here, so a template can name this class but sets none of its members
    // through this table.
    R::Register<TargetGroup>("TargetGroup");
    R::Register<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("group", &VirtualCamera::group)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
    R::Register<CameraBrain>("CameraBrain");
    R::Register<HollowOutMask>("HollowOutMask", "Graphic").Field("onClickTarget", &HollowOutMask::onClickTarget);
    R::Register<LinkText>("LinkText").Field("onLinkClick", &LinkText::onLinkClick);
    R::Register<RawImage>("RawImage", "Graphic");
}

}  // namespace Varnok::Engine
