/*
 * Lets the player settle the time control, its length and the side, then starts the game with
 * them. Init supplies the level, and FillUIElementsInfo wires the buttons and loads the last
 * choices from the settings. Each arrow changes one member and calls ShowChoices, which redraws
 * every choice from the members, so the labels hold no state of their own. The time control and
 * the lengths are stored at each step, the side is not. Play copies the level, writes the choices
 * into it and navigates.
 */
#include "screens/editor/PopupCustomSettings.h"

#include "framework/navigation/NavigationService.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "services/localization/LevelHelper.h"
#include "services/localization/LocalizationManager.h"

namespace {

// Stepping wraps between these two, so the enum's values must stay contiguous, with LimitTimeGame
// first and UnLimit last.
constexpr int FirstTimeType = static_cast<int>(TimeType::LimitTimeGame);
constexpr int LastTimeType = static_cast<int>(TimeType::UnLimit);

constexpr int DefaultSecondsPerMove = 10;
constexpr int DefaultSecondsPerGame = 300;
constexpr int DefaultMoves = 50;

/// A setting that was never chosen is 0.
int StoredOr(int stored, int fallback)
{
    return stored > 0 ? stored : fallback;
}

} // namespace

void PopupCustomSettings::Init(GameConfig config)
{
    // Has to happen before Play, which reads _config without checking that it is set. Init does
    // not redraw the labels, so it must also come before FillUIElementsInfo for the first view to
    // name the right side.
    _config = std::move(config);
    _uiBoard->SetBoardFen(_config->LevelData, true, false);
    // The side offered first is the one chosen in the editor: starting from White every time would quietly undo that
    // choice, and a player who took Black there would find themselves playing White.
    if (_config->LevelData.PieceColor == static_cast<int>(GameTypeColor::Black))
        _playerSide = GameTypeColor::Black;
}

void PopupCustomSettings::FillUIElementsInfo()
{
    AddClickCommand(BtnSelectTypeNext, {this, &PopupCustomSettings::OnBtnSelectTypeNext});
    AddClickCommand(BtnSelectTypePreview, {this, &PopupCustomSettings::OnBtnSelectTypePreview});
    AddClickCommand(BtnSelectLenghtNext, {this, &PopupCustomSettings::OnBtnSelectLengthNext});
    AddClickCommand(BtnSelectLenghtPreview, {this, &PopupCustomSettings::OnBtnSelectLengthPreview});
    AddClickCommand(BtnSideNext, {this, &PopupCustomSettings::OnBtnSideNext});
    AddClickCommand(BtnSidePreview, {this, &PopupCustomSettings::OnBtnSidePreview});
    AddClickCommand(BtnPlayCustomGame, {this, &PopupCustomSettings::OnBtnPlayCustomGame});
    SetView();
}

void PopupCustomSettings::SetView()
{
    // A stored number beyond the last type is cut down to it, so the cast cannot give a value past
    // the enum's end. A type never chosen becomes UnLimit.
    _timeType =
        static_cast<TimeType>(std::min(StoredOr(AppSettings::IndexCustomGameType(), LastTimeType), LastTimeType));
    // Each length carries the setter of its own setting, so ChangeLength can save it without
    // knowing which one it is. The stored value is not forced between the limits: a stored 90
    // would show as 90, with only the step down open.
    _timeToStep = {.Value = StoredOr(AppSettings::CustomGameMove(), DefaultSecondsPerMove),
                   .Least = 10,
                   .Most = 60,
                   .StepDown = 1,
                   .StepUp = 1,
                   .Store = AppSettings::SetCustomGameMove};
    _timeToGame = {.Value = StoredOr(AppSettings::CustomGameLength(), DefaultSecondsPerGame),
                   .Least = 60,
                   .Most = 600,
                   .StepDown = 10,
                   .StepUp = 10,
                   .Store = AppSettings::SetCustomGameLength};
    // Up goes in tens and down in ones, so any count can be reached from above: 50, one step up to
    // 60, then three down to 57.
    _playerMove = {.Value = StoredOr(AppSettings::CustomGameCountMove(), DefaultMoves),
                   .Least = 0,
                   .Most = 300,
                   .StepDown = 1,
                   .StepUp = 10,
                   .Store = AppSettings::SetCustomGameCountMove};

    _txtTitle->SetText(LocalizationManager->GetString("_start_game"));
    _txtSubTitle->SetText(LocalizationManager->GetString("riddles_title_custom"));
    ShowChoices();
}

