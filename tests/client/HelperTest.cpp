// GameHelper's formats and lookups, the costs through the player services, the client tween
// chains, the object pool and the music.
#include <gtest/gtest.h>

#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "core/TweenManager.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
namespace GH = Varnok::Client::GameHelper;

TEST(HelperFormats, TimesCountsAndStamps) {
    EXPECT_EQ(GH::GetPlayTimeStr(59), "0分");
    // 3660 seconds are one hour and one minute; from an hour on, the minutes are dropped.
    EXPECT_EQ(GH::GetPlayTimeStr(3660), "1小时");
    // Up to and including 600 seconds the text has minutes and seconds. From 601 on it has days,
    // hours and minutes, and the odd second is lost. 90061 is 86400 + 3600 + 60 + 1, so again the
    // last second does not show.
    EXPECT_EQ(GH::GetCostTimeStr(600), "10分0秒");
    EXPECT_EQ(GH::GetCostTimeStr(601), "0天0小时10分");
    EXPECT_EQ(GH::GetCostTimeStr(90061), "1天1小时1分");
    EXPECT_EQ(GH::ConvertToDateTime("123456789012"), Common::DateTime::MinValue());
    // Ten digits are read as seconds and thirteen as milliseconds, so both stamps give the same
    // moment. All but the empty one of the bad stamps below have one of these two lengths, so a
    // check of the length alone would let them through.
    EXPECT_EQ(GH::ConvertToDateTime("1700000000"), GH::ConvertToDateTime("1700000000000"));
    // A service's stamp that is no run of 10 or 13 digits is the minimum date, never a throw.
    for (const std::string bad : {"17000000x0", "-170000000", "+170000000", " 170000000", "170000000 ",
                                  "1.70000000", "0x17000000", "-170000000000", ""})
        EXPECT_EQ(GH::ConvertToDateTime(bad), Common::DateTime::MinValue()) << bad;
    // The angle is signed: clockwise is positive, and swapping the arguments flips the sign. A
    // zero vector has no direction and gives 0.
    EXPECT_FLOAT_EQ(GH::VectorAngle({1, 0}, {0, 1}), -90);
    EXPECT_FLOAT_EQ(GH::VectorAngle({0, 1}, {1, 0}), 90);
    EXPECT_FLOAT_EQ(GH::VectorAngle({0, 0}, {1, 0}), 0);
    Engine::Color c = GH::HexToColor("FF8000");
    EXPECT_FLOAT_EQ(c.r, 1);
    // 0x80 is 128, and 128 / 255 is about 0.502, not one half.
    EXPECT_NEAR(c.g, 0x80 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_EQ(GH::MidStrEx("a[b]c", "[", "]"), "b");
    // Without the closing mark the result is empty, not the rest of the text.
    EXPECT_EQ(GH::MidStrEx("a[b", "[", "]"), "");
    EXPECT_EQ(GH::ReplaceKeyword("你好#PlayerName"), "你好---");
    EXPECT_EQ(GH::GetDialogText(""), "");
    Engine::Vec3 ui = GH::CalcCellBuildingCoordToUICoord(16, 1);
    // The two conversions have to undo each other, so the check is a round trip and does not fix
    // the UI coordinates in between.
    EXPECT_EQ(GH::CalcUICoordToBuildingCoord(ui), (std::pair<int32_t, int32_t>{16, 1}));
}

class Helpers : public ClientTest {};

// A player with fixed limits: up to 10 gold can be paid, and up to 5 of any one item.
class Wallet : public IClientPlayerServices {
public:
    bool HasPlayerData() const override { return true; }
    std::string UserName() const override { return "阿尔"; }
    bool UseMoney(int32_t gold) override { return gold <= 10; }
    bool CostScoreItem(const std::vector<Config::ItemKVP>& items) override {
        // All items are checked before paid changes, so a refusal leaves it untouched.
        for (const auto& i : items)
            if (i.count > 5) return false;
        paid += static_cast<int>(items.size());
        return true;
    }
    int paid = 0;
};

TEST_F(Helpers, CostsHintWhenShortAndPayAllOrNothing) {
    Boot();
    auto wallet = std::make_shared<Wallet>();
    RegisterClientPlayerServices(wallet);
    EXPECT_TRUE(GH::CostPlayerGold(10));
    EXPECT_FALSE(GH::CostPlayerGold(11));
    // The first item could be paid and the second, with 9, could not. The whole cost is refused,
    // and paid stays at 0.
    EXPECT_FALSE(GH::CostScoreItem(std::vector<Config::ItemKVP>{{30, 1}, {31, 9}}));
    EXPECT_EQ(wallet->paid, 0);
    EXPECT_FALSE(GH::CostPlayerGem(6));
    // Three of the costs above were refused but the count is 2, so not every refusal shows a hint
    // of its own.
    EXPECT_EQ(GH::ShowHintCount(), 2);
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("金币不足！"), std::string::npos);
    EXPECT_EQ(GH::ReplaceKeyword("#PlayerName来了"), "阿尔来了");
    // A pool id without a row pays nothing and says so; healing that cannot be paid shows nothing.
    EXPECT_FALSE(GH::CostScoreItem(987654));
    EXPECT_EQ(GH::ShowHintCount(), 3);
    // 9 is above the wallet's item limit of 5, so the healing is not paid and the count stays. The
    // 2 below is within it and raises the count by one.
    GH::HealPointHealRole("guid", 9);
    EXPECT_EQ(GH::ShowHintCount(), 3);
    GH::HealPointHealRole("guid", 2);
    EXPECT_EQ(GH::ShowHintCount(), 4);
    EXPECT_EQ(GH::GetOtherPlayerPortrait(-1, true), nullptr);
}

