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
    if (_tint.alpha() == 0 || !address.startsWith(AssetsRoot))
        return _source;
    return QString("image://%1/%2/%3")
        .arg(TintProvider::Name, _tint.name(QColor::HexArgb).mid(1), address.mid(AssetsRoot.size()));
}

QUrl AssetUrl(const QString& path)
{
    return AssetsRoot + path;
}

#include "moc_Sprite.cpp"
