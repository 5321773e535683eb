#pragma once

#include "data/levels/LevelData.h"
#include "data/user/UserStorage.h"
#include "framework/base/IScreenAnalytics.h"
#include "platform/engine/Component.h"

#include <QDateTime>
#include <QVariant>

/// Reports what the player does, one operation an event, and counts sessions. An event that comes before the service
/// SDK is ready is dropped. Enumerations that belong to the screens are passed by the names of their values.
class AnalyticsManager : public Component,
                         public IInitializable,
                         public IScreenAnalytics,
                         public SingleInstance<AnalyticsManager>
{
public:
    using Parameter = std::pair<QString, QVariant>;
    using Parameters = std::vector<Parameter>;

    static bool IsInit() { return Instance()._isInit; }

    void Initialize() override;

    /// Adds the session number, the wallet and the solved count, where `parameters` lacks them. A value that is null,
    /// or neither a number nor a flag nor a text, is left out.
    void SendEvent(const QString& eventName, Parameters parameters = {});

    // Start-up.
    void StartInitApp();
    void InitAppStep(const QString& stepEvent, const QString& time);
    void FinishInitApp(int seconds);
    /// Reports each tenth session below this one, once for the installation.
    void SessionCountEvent(int stepSession);
    void IDFAAllow();
    /// The answer is not reported.
    void IDFAAction(bool /*isGranted*/) {}

    // Scenes, menus and popups.
    void OpenScene(const QString& sceneName) override;
    void StartMenu();
    void StartRules();
    void GroupButtonRiddleScene();
    void OnClickMenuButton(const QString& page, const QString& subPage);
    void SendOpenLevelEvent(bool isNewLevel);
    void ShowPopup(UiElementType type) override;
    void ClosePopup(UiElementType type) override;
    void ShowRate(int level);

    // A match.
    /// `levelid` is the level's LevelNumber and `levelNumber` its CurrentLevelNumber.
    void StartGame(LevelTargetEnum typeGame, int levelid, int levelNumber, bool isCustom, const QString& fen);
    /// Here `levelid` is the level's LevelNumber + 1.
    void LevelComplete(LevelTargetEnum typeGame, int levelid, int levelNumber, bool isWin, const QString& time,
                       int boostUsedCount, bool isCustom);
    void PostScore(int score, int level);
    void MoveBack(const LevelData& levelData);
    /// Call it before the hint is paid for.
    void UsedBooster();
    void OnClickSubMenu();
    void OnClickBtnReStep(bool state);
    void OnClickBoosterUsed();
    void OnClickShareGame();
    void ChangeViewGameScene(bool instanceIs3DType);

    // Spending and earning.
    void UseThemesPremiumGame(bool result, int price);
    void UseThemesPremiumSetting(bool result);
    void TryExchangeShopCoins(int price);
    void ExchangeShopCoins(int price, bool result);
    /// These two throw std::out_of_range for an unknown type.
    void ShopButtonRiddleScene(UserStorage::UserBoostType type);
    void ShopButtonGameScene(UserStorage::UserBoostType type);
    void UnlockByVideo();
    void RewardX2Command();

    // The daily offer.
    void DailyOfferGetReward(const QString& typeReward);
    void DailyReward(int day, int count, const QString& type);
    void OnClickDailyOffer();
    void OnClickRewardBtnActive();
    void OnClickRewardBtnComplete();
    void OnClickRewardBtnLock();

    // The games service.
    void Login();
    void GamesPermissionAction(const QString& result);
    void StartStatistics();
    void GetAchievements(const QString& type);
    void PopupShowBackupButton(const QString& button);

protected:
    void OnApplicationPause(bool paused) override;

private:
    QDateTime _hideTime;
    bool _isInit = false;
};
