#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"

/// A form that mails a problem report to the game's makers. It closes once the server has taken the mail.
class PopupUserReporting : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnSend MEMBER btnSend)
    Q_PROPERTY(Label* email MEMBER email)
    Q_PROPERTY(Label* lblEmail MEMBER lblEmail)
    /// Holds a button for each subject.
    Q_PROPERTY(QQuickItem* subject MEMBER subject)
    Q_PROPERTY(Label* description MEMBER description)
    Q_PROPERTY(QString savedValue MEMBER savedValue NOTIFY savedValueChanged)

Q_SIGNALS:
    void savedValueChanged();

protected:
    void FillUIElementsInfo() override;

private:
    void OnButtonSend();
    void OnSent(bool isSent);

    Button* btnSend = nullptr;
    Label* email = nullptr;
    Label* lblEmail = nullptr;
    QQuickItem* subject = nullptr;
    Label* description = nullptr;
    QString savedValue;
};
