#pragma once

#include "platform/ui/PointerArea.h"

#include <QMatrix4x4>

class BoardNode;

/// The root of "Prefabs/Board3D". It shows the board from above or in perspective, and knows where its camera is.
class BoardView : public PointerArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool perspective READ IsPerspective NOTIFY perspectiveChanged)
    Q_PROPERTY(bool turned READ IsTurned NOTIFY turnedChanged)
    Q_PROPERTY(float squareSide READ SquareSide CONSTANT)
    Q_PROPERTY(float solidFrame READ SolidFrame CONSTANT)
    Q_PROPERTY(float solidEdge READ SolidEdge CONSTANT)
    Q_PROPERTY(QVector3D eye READ Eye NOTIFY cameraChanged)
    Q_PROPERTY(float pitch READ Pitch WRITE SetPitch NOTIFY cameraChanged)
    Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView NOTIFY cameraChanged)
    Q_PROPERTY(QQuickItem* stage READ Stage WRITE SetStage)
    Q_PROPERTY(QQuickItem* squareLayer MEMBER SquareLayer)
    Q_PROPERTY(QQuickItem* pieceLayer MEMBER PieceLayer)

public:
    /// What the camera sees at one point of the view.
    struct Ray
    {
        QVector3D Origin;
        QVector3D Direction;

        /// Where the ray is when it has come down to this height.
        QVector3D AtHeight(float height) const { return Origin + Direction * (height - Origin.y()) / Direction.y(); }
    };

    using PointerArea::PointerArea;

    bool IsPerspective() const { return _perspective; }
    void SetPerspective(bool perspective);

    /// Whether the coordinates are those of Black's side.
    bool IsTurned() const { return _turned; }
    void SetTurned(bool turned);

    /// The width of the board's frame and the depth of its front edge in perspective, in squares.
    static float SolidFrame() { return 0.42F; }
    static float SolidEdge() { return 0.48F; }

    /// The perspective camera looks down by `pitch` degrees, and stands where the board with the tallest pieces on it
    /// fills the stage as far as the stage's shape allows.
    QVector3D Eye() const { return _eye; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float fieldOfView);
    QQuickItem* Stage() const { return _stage; }
    void SetStage(QQuickItem* stage);

    /// The object with this name, or with a path of names such as "chessboard_min2/pawn". Null when there is none.
    BoardNode* Find(const QString& path);

    Ray RayThrough(QPointF point) const;
    /// Where a place in the board's space is seen in this item.
    QPointF Project(QVector3D place) const;

    /// The square whose surface the ray meets, or null.
    BoardNode* SquareUnder(const Ray& ray) const;
    /// The first piece whose solid form the ray passes through, or null.
    BoardNode* PieceAlong(const Ray& ray) const;

    /// Turns the flat board, whose squares are drawn this wide, into what the perspective camera sees of it.
    Q_INVOKABLE QMatrix4x4 tilt(float drawnSquare) const;

    /// The piece templates still stand on their home squares.
    bool arrangeAgain = true;
    QQuickItem* SquareLayer = nullptr;
    QQuickItem* PieceLayer = nullptr;

Q_SIGNALS:
    void perspectiveChanged();
    void turnedChanged();
    void cameraChanged();

private:
    static float SquareSide();
    /// Places the eye again.
    void Frame();
    /// From the board's space to this item, with the depth in z.
    QMatrix4x4 Camera() const;

    bool _perspective = false;
    bool _turned = false;
    QVector3D _eye;
    float _pitch = 0;
    float _fieldOfView = 0;
    /// The square part of this item that the board fills.
    QQuickItem* _stage = nullptr;
};
