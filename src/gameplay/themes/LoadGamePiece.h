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
    /// A value of GameTypeEnum.
    Q_PROPERTY(int type MEMBER _type)

protected:
    void Start() override;
    virtual void Refresh();

    GameTypeEnum Type() const { return static_cast<GameTypeEnum>(_type); }

private:
    Sprite* _spriteRenderer = nullptr;
    int _type = static_cast<int>(GameTypeEnum::None);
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
