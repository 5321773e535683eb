/*
 * Shows captured pieces as a row of icons, grouped by kind under the white piece's enum value. Add
 * makes an icon in the row and files it with its kind, RemoveOne takes back the oldest of a kind,
 * and Restyle gives each group the current theme's picture. Find has to locate the row before Add
 * can do anything.
 */
#include "gameplay/match/CaptureRow.h"

#include "framework/constants/Helpers.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

void PieceView::AddObject(Sprite* icon)
{
    if (std::ranges::find(_icons, icon, &Ref<Sprite>::Get) == _icons.end())
        _icons.emplace_back(icon);
}

bool PieceView::RemoveObject()
{
    if (!_icons.empty()) {
        Destroy(_icons.front());
        _icons.erase(_icons.begin());
    }
    // Tells whether icons are left, not whether one was removed: taking the last one gives false.
    return !_icons.empty();
}

void PieceView::SetSpritePiece(const QUrl& sprite) const
{
    for (const Ref<Sprite>& icon : _icons) {
        if (icon)
            icon->SetSource(sprite);
    }
}

bool CaptureRow::Find(const QString& rowName, const QString& scrollViewName)
{
    _grid = FindByName(Stage::Instance().UiRoot(), rowName);
    _scrollView = FindByName(Stage::Instance().UiRoot(), scrollViewName);
    // Only the row decides the result; a missing scroll view just turns ScrollToStart into a
    // no-op.
    return _grid;
}

void CaptureRow::Add(GameTypeEnum whiteKind)
{
    if (!_grid || !_pieceView)
        return;
    const QVariantMap look{{"objectName", Helpers::GetSpriteName(whiteKind)},
                           {"source", ThemesManager::Instance().GetPiece(whiteKind).Sprite}};
    _views[whiteKind].AddObject(qobject_cast<Sprite*>(Templates::Instance().Instantiate(*_pieceView, _grid, look)));
}

bool CaptureRow::RemoveOne(GameTypeEnum whiteKind)
{
    const auto view = _views.find(whiteKind);
    if (view == _views.end())
        return false;
    // A kind without icons must leave the map, because Clear calls this until the map is empty.
    // With three pawns, the third call drops the entry.
    if (!view->second.RemoveObject())
        _views.erase(view);
    return true;
}

void CaptureRow::Clear()
{
    while (!_views.empty())
        RemoveOne(_views.begin()->first);
}

void CaptureRow::Restyle() const
{
    for (const auto& [kind, view] : _views)
        view.SetSpritePiece(ThemesManager::Instance().GetPiece(kind).Sprite);
}

void CaptureRow::ScrollToStart() const
{
    if (_scrollView)
        _scrollView->setProperty("contentX", 0);
}

void CaptureRow::Relayout() const
{
    // A row of QML lays its children out when the frame is drawn, unless it is asked to at once.
    if (_grid && _grid->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(_grid, "forceLayout");
}
