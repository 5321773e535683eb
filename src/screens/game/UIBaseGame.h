#pragma once

#include "data/user/UserStorage.h"
#include "framework/constants/GameEnums.h"
#include "framework/navigation/UIBase.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <QQmlComponent>

class GameManager;
class MatchManager;

/// The screen around the board of a match: the two sides with their clocks, the buttons and the announcements.
class UIBaseGame : public UIBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnReStep MEMBER BtnReStep)
    Q_PROPERTY(Button* btnBoost MEMBER BtnBoost)
    Q_PROPERTY(Button* btnSubMenu MEMBER BtnSubMenu)
    Q_PROPERTY(Button* btnShare MEMBER BtnShare)
    Q_PROPERTY(Button* btnSettings MEMBER BtnSettings)
    Q_PROPERTY(Button* btnShopCoin MEMBER btnShopCoin)
    Q_PROPERTY(Button* btnShopEnergy MEMBER btnShopEnergy)
    Q_PROPERTY(Button* viewButton MEMBER UIViewButton)
    /// The view's name, "3D" or "2D".
    Q_PROPERTY(Label* viewLabel MEMBER UIViewLabel)
    Q_PROPERTY(Label* boostCount MEMBER UIBoostCount)
    Q_PROPERTY(Label* priceHelp MEMBER txtPriceHelp)
    Q_PROPERTY(Label* playerName MEMBER PlayerName)
    Q_PROPERTY(Label* playerScore MEMBER UIPlayerScore)
    Q_PROPERTY(Sprite* userAvaterTexture MEMBER UserAvaterTexture)
    /// The player's clock or move budget.
    Q_PROPERTY(Label* playerMoves MEMBER PlayerMoves)
    /// The engine's clock, or without one its strength.
    Q_PROPERTY(Label* aiMoves MEMBER AIMoves)
    Q_PROPERTY(Label* aiLevel MEMBER AILevel)
    /// The warnings of a clock that is running out: animations, whose `running` the screen sets.
    Q_PROPERTY(QObject* animationTimePlayer MEMBER AnimationTimePlayer)
    Q_PROPERTY(QObject* animationAIPlayer MEMBER AnimationAIPlayer)
    /// The rings around the avatars: items whose `tint` is white, or `selectColor` for the side that may act.
    Q_PROPERTY(QQuickItem* aiCircleTexture MEMBER AICircleTexture)
    Q_PROPERTY(QQuickItem* playerCircleTexture MEMBER PlayerCircleTexture)
    Q_PROPERTY(QColor selectColor MEMBER selectColor)
    Q_PROPERTY(QQmlComponent* checkEffect MEMBER CheckEffect)
    Q_PROPERTY(QQmlComponent* checkmateEffect MEMBER CheckmateEffect)
    Q_PROPERTY(QQmlComponent* patEffect MEMBER PatEffect)
    Q_PROPERTY(QQuickItem* parrentEffect MEMBER ParrentEffect)

public:
    /// Asks whether to leave the match.
    void Back() override;
    /// The device's back key: the same as Back.
    void BackNativeButton() { Back(); }
    /// Turns the screen's rotation flag over.
    void OnRotation() { isRotate = !isRotate; }

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override;

private:
    static constexpr int AvatarAttempts = 10;

    // UIBaseGame.cpp: what the screen shows
    Routine WaitForMatch();
    void FollowMatch();
    void UpdateStateGameScene();
    void Instance_TimeChangePlayer(PlayerType side, int seconds);
    void Instance_MoveChangePlayer(PlayerType side, int moves);
    /// The match itself ends on a flag, and the screen follows its end.
    void Instance_TimeIsUp(PlayerType /*side*/) {}
    /// The rings and the undo button, by whose turn it is. Nothing when `state` is false.
    void ChangeState(bool state);
    /// Greys the hint button while a hint is shown.
    void GameHintChange(bool hintActive);
    /// Whether there is a move to take back on the player's turn.
    bool CanTakeBack() const;
    void PlayWarning(QObject* animation, bool isOn);
    void ShowViewName();
    void ShowCheckAnimation() { ShowEffect(CheckEffect); }
    void ShowCheckmateAnimation() { ShowEffect(CheckmateEffect); }
    void ShowPatAnimation() { ShowEffect(PatEffect); }
    void ShowEffect(QQmlComponent* effect);
    void SetPlayerName();
    void UpdateUserInfo();
    Routine LoadAvatar();
    void UpdateBoosterCount();
    QString Text(const QString& key) const;
    int HintPrice() const;

    // UIBaseGameButtons.cpp: what its buttons do
    void OnBtnBoost();
    /// Pays for a hint once it is shown.
    void OnEngineAnswer(const QString& answer, bool isHelp);
    void RefuseHint(const QString& toastKey);
    void OfferEnergy();
    void OnBtnReStep();
    Routine TakeBackAfterDelay();
    void ChangeViewGame();
    void OnBtnSubMenu();
    void OnBtnShareGame();
    void OnBtnSettings();
    void OpenShopCoin() { OpenShop(UserStorage::UserBoostType::Coins); }
    void OpenShopEnergy() { OpenShop(UserStorage::UserBoostType::Energy); }
    void OpenShop(UserStorage::UserBoostType page);

    Button* BtnReStep = nullptr;
    Button* BtnBoost = nullptr;
    Button* BtnSubMenu = nullptr;
    Button* BtnShare = nullptr;
    Button* BtnSettings = nullptr;
    Button* btnShopCoin = nullptr;
    Button* btnShopEnergy = nullptr;
    Button* UIViewButton = nullptr;
    Label* UIViewLabel = nullptr;
    Label* UIBoostCount = nullptr;
    Label* txtPriceHelp = nullptr;
    Label* PlayerName = nullptr;
    Label* UIPlayerScore = nullptr;
    Sprite* UserAvaterTexture = nullptr;
    Label* PlayerMoves = nullptr;
    Label* AIMoves = nullptr;
    Label* AILevel = nullptr;
    QObject* AnimationTimePlayer = nullptr;
    QObject* AnimationAIPlayer = nullptr;
    QQuickItem* AICircleTexture = nullptr;
    QQuickItem* PlayerCircleTexture = nullptr;
    QColor selectColor = Qt::white;
    QQmlComponent* CheckEffect = nullptr;
    QQmlComponent* CheckmateEffect = nullptr;
    QQmlComponent* PatEffect = nullptr;
    QQuickItem* ParrentEffect = nullptr;

    /// Null before the match starts, and after it has failed.
    Ref<GameManager> _match;
    Ref<QObject> _effect;
    /// A hint has been asked for, and is paid for when it is shown.
    bool isWaitBooster = false;
    bool _isTakingBack = false;
    /// Started once a screen, when the player is signed in.
    std::optional<RoutineHandle> _avatarCoroutine;
    /// The avatar's polls that are left after the first: one a second, the last when this has reached 0.
    int _attempts = AvatarAttempts;
    /// Nothing reads it yet.
    bool isRotate = true;
};
