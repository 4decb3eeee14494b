/*
 * Drives two test tools that work in developer games: a chooser that steps through the variants of
 * a model's parts, and an assembler that clones a skeleton and hangs objects on its bones. In the
 * chooser, ActorSelectRoot marks the parts in Awake, and refresh clones one row per marked part,
 * whose ActorSelectProxy passes clicks on to it. In the assembler, selectConfig holds the chosen
 * kind with its lists: ResetType fills it from the config and Generate reads it. The registrations
 * at the end tie both tools to the scene data.
 */
#include "client/screens/devtools/ModelTestScene.h"

#include <array>

#include "client/ElementRefs.h"
#include "client/ScreenRegistry.h"
#include "client/screens/devtools/DevScene.h"
#include "core/DebugInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

// Collects the selectors below obj depth first, a parent before its children, which sets the order
// of the rows. A destroyed object can still be listed as a child, so it is passed over with
// everything below it.
void DescendantsWith(Engine::GameObject* obj, std::vector<ActorComponentSelect*>& out) {
    for (const auto& child : obj->children()) {
        if (child->IsDestroyed()) continue;
        if (auto* sel = child->GetComponent<ActorComponentSelect>()) out.push_back(sel);
        DescendantsWith(child.get(), out);
    }
}

}  // namespace

// --- part chooser ---

void ActorComponentSelect::Init() {
    select = gameObject()->GetOrAddComponent<UISelect>();
    select->Init();
    // The children are counted once, here; variants added later are not counted until Init runs
    // again.
    max = static_cast<int32_t>(gameObject()->children().size());
    // One variant at a time from the start, not all of them on top of each other.
    select->SetSelectIdx(select->SelectIdx());
}

// Next stops at max and Prev at -1, without wrapping: with 3 variants the steps are -1, 0, 1, 2,
// 3.
void ActorComponentSelect::Next() {
    if (select && select->SelectIdx() < max) select->SetSelectIdx(select->SelectIdx() + 1);
}

void ActorComponentSelect::Prev() {
    if (select && select->SelectIdx() >= 0) select->SetSelectIdx(select->SelectIdx() - 1);
}

// A null selector blanks both texts, and the click handlers then do nothing.
void ActorSelectProxy::Init(ActorComponentSelect* selector) {
    componentSelect = selector;
    if (textName) textName->SetText(selector ? selector->gameObject()->name() : std::string());
    ShowIndex();
}

void ActorSelectProxy::ShowIndex() {
    if (textValue) textValue->SetText(componentSelect ? std::to_string(componentSelect->Index()) : std::string());
}

void ActorSelectProxy::ClickNext() {
    if (!componentSelect) return;
    componentSelect->Next();
    ShowIndex();
}

void ActorSelectProxy::ClickPrev() {
    if (!componentSelect) return;
    componentSelect->Prev();
    ShowIndex();
}

// Parts are marked under all roots, not just the shown one, so that switching roots later needs no
// more than refresh.
void ActorSelectRoot::Awake() {
    developer_ = DeveloperGame();
    if (!developer_) return;
    for (Engine::GameObject* root : roots)
        if (root) initSelect(root);
    refresh();
}

// The first child's name alone decides: a node whose first child is "Chr_Head" is a part and its
// children are the variants. The search ends there, so nothing inside a variant becomes a part of
// its own.
void ActorSelectRoot::initSelect(Engine::GameObject* obj) {
    const auto& children = obj->children();
    if (!children.empty() && children.front()->name().find("Chr_") != std::string::npos) {
        obj->GetOrAddComponent<ActorComponentSelect>()->Init();
        return;
    }
    for (const auto& child : children) initSelect(child.get());
}

