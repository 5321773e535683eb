#pragma once

#include "framework/popups/PopupBase.h"
#include "framework/widgets/UIBadge.h"
#include "screens/account/SignInWait.h"

class GameServiceManager;
class UISwitcher;

/// The player's switches, and the way to the themes, the languages, the rules, the games service and support.
class PopupSettings : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnSupport MEMBER _btnSupport)
    Q_PROPERTY(ImageWaiter* waiter MEMBER _waiter)
    Q_PROPERTY(ImageWaiter* waiterAchievements MEMBER _waiterAchievements)
    /// Shown while the remote configuration allows cloud copies.
    Q_PROPERTY(QQuickItem* cloudObjects MEMBER _hideCloudObjects)
    /// Shown in development.
    Q_PROPERTY(QQuickItem* testButtons MEMBER _testButtons)

public:
    /// Signs in without a question or a spinner.
    void OnLogin();

protected:
    void FillUIElementsInfo() override;

private:
    using ServiceScreen = void (GameServiceManager::*)();

    void BindButtons();
    void BindSwitches();
    UISwitcher& SwitchNamed(const char* name) const;
    void OnCloudSwitch();
    /// The effect of that index, unless a sign-in is pending or the sound is off.
    void PlayButtonSound(int index) const;

    void OnBtnLanguage();
    void OnThemesBoard();
    void OnThemesPiece();
    void OpenThemes(UIBadge::BadgeType badge, UiElementType list);
    void OnHelp();
    void OpenRules();
    /// The games service's leaderboard and achievements, each behind its own spinner.
    void OnStatistic();
    void OnAchievements();
    void OpenServiceScreen(ServiceScreen screen, ImageWaiter* waiter);
    void SignInGameService(ImageWaiter* waiter);
    void OnBtnAds();
    void OnBtnSupport();
    void OnBtnDeepLink();
    /// The tests of the crash reports, offered in development.
    void OnBtnCrash();
    void OnBtnNonFatal();
    /// Opens a dialog whose other button cancels. `onYes` runs when it has closed.
    void Ask(const QString& question, const QString& titleKey, const QString& yesKey, const Callback<>& onYes);

    Button* _btnSupport = nullptr;
    ImageWaiter* _waiter = nullptr;
    ImageWaiter* _waiterAchievements = nullptr;
    QQuickItem* _hideCloudObjects = nullptr;
    QQuickItem* _testButtons = nullptr;
    SignInWait* _signIn = nullptr;
};
