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
    void SetProgress(int value) { _progressBar->SetText(QString::number(value) + '%'); }

    /// It was never the player who opened it, so it goes without a sound or a report.
    void Close() override { CloseWithoutEventRaising(); }
    void CloseDelay(double seconds)
    {
        Invoke(seconds, [this] { Close(); });
    }

protected:
    void FillUIElementsInfo() override {}

private:
    Label* _progressBar = nullptr;
};