void ActorSelectRoot::refresh() {
    if (!developer_ || !contentRoot) return;
    // The old rows go before the index is checked, so an index out of range or a null root leaves
    // an empty list, not the rows of the previous root.
    for (const auto& child : contentRoot->children()) E().Destroy(child.get());
    if (selectedIdx < 0 || static_cast<std::size_t>(selectedIdx) >= roots.size() || !roots[selectedIdx]) return;
    Engine::GameObject* root = roots[selectedIdx];
    if (rootName) rootName->SetText(root->name());
    if (!rowTemplate) return;
    std::vector<ActorComponentSelect*> selects;
    DescendantsWith(root, selects);
    for (ActorComponentSelect* sel : selects) {
        Engine::GameObject* row = E().Clone(rowTemplate, contentRoot);
        row->SetActive(true);
        if (auto* proxy = row->GetComponent<ActorSelectProxy>()) proxy->Init(sel);
    }
}

void ActorSelectRoot::ClickNext() {
    if (roots.empty()) return;
    // Wraps at the end: with 3 roots the index goes 0, 1, 2, 0.
    selectedIdx = selectedIdx + 1 >= static_cast<int32_t>(roots.size()) ? 0 : selectedIdx + 1;
    refresh();
}

// --- model assembler ---

std::string GenerateActorTypeName(EGenerateActorType type) {
    // The names stand in the order of the enum values. A negative value becomes a huge index, so
    // -1 prints as "-1", just as 6 prints as "6".
    static constexpr std::array<const char*, kGenerateActorTypeCount> names{"Bow", "GreatSword", "SworldShield", "Spear", "Staff", "DoubleSword"};
    const auto i = static_cast<std::size_t>(type);
    return i < names.size() ? names[i] : std::to_string(static_cast<int32_t>(type));
}

std::map<EGenerateActorType, GenerateActorTypeData> SimpleActorGenerateConfig::GetDic() const {
    std::map<EGenerateActorType, GenerateActorTypeData> dic;
    for (const auto& entry : configLst)
        if (!dic.emplace(entry.ActorType, entry).second)
            Base::DebugInfo::Error("SimpleActorGenerateConfig: a second entry for " + GenerateActorTypeName(entry.ActorType) + " is left out");
    return dic;
}

void SimpleActorGenerate::Awake() {
    developer_ = DeveloperGame();
    ShowInfo();
}

void SimpleActorGenerate::ResetType() {
    if (!developer_ || !configData) return;
    const auto dic = configData->GetDic();
    auto it = dic.find(selectConfig.ActorType);
    if (it == dic.end()) {
        Base::DebugInfo::Warning("SimpleActorGenerate: no entry for " + GenerateActorTypeName(selectConfig.ActorType));
        // The kind stays but its lists are emptied, so that Generate builds a bare skeleton
        // instead of attaching the previous kind's objects.
        selectConfig = GenerateActorTypeData{selectConfig.ActorType, {}, {}};
    } else {
        selectConfig = it->second;
    }
    ShowInfo();
}

void SimpleActorGenerate::NextType() {
    if (!developer_) return;
    // Wraps by value: DoubleSword is 5, and (5 + 1) % 6 gives Bow, 0.
    selectConfig.ActorType = static_cast<EGenerateActorType>((static_cast<int32_t>(selectConfig.ActorType) + 1) % kGenerateActorTypeCount);
    ResetType();
}

void SimpleActorGenerate::Generate() {
    if (!developer_ || !skeleton) return;
    if (newObj) E().Destroy(newObj);
    newObj = E().Clone(skeleton, modelRoot ? modelRoot : gameObject());
    newObj->SetActive(true);
    // The old copies hung on the bones of the model destroyed above, so the pointers to them are
    // dropped before new ones are collected.
    handRootLst.clear();
    for (std::size_t i = 0; i < selectConfig.boneLst.size(); ++i) {
        // The bone is searched in the new clone, which leaves the template unchanged. Bone i and
        // source i belong together: with 3 bones and 2 sources the third bone gets null and is
        // skipped, and a gap does not shift later pairs.
        Engine::GameObject* bone = GameHelper::FindEx(newObj, selectConfig.boneLst[i]);
        Engine::GameObject* source = i < selectConfig.handRootLst.size() ? selectConfig.handRootLst[i] : nullptr;
        if (!bone || !source) continue;
        Engine::GameObject* copy = E().Clone(source, bone);
        copy->SetName(source->name());
        // Position and rotation are zeroed so that the copy sits exactly on its bone, wherever the
        // source stood in the scene.
        copy->localPosition = {0, 0, 0};
        copy->localEuler = {0, 0, 0};
        copy->SetActive(true);
        handRootLst.push_back(copy);
    }
    ShowInfo();
}