TEST_F(Helpers, LookupsByNameSearchOnceAndPreferTheShallowerPath) {
    auto& e = driver.engine();
    Engine::GameObject* root = e.CreateObject("Root");
    Engine::GameObject* a = e.CreateObject("A", root);
    Engine::GameObject* deepName = e.CreateObject("Name", e.CreateObject("Deep", a));
    Engine::GameObject* b = e.CreateObject("B", root);
    Engine::GameObject* direct = e.CreateObject("Name", e.CreateObject("Inner", b));
    (void)deepName;
    // Two objects are called Name. A path picks one exactly, while the bare name finds the one
    // under A, since A was created before B.
    EXPECT_EQ(GH::FindEx(root, "B/Inner/Name"), direct);
    EXPECT_EQ(GH::FindEx(root, "Name"), deepName);  // depth first, first child first
    Engine::GameObject* label = e.CreateObject("Label", b);
    auto* text = label->AddComponent<Engine::Text>();
    EXPECT_EQ(GH::GetRefsText(root, "Label"), text);
    EXPECT_EQ(GH::GetRefsImage(root, "Label"), nullptr);  // no image there: none
    // The label now has another parent and another name, so a fresh search for the old name could
    // not find it.
    label->SetParent(a);
    label->SetName("Moved");
    EXPECT_EQ(GH::GetRefsText(root, "Label"), text);  // answered from the table
    // An empty name means the root itself, while a name found nowhere throws. A missing component
    // on an object that does exist only gives null, as with the image above.
    EXPECT_EQ(GH::GetRefsGameObject(root, ""), root);
    EXPECT_THROW(GH::GetRefsGameObject(root, "Nowhere"), MissingElement);

    // A layout table with a name twice: one error, the first entry wins.
    Engine::GameObject* holder = e.CreateObject("Holder");
    // Kept inactive while the fields are filled, so that the component wakes with both lists
    // complete.
    holder->SetActive(false);
    auto* refs = holder->AddComponent<GameObjectRefs>();
    refs->RefNames = {"x", "x"};
    // Names and objects are paired by position: the first x belongs to a, the second to b.
    refs->ValueObjects = {a, b};
    holder->SetActive(true);
    EXPECT_EQ(refs->RefsTable().at("x"), a);
    EXPECT_TRUE(log.Contains("Holder中的 key \"x\" 已经存在了"));

    std::vector<Engine::GameObject*> cached;
    // An index past the end of the list adds one object and does not fill up to that index: 5 on
    // an empty list leaves a size of 1. Index 0 then gives back that same object.
    EXPECT_NE(GH::GetCachedListGameObject(cached, root, 5, a), nullptr);
    EXPECT_EQ(cached.size(), 1u);
    EXPECT_EQ(GH::GetCachedListGameObject(cached, root, 0, a), cached[0]);
}

