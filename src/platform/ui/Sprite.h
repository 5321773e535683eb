#pragma once

#include <QColor>
#include <QQuickItem>
#include <QUrl>

/// A picture as components see it; Picture.qml draws it.
class Sprite : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY tintChanged)
    Q_PROPERTY(QUrl tintedSource READ TintedSource NOTIFY tintedSourceChanged)
    /// The size once a frame's layout is done. Drawing at each size on the way there would be wasted.
    Q_PROPERTY(QSizeF settledSize MEMBER _settledSize NOTIFY settledSizeChanged)

public:
    using QQuickItem::QQuickItem;

    const QUrl& Source() const { return _source; }
    void SetSource(const QUrl& source);

    /// The one colour that an SVG asset is drawn in. Transparent, the default, leaves it its own colours.
    QColor Tint() const { return _tint; }
    void SetTint(const QColor& tint);

    /// What an Image must load to show the source in the tint.
    QUrl TintedSource() const;

Q_SIGNALS:
    void sourceChanged();
    void tintChanged();
    void tintedSourceChanged();
    void settledSizeChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    QSizeF _settledSize;
    QUrl _source;
    QColor _tint = Qt::transparent;
};

/// The address of a file of the assets folder, as in AssetUrl("pictures/coin.svg").
QUrl AssetUrl(const QString& path);
