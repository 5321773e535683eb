#pragma once

#include "gameplay/board/BaseBoardObject.h"

#include <QVector3D>

/// A piece on the board of a match.
class BasePiece : public BaseBoardObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D spriteScale READ SpriteScale NOTIFY spriteScaleChanged)

public:
    /// Shows the piece's picture in the chosen theme, and follows the choice from now on.
    void Init();
    void Set2DPieceSprite();
    void Show() { SetSpriteShown(true); }
    void Hide() { SetSpriteShown(false); }

    /// Swells the picture and lets it shrink again.
    void PlayPulseAnimation();
    /// Swells the picture from its size in the theme, then runs `then`.
    Routine FadeInRoutine(double duration, Callback<> then = {});
    /// Brings the picture back to its size in the theme, then runs `then`.
    Routine FadeOutRoutine(double duration, Callback<> then = {});
    void DestroyBaseObject() { BaseBoardObject::DestroyBaseObject(SceneObject(), GetTypePiece()); }

    /// Its x is negative for every piece but a knight.
    QVector3D SpriteScale() const { return _spriteScale; }

Q_SIGNALS:
    void spriteScaleChanged();

private:
    void SetSpriteShown(bool shown);
    void SetSpriteSize(double size);

    QVector3D _spriteScale;
    float _originalSize = 0;
    /// The size that the picture has while it is swollen.
    double _size = 0;
};
