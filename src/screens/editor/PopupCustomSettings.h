#pragma once

#include "framework/popups/PopupBase.h"
#include "gameplay/diagram/UIBoard.h"
#include "gameplay/match/GameConfig.h"
#include "platform/ui/Label.h"

/// The last step before a custom game: its time control, the length of that, and the player's side.
/// The settings keep the time control and the lengths for the next game.
class PopupCustomSettings : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnSelectTypeNext MEMBER BtnSelectTypeNext)
    Q_PROPERTY(Button* btnSelectTypePreview MEMBER BtnSelectTypePreview)
    Q_PROPERTY(Button* btnSelectLenghtNext MEMBER BtnSelectLenghtNext)
    Q_PROPERTY(Button* btnSelectLenghtPreview MEMBER BtnSelectLenghtPreview)
    Q_PROPERTY(Button* btnSideNext MEMBER BtnSideNext)
    Q_PROPERTY(Button* btnSidePreview MEMBER BtnSidePreview)
    Q_PROPERTY(Button* btnPlayCustomGame MEMBER BtnPlayCustomGame)
    Q_PROPERTY(UIBoard* uiBoard MEMBER _uiBoard)
    Q_PROPERTY(Label* lblType MEMBER lblType)
    Q_PROPERTY(Label* lblTime MEMBER lblTime)
    Q_PROPERTY(Label* lblInfo MEMBER lblInfo)
    Q_PROPERTY(Label* lblSide MEMBER lblSide)
    Q_PROPERTY(Label* txtTitle MEMBER _txtTitle)
    Q_PROPERTY(Label* txtSubTitle MEMBER _txtSubTitle)

public:
    void Init(GameConfig config);

protected:
    void FillUIElementsInfo() override;

private:
    /// A length that the arrows change. They stop once it has reached or passed a limit.
    struct Length
    {
        int Value;
        int Least;
        int Most;
        int StepDown;
        int StepUp;
        void (*Store)(int);
    };

    void SetView();
    void ShowChoices();
    Length& CurrentLength();
    void OnBtnSelectTypeNext();
    void OnBtnSelectTypePreview();
    void StepTimeType(int direction);
    /// The length of the time control that is chosen, up to its limit.
    void OnBtnSelectLengthNext();
    void OnBtnSelectLengthPreview();
    void ChangeLength(int by);
    void OnBtnSideNext();
    void OnBtnSidePreview();
    void OnBtnPlayCustomGame();

    Button* BtnSelectTypeNext = nullptr;
    Button* BtnSelectTypePreview = nullptr;
    Button* BtnSelectLenghtNext = nullptr;
    Button* BtnSelectLenghtPreview = nullptr;
    Button* BtnSideNext = nullptr;
    Button* BtnSidePreview = nullptr;
    Button* BtnPlayCustomGame = nullptr;
    UIBoard* _uiBoard = nullptr;
    Label* lblType = nullptr;
    Label* lblTime = nullptr;
    Label* lblInfo = nullptr;
    Label* lblSide = nullptr;
    Label* _txtTitle = nullptr;
    Label* _txtSubTitle = nullptr;

    std::optional<GameConfig> _config;
    TimeType _timeType = TimeType::UnLimit;
    Length _timeToStep{};
    Length _timeToGame{};
    Length _playerMove{};
    GameTypeColor _playerSide = GameTypeColor::White;
};
