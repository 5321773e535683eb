/*
 * Picks the one mark of a square to show and hides the rest. Both SetView forms note the request
 * in TypeView, and ClearView forgets it; all three do nothing while a required mark is unset.
 */
#include "gameplay/board/BasePlane.h"

namespace {

constexpr QColor ThreatColor(255, 0, 0);
constexpr QColor CaptureColor(8, 178, 0);

} // namespace

void BasePlane::SetView(TypeViewPlane type, bool engineStep)
{
    if (!HasMarks())
        return;
    // Looked up first, so that an unknown type throws before TypeView changes.
    const QQuickItem* mark = MarkOf(type);
    TypeView = type;
    if (type == TypeViewPlane::HintPiece)
        SetColorPlane(spriteCheck, engineStep ? ThreatColor : CaptureColor);
    // For an engine step the other types are noted in TypeView but hide every mark.
    ShowOnly(!engineStep || type == TypeViewPlane::HintPiece ? mark : nullptr);
}

void BasePlane::SetView(TypeViewPlane type, const QColor& color)
{
    if (!HasMarks())
        return;
    QQuickItem* mark = type == TypeViewPlane::Help ? hintPiece : MarkOf(type);
    TypeView = type;
    ColorView = color;
    SetColorPlane(mark, color);
    ShowOnly(mark);
}

void BasePlane::ClearView()
{
    if (!HasMarks())
        return;
    TypeView.reset();
    ColorView.reset();
    ShowOnly(nullptr);
}

void BasePlane::SetColorPlane(QQuickItem* mark, const QColor& color)
{
    if (auto* sprite = qobject_cast<Sprite*>(mark))
        sprite->SetTint(color);
}

QQuickItem* BasePlane::MarkOf(TypeViewPlane type) const
{
    switch (type) {
    case TypeViewPlane::Hint:
        return hint;
    case TypeViewPlane::Select:
        return select;
    case TypeViewPlane::HintPiece:
        return hintPiece;
    case TypeViewPlane::Check:
        return ckeck;
    case TypeViewPlane::Help:
        return help;
    }
    throw std::out_of_range("type");
}

void BasePlane::ShowOnly(const QQuickItem* shown)
{
    for (QQuickItem* mark : {hint, select, hintPiece, ckeck, help}) {
        // HasMarks does not ask for help, so that one may be null here.
        if (mark)
            mark->setVisible(mark == shown);
    }
}

#include "moc_BasePlane.cpp"
