/*
 * Keeps the screen of a chess match up to date: names, score, clocks, turn rings, undo and hint
 * buttons, and the announcements of check, mate and stalemate. The screen may be filled before a
 * match exists, so it first follows the account, language and popup events and starts a routine
 * that waits for the match. Only then are the match's own events followed and its values shown.
 * After that the events drive everything, and ChangeState works out rings and buttons from the
 * match itself.
 */
#include "screens/game/UIBaseGame.h"

#include "data/progress/LevelsStorage.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/match/TimeManager.h"
#include "platform/engine/Templates.h"
#include "services/config/RemoteConfig.h"
#include "services/games/GameServiceManager.h"
#include "services/localization/LocalizationManager.h"

namespace {

constexpr int LongestName = 10;
constexpr int WarningSeconds = 9;
constexpr double EffectScale = 100;
constexpr double EffectSeconds = 2;

/// By LevelTargetEnum.
constexpr std::array StrengthKeys{"", "Free", "Light", "Middle", "Hard", "Custom", "Hard"};

// Minutes are not folded into hours: 75 gives "01:15" and 3600 gives "60:00". A negative count
// shows as "00:00".
QString ClockText(int seconds)
{
    return QString::asprintf("%02d:%02d", std::max(seconds, 0) / 60, std::max(seconds, 0) % 60);
}

} // namespace

void UIBaseGame::FillUIElementsInfo()
{
    BtnShare->setVisible(true);
    txtPriceHelp->SetText(QString::number(HintPrice()));
    // The name and the score's caption, which would otherwise stay in the language that the match began in.
    LocalizationManager->LockitUpdated.Subscribe(this, &UIBaseGame::UpdateUserInfo);
    GameServiceManager::Instance().CompleteAutorization.Subscribe(this, &UIBaseGame::UpdateUserInfo);
    UIManager->PopupOpened.Subscribe(this, &UIBaseGame::DisableInput);
    UIManager->PopupClosed.Subscribe(this, &UIBaseGame::EnableInput);
    UserStorage::Instance().EnergyChanged.Subscribe(this, &UIBaseGame::UpdateBoosterCount);
    SetPlayerName();
    StartRoutine(WaitForMatch());
}

// _match must be set before the calls that follow: FollowMatch uses it without a test, and
// UpdateStateGameScene would return without writing a label.
Routine UIBaseGame::WaitForMatch()
{
    co_await Until([] { return GameManager::Instance(); });
    _match = GameManager::Instance();
    FollowMatch();
    UpdateStateGameScene();
    UpdateBoosterCount();
    UpdateUserInfo();
    UIBase::FillUIElementsInfo();
}

void UIBaseGame::FollowMatch()
{
    _match->TimeManager()->TimeChangePlayer.Subscribe(this, &UIBaseGame::Instance_TimeChangePlayer);
    _match->TimeManager()->MoveChangePlayer.Subscribe(this, &UIBaseGame::Instance_MoveChangePlayer);
    _match->TimeManager()->TimeIsUp.Subscribe(this, &UIBaseGame::Instance_TimeIsUp);
    _match->onEngineAnswer.Subscribe(this, &UIBaseGame::OnEngineAnswer);
    _match->GameRollBack.Subscribe(this, &UIBaseGame::ChangeState);
    _match->GameHintChange.Subscribe(this, &UIBaseGame::GameHintChange);
    // A match that has ended, won or lost, leaves nothing to take back or to hint at.
    _match->gameComplete.Subscribe(this, [this] { ChangeState(true); });
    _match->gameError.Subscribe(this, [this] {
        ChangeState(true);
        SystemToolsWrapper::Toast(Text("toast_game_error"), true);
    });
    LocalizationManager->LockitUpdated.Subscribe(this, &UIBaseGame::UpdateStateGameScene);
    AppSettings::View3DChanged().Subscribe(this, [this] {
        if (!_match)
            return;
        _match->SetCameraType(AppSettings::Is3D());
        ShowViewName();
    });

    if (MatchManager* record = MatchManager::Instance()) {
        record->EventMovePiece.Subscribe(this, [this] { ChangeState(true); });
        record->CheckMove.Subscribe(this, &UIBaseGame::ShowCheckAnimation);
        record->CheckmateMove.Subscribe(this, &UIBaseGame::ShowCheckmateAnimation);
        record->PatMove.Subscribe(this, &UIBaseGame::ShowPatAnimation);
    }
}

