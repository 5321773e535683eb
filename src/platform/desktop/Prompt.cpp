/*
 * Shows a question under the overlay root and reports the choice through events. Either button
 * raises Answered before the prompt closes; the back key closes it unanswered, or does nothing
 * while CanBeDismissed is false. Closing destroys the scene object, then raises Closed.
 */
#include "platform/desktop/Prompt.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

Prompt* Prompt::Show(const QVariantMap& properties)
{
    return Templates::Instance().Instantiate<Prompt>("Prompt", Stage::Instance().OverlayRoot(), properties);
}

void Prompt::Awake()
{
    BtnAccept->Clicked.Subscribe(this, [this] { Answer(true); });
    BtnDecline->Clicked.Subscribe(this, [this] { Answer(false); });
    const auto onBack = [this] {
        if (CanBeDismissed)
            Close();
    };
    Stage::Instance().CaptureBackKey({this, onBack});
}

void Prompt::Answer(bool isAccepted)
{
    Answered.Raise(isAccepted);
    Close();
}

void Prompt::Close()
{
    Destroy(SceneObject());
    Closed.Raise();
}

#include "moc_Prompt.cpp"
