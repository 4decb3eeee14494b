// A player data made current for a test: a fresh data folder, the model root started, the player
// data's seams registered and a new game (or whatever the test loads) as MainGame::playerData.
// Events raised while it lives are counted by id.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "core/ModelClientServices.h"
#include "core/EEvent.h"
#include "world/MainGame.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

class EventLog {
public:
    explicit EventLog(std::vector<Base::EEvent> ids) : ids_(std::move(ids)) {
        for (auto id : ids_)
            Base::MsgManager::Instance().AddListener(
                this, id,
                [this, id](const Base::MsgParam& p) {
                    raised[id].push_back(p);
                    order.push_back(id);
                },
                -1, false);
    }
    ~EventLog() {
        for (auto id : ids_) Base::MsgManager::Instance().RemoveListener(this, id);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    std::size_t Count(Base::EEvent id) const {
        auto it = raised.find(id);
        return it == raised.end() ? 0 : it->second.size();
    }
    std::map<Base::EEvent, std::vector<Base::MsgParam>> raised;
    std::vector<Base::EEvent> order;  // every raise of the watched ids, in the order raised

private:
    std::vector<Base::EEvent> ids_;
};

// A double of the client's services, registered while it lives; the do-nothing ones come back after.
template <class Services>
class ClientDouble {
public:
    ClientDouble() { Base::RegisterModelClientServices(services_); }
    ~ClientDouble() { Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>()); }
    ClientDouble(const ClientDouble&) = delete;
    ClientDouble& operator=(const ClientDouble&) = delete;
    Services* operator->() const { return services_.get(); }

private:
    std::shared_ptr<Services> services_ = std::make_shared<Services>();
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::Utils::RandomTool::Reseed(1234);
        player = Base::StartNewGame();
    }
    void TearDown() override {
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& P() { return *player; }

    TempDataDir dataDir;
    std::shared_ptr<Base::PlayerData> player;
};

}  // namespace Varnok::Testing
