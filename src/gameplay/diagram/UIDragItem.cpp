/*
 * Runs a piece through its life in the board editor. In the palette it shows its palette look and,
 * unless it is a king, is dragged off as a copy; once dropped on a square it shows the board look
 * and is moved itself. Starting a drag opens the square it leaves, and ending one closes the
 * square it reaches, so a square holds one piece at a time. A long press removes it from the
 * board.
 */
#include "gameplay/diagram/UIDragItem.h"

#include "framework/constants/Helpers.h"
#include "framework/widgets/UILongClickButton.h"
#include "gameplay/sound/AudioManager.h"
#include "gameplay/themes/ThemesManager.h"

namespace {

constexpr double LiftedScale = 2;
constexpr double ScaleSeconds = 0.1;

} // namespace

void UIDragItem::SetPaletteKind(GameRulesType kind, GameTypeColor color)
{
    // The kind must be set before SetGameTypeEnum, whose ShowSprites fills the palette picture
    // only for an item with a kind.
    PieceType = kind;
    SetCloneDrag(kind != GameRulesType::King);
    ShowPaletteLook(true);
    SetGameTypeEnum(Helpers::GetGameRulesType(color, kind));
}

void UIDragItem::SetGameTypeEnum(GameTypeEnum type)
{
    PieceTypeByColor = type;
    ColorPiece = Helpers::GetSpriteColor(type);
    Item()->setObjectName(Helpers::GetSpriteName(type));
    ShowSprites();
}

void UIDragItem::SetPieceColor(GameTypeColor color)
{
    // A piece that has left the palette keeps the colour it was dragged out with.
    if (!IsAtHome())
        return;
    ColorPiece = color;
    if (PieceType != GameRulesType::Undefined && PieceType != GameRulesType::King)
        SetGameTypeEnum(Helpers::GetGameRulesType(color, PieceType));
}

void UIDragItem::SetDropContainer(bool state)
{
    // Does nothing while the piece is in the palette, where its place is no drop container.
    if (auto* square = qobject_cast<DragDropContainer*>(DragDrop()->Place()))
        square->AcceptsDrops = state;
}

void UIDragItem::StartAnimated(bool isPulse)
{
    Scale(1, LiftedScale);
    // The callback belongs to the tween that Scale has just made: 0.1 seconds up to 2, then 0.1
    // seconds back to 1.
    if (isPulse)
        _scaling.OnComplete([this] { StopAnimated(); });
}

void UIDragItem::StopAnimated()
{
    Scale(LiftedScale, 1);
}

void UIDragItem::Awake()
{
    _home = Item()->parentItem();
    if (auto* longClick = GetComponent<UILongClickButton>(SceneObject()))
        longClick->Init({this, &UIDragItem::OnLongClick});
    ThemesManager->OnChangeThemesPieces.Subscribe(this, &UIDragItem::ShowSprites);
    DragDrop()->DragStarted.Subscribe(this, &UIDragItem::OnDragStart);
    DragDrop()->DragEnded.Subscribe(this, &UIDragItem::OnDragEnd);
    DragDrop()->Cloned.Subscribe(
        this, [this](DragDropItem* copy) { GetComponent<UIDragItem>(copy)->SetGameTypeEnum(PieceTypeByColor); });
}

void UIDragItem::ShowSprites()
{
    const QUrl sprite = ThemesManager->GetPiece(PieceTypeByColor).Sprite;
    _pieceBoardSprites->SetSource(sprite);
    if (PieceType != GameRulesType::Undefined)
        _pieceSprites->SetSource(sprite);
}

void UIDragItem::ShowPaletteLook(bool shown)
{
    hideTexture->setVisible(shown);
    _pieceBoardSprites->setVisible(!shown);
}

void UIDragItem::Scale(double from, double to)
{
    // Stops the running tween first, so that two never pull at the same scale.
    _scaling.Stop();
    _scaling = Animate(_pieceBoardSprites, "scale", to, ScaleSeconds).From(from).Ease(QEasingCurve::Linear);
}

void UIDragItem::OnDragStart()
{
    // Done while the piece still counts as standing on its old square, which could otherwise take
    // nothing after it has left.
    SetDropContainer(true);
    AudioManager::Instance()->PlayVibro(ActionType::Move);
    DragState = true;
    // The palette has no second king to offer, so a king that slips off the board goes back.
    DragDrop()->DiscardOutside = Helpers::GetWhiteSpriteName(PieceTypeByColor) != GameTypeEnum::WhiteKing;
    ShowPaletteLook(false);
    StartAnimated(false);
}

void UIDragItem::OnDragEnd()
{
    DragState = false;
    StopAnimated();
    // Not on a square means that it is back in the palette or was dropped outside, so it takes the
    // palette look again.
    if (!qobject_cast<DragDropContainer*>(DragDrop()->Place())) {
        ShowPaletteLook(true);
        return;
    }
    SetDropContainer(false);
    // From now on a drag moves this piece instead of leaving one behind.
    SetCloneDrag(false);
    AudioManager::Instance()->PlayVibro(ActionType::Move);
}

void UIDragItem::OnLongClick()
{
    // Keeps the palette's own items, which are at home without CanDestroy, and any piece in the
    // middle of a drag.
    if (DragState || (IsAtHome() && !CanDestroy))
        return;
    AudioManager::Instance()->PlayVibro(ActionType::Check);
    // Must come before the piece is destroyed, or its square would go on refusing drops.
    SetDropContainer(true);
    Destroy(SceneObject());
}

#include "moc_UIDragItem.cpp"