TEST_F(Helpers, TweenChainsRunStepByStepOnTheFrameTime) {
    auto& e = driver.engine();
    Engine::GameObject* obj = e.CreateObject("Mover");
    obj->AddComponent<TweenUpdater>();
    auto& tweens = Base::TweenManager::Instance();
    // The manager is shared by the whole process, so tweens left by earlier tests are removed
    // before time is advanced by hand.
    tweens.Clean();

    int calls = 0;
    auto funcs = ATween::Create(obj);
    // None of these steps takes time, so the chain runs to its end inside Play() and needs no
    // Update.
    funcs->AFunc([&] { ++calls; }).AWait(0).AFunc([&] { ++calls; }).Animation("Idle", 0).Play();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(funcs->finishFlag);

    std::vector<float> per;
    bool finished = false;
    auto chain = ATween::Create(obj);
    chain->MoveLocal({0, 0, 0}, {10, 0, 0}, 0.2f).Per(0.3f, [&](float p) { per.push_back(p); });
    chain->finishEvent = [&](bool normal) { finished = normal; };
    chain->Play();
    tweens.Update(0);  // admitted
    tweens.Update(0.15f);
    // 0.15 of 0.2 seconds is three quarters of the way: 7.5 out of 10.
    EXPECT_FLOAT_EQ(obj->localPosition.x, 7.5f);
    tweens.Update(0.15f);
    // The total of 0.3 seconds is past the end of the move, so the position stops at 10. The 0.1
    // seconds left over are not given to the next step, which starts at 0.
    EXPECT_FLOAT_EQ(obj->localPosition.x, 10);
    ASSERT_EQ(per.size(), 1u);  // the next step started with an update of 0
    EXPECT_FLOAT_EQ(per[0], 0);
    tweens.Update(0.2f);
    tweens.Update(0.2f);
    ASSERT_EQ(per.size(), 3u);
    // 0.2 / 0.3 is 0.667, then 0.4 / 0.3 is 1.333: the value passed to a Per callback is not held
    // at 1, so the callback has to cope with more.
    EXPECT_NEAR(per[1], 0.667f, 0.001f);
    EXPECT_NEAR(per[2], 1.333f, 0.001f);
    EXPECT_TRUE(finished);

    auto scale = ATween::Create(obj);
    scale->Scale({1, 1, 1}, 2, 0.1f).Play();
    tweens.Update(0);
    tweens.Update(0.1f);
    EXPECT_FLOAT_EQ(obj->localScale.x, 2);

    // Starts as true, so the check passes only if the finish event really ran and reported false.
    bool cleanedNormally = true;
    auto cleaned = ATween::Create(obj);
    cleaned->AWait(5);
    cleaned->finishEvent = [&](bool normal) { cleanedNormally = normal; };
    cleaned->Play();
    // The wait of 5 seconds is still running. Removing the tween ends the chain at once, within
    // this call.
    tweens.RemoveTween(obj);
    EXPECT_FALSE(cleanedNormally);
}

TEST_F(Helpers, ThePoolMakesANewObjectForEveryRequestAndMusicStopsOnlyItsOwnClip) {
    Boot();
    auto& pool = PoolManager::Instance();
    Engine::GameObject* one = pool.PopPoolItem("Btn", "Prefab/UIElements/Button");
    Engine::GameObject* two = pool.PopPoolItem("Btn", "Prefab/UIElements/Button");
    EXPECT_NE(one, two);
    EXPECT_EQ(pool.GetPoolObject("Prefab/None/Such"), nullptr);
    // An empty skill name gives this default icon and not null.
    EXPECT_EQ(ResourceManager::Instance().GetSkillSprite(""), ResourceManager::Instance().GetImage("Sprite/Skill/Paladinskill_11"));

    auto& audio = AudioManager::Instance();
    audio.StopBGM("theme");  // no clip: only the name goes
    EXPECT_FALSE(audio.IsPlayingBGM());
    audio.PlayBGM("theme");
    EXPECT_EQ(audio.bgmName, "theme");
    EXPECT_TRUE(audio.IsPlayingBGM());
    audio.StopBGM("other");
    EXPECT_FALSE(audio.IsPlayingBGM());
}

}  // namespace
}  // namespace Varnok::Testing
