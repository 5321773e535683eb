#pragma once

class QQuickItem;

namespace ExtentionCTransform {

/// The first item at or under `transform`, depth first, that carries a UIDragItem. Null when there is none.
QQuickItem* GetTransform(QQuickItem* transform);

} // namespace ExtentionCTransform
