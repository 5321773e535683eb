#pragma once

#include "framework/base/SceneInstaller.h"
#include "framework/widgets/ImageWaiter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/consent/GdprController.h"
#include "startup/GDPRWindow.h"
#include "startup/StartTimer.h"

#include <optional>

/// The first scene: it asks for consent, waits for the services, runs the bootstrapper and opens the menu.
/// Only the player's answer is waited for without a limit.
class SplashScene : public BehaviourHelper, public IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageWaiter* waiter MEMBER waiter)
    Q_PROPERTY(GDPRWindow* gdprView MEMBER gdprView)
    Q_PROPERTY(QQuickItem* packFault MEMBER packFault)
    Q_PROPERTY(Label* packFaultText MEMBER packFaultText)
    Q_PROPERTY(Button* btnQuit MEMBER btnQuit)

public:
    void Initialize() override;

private:
    void FollowServices();
    void OnServicesInitializeSignal();
    void OnRemoteConfigInitializeSignal();
    void ShowGDPR();
    Routine AfterGdprAccepted();
    Routine AskForConsent();
    /// Without levels there is no game: the player learns why, and how to mend it, and can only quit.
    void ShowPackFault();

    ImageWaiter* waiter = nullptr;
    GDPRWindow* gdprView = nullptr;
    QQuickItem* packFault = nullptr;
    Label* packFaultText = nullptr;
    Button* btnQuit = nullptr;
    std::optional<GdprController> _gdprController;
    StartTimer _startTime;
    bool _hasConsentEnded = false;
    bool _areServicesReady = false;
    bool _isRemoteConfigReady = false;
};

/// Binds the splash scene's component, and starts it.
class SplashInstaller : public SceneInstaller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SplashScene* splashScene MEMBER splashScene)

protected:
    void InstallBindings(Container& container) override { container.Provide(*splashScene); }
    void Start() override { splashScene->Initialize(); }

private:
    SplashScene* splashScene = nullptr;
};
