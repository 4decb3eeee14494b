/*
 * Attaches tutorial guides to a host by class name and passes story steps to them. Dispatch marks
 * a step as taken and runs DoForceGuide; the guide then points at an element or does the work
 * itself. EndGuide lets the story go on, and is called here when the target is missing, the guide
 * screen does not open or the step is unknown.
 */
#include "client/screens/common/GuideBase.h"

#include <any>
#include <memory>

#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/expedition/StoryPanel.h"
#include "core/DebugInfo.h"
#include "core/MsgParam.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {

void GuideBase::PrintErrorGuideName(const std::string& guideName) {
    Base::DebugInfo::Error(GuideClassName() + " guideName=" + guideName + " Error!");
}

void GuideBase::EndGuide() {
    // Without a cached story screen there is nothing to continue, and the call does nothing.
    if (auto* story = UIManager::Instance().GetCachedPanel<StoryPanel>(UIPanelType::StoryPanel)) story->CompleteForceGuide();
}

std::string GuideBase::GuideClassName() const {
    const Engine::ClassDesc* desc = Engine::Registry::Find(*this);
    return desc ? desc->name : std::string("GuideBase");
}

bool GuideBase::Attach(Engine::GameObject& host, const std::string& className) {
    // The cast yields null both for an unknown name and for a registered class that is no guide.
    auto guide = std::dynamic_pointer_cast<GuideBase>(Engine::Registry::Make(className));
    if (!guide) {
        Base::DebugInfo::Log("No tutorial guide named " + className + "; nothing is attached");
        return false;
    }
    // A lesson raised twice (a building prepared again, a screen opened again) would play its
    // stories twice over.
    for (const GuideBase* other : host.GetComponents<GuideBase>()) {
        // Only the same class blocks attaching; guides of other classes may share the host.
        if (other->GuideClassName() != className) continue;
        Base::DebugInfo::Log("The tutorial guide " + className + " runs here already");
        return false;
    }
    host.AddComponent(std::move(guide));
    return true;
}

bool GuideBase::Dispatch(Engine::GameObject& host, const Base::MsgParam& param) {
    auto* guide = host.GetComponent<GuideBase>();
    // The flag is set before the guide runs, because the guide may end the step within that very
    // call.
    if (!guide) return false;
    // The story player waits for the step only when a guide took it.
    if (const auto* served = std::any_cast<std::shared_ptr<bool>>(&param.p2()); served && *served) **served = true;
    // A message without a string here reaches the guide as an empty step name.
    const auto* step = std::any_cast<std::string>(&param.p1());
    guide->DoForceGuide(step ? *step : std::string());
    return true;
}

void GuideBase::PointAt(const std::string& guideName, Engine::GameObject* target, const std::string& hint) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) {
        Base::DebugInfo::Log(GuideClassName() + " guideName=" + guideName + ": nothing to point at, the story goes on");
        EndGuide();
        return;
    }
    if (!UIManager::Instance().OpenTopPanel(UIPanelType::BattleGuidePanel, target, hint)) EndGuide();
}

void GuideBase::UnknownStep(const std::string& guideName) {
    PrintErrorGuideName(guideName);
    EndGuide();
}

VARNOK_CLASSES(GuideBase) { Engine::Registry::Register<GuideBase>("GuideBase"); }

}  // namespace Varnok::Client
