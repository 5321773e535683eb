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
    _originalSize = theme ? theme->scale : ThemesConfig::PiecesTheme().scale;
    SetSpriteSize(_originalSize);
}

void BasePiece::PlayPulseAnimation()
{
    StartRoutine(FadeInRoutine(PulseHalfSeconds, {this, [this] { StartRoutine(FadeOutRoutine(PulseHalfSeconds)); }}));
}

Routine BasePiece::FadeInRoutine(double duration, Callback<> then)
{
    const auto swell = [this](double share) { SetSpriteSize(std::lerp(double(_originalSize), PulseSize, share)); };
    co_await Animate(0, 1, duration, swell).Ease(QEasingCurve::Linear);
    then();
}

Routine BasePiece::FadeOutRoutine(double duration, Callback<> then)
{
    const double from = _size;
    const auto shrink = [this, from](double share) { SetSpriteSize(std::lerp(from, double(_originalSize), share)); };
    co_await Animate(0, 1, duration, shrink).Ease(QEasingCurve::Linear);
    then();
}

void BasePiece::SetSpriteShown(bool shown)
{
    if (spritePiece)
        spritePiece->setVisible(shown);
}

void BasePiece::SetSpriteSize(double size)
{
    _size = size;
    const bool isKnight = GetTypePiece() == GameTypeEnum::WhiteKnight || GetTypePiece() == GameTypeEnum::BlackKnight;
    _spriteScale = QVector3D(isKnight ? 1 : -1, 1, 1) * static_cast<float>(size);
    Q_EMIT spriteScaleChanged();
}

#include "moc_BasePiece.cpp"
