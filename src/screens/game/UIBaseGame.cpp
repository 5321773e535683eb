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
constexpr int AvatarWaits = 11;
constexpr double EffectScale = 100;
constexpr double EffectSeconds = 2;

/// By LevelTargetEnum.
constexpr std::array StrengthKeys{"", "Free", "Light", "Middle", "Hard", "Custom", "Hard"};

QString ClockText(int seconds)
{
    return QString::asprintf("%02d:%02d", std::max(seconds, 0) / 60, std::max(seconds, 0) % 60);
}

} // namespace

void UIBaseGame::FillUIElementsInfo()
{
    BtnShare->setVisible(true);
    txtPriceHelp->SetText(QString::number(HintPrice()));
    LocalizationManager->LockitUpdated.Subscribe(this, &UIBaseGame::SetPlayerName);
    GameServiceManager::Instance().CompleteAutorization.Subscribe(this, &UIBaseGame::UpdateUserInfo);
    UIManager->PopupOpened.Subscribe(this, &UIBaseGame::DisableInput);
    UIManager->PopupClosed.Subscribe(this, &UIBaseGame::EnableInput);
    UserStorage::Instance().EnergyChanged.Subscribe(this, &UIBaseGame::UpdateBoosterCount);
    SetPlayerName();
    StartRoutine(WaitForMatch());
}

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
    _match->onEngineAnswer.Subscribe(this, &UIBaseGame::OnHintAnswer);
    _match->GameRollBack.Subscribe(this, &UIBaseGame::ChangeState);
    _match->GameHintChange.Subscribe(this, &UIBaseGame::ChangeState);
    _match->gameComplete.Subscribe(this, &UIBaseGame::ChangeState);
    _match->gameError.Subscribe(this, [this] {
        ChangeState();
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
        record->EventMovePiece.Subscribe(this, &UIBaseGame::ChangeState);
        record->CheckMove.Subscribe(this, [this] { ShowEffect(CheckEffect); });
        record->CheckmateMove.Subscribe(this, [this] { ShowEffect(CheckmateEffect); });
        record->PatMove.Subscribe(this, [this] { ShowEffect(PatEffect); });
    }
}

void UIBaseGame::UpdateStateGameScene()
{
    if (!_match)
        return;
    if (AppSettings::Is3D())
        _match->SetCameraType(true);
    ShowViewName();
    ChangeState();

    const LevelData& level = _match->LevelData();
    if (level.LevelType == LevelTargetEnum::Daily)
        _player->Limit->SetText(Text("player_moves") + ' ' + Text("Unlimit"));
    const QString strength = StrengthKeys.at(static_cast<std::size_t>(level.LevelType));
    _engine->Limit->SetText(Text("ai_level") + ' ' + (strength.isEmpty() ? QString() : Text(strength)));
    _engine->Name->SetText("ChessEngine");

    if (level.LevelType == LevelTargetEnum::Free)
        _player->Limit->SetText(Text("riddles_title_free"));
    else if (level.TimeType == TimeType::LimitCountMove)
        Instance_MoveChangePlayer(PlayerType::PlayerMove, _match->TimeManager()->PlayerMoveCount());
    else if (level.TimeType != TimeType::UnLimit)
        Instance_TimeChangePlayer(PlayerType::PlayerMove, _match->TimeManager()->PlayerTimeCount());
}

void UIBaseGame::Instance_TimeChangePlayer(PlayerType side, int seconds)
{
    const bool isPlayer = side == PlayerType::PlayerMove;
    const bool isLow = seconds >= 1 && seconds <= WarningSeconds;
    _player->SetLowOnTime(isLow && isPlayer);
    _engine->SetLowOnTime(isLow && !isPlayer);
    if (isPlayer) {
        _player->Limit->SetText(Text("player_time") + ' ' + ClockText(seconds));
    } else {
        _engine->Name->SetText("ChessEngine: ");
        _engine->Limit->SetText(Text("player_time") + ClockText(seconds));
    }
}

void UIBaseGame::Instance_MoveChangePlayer(PlayerType side, int moves)
{
    if (side == PlayerType::PlayerMove && moves > 0)
        _player->Limit->SetText(Text("player_moves") + ' ' + QString::number(moves));
}

void UIBaseGame::ChangeState()
{
    const bool isRunning = _match && !_match->IsGameOver();
    const bool canMoveBack = isRunning && !_match->IsAIMove() && _match->IsCanMoveBack();
    // The player's ring lights with the undo button; until there is a move to take back, the engine's does.
    _player->SetToMove(canMoveBack);
    _engine->SetToMove(isRunning && !canMoveBack);
    BtnReStep->setEnabled(canMoveBack && !_isTakingBack);
    // An undo that is waiting would overtake the hint.
    BtnBoost->setEnabled(isRunning && !_match->IsHintActive() && !_isTakingBack);
    if (!isRunning) {
        _player->SetLowOnTime(false);
        _engine->SetLowOnTime(false);
    }
}

void UIBaseGame::ShowViewName()
{
    UIViewButton->SetText(_match->Is3DType() ? "3D" : "2D");
}

void UIBaseGame::ShowEffect(QQmlComponent* effect)
{
    Destroy(_effect);
    auto* shown = qobject_cast<QQuickItem*>(Templates::Instance().Instantiate(*effect, ParrentEffect));
    shown->setScale(shown->scale() * EffectScale);
    _effect = shown;
    Invoke(EffectSeconds, [ended = _effect] { Destroy(ended); });
}

void UIBaseGame::SetPlayerName()
{
    const QString name = GameServiceManager::Instance().GetUserName();
    _player->Name->SetText(name.size() > LongestName ? name.left(LongestName) + "..." : name);
}

void UIBaseGame::UpdateUserInfo()
{
    qint64 score = 0;
    for (const LevelProgressPtr& progress : LevelsStorage::Instance().LevelsProgress)
        score += progress->Score;
    _player->Score->SetText(Text("player_score") + ' ' + QString::number(score));
    SetPlayerName();
    if (GameServiceManager::Instance().IsLogin() && !std::exchange(_isAvatarAsked, true))
        StartRoutine(LoadAvatar());
}

Routine UIBaseGame::LoadAvatar()
{
    QUrl icon = GameServiceManager::Instance().GetUserIcon();
    for (int wait = 0; icon.isEmpty() && wait < AvatarWaits; ++wait) {
        co_await Seconds(1);
        icon = GameServiceManager::Instance().GetUserIcon();
    }
    if (!icon.isEmpty())
        _player->Avatar->SetSource(icon);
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

int UIBaseGame::HintPrice() const
{
    return RemoteConfig->GetValueInt("_price_energy_unlock");
}

#include "moc_UIBaseGame.cpp"
