/*
 * Shows a piece's picture in the chosen theme and pulses it. Each change of scale goes through
 * SetSpriteScale, which signals it. A pulse is two routines in a row: the first notes the starting
 * scale, the second returns to it.
 */
#include "gameplay/board/BasePiece.h"

#include "gameplay/themes/ThemesManager.h"

namespace {

constexpr double PulseSize = 0.9;
constexpr double PulseHalfSeconds = 0.25;

} // namespace

void BasePiece::Init()
{
    ThemesManager->OnChangeThemesPieces.Subscribe(this, &BasePiece::Set2DPieceSprite);
    Set2DPieceSprite();
    Show();
}

void BasePiece::Set2DPieceSprite()
{
    if (!spritePiece)
        return;
    spritePiece->SetSource(ThemesManager->GetPiece(GetTypePiece()).Sprite);
    const auto* theme = ThemesManager->GetPiecesTheme();
    const float size = theme ? theme->scale : ThemesConfig::PiecesTheme().scale;
    SetSpriteScale(Mirrored(size));
}

void BasePiece::PlayPulseAnimation()
{
    StartRoutine(FadeInRoutine(PulseHalfSeconds, {this, [this] { StartRoutine(FadeOutRoutine(PulseHalfSeconds)); }}));
}

Routine BasePiece::FadeInRoutine(double duration, Callback<> then)
{
    originalScale = _spriteScale;
    // The size itself, not a factor: a piece drawn at 0.8 grows to 0.9. Mirroring it keeps the
    // sign of x, so the picture does not flip on the way.
    destinationScale = Mirrored(PulseSize);
    co_await Scale(duration, true);
    then();
}

Routine BasePiece::FadeOutRoutine(double duration, Callback<> then)
{
    // Relies on the originalScale that FadeInRoutine stored.
    destinationScale = _spriteScale;
    co_await Scale(duration, false);
    then();
}

Routine BasePiece::Scale(double duration, bool isGrowing)
{
    const auto step = [this, isGrowing](double share) {
        // Growing from 0.8 to 0.9, a share of 0.25 gives 0.825; shrinking, it gives 0.875.
        SetSpriteScale(originalScale + (destinationScale - originalScale) * float(isGrowing ? share : 1 - share));
    };
    co_await Animate(0, 1, duration, step).Ease(QEasingCurve::Linear);
}

QVector3D BasePiece::Mirrored(float size) const
{
    const bool isKnight = GetTypePiece() == GameTypeEnum::WhiteKnight || GetTypePiece() == GameTypeEnum::BlackKnight;
    return QVector3D(isKnight ? 1 : -1, 1, 1) * size;
}

void BasePiece::SetSpriteShown(bool shown)
{
    if (spritePiece)
        spritePiece->setVisible(shown);
}

void BasePiece::SetSpriteScale(QVector3D scale)
{
    _spriteScale = scale;
    Q_EMIT spriteScaleChanged();
}

#include "moc_BasePiece.cpp"
