// News of the older world map: a resource found, a battle fought.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameDate.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

enum class ENewsType : int32_t { DiscoveryRes = 0, WorldBattle = 1 };

class News : public std::enable_shared_from_this<News> {
public:
    // The player's current game date. Until the player data registers its calendar, the default
    // date is used.
    using DateSource = std::function<GameDate()>;
    static void SetDateSource(DateSource source);
    // Whether the world has found the resource place of a guid (the world registers it; until
    // then nothing is found).
    using ResourceFinder = std::function<bool(const std::string& guid)>;
    static void SetResourceFinder(ResourceFinder finder);

    GameDate date;
    ENewsType newsType = ENewsType::DiscoveryRes;
    std::vector<int32_t> idList;
    std::vector<std::string> guidList;
    bool processed = false;
    std::vector<std::string> nameList;
    std::vector<bool> boolList;

    News() = default;
    // Dated today, of that type, empty, not processed.
    explicit News(ENewsType type);

    void DiscoveryRes(const std::string& guid) { guidList.push_back(guid); }
    // The first guid; the empty text without one.
    std::string ParseDiscoveryRes() const;
    void BattleHappened(const std::string& attackTeam, const std::string& defendTeam, bool isAttackerWin);
    // (first name, second name, first flag); throws std::out_of_range on a news that has none.
    std::tuple<std::string, std::string, bool> ParseBattleHappened() const;
    // Marks it processed; a found resource or any other news raises NewsProcessed (p1 = this news).
    void Process();

    VARNOK_REFLECT(News, Varnok::Reflect::NoBase, date, newsType, idList, guidList, processed, nameList, boolList)
};
using NewsPtr = std::shared_ptr<News>;

}  // namespace Varnok::Base
