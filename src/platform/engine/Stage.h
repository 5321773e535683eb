#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <QSize>

class QQuickItem;
class QQuickWindow;
class Viewport;

/// The window and what it shows: one scene at a time in the portrait column, and an overlay that outlives scenes.
/// It turns what happens to the window into the back key, pause and focus.
class Stage : public QObject, public SingleInstance<Stage>
{
public:
    /// How long a long toast stays.
    static constexpr double LongToastSeconds = 3.5;

    explicit Stage(QSize windowSize);
    ~Stage() override;

    QQuickWindow& Window() const { return *_window; }
    /// Holds the current scene and its popups, and is destroyed with them.
    QQuickItem* UiRoot() const;
    /// Lies above every scene: for toasts and for what a device would draw over the game.
    QQuickItem* OverlayRoot() const { return _overlay; }

    /// Replaces the scene with the template of this name when the current step ends. The new scene is drawn from the
    /// end of the step after, once its components have had their first.
    void LoadScene(const QString& name);
    /// Starts preparing a scene in the background, for a later LoadScene.
    void PrepareScene(const QString& name);
    /// How far the preparation is, from 0 to 0.9. The rest is the switch itself.
    double PrepareProgress(const QString& name) const;
    const QString& ActiveSceneName() const { return _sceneName; }
    void UnloadScene();

    void ShowToast(const QString& text, bool isLong);

    /// Sends the back key to `handler` instead of BackPressed, for as long as the handler's owner lives.
    void CaptureBackKey(Callback<> handler);
    /// Asks for the application to end, as closing the window does.
    void Quit() { QuitRequested.Raise(); }

    Event<> BackPressed;
    Event<> SceneLoaded;
    Event<> SceneUnloaded;
    Event<const QString&> ToastShown;
    Event<> QuitRequested;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitColumn();
    void SwitchScene();
    /// Hands back to the system what the last scene held, once it has been freed.
    Routine GiveBackScene();
    void PressBack();

    std::unique_ptr<QQuickWindow> _window;
    Viewport* _viewport;
    QQuickItem* _column;
    QQuickItem* _overlay;
    Ref<QQuickItem> _uiRoot;
    Ref<QObject> _toast;
    QString _sceneName;
    QString _nextSceneName;
    /// The scene has not had a step yet.
    bool _isSceneHeld = false;
    std::vector<Callback<>> _backKeyCaptors;
};
