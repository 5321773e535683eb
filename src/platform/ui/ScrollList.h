#pragma once

#include "platform/ui/ScrollView.h"

#include <QQmlComponent>

/// A recycling list as components see it: it makes as many cards as are in sight, and asks for their contents by
/// index. ScrollList.qml lays them out.
class ScrollList : public ScrollView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollListBase)
    Q_PROPERTY(QQmlComponent* card MEMBER _card)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using ScrollView::ScrollView;

    int Count() const { return _count; }
    /// Shows this many entries, on copies of `card` if one is given and otherwise of the template's own card.
    void Spawn(int count, QQmlComponent* card = nullptr);
    /// Asks again for the contents of the cards in sight.
    void Refresh();

    Q_INVOKABLE void fill(QQuickItem* cell);

    /// A card is to show the entry with this index.
    Callback<QQuickItem*, int> OnRefresh;
    /// These two report the cards that are buttons.
    Callback<QQuickItem*, int> OnClick;
    Callback<QQuickItem*, int, bool> OnPress;

Q_SIGNALS:
    void countChanged();

private:
    void SetCount(int count);
    QQuickItem* MakeCard(QQuickItem* cell);

    QQmlComponent* _card = nullptr;
    std::vector<Ref<QQuickItem>> _cells;
    int _count = 0;
};
