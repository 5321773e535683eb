/*
 * Keeps no value of its own: reads and writes go to the view, whose positionChanged is passed on
 * as valueChanged.
 */
#include "platform/ui/ScrollIndicator.h"

void ScrollIndicator::SetView(ScrollView* view)
{
    if (view == _view)
        return;
    // Otherwise the old view would go on raising valueChanged here.
    if (_view)
        disconnect(_view, nullptr, this, nullptr);
    _view = view;
    if (view)
        connect(view, &ScrollView::positionChanged, this, &ScrollIndicator::valueChanged);
    Q_EMIT viewChanged();
    Q_EMIT valueChanged();
}

double ScrollIndicator::Value() const
{
    return _view ? _view->Position() : 0;
}

void ScrollIndicator::SetValue(double value)
{
    if (_view)
        _view->SetPosition(value);
}

#include "moc_ScrollIndicator.cpp"
