/*
 * Sets a pointing hand as the cursor, and signals a text only when it differs.
 */
#include "platform/ui/Button.h"

#include <QCursor>

Button::Button(QQuickItem* parent) : PointerArea(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void Button::SetText(const QString& text)
{
    if (std::exchange(_text, text) != text)
        Q_EMIT textChanged();
}

#include "moc_Button.cpp"
