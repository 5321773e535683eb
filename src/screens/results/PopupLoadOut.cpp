/*
 * Fills the card that precedes a level and starts the match from it. Init must come first: it
 * stores the config, chooses between start and restart, and loads the saved game of a completed
 * level. SetView and its helpers then write the labels from that state. Either button ends in
 * NextClickCommand, which leaves through the navigation service once, with a config built anew
 * from the level.
 */
#include "screens/results/PopupLoadOut.h"

#include "data/progress/LevelsStorage.h"
#include "data/progress/ProgressHelpers.h"
#include "framework/navigation/NavigationService.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "gameplay/match/LevelStart.h"
#include "screens/levels/LevelIcon.h"
#include "services/localization/LevelHelper.h"
#include "services/localization/LocalizationManager.h"

namespace {

// Inclusive: session 3 still shows the subtitle, session 4 does not.
constexpr int LastSessionWithAdvice = 3;

QString Text(const char* key)
{
    return LocalizationManager::Instance().GetString(key);
}

// The three Other kinds are named in words; every other kind shows its strength as a number.
QString StrengthOf(const LevelData& level)
{
    switch (level.LevelType) {
    case LevelTargetEnum::OtherLight:
        return Text("Light");
    case LevelTargetEnum::OtherMedium:
        return Text("Middle");
    case LevelTargetEnum::OtherHard:
        return Text("Hard");
    default:
        return QString::number(level.ChessChessStrength);
    }
}

} // namespace

void PopupLoadOut::Init(GameConfig config)
{
    // Checked before the config is stored, so a refused level leaves the popup's state untouched.
    if (config.LevelData.LevelType == LevelTargetEnum::Daily)
        throw std::out_of_range("LevelType");
    // The reference points into _gameConfig, so it holds only until the next emplace.
    const LevelData& level = _gameConfig.emplace(std::move(config)).LevelData;

    const RewardType reward = LevelStart::RewardOf(level);
    _isNeedRestart = reward == RewardType::Complete;
    // A custom level's game is among the custom ones: the built-in level of the same number is another level.
    if (_isNeedRestart) {
        _levelProgress = level.IsCustom ? Helpers::GetExsistCustomProgress(level.LevelNumber)
                                        : Helpers::GetExsistProgress(level.LevelNumber);
    }
    _rewardProgress->Init(level.LevelType, reward);
    // TimeLine reads _levelProgress and the buttons read _isNeedRestart, so both must be set
    // before this call.
    SetView(level);

    QString fen;
    const bool isStarted = Helpers::IsExsistProgress(level.LevelNumber, level, fen);
    // fen starts out empty and only the call above can fill it, so the board is set up after it.
    uiBoard->Init(fen, isStarted, level.PieceColor == static_cast<int>(GameTypeColor::Black));
}

void PopupLoadOut::InitUIHandlers()
{
    AddCommand(_nextLevel, {this, &PopupLoadOut::NextClickCommand});
    AddCommand(_nextRestart, {this, &PopupLoadOut::RestartsClickCommand});
    PopupBase::InitUIHandlers();
}

void PopupLoadOut::SetView(const LevelData& level)
{
    _spriteIcon->SetSource(LevelIconUrl(level.LevelNumber));
    DescribeKind(level);
    _Desc_4_text->SetText(TimeLine(level));
    _nextLevel->setVisible(!_isNeedRestart);
    _nextRestart->setVisible(_isNeedRestart);
    _txtTitle->SetText(Text(_isNeedRestart ? "_restart_game" : "_start_game"));
    _txtSubTitle->setVisible(AppSettings::SessionId() <= LastSessionWithAdvice);
}

// Writes the general texts first and then overrides them by kind, so a kind without a branch keeps
// all three. Undefined replaces only the second line, while Custom replaces every line and so
// shows no strength.
void PopupLoadOut::DescribeKind(const LevelData& level)
{
    _Desc_1_text->SetText(Text("riddles_title_collect"));
    _Desc_2_text->SetText(Text("riddles_desc_collect"));
    _Desc_3_text->SetText(Text("a_i_level") + ' ' + StrengthOf(level));

    if (level.LevelType == LevelTargetEnum::Undefined) {
        _Desc_2_text->SetText(LevelHelper->SetPlayerTime(level));
    } else if (level.LevelType == LevelTargetEnum::Free) {
        _Desc_1_text->SetText(Text("riddles_title_free"));
        _Desc_2_text->SetText(Text("riddles_desc_free"));
    } else if (level.LevelType == LevelTargetEnum::Custom) {
        _Desc_1_text->SetText(Text("riddles_title_custom"));
        _Desc_2_text->SetText(Text("riddles_desc_custom"));
        _Desc_3_text->SetText(LevelHelper->GetShortTitleCustomGame(level));
    }
}

// The order of the tests matters: a custom level with a saved game gets its own wording even when
// it has no limit.
QString PopupLoadOut::TimeLine(const LevelData& level) const
{
    const auto plainLine = [&] {
        return level.LevelType == LevelTargetEnum::Free ? Text("SetPlayerProgressTime_UnLimit")
                                                        : LevelHelper->SetPlayerTime(level);
    };
    // Null unless Init found the level complete and loaded its game.
    if (!_levelProgress)
        return plainLine();
    if (level.LevelType == LevelTargetEnum::Custom)
        return LevelHelper->SetPlayerProgressTime(level, *_levelProgress);
    // A game without a limit has no time left to tell of.
    if (level.TimeType == TimeType::UnLimit)
        return plainLine();

    // With a move limit this is PlayerMove as it stands. Otherwise 125 seconds become "02:05". The
    // clamp keeps a negative time at "00:00", because QTime wraps around midnight and -5 would
    // read "59:55".
    const QString left = level.TimeType == TimeType::LimitCountMove
                             ? QString::number(_levelProgress->PlayerMove)
                             : QTime(0, 0).addSecs(std::max(_levelProgress->PlayerTime, 0)).toString("mm:ss");
    return Text("SetPlayerProgressTime_You_have") + ' ' + left + ' ' + Text("SetPlayerProgressTime_move");
}

void PopupLoadOut::NextClickCommand()
{
    if (!_gameConfig)
        return Close();
    // The exchange returns the old value, so the first click passes and later ones stop here.
    if (std::exchange(_isClicked, true))
        return;

    // A solved level is played again from its start, and keeps its win: a reset would take its score away.
    const LevelData level = _gameConfig->LevelData;
    // The level was copied because emplace destroys the old config before it builds the new one; a
    // reference into it would dangle.
    NavigationService->Navigate(GameNavigationArgs(_gameConfig.emplace(level, level.IsCustom), false));
}

#include "moc_PopupLoadOut.cpp"
