#pragma once

#include <QColor>
#include <QQuickItem>

/// A text as components see it; TextLabel.qml draws it.
///
/// The text may carry markup: "[B]" for bold, "[RRGGBB]" for a colour, and "[-]" to close the last opened tag.
class Label : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY textChanged)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    using QQuickItem::QQuickItem;

    const QString& Text() const { return _text; }
    void SetText(const QString& text);
    /// The text for Text.StyledText: its markup as tags, and everything else escaped.
    QString StyledText() const;
    bool IsRightToLeft() const;

    QColor Color() const { return _color; }
    void SetColor(const QColor& color);

Q_SIGNALS:
    void textChanged();
    void colorChanged();

private:
    QString _text;
    QColor _color = Qt::white;
};
