/*
 * Builds the address under which TintProvider draws an SVG asset in the tint, and signals the
 * item's size once it has settled. The address depends on source and tint, so a change of either
 * also signals tintedSource.
 */
#include "platform/ui/Sprite.h"

#include "platform/ui/TintProvider.h"

namespace {
const QString AssetsRoot = "qrc:/assets/";
}

void Sprite::SetSource(const QUrl& source)
{
    if (std::exchange(_source, source) == source)
        return;
    Q_EMIT sourceChanged();
    Q_EMIT tintedSourceChanged();
}

void Sprite::SetTint(const QColor& tint)
{
    if (std::exchange(_tint, tint) == tint)
        return;
    Q_EMIT tintChanged();
    Q_EMIT tintedSourceChanged();
}

QUrl Sprite::TintedSource() const
{
    const QString address = _source.toString();
    // Anything but an SVG from the assets keeps its address and ignores the tint.
    if (!address.startsWith(AssetsRoot) || !address.endsWith(".svg"))
        return _source;
    return QString("image://%1/%2/%3")
        .arg(TintProvider::Name, _tint.name(QColor::HexArgb).mid(1), address.mid(AssetsRoot.size()));
}

void Sprite::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // However often the size changes before the next frame, polish() leads to one updatePolish.
    if (now.size() != _settledSize)
        polish();
}

void Sprite::updatePolish()
{
    if (std::exchange(_settledSize, size()) != size())
        Q_EMIT settledSizeChanged();
}

QUrl AssetUrl(const QString& path)
{
    return AssetsRoot + path;
}

#include "moc_Sprite.cpp"
