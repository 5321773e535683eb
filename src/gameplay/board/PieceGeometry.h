#pragma once

#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

/// The mesh of one chessman, measured in squares. A shader finds each vertex's openness to light in UV0.x, and how
/// much of the set's trim colour it takes in UV0.y.
class PieceGeometry : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pieceSet READ PieceSet WRITE SetPieceSet)
    Q_PROPERTY(QString shape READ Shape WRITE SetShape)
    Q_PROPERTY(float height READ Height NOTIFY heightChanged)

public:
    using QQuick3DGeometry::QQuick3DGeometry;

    /// The piece set's name as its pictures are filed, such as "royal".
    const QString& PieceSet() const { return _pieceSet; }
    void SetPieceSet(const QString& pieceSet);
    /// "pawn", "rook", "knight", "bishop", "queen" or "king".
    const QString& Shape() const { return _shape; }
    void SetShape(const QString& shape);

    float Height() const { return boundsMax().y(); }

Q_SIGNALS:
    void heightChanged();

private:
    void Build();

    QString _pieceSet;
    QString _shape;
};