// Kind and bone count come from selectConfig, the attached names from the last Generate. After
// NextType the text therefore shows the new kind beside the objects still on the old model.
void SimpleActorGenerate::ShowInfo() {
    if (!infoText) return;
    std::string attached;
    for (Engine::GameObject* obj : handRootLst) attached += (attached.empty() ? "" : "、") + obj->name();
    infoText->SetText("武器类型：" + GenerateActorTypeName(selectConfig.ActorType) + "    挂点 " + std::to_string(selectConfig.boneLst.size()) +
                      "    已挂：" + (attached.empty() ? "无" : attached));
}

VARNOK_CLASSES(ModelTestScene) {
    using Engine::Registry;
    Registry::Register<ActorComponentSelect>("ActorComponentSelect");
    Registry::Register<ActorSelectProxy>("ActorSelectProxy")
        .Field("textName", &ActorSelectProxy::textName)
        .Field("textValue", &ActorSelectProxy::textValue)
        .Bind("ClickNext", &ActorSelectProxy::ClickNext)
        .Bind("ClickPrev", &ActorSelectProxy::ClickPrev);
    Registry::Register<ActorSelectRoot>("ActorSelectRoot")
        .Field("roots", &ActorSelectRoot::roots)
        .Field("rootName", &ActorSelectRoot::rootName)
        .Field("rowTemplate", &ActorSelectRoot::rowTemplate)
        .Field("contentRoot", &ActorSelectRoot::contentRoot)
        .Field("selectedIdx", &ActorSelectRoot::selectedIdx)
        .Bind("ClickNext", &ActorSelectRoot::ClickNext);
    Registry::Register<SimpleActorGenerateConfig>("SimpleActorGenerateConfig")
        .Custom("configLst", [](SimpleActorGenerateConfig& c, const Engine::Value& v, Engine::GameObject* self, Engine::BindContext& ctx) {
            if (!v.is_array()) Engine::Detail::WrongValue("list", v);
            c.configLst.clear();
            for (const auto& one : v) {
                GenerateActorTypeData entry;
                // Missing members fall back to kind 0 (Bow) and empty lists. The number is not
                // checked against the enum here.
                entry.ActorType = static_cast<EGenerateActorType>(one.value("ActorType", 0));
                entry.boneLst = one.value("boneLst", std::vector<std::string>{});
                for (const auto& ref : one.value("handRootLst", Engine::Value::array()))
                    entry.handRootLst.push_back(Engine::Detail::ReadRef<Engine::GameObject*>(ref, self, ctx));
                c.configLst.push_back(std::move(entry));
            }
        });
    Registry::Register<SimpleActorGenerate>("SimpleActorGenerate")
        .Field("skeleton", &SimpleActorGenerate::skeleton)
        .Field("configData", &SimpleActorGenerate::configData)
        .Field("modelRoot", &SimpleActorGenerate::modelRoot)
        .Field("infoText", &SimpleActorGenerate::infoText)
        .Custom("ActorType", [](SimpleActorGenerate& g, const Engine::Value& v, Engine::GameObject*, Engine::BindContext&) {
            // The scene sets just the kind; the bone and hand lists stay empty until ResetType or
            // NextType loads them.
            g.selectConfig.ActorType = static_cast<EGenerateActorType>(Engine::Detail::ReadPlain<int32_t>(v));
        })
        .Bind("ResetType", &SimpleActorGenerate::ResetType)
        .Bind("Generate", &SimpleActorGenerate::Generate)
        .Bind("NextType", &SimpleActorGenerate::NextType);
}

}  // namespace Varnok::Client
