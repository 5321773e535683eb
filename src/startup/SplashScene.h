#pragma once

#include "framework/base/SceneInstaller.h"
#include "framework/widgets/ImageWaiter.h"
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

public:
    void Initialize() override;

private:
    void FollowServices();
    void OnServicesInitializeSignal();
    void OnRemoteConfigInitializeSignal();
    void ShowGDPR();
    Routine AfterGdprAccepted();
    Routine AskForConsent();

    ImageWaiter* waiter = nullptr;
    GDPRWindow* gdprView = nullptr;
    std::optional<GdprController> _gdprController;
    StartTimer _timer;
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
