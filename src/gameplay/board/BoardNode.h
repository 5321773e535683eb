#pragma once

#include <QQuickItem>
#include <QVector3D>

/// A scene object of the board: a square, a piece or a marker. It has a place in the board's space, and lays itself
/// out in its parent, which covers the 64 squares, as it is seen from above.
///
/// The space has its origin in the middle of the board, x to the right, y upwards and z towards the player.
class BoardNode : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D place READ Place WRITE SetPlace NOTIFY placeChanged)
    Q_PROPERTY(qreal heading MEMBER _heading NOTIFY lookChanged)
    Q_PROPERTY(QString shape MEMBER _shape NOTIFY lookChanged)
    Q_PROPERTY(QString material READ Material WRITE SetMaterial NOTIFY lookChanged)
    Q_PROPERTY(QString prefab MEMBER _prefab)

public:
    /// The side of a square in the board's space.
    static constexpr float SquareSide = 3;

    using QQuickItem::QQuickItem;

    QVector3D Place() const { return _place; }
    void SetPlace(QVector3D place);

    /// The name of the wood that the piece's solid form is made of. Without one it has no solid form.
    const QString& Material() const { return _material; }
    void SetMaterial(const QString& material);

    /// Makes another object from this one's template, with its shape and heading.
    BoardNode* Clone(QQuickItem* layer, QVector3D place) const;

Q_SIGNALS:
    void placeChanged();
    void lookChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void LayOut();

    QVector3D _place;
    qreal _heading = 0;
    QString _shape;
    QString _material;
    QString _prefab;
    QMetaObject::Connection _layerResized;
};
