// Tutorial guides: a component of its own class on the object that runs a scene (the battle
// client, the home-base initiator), attached by its class name. A guide starts its lessons' stories
// at its moments and answers each guide step of those stories by pointing at one element through
// the guide screen, or by doing the step's work itself.
//
// No step may leave the story waiting for ever: a step the guide does not know, or whose element
// is not there, ends at once with one log line.
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace Varnok::Base {
class MsgParam;
}

namespace Varnok::Client {

class GuideBase : public Engine::Component {
public:
    // Performs the step of that name.
    virtual void DoForceGuide(const std::string& guideName) = 0;
    // The line for a step name the guide does not know.
    virtual void PrintErrorGuideName(const std::string& guideName);

    // Ends the current step without a highlight: the story goes on with its next node.
    static void EndGuide();
    // The class name the guide was attached by.
    std::string GuideClassName() const;

    // What a host does. Attaching adds the guide of that class unless the host has one of it
    // already; a name that is no guide class is logged and ignored. True when one was added.
    static bool Attach(Engine::GameObject& host, const std::string& className);
    // A story's guide step (TriggerGuide: p1 the step name, p2 the story player's flag that a guide
    // took the step) handed to the host's first guide. False when the host has none.
    static bool Dispatch(Engine::GameObject& host, const Base::MsgParam& param);

protected:
    // Points at the target with the hint through the guide screen on the top layer; a target that
    // is not there (or not shown) ends the step at once.
    void PointAt(const std::string& guideName, Engine::GameObject* target, const std::string& hint);
    // A step name this guide has no step for: logged, and the step ends.
    void UnknownStep(const std::string& guideName);
};

}  // namespace Varnok::Client
