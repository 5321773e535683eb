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
    const auto swell = [this](double share) { SetSpriteSize(std::lerp(_originalSize, PulseSize, share)); };
    Animate(0, 1, PulseHalfSeconds, swell).Ease(QEasingCurve::Linear).Yoyo();
}

void BasePiece::SetSpriteShown(bool shown)
{
    if (spritePiece)
        spritePiece->setVisible(shown);
}

void BasePiece::SetSpriteSize(double size)
{
    const bool isKnight = GetTypePiece() == GameTypeEnum::WhiteKnight || GetTypePiece() == GameTypeEnum::BlackKnight;
    _spriteScale = QVector3D(isKnight ? 1 : -1, 1, 1) * static_cast<float>(size);
    Q_EMIT spriteScaleChanged();
}

#include "moc_BasePiece.cpp"
