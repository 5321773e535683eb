#pragma once

#include "platform/ui/PointerArea.h"

/// Something to tap, without a look of its own. Screens and tests know it by its object name.
class Button : public PointerArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    const QString& Text() const { return _text; }
    void SetText(const QString& text);

    Event<> Clicked;

Q_SIGNALS:
    void textChanged();

protected:
    void OnTapped() override { Clicked.Raise(); }

private:
    QString _text;
};
