#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

/// A yes-or-no question over everything else, where a phone's system would show its own. It has the back key.
class Prompt : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnAccept MEMBER BtnAccept)
    Q_PROPERTY(Button* btnDecline MEMBER BtnDecline)

public:
    /// The properties are those of PromptTemplate.qml.
    static Prompt* Show(const QVariantMap& properties);

    /// Whether the back key closes the prompt without an answer.
    bool CanBeDismissed = true;
    Event<bool> Answered;
    /// Raised last, with or without an answer.
    Event<> Closed;

protected:
    void Awake() override;

private:
    void Answer(bool isAccepted);
    void Close();

    Button* BtnAccept = nullptr;
    Button* BtnDecline = nullptr;
};
