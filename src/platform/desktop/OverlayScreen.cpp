/*
 * Instantiates an overlay template under the stage's overlay root. Waking ties both the close
 * button and the back key to Close, which destroys the scene object and then raises Closed.
 */
#include "platform/desktop/OverlayScreen.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

OverlayScreen* OverlayScreen::Show(const QString& templateName, const QVariantMap& properties)
{
    return Templates::Instance().Instantiate<OverlayScreen>(templateName, Stage::Instance().OverlayRoot(), properties);
}

void OverlayScreen::Awake()
{
    BtnClose->Clicked.Subscribe(this, &OverlayScreen::Close);
    Stage::Instance().CaptureBackKey({this, &OverlayScreen::Close});
}

void OverlayScreen::Close()
{
    Destroy(SceneObject());
    Closed.Raise();
}

#include "moc_OverlayScreen.cpp"
