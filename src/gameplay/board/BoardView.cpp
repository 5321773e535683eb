#include "gameplay/board/BoardView.h"

#include "chess/rules/Square.h"
#include "gameplay/board/BoardNode.h"
#include "platform/engine/SceneObject.h"

namespace {

constexpr float NearestSeen = 10;
constexpr float FarthestSeen = 1000;

// A tap finds a piece anywhere in a post about as large as the tall ones.
constexpr float PieceRadius = 0.3F * BoardNode::SquareSide;
constexpr float PieceHeight = 1.5F * BoardNode::SquareSide;
constexpr int PieceSlices = 12;

template <class Test>
BoardNode* FirstNode(const QQuickItem& layer, Test test)
{
    for (QQuickItem* child : layer.childItems()) {
        if (auto* node = qobject_cast<BoardNode*>(child); node && test(*node))
            return node;
    }
    return nullptr;
}

} // namespace

void BoardView::SetPerspective(bool perspective)
{
    if (std::exchange(_perspective, perspective) != perspective)
        Q_EMIT perspectiveChanged();
}

void BoardView::SetTurned(bool turned)
{
    if (std::exchange(_turned, turned) != turned)
        Q_EMIT turnedChanged();
}

BoardNode* BoardView::Find(const QString& path)
{
    QObject* found = this;
    for (const QString& name : path.split('/'))
        found = found ? found->findChild<QQuickItem*>(name) : nullptr;
    return IsAlive(found) ? qobject_cast<BoardNode*>(found) : nullptr;
}

BoardView::Ray BoardView::RayThrough(QPointF point) const
{
    const QMatrix4x4 toBoard = Camera().inverted();
    const QVector3D origin = toBoard.map(QVector3D(QVector2D(point), -1));
    return {origin, toBoard.map(QVector3D(QVector2D(point), 0)) - origin};
}

QPointF BoardView::Project(QVector3D place) const
{
    return Camera().map(place).toPointF();
}

BoardNode* BoardView::SquareUnder(const Ray& ray) const
{
    return FirstNode(*SquareLayer, [&](const BoardNode& square) {
        const QVector3D offset = ray.AtHeight(square.Place().y()) - square.Place();
        return std::max(std::abs(offset.x()), std::abs(offset.z())) <= SquareSide() / 2;
    });
}

BoardNode* BoardView::PieceAlong(const Ray& ray) const
{
    for (int slice = PieceSlices; slice >= 0; --slice) {
        const QVector3D point = ray.AtHeight(PieceHeight * float(slice) / PieceSlices);
        BoardNode* found = FirstNode(*PieceLayer, [&](const BoardNode& piece) {
            const QVector3D offset = point - piece.Place();
            return !piece.Material().isEmpty() && std::hypot(offset.x(), offset.z()) <= PieceRadius;
        });
        if (found)
            return found;
    }
    return nullptr;
}

QMatrix4x4 BoardView::tilt(float drawnSquare) const
{
    QMatrix4x4 tilt;
    tilt.translate(-QVector3D(_stage->position()));
    tilt *= Camera();
    tilt.rotate(90, 1, 0, 0);
    tilt.scale(SquareSide() / drawnSquare);
    tilt.translate(-QVector3D(_stage->boundingRect().center()));
    // A flat item has no depth.
    return tilt.toTransform();
}

float BoardView::SquareSide()
{
    return BoardNode::SquareSide;
}

QMatrix4x4 BoardView::Camera() const
{
    const QRectF area = _perspective ? QRectF(_stage->position(), _stage->size())
                                     : mapRectFromItem(SquareLayer, SquareLayer->boundingRect());
    QMatrix4x4 camera;
    camera.translate(QVector3D(area.center()));
    camera.scale(float(area.width()) / 2, float(-area.height()) / 2, 1);
    if (_perspective) {
        camera.perspective(_fieldOfView, 1, NearestSeen, FarthestSeen);
        camera.rotate(_pitch, 1, 0, 0);
        camera.translate(-_eye);
    } else {
        const float half = SquareSide() * Rules::BoardSide / 2;
        camera.ortho(-half, half, -half, half, -half, half);
        camera.rotate(90, 1, 0, 0);
    }
    return camera;
}

#include "moc_BoardView.cpp"
