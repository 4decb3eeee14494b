// The model test scene: the part chooser (one row per swappable part of the previewed model, each
// stepping through the part's variants) and the model assembler (a skeleton with the weapon or hand
// objects of a chosen weapon kind put on named bones).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/Widgets.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

// One swappable part: its children are the variants; the index runs from -1 (none shown) to `max`
// (none shown either).
class ActorComponentSelect : public Engine::Component {
public:
    UISelect* select = nullptr;
    int32_t max = 0;

    void Init();
    void Next();
    void Prev();
    int32_t Index() const { return select ? select->SelectIdx() : 0; }
};

// One row of the part chooser.
class ActorSelectProxy : public Engine::Component {
public:
    Engine::Text* textName = nullptr;
    Engine::Text* textValue = nullptr;
    ActorComponentSelect* componentSelect = nullptr;

    void Init(ActorComponentSelect* selector);
    void ClickNext();
    void ClickPrev();

private:
    void ShowIndex();
};

// The part chooser over the previewed models: a model's part is an object whose first child's name
// holds "Chr_".
class ActorSelectRoot : public Engine::Component {
public:
    std::vector<Engine::GameObject*> roots;
    Engine::Text* rootName = nullptr;
    Engine::GameObject* rowTemplate = nullptr;  // carries an ActorSelectProxy
    Engine::GameObject* contentRoot = nullptr;
    int32_t selectedIdx = 0;

    void Awake() override;
    void ClickNext();
    void refresh();

private:
    void initSelect(Engine::GameObject* obj);
    bool developer_ = false;
};

enum class EGenerateActorType : int32_t { Bow = 0, GreatSword = 1, SworldShield = 2, Spear = 3, Staff = 4, DoubleSword = 5 };
inline constexpr int32_t kGenerateActorTypeCount = 6;
std::string GenerateActorTypeName(EGenerateActorType type);

struct GenerateActorTypeData {
    EGenerateActorType ActorType = EGenerateActorType::Bow;
    std::vector<std::string> boneLst;
    std::vector<Engine::GameObject*> handRootLst;  // entry i goes onto bone i
};

class SimpleActorGenerateConfig : public Engine::Component {
public:
    std::vector<GenerateActorTypeData> configLst;
    // One entry per weapon kind; a second entry of a kind is reported and the first kept.
    std::map<EGenerateActorType, GenerateActorTypeData> GetDic() const;
};

class SimpleActorGenerate : public Engine::Component {
public:
    Engine::GameObject* skeleton = nullptr;  // the skeleton template in the scene
    SimpleActorGenerateConfig* configData = nullptr;
    GenerateActorTypeData selectConfig;
    Engine::GameObject* newObj = nullptr;
    std::vector<Engine::GameObject*> handRootLst;
    Engine::GameObject* modelRoot = nullptr;  // where the models stand; none: this object
    Engine::Text* infoText = nullptr;         // may be none

    void ResetType();
    void Generate();
    // The next weapon kind, then ResetType (the scene's kind button).
    void NextType();

    void Awake() override;

private:
    void ShowInfo();
    bool developer_ = false;
};

}  // namespace Varnok::Client
