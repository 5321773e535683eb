#include "gameplay/board/BoardView.h"

#include "chess/rules/Square.h"
#include "gameplay/board/BoardNode.h"
#include "platform/engine/SceneObject.h"

#include <QtMath>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

constexpr float NearestSeen = 10;
constexpr float FarthestSeen = 1000;

// A tap finds a piece anywhere in a post about as large as the tall ones.
constexpr float PieceRadius = 0.3F * BoardNode::SquareSide;
constexpr float PieceHeight = 1.5F * BoardNode::SquareSide;
constexpr int PieceSlices = 12;

/// Halvings of the interval in which the eye is sought: far more than the screen can show.
constexpr int FramingSteps = 48;

/// What the perspective camera must see: the corners of the board's top, the lower edge of its front, and the crowns
/// of the tallest pieces on the far rank. Those on the near rank are seen within the board's outline.
std::vector<QVector3D> FramedPoints(float side)
{
    const float board = side * (Rules::BoardSide / 2.0F + BoardView::SolidFrame());
    const float outerRank = side * (Rules::BoardSide - 1) / 2;
    const float crown = outerRank + PieceRadius;
    std::vector<QVector3D> points;
    for (const float x : {-1.0F, 1.0F}) {
        points.push_back({x * board, 0, -board});
        points.push_back({x * board, 0, board});
        points.push_back({x * board, -side * BoardView::SolidEdge(), board});
        points.push_back({x * crown, PieceHeight, -outerRank});
    }
    return points;
}

/// The number for which `test` turns from false to true, between `from` and `to`.
template <class Test>
float Bisect(float from, float to, Test test)
{
    for (int step = 0; step < FramingSteps; ++step) {
        const float middle = std::midpoint(from, to);
        (test(middle) ? to : from) = middle;
    }
    return to;
}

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

void BoardView::SetPitch(float pitch)
{
    _pitch = pitch;
    Frame();
}

void BoardView::SetFieldOfView(float fieldOfView)
{
    _fieldOfView = fieldOfView;
    Frame();
}

void BoardView::SetStage(QQuickItem* stage)
{
    if (_stage)
        _stage->disconnect(this);
    _stage = stage;
    if (_stage) {
        connect(_stage, &QQuickItem::widthChanged, this, &BoardView::Frame);
        connect(_stage, &QQuickItem::heightChanged, this, &BoardView::Frame);
    }
    Frame();
}

void BoardView::Frame()
{
    if (!_stage || _stage->width() <= 0 || _stage->height() <= 0 || _fieldOfView <= 0)
        return;
    const float aspect = float(_stage->width() / _stage->height());
    const float spread = std::tan(qDegreesToRadians(_fieldOfView) / 2);
    const float pitch = qDegreesToRadians(_pitch);
    const QVector3D forward(0, -std::sin(pitch), -std::cos(pitch));
    const QVector3D up(0, std::cos(pitch), -std::sin(pitch));
    const std::vector<QVector3D> points = FramedPoints(SquareSide());

    // The eye stands `back` behind the board's centre along the line of sight, and `raised` above that line. Seen
    // from there, a point is at (x, y) in a view that runs from -1 to 1 each way.
    const auto seen = [&](QVector3D point, float raised, float back) {
        const float depth = QVector3D::dotProduct(point, forward) + back;
        return QVector2D(point.x() / aspect, QVector3D::dotProduct(point, up) - raised) / (depth * spread);
    };
    float nearest = 0;
    for (const QVector3D point : points)
        nearest = std::max(nearest, NearestSeen - QVector3D::dotProduct(point, forward));
    const float reach = FarthestSeen / 2;
    // From far enough back, raising the eye moves every point down the view.
    const auto centred = [&](float back) {
        return Bisect(-reach, reach, [&](float raised) {
            float top = -std::numeric_limits<float>::infinity();
            float bottom = std::numeric_limits<float>::infinity();
            for (const QVector3D point : points) {
                const float height = seen(point, raised, back).y();
                top = std::max(top, height);
                bottom = std::min(bottom, height);
            }
            return top + bottom <= 0;
        });
    };
    const float back = Bisect(nearest, reach, [&](float back) {
        const float raised = centred(back);
        return std::ranges::all_of(points, [&](QVector3D point) {
            const QVector2D place = seen(point, raised, back);
            return std::max(std::abs(place.x()), std::abs(place.y())) <= 1;
        });
    });
    _eye = centred(back) * up - back * forward;
    Q_EMIT cameraChanged();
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
        const float aspect = area.height() > 0 ? float(area.width() / area.height()) : 1;
        camera.perspective(_fieldOfView, aspect, NearestSeen, FarthestSeen);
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
