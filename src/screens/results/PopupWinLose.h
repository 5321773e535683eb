#pragma once

#include "framework/popups/PopupBase.h"
#include "framework/widgets/ImageWaiter.h"
#include "gameplay/diagram/UIBoard.h"
#include "gameplay/match/IResultPopup.h"
#include "screens/rewards/UIDailyProgress.h"
#include "screens/rewards/UIRewardProgress.h"

/// The end of a match: the final position, the score, the reward and the ways on. It stays until the scene changes.
class PopupWinLose : public PopupBase, public IResultPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* nameLevel MEMBER _nameLevel)
    Q_PROPERTY(Label* players MEMBER _players)
    Q_PROPERTY(Label* score MEMBER _score)
    Q_PROPERTY(QQuickItem* goWinRibbon MEMBER _goWinRibbon)
    Q_PROPERTY(QQuickItem* goLoseRibbon MEMBER _goLoseRibbon)
    Q_PROPERTY(UIBoard* board MEMBER board)
    Q_PROPERTY(UIRewardProgress* rewardProgress MEMBER _rewardProgress)
    Q_PROPERTY(UIDailyProgress* daylyProgress MEMBER _daylyProgress)
    Q_PROPERTY(Button* nextButton MEMBER NextButton)
    Q_PROPERTY(Button* restartLevel MEMBER _restartLevel)
    Q_PROPERTY(Button* rewardX2 MEMBER _rewardX2)
    Q_PROPERTY(ImageWaiter* rewardX2Waiter MEMBER _rewardX2Waiter)
    Q_PROPERTY(Button* shareGroup MEMBER shareGroup)
    Q_PROPERTY(Button* shareNative MEMBER _shareNative)
    Q_PROPERTY(Button* shareGallery MEMBER _shareGallery)

public:
    void Init(const LevelData& levelData, bool isWin, RewardType rewardType, LevelProgressPtr result,
              const HintPlanes& hintPlanes) override;

    /// Leads to the menu.
    void Close() override;
    /// An ad that was asked for is seen out, or its reward would have nowhere to go.
    bool CanClose() const override { return !_isWaitingForAd; }

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override {}

private:
    bool IsDaily() const { return _levelData.LevelType == LevelTargetEnum::Daily; }
    void ShowWin();
    /// Shows what the win has paid, and answers whether the reward can be doubled.
    bool PayReward();
    void ShowTexts(bool isWin);
    void ShowScoreMessage(int score);
    void ForgetLostGame();

    /// Next, restart and double are one choice. False when it has been made already.
    bool TakeChoice();
    void NextClickCommand();
    /// Plays the level, whether it is locked or not.
    void OnNextLevel(const LevelData& nextLevel);
    void RestartClickCommand();
    void RewardX2Command();
    /// Credits the reward a second time, and for a day its score too.
    void PayDouble();
    void SetWaitingForAd(bool isWaiting);
    void OnAdClosed();
    void ShareClickGroup();
    void ShareClickNative();
    void ShareClickGallery();

    Label* _nameLevel = nullptr;
    Label* _players = nullptr;
    Label* _score = nullptr;
    QQuickItem* _goWinRibbon = nullptr;
    QQuickItem* _goLoseRibbon = nullptr;
    UIBoard* board = nullptr;
    UIRewardProgress* _rewardProgress = nullptr;
    UIDailyProgress* _daylyProgress = nullptr;
    Button* NextButton = nullptr;
    Button* _restartLevel = nullptr;
    Button* _rewardX2 = nullptr;
    ImageWaiter* _rewardX2Waiter = nullptr;
    Button* shareGroup = nullptr;
    Button* _shareNative = nullptr;
    Button* _shareGallery = nullptr;

    LevelData _levelData;
    LevelProgressPtr _result;
    RewardType _rewardType = RewardType::Unavailable;
    bool _isClicked = false;
    bool _isWaitingForAd = false;
    bool _isAdRewarded = false;
};
