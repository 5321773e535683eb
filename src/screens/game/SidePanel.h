#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// One side of a match as the game screen sees it; SideStrip.qml draws it.
class SidePanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* nameLabel MEMBER Name)
    Q_PROPERTY(Label* scoreLabel MEMBER Score)
    Q_PROPERTY(Label* limitLabel MEMBER Limit)
    Q_PROPERTY(Sprite* avatarPicture MEMBER Avatar)
    Q_PROPERTY(bool toMove MEMBER _toMove NOTIFY changed)
    Q_PROPERTY(bool lowOnTime MEMBER _lowOnTime NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    /// Lights the ring around the avatar.
    void SetToMove(bool toMove) { Set(_toMove, toMove); }
    /// Plays the clock's warning.
    void SetLowOnTime(bool lowOnTime) { Set(_lowOnTime, lowOnTime); }

    Label* Name = nullptr;
    Label* Score = nullptr;
    /// The clock or the move budget; for the engine without a clock, its strength.
    Label* Limit = nullptr;
    Sprite* Avatar = nullptr;

Q_SIGNALS:
    void changed();

private:
    void Set(bool& flag, bool value);

    bool _toMove = false;
    bool _lowOnTime = false;
};