void PopupCustomSettings::ShowChoices()
{
    lblType->SetText(LevelHelper->GetShortTitleCustomGame(_timeType));
    lblInfo->SetText(LevelHelper->GetInfoCustomGame(_timeType));
    lblSide->SetText(LevelHelper->GetPieceColorSide(static_cast<int>(_playerSide)));

    // UnLimit has no length of its own and gets _timeToGame here; that does no harm, as both
    // arrows are hidden and the label shows a fixed text.
    const Length& length = CurrentLength();
    const bool hasLength = _timeType != TimeType::UnLimit;
    BtnSelectLenghtPreview->setVisible(hasLength);
    // Only tells the button's item how to look. The handlers test the limits themselves, so a tap
    // at the limit changes nothing.
    BtnSelectLenghtPreview->setProperty("usable", length.Value > length.Least);
    BtnSelectLenghtNext->setVisible(hasLength);
    BtnSelectLenghtNext->setProperty("usable", length.Value < length.Most);
    if (!hasLength)
        lblTime->SetText(LocalizationManager->GetString("Unlimit"));
    else if (_timeType == TimeType::LimitCountMove)
        lblTime->SetText(QString::number(length.Value));
    else
        lblTime->SetText(QTime(0, 0).addSecs(length.Value).toString("mm:ss"));
}

PopupCustomSettings::Length& PopupCustomSettings::CurrentLength()
{
    // Returned by reference, because ChangeLength writes through it into the member. A new kind of
    // time control needs a branch here, or it would change the game time.
    if (_timeType == TimeType::LimitTimeMove)
        return _timeToStep;
    return _timeType == TimeType::LimitCountMove ? _playerMove : _timeToGame;
}

void PopupCustomSettings::OnBtnSelectTypeNext()
{
    StepTimeType(1);
}

void PopupCustomSettings::OnBtnSelectTypePreview()
{
    StepTimeType(-1);
}

void PopupCustomSettings::StepTimeType(int direction)
{
    constexpr int count = LastTimeType - FirstTimeType + 1;
    // Adding count keeps the left side from going negative, since % in C++ takes the sign of the
    // dividend. With four types, a step back from the first gives (0 - 1 + 4) % 4 = 3, the last.
    const int index = FirstTimeType + (static_cast<int>(_timeType) - FirstTimeType + direction + count) % count;
    _timeType = static_cast<TimeType>(index);
    AppSettings::SetIndexCustomGameType(index);
    ShowChoices();
}

void PopupCustomSettings::OnBtnSelectLengthNext()
{
    if (const Length& length = CurrentLength(); length.Value < length.Most)
        ChangeLength(length.StepUp);
}

void PopupCustomSettings::OnBtnSelectLengthPreview()
{
    // Tested before the step, as ChangeLength has no limits of its own.
    if (const Length& length = CurrentLength(); length.Value > length.Least)
        ChangeLength(-length.StepDown);
}

void PopupCustomSettings::ChangeLength(int by)
{
    Length& length = CurrentLength();
    length.Value += by;
    // Saved at once, so the choice is kept even if the popup is closed without a game.
    length.Store(length.Value);
    ShowChoices();
}

void PopupCustomSettings::OnBtnSideNext()
{
    _playerSide = _playerSide == GameTypeColor::White ? GameTypeColor::Black : GameTypeColor::White;
    ShowChoices();
}

void PopupCustomSettings::OnBtnSidePreview()
{
    // With two sides, a step back is a step forward.
    OnBtnSideNext();
}

void PopupCustomSettings::OnBtnPlayCustomGame()
{
    // A copy, so _config keeps the level as Init received it, and what Navigate is given does not
    // depend on the popup's members after Close.
    LevelData level = _config->LevelData;
    level.TimeType = _timeType;
    level.Players = LevelHelper->GetSubTitleCustomGame(_timeType);
    // All three lengths are passed on whatever the type is; level.TimeType tells which one
    // applies.
    level.TimeToStep = _timeToStep.Value;
    level.TimeToGame = _timeToGame.Value;
    level.PlayerMove = _playerMove.Value;
    level.PieceColor = static_cast<int>(_playerSide);

    // Closing ends the popup's buttons at once, so a second tap cannot start a second game.
    Close();
    NavigationService->Navigate(GameNavigationArgs(GameConfig(level, false)));
}

#include "moc_PopupCustomSettings.cpp"