// Runs when the match is found and again when the language changes. Several branches write the
// player's label, and the last one to do so wins.
void UIBaseGame::UpdateStateGameScene()
{
    if (!_match)
        return;
    if (AppSettings::Is3D())
        _match->SetCameraType(true);
    ShowViewName();
    ChangeState(true);

    const LevelData& level = _match->LevelData();
    // Stands for a daily level without a limit. With a move budget above 0 or a clock, the chain
    // below writes over it.
    if (level.LevelType == LevelTargetEnum::Daily)
        PlayerMoves->SetText(Text("player_moves") + ' ' + Text("Unlimit"));
    const QString strength = StrengthKeys.at(static_cast<std::size_t>(level.LevelType));
    AIMoves->SetText(Text("ai_level") + ' ' + (strength.isEmpty() ? QString() : Text(strength)));
    AILevel->SetText("ChessEngine");

    if (level.LevelType == LevelTargetEnum::Free)
        PlayerMoves->SetText(Text("riddles_title_free"));
    else if (level.TimeType == TimeType::LimitCountMove)
        Instance_MoveChangePlayer(PlayerType::PlayerMove, _match->TimeManager()->PlayerMoveCount());
    else if (level.TimeType != TimeType::UnLimit)
        Instance_TimeChangePlayer(PlayerType::PlayerMove, _match->TimeManager()->PlayerTimeCount());
}

void UIBaseGame::Instance_TimeChangePlayer(PlayerType side, int seconds)
{
    const bool isPlayer = side == PlayerType::PlayerMove;
    // The warning covers 9 down to 1: it is off at 10, and off again at 0. Both animations are set
    // on each call, so a tick of one side also ends the other side's warning.
    const bool isLow = seconds >= 1 && seconds <= WarningSeconds;
    PlayWarning(AnimationTimePlayer, isLow && isPlayer);
    PlayWarning(AnimationAIPlayer, isLow && !isPlayer);
    if (isPlayer) {
        PlayerMoves->SetText(Text("player_time") + ' ' + ClockText(seconds));
    } else {
        AILevel->SetText("ChessEngine: ");
        AIMoves->SetText(Text("player_time") + ClockText(seconds));
    }
}

void UIBaseGame::Instance_MoveChangePlayer(PlayerType side, int moves)
{
    if (side == PlayerType::PlayerMove && moves > 0)
        PlayerMoves->SetText(Text("player_moves") + ' ' + QString::number(moves));
}

bool UIBaseGame::CanTakeBack() const
{
    return _match && !_match->IsGameOver() && !_match->IsAIMove() && _match->IsCanMoveBack();
}

// The bool only says whether to refresh. What is shown comes from the match's present state, so
// repeated calls give the same result, and a null match turns rings and buttons off.
void UIBaseGame::ChangeState(bool state)
{
    if (!state)
        return;
    const bool isRunning = _match && !_match->IsGameOver();
    const bool canMoveBack = CanTakeBack();
    // The player's ring lights with the undo button; until there is a move to take back, the engine's does. Once the
    // match has ended neither side is to act, and neither ring is lit.
    PlayerCircleTexture->setProperty("tint", canMoveBack ? selectColor : QColor(Qt::white));
    AICircleTexture->setProperty("tint", isRunning && !canMoveBack ? selectColor : QColor(Qt::white));
    // During the undo's delay the ring can stay lit while the button is already off: only the
    // buttons look at _isTakingBack, which bars a second undo.
    BtnReStep->setProperty("usable", canMoveBack && !_isTakingBack);
    GameHintChange(_match && _match->IsHintActive());
    // A clock that stopped at 5 seconds would otherwise leave its warning running, with no later
    // tick to end it.
    if (!isRunning) {
        PlayWarning(AnimationTimePlayer, false);
        PlayWarning(AnimationAIPlayer, false);
    }
}

