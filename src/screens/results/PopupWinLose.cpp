#include "screens/results/PopupWinLose.h"

#include "data/Saturate.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "gameplay/match/LevelStart.h"
#include "gameplay/match/WinReward.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IDevice.h"
#include "platform/storage/Configuration.h"
#include "platform/storage/SaveJournal.h"
#include "screens/results/WinAchievements.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LevelHelper.h"
#include "services/localization/LocalizationManager.h"
#include "services/review/RateUsManger.h"
#include "services/sharing/ShareManager.h"

namespace {

/// Between the end of the ad and the second run of the reward.
constexpr double DoublingDelay = 1;

/// The squares that the engine's piece could have gone to are recorded as marked, but the match shows nothing on them.
HintPlanes WithoutUnseenMarks(HintPlanes planes)
{
    std::erase_if(planes, [](const auto& entry) {
        const BasePlane* plane = entry.second;
        return plane && plane->TypeView == BasePlane::TypeViewPlane::Hint && !plane->hint->isVisible();
    });
    return planes;
}

} // namespace

void PopupWinLose::Init(const LevelData& levelData, bool isWin, RewardType rewardType, LevelProgressPtr result,
                        const HintPlanes& hintPlanes)
{
    _levelData = levelData;
    _result = std::move(result);
    _rewardType = rewardType;

    _goWinRibbon->setVisible(isWin);
    _goLoseRibbon->setVisible(!isWin);
    NextButton->setVisible(isWin);
    _restartLevel->setVisible(!isWin);
    shareGroup->setVisible(!Resolve<Configuration>().PlayersGroup.isEmpty());
    AudioManager::Instance()->OpenWinPopup(isWin);
    ShowTexts(isWin);
    board->Init(_result->LastFEN, isWin, levelData.PieceColor == static_cast<int>(GameTypeColor::Black),
                WithoutUnseenMarks(hintPlanes));

    if (isWin)
        ShowWin();
    else
        ForgetLostGame();
}

void PopupWinLose::Close()
{
    AudioManager::Instance()->DailyRewardBtn();
    NavigationService->Navigate(RiddlesNavigationArgs(true));
}

void PopupWinLose::InitUIHandlers()
{
    PopupBase::InitUIHandlers();
    AddCommand(shareGroup, {this, &PopupWinLose::ShareClickGroup});
    AddCommand(_shareNative, {this, &PopupWinLose::ShareClickNative});
    AddCommand(_shareGallery, {this, &PopupWinLose::ShareClickGallery});
    AddCommand(_restartLevel, {this, &PopupWinLose::RestartClickCommand});
    AddCommand(NextButton, {this, &PopupWinLose::NextClickCommand});
    AddCommand(_rewardX2, {this, &PopupWinLose::RewardX2Command});
}

void PopupWinLose::ShowWin()
{
    // Shown only where the win pays something: a new win that pays nothing would offer an ad that doubles nothing.
    _rewardX2->setVisible(PayReward());
    DebugLogger::Log(QString("result.Score = %1").arg(_result->Score));
    AnalyticsManager::Instance().PostScore(_result->Score, _levelData.CurrentLevelNumber);
    // A custom game's score stays with it and counts nowhere, as the score line says.
    if (!_result->IsCustom)
        _rewardProgress->ShowScore(_result->Score);
    PostWinAchievements(_levelData);
    RateUsManger::Instance().ShowRateUs(LevelsStorage::Instance().GetCountOpenLevels(), false);
}

bool PopupWinLose::PayReward()
{
    // For a day that was solved before, it is the bar that says why nothing is paid.
    if (!IsDaily() || _rewardType != RewardType::New)
        return _rewardProgress->Init(_levelData.LevelType, _rewardType);

    return _daylyProgress->Init(LevelStart::DayOf(_levelData), _result->Score, false);
}

void PopupWinLose::ShowTexts(bool isWin)
{
    // A level that was solved before still holds the score of that game.
    ShowScoreMessage(isWin ? _result->Score : 0);
    _nameLevel->SetText(LevelHelper->GetShortTitleCustomGame(_levelData));
    _players->SetText(LevelHelper->SetPlayerTimeWinLose(_levelData));
}

void PopupWinLose::ShowScoreMessage(int score)
{
    LevelProgress scored;
    scored.IsCustom = _result->IsCustom;
    scored.Score = score;
    _score->SetText(LevelHelper->GetScoreMessage(&scored));
}

