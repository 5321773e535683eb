#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"

/// Shown while a scene loads in the background.
class PopupLoadingBar : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* progressBar MEMBER _progressBar)

public:
    void SetProgressVisible(bool visible) { _progressBar->setVisible(visible); }
    void SetProgress(int value) { _progressBar->SetText(QString(_progressFormat).arg(value)); }

    /// It was never the player who opened it, so it goes without a sound or a report. A close of the same name and
    /// signature cannot stand beside the framework's in C++, so this one takes its place; the popup has no close
    /// button, so only the back key would have reached the framework's, and a load ignores the back key.
    void Close() override { CloseWithoutEventRaising(); }
    void CloseDelay(double seconds)
    {
        Invoke(seconds, [this] { Close(); });
    }

protected:
    void FillUIElementsInfo() override {}

private:
    static constexpr auto _progressFormat = "%1%";

    Label* _progressBar = nullptr;
};
