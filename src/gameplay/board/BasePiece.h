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
    /// Swells the picture from the size that it has now, then runs `then`.
    Routine FadeInRoutine(double duration, Callback<> then = {});
    /// Brings the picture back to the size that it had before it swelled, then runs `then`.
    Routine FadeOutRoutine(double duration, Callback<> then = {});
    void DestroyBaseObject() { BaseBoardObject::DestroyBaseObject(SceneObject(), GetTypePiece()); }

    /// Its x is negative for every piece but a knight.
    QVector3D SpriteScale() const { return _spriteScale; }

Q_SIGNALS:
    void spriteScaleChanged();

private:
    void SetSpriteShown(bool shown);
    void SetSpriteScale(QVector3D scale);
    /// Drawn the other way round, but for a knight.
    QVector3D Mirrored(float size) const;
    /// Moves the picture's scale from `originalScale` towards `destinationScale`, or back.
    Routine Scale(double duration, bool isGrowing);

    QVector3D _spriteScale;
    /// The scale that a pulse grows to, and the one that it started from.
    QVector3D destinationScale;
    QVector3D originalScale;
};
