#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/constants/GameEnums.h"
#include "platform/ui/Sprite.h"

/// Keeps a picture showing one piece of the chosen theme.
class LoadGameUIPiece : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* spriteRenderer MEMBER _spriteRenderer)
    /// A value of GameTypeEnum. The picture follows a change.
    Q_PROPERTY(int type READ TypeValue WRITE SetType)

public:
    int TypeValue() const { return _type; }
    void SetType(int type);

protected:
    void Start() override;
    virtual void Refresh();

    GameTypeEnum Type() const { return static_cast<GameTypeEnum>(_type); }

private:
    Sprite* _spriteRenderer = nullptr;
    int _type = static_cast<int>(GameTypeEnum::None);
    bool _isStarted = false;
};

/// The same, with a second picture for the piece's texture.
class LoadGamePiece : public LoadGameUIPiece
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* texture MEMBER _texture)

protected:
    void Refresh() override;

private:
    Sprite* _texture = nullptr;
};

/// Keeps the name of the chosen piece set, as its pictures are filed ("classic"), for the pieces in the round.
class LoadGamePieceSet : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name NOTIFY nameChanged)

public:
    const QString& Name() const { return _name; }

Q_SIGNALS:
    void nameChanged();

protected:
    void Awake() override;

private:
    void Refresh();

    QString _name;
};
