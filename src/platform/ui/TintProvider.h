#pragma once

#include <QQuickImageProvider>

/// Draws an SVG asset in one colour: "image://tint/f28a2e/icons/close.svg". The colour is RRGGBB or AARRGGBB.
class TintProvider : public QQuickImageProvider
{
public:
    static constexpr auto Name = "tint";

    TintProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