void PopupWinLose::ForgetLostGame()
{
    // A solved level keeps its win, which a reset would take away. Its lost game goes all the same, so that its card
    // shows the start that its save holds.
    if (!_result->IsFinished())
        LevelsStorage::Instance().ResetLevelProgress(_levelData);
    else
        GameManager::UpdateLevelProgress(_levelData, _result->ChessState);
}

bool PopupWinLose::TakeChoice()
{
    if (std::exchange(_isClicked, true))
        return false;
    AudioManager::Instance()->DailyRewardBtn();
    return true;
}

void PopupWinLose::NextClickCommand()
{
    if (TakeChoice())
        OnNextLevel(LevelManager::Instance().GetNextLevel(_levelData));
}

void PopupWinLose::OnNextLevel(const LevelData& nextLevel)
{
    NavigationService->Navigate(GameNavigationArgs(nextLevel, true));
}

void PopupWinLose::RestartClickCommand()
{
    if (!TakeChoice())
        return;
    ForgetLostGame();
    NavigationService->Navigate(GameNavigationArgs(_levelData, false));
}

void PopupWinLose::RewardX2Command()
{
    if (!TakeChoice())
        return;
    NextButton->setEnabled(false);
    _restartLevel->setEnabled(false);
    SetWaitingForAd(true);
    AnalyticsManager::Instance().RewardX2Command();

    const auto onShown = [this] {
        DebugLogger::Log("ShowRewardedIfExistsOrWaitIt Show");
        _rewardX2Waiter->Hide();
    };
    const auto onRewarded = [this] {
        DebugLogger::Log("ShowRewardedIfExistsOrWaitIt complete");
        if (!std::exchange(_isAdRewarded, true))
            PayDouble();
    };
    AdsManager::Instance().ShowRewardedIfExistsOrWaitIt(RewardedPlacement::Win_rewardX2, {this, onShown},
                                                        {this, onRewarded}, {this, &PopupWinLose::OnAdClosed});
}

void PopupWinLose::SetWaitingForAd(bool isWaiting)
{
    _isWaitingForAd = isWaiting;
    _rewardX2Waiter->SetShown(isWaiting);
    BtnClose->setEnabled(!isWaiting);
}

void PopupWinLose::PayDouble()
{
    // Paid when the ad is seen out, and shown only after it has closed: were it credited as its icons arrive, a kill
    // during their flight would leave the doubling half paid.
    const SaveJournal::Together together;
    WinReward::Pay(_levelData);
    if (IsDaily()) {
        UserStorage& user = UserStorage::Instance();
        user.SetDailyScore(Saturate(qint64{user.DailyScore()} + _result->Score));
    }
}

void PopupWinLose::OnAdClosed()
{
    DebugLogger::Log("ShowRewardedIfExistsOrWaitIt close reward");
    SetWaitingForAd(false);
    _rewardX2->setVisible(false);
    if (!_isAdRewarded)
        return;
    if (IsDaily()) {
        _daylyProgress->Init(LevelStart::DayOf(_levelData), _result->Score, true, DoublingDelay);
        // The strip now shows the score twice over, and so does the line above it.
        ShowScoreMessage(Saturate(2 * qint64{_result->Score}));
    } else
        _rewardProgress->Init(_levelData.LevelType, _rewardType, DoublingDelay);
}

void PopupWinLose::ShareClickGroup()
{
    AudioManager::Instance()->DailyRewardBtn();
    Resolve<IDevice>().OpenUrl(QUrl(Resolve<Configuration>().PlayersGroup));
}

void PopupWinLose::ShareClickNative()
{
    AudioManager::Instance()->DailyRewardBtn();
    ShareManager::Instance()->ShareImageBoard();
}

void PopupWinLose::ShareClickGallery()
{
    AudioManager::Instance()->DailyRewardBtn();
    const QString id =
        QString::number(_levelData.LevelNumber) + Resolve<IClock>().Now().toString("MM_dd_yyyy_HH_mm_ss");
    const auto tell = [this](bool isSaved) {
        SystemToolsWrapper::Toast(LocalizationManager->GetString(isSaved ? "toast_save_gallery" : "history_upps_title"),
                                  true);
    };
    ShareManager::Instance()->SaveIntoGallery(id, "Chess", {this, tell});
}

#include "moc_PopupWinLose.cpp"
