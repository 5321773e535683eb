/*
 * Turns a place in the board's space into a square-sized area of the parent item, again whenever
 * the place, the parent or the parent's width changes.
 */
#include "gameplay/board/BoardNode.h"

#include "chess/rules/Square.h"
#include "platform/engine/Templates.h"

void BoardNode::SetPlace(QVector3D place)
{
    if (std::exchange(_place, place) == place)
        return;
    LayOut();
    Q_EMIT placeChanged();
}

void BoardNode::SetMaterial(const QString& material)
{
    if (std::exchange(_material, material) != material)
        Q_EMIT lookChanged();
}

BoardNode* BoardNode::Clone(QQuickItem* layer, QVector3D place) const
{
    const QVariantMap properties{{"place", place}, {"heading", _heading}, {"shape", _shape}};
    return qobject_cast<BoardNode*>(Templates::Instance().Instantiate(_prefab, layer, properties));
}

void BoardNode::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;
    // Otherwise a former parent's width would still lay this node out.
    disconnect(_layerResized);
    if (data.item)
        _layerResized = connect(data.item, &QQuickItem::widthChanged, this, &BoardNode::LayOut);
    LayOut();
}

void BoardNode::LayOut()
{
    if (!parentItem())
        return;
    const qreal side = parentItem()->width() / Rules::BoardSide;
    const qreal middle = (parentItem()->width() - side) / 2;
    setSize({side, side});
    // In a parent 800 wide a square is 100 and the middle 350, so a place with x -10.5 and z 10.5
    // lands at (0, 700), the lower left corner.
    setPosition(QPointF(middle, middle) + QPointF(_place.x(), _place.z()) * side / SquareSide);
}

#include "moc_BoardNode.cpp"