void UIBaseGame::GameHintChange(bool hintActive)
{
    // An undo that is waiting would overtake the hint, and an ended match has none to give.
    const bool isRunning = _match && !_match->IsGameOver();
    BtnBoost->setProperty("usable", isRunning && !hintActive && !_isTakingBack);
}

void UIBaseGame::PlayWarning(QObject* animation, bool isOn)
{
    animation->setProperty("running", isOn);
}

void UIBaseGame::ShowViewName()
{
    UIViewLabel->SetText(_match->Is3DType() ? "3D" : "2D");
}

void UIBaseGame::ShowEffect(QQmlComponent* effect)
{
    // Each copy goes once it has played, and the next announcement takes its place: kept, the copies of a long match
    // would pile up over the board, every check still written on it.
    Destroy(_effect);
    auto* shown = qobject_cast<QQuickItem*>(Templates::Instance().Instantiate(*effect, ParrentEffect));
    shown->setScale(shown->scale() * EffectScale);
    _effect = shown;
    // The timer holds its own copy of the reference instead of reading _effect when it fires. If a
    // second announcement comes 1.5 seconds after the first, the first timer must not remove it
    // half a second later.
    Invoke(EffectSeconds, [ended = _effect] { Destroy(ended); });
}

void UIBaseGame::SetPlayerName()
{
    const QString name = GameServiceManager::Instance().GetUserName();
    // A name of exactly 10 characters stays whole, while one of 11 becomes its first 10 and three
    // dots, which is 13 in all.
    PlayerName->SetText(name.size() > LongestName ? name.left(LongestName) + "..." : name);
}

void UIBaseGame::UpdateUserInfo()
{
    qint64 score = 0;
    for (const LevelProgressPtr& progress : LevelsStorage::Instance().LevelsProgress)
        score += progress->Score;
    UIPlayerScore->SetText(Text("player_score") + ' ' + QString::number(score));
    // A sign-in that has just completed brings the player's name as well.
    SetPlayerName();
    // The handle is kept after the routine has ended, so later sign-in or language events renew
    // the texts but do not start a second search for the avatar.
    if (GameServiceManager::Instance().IsLogin() && !_avatarCoroutine)
        _avatarCoroutine = StartRoutine(LoadAvatar());
}

Routine UIBaseGame::LoadAvatar()
{
    QUrl icon = GameServiceManager::Instance().GetUserIcon();
    // The test lets 0 through, so a start at 10 allows 11 waits: with the poll before the loop
    // that makes 12 polls in about 11 seconds. If the address is still empty then, the picture
    // stays as it was.
    while (icon.isEmpty() && _attempts >= 0) {
        co_await Seconds(1);
        --_attempts;
        icon = GameServiceManager::Instance().GetUserIcon();
    }
    if (!icon.isEmpty())
        UserAvaterTexture->SetSource(icon);
}

void UIBaseGame::UpdateBoosterCount()
{
    const int energy = UserStorage::Instance().Energy();
    UIBoostCount->SetText(energy > 0 ? QString::number(energy) : "+");
}

QString UIBaseGame::Text(const QString& key) const
{
    return LocalizationManager->GetString(key);
}

// The price label, the test of what the player can afford, the charge and the refill all take the
// price from here, so they share one key.
int UIBaseGame::HintPrice() const
{
    return RemoteConfig->GetValueInt("_price_energy_unlock");
}

#include "moc_UIBaseGame.cpp"
