#pragma once

#include "framework/popups/PopupBase.h"
#include "gameplay/diagram/UIBoard.h"
#include "gameplay/match/GameConfig.h"
#include "screens/rewards/UIRewardProgress.h"

/// What a level's card opens: the position, its terms and what a win would bring, with a button to play it.
class PopupLoadOut : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* kindTitle MEMBER _Desc_1_text)
    Q_PROPERTY(Label* kindDescription MEMBER _Desc_2_text)
    Q_PROPERTY(Label* strength MEMBER _Desc_3_text)
    Q_PROPERTY(Label* timeLine MEMBER _Desc_4_text)
    Q_PROPERTY(Label* txtTitle MEMBER _txtTitle)
    Q_PROPERTY(Label* txtSubTitle MEMBER _txtSubTitle)
    Q_PROPERTY(Button* nextLevel MEMBER _nextLevel)
    Q_PROPERTY(Button* nextRestart MEMBER _nextRestart)
    Q_PROPERTY(Sprite* spriteIcon MEMBER _spriteIcon)
    Q_PROPERTY(UIBoard* uiBoard MEMBER uiBoard)
    Q_PROPERTY(UIRewardProgress* rewardProgress MEMBER _rewardProgress)

public:
    /// Throws std::out_of_range for a daily puzzle, which has no card.
    void Init(GameConfig config);

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override {}

private:
    void SetView(const LevelData& level);
    void DescribeKind(const LevelData& level);
    QString TimeLine(const LevelData& level) const;
    void NextClickCommand();
    /// The restart button does what the play button does: a solved level starts from its beginning either way.
    void RestartsClickCommand() { NextClickCommand(); }

    Label* _Desc_1_text = nullptr;
    Label* _Desc_2_text = nullptr;
    Label* _Desc_3_text = nullptr;
    Label* _Desc_4_text = nullptr;
    Label* _txtTitle = nullptr;
    Label* _txtSubTitle = nullptr;
    Button* _nextLevel = nullptr;
    Button* _nextRestart = nullptr;
    Sprite* _spriteIcon = nullptr;
    UIBoard* uiBoard = nullptr;
    UIRewardProgress* _rewardProgress = nullptr;

    std::optional<GameConfig> _gameConfig;
    /// The winning game of a solved level.
    LevelProgressPtr _levelProgress;
    bool _isNeedRestart = false;
    bool _isClicked = false;
};
