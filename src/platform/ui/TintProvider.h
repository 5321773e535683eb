#pragma once

#include <QQuickImageProvider>

/// Draws an SVG asset in one colour: "image://tint/f28a2e/icons/close.svg". The colour is RRGGBB or AARRGGBB, and a
/// transparent one leaves the asset its own colours.
class TintProvider : public QQuickImageProvider
{
public:
    static constexpr auto Name = "tint";

    TintProvider() : QQuickImageProvider(Pixmap) {}

    /// An SVG file, as large as fits into `room`. Recent results are kept, so that a page that returns costs nothing.
    static QPixmap Render(const QString& file, QSize room, const QColor& tint = Qt::transparent);

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
