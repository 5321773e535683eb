/*
 * Picks a random picture for an avatar sprite once, on waking.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/ports/IRandom.h"
#include "platform/ui/Sprite.h"

/// Shows one of several avatars, chosen at random.
class UIAvatarLoader : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* avatar MEMBER avatar)
    Q_PROPERTY(QList<QUrl> textures MEMBER textures)

protected:
    void Awake() override
    {
        // An empty list leaves the sprite as it is. The upper bound is the size itself, so the
        // index is valid only as long as Integer excludes that bound.
        if (!textures.isEmpty())
            avatar->SetSource(textures[Resolve<IRandom>().Integer(0, static_cast<int>(textures.size()))]);
    }

private:
    Sprite* avatar = nullptr;
    QList<QUrl> textures;
};
