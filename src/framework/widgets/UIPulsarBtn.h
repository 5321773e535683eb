#pragma once

#include "framework/widgets/ISignInState.h"
#include "platform/engine/Component.h"

/// Shows its object only while the player is not signed in.
class UIPulsarBtn : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Start() override
    {
        Resolve<ISignInState>().CompleteAutorization.Subscribe(this, &UIPulsarBtn::Refresh);
        Refresh();
    }

private:
    void Refresh() { SetActive(!Resolve<ISignInState>().IsLogin()); }
};
