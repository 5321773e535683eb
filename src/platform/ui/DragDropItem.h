#pragma once

#include "platform/ui/DragDropContainer.h"
#include "platform/ui/PointerArea.h"

/// Something to drag from one place to a DragDropContainer. While it is dragged it lies over the whole scene.
/// When no container takes it, it goes back to where it came from; a copy, which came from nowhere, is destroyed.
class DragDropItem : public PointerArea
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether a drag takes a new copy of `cloneTemplate` away and leaves this item where it is.
    Q_PROPERTY(bool cloneOnDrag MEMBER CloneOnDrag)
    Q_PROPERTY(QString cloneTemplate MEMBER _cloneTemplate)
    /// The item that it stands in, or last stood in.
    Q_PROPERTY(QQuickItem* place READ Place NOTIFY placeChanged)

public:
    explicit DragDropItem(QQuickItem* parent = nullptr);

    QQuickItem* Place() const { return qobject_cast<QQuickItem*>(QObject::parent()); }

    bool CloneOnDrag = false;
    /// Whether letting go away from every container, free or not, destroys it.
    bool DiscardOutside = false;

    /// Raised on the item that stays, before the copy's drag starts.
    Event<DragDropItem*> Cloned;
    Event<> DragStarted;
    /// It stands under its new parent by now.
    Event<> DragEnded;

Q_SIGNALS:
    void placeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Follow(QPointF position);
    void Lift();
    void Drop(bool isCanceled);
    void Settle(QQuickItem* place);
    DragDropContainer* ContainerAt(QPointF scenePosition) const;
    void AimAt(DragDropContainer* container);

    QString _cloneTemplate;
    std::optional<QPointF> _pressedAt;
    /// This item or its copy. Either way it is this item that holds the pointer.
    Ref<DragDropItem> _dragged;
    std::vector<Ref<DragDropContainer>> _containers;
    Ref<DragDropContainer> _under;
};
