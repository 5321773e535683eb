#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/account/SignInWait.h"

/// The menu's account block: the player's picture and total score, on a button that signs in and then opens the
/// leaderboard.
class UserAccount : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* userTexture MEMBER userTexture)
    Q_PROPERTY(Label* userScore MEMBER userScore)
    Q_PROPERTY(Button* userAutorization MEMBER userAutorization)
    Q_PROPERTY(ImageWaiter* waiter MEMBER _waiter)
    Q_PROPERTY(bool signedIn MEMBER _isSignedIn NOTIFY signedInChanged)

public:
    /// Opens the leaderboard, after a sign-in if one is needed.
    void OnClickLeaderboard();
    /// Signs in with `waiter` turning, and opens the leaderboard once signed in. Signed in already, it does nothing.
    void SignInGameService(ImageWaiter* waiter);

Q_SIGNALS:
    void signedInChanged();

protected:
    void Start() override;

private:
    static constexpr int AvatarAttempts = 10;

    void OnClickAccount();
    void OnAuthorization();
    void ShowScore();
    Routine GetAvatar();

    Sprite* userTexture = nullptr;
    Label* userScore = nullptr;
    Button* userAutorization = nullptr;
    ImageWaiter* _waiter = nullptr;
    SignInWait* _signIn = nullptr;
    /// The polls that are left for the whole life of the block.
    int _attempts = AvatarAttempts;
    bool _isSignedIn = false;
};
