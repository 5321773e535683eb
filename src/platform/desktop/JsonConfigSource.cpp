/*
 * Builds the configuration from three layers: defaults, a shipped file and the values of a remote
 * address. A fetch replaces the remote layer only when its answer parses, and also stores it for
 * the next run. AllValues merges the layers anew at each call.
 */
#include "platform/desktop/JsonConfigSource.h"

#include "platform/engine/Container.h"
#include "platform/ports/IHttpClient.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <QTimer>

namespace {

std::optional<IConfigSource::Values> Parse(const QByteArray& bytes)
{
    const std::optional<Json::Value> object = Json::Parse(bytes);
    if (!object || !object->is_object())
        return std::nullopt;

    IConfigSource::Values values;
    for (const auto& [key, value] : object->items()) {
        // A null member is left out, so the layer below shows through. The number 5 becomes the
        // text "5".
        if (!value.is_null())
            values.insert(QString::fromStdString(key), Json::As<QString>(value).value_or(Json::Dump(value)));
    }
    return values;
}

IConfigSource::Values Load(const QString& path)
{
    return Parse(Files::Read(path).value_or(QByteArray())).value_or(IConfigSource::Values());
}

} // namespace

JsonConfigSource::JsonConfigSource(QUrl address, QString shippedFile, QString cacheFile)
    : _address(std::move(address)), _shippedFile(std::move(shippedFile)), _cacheFile(std::move(cacheFile))
{}

void JsonConfigSource::SetDefaults(const Defaults& defaults, Callback<> done)
{
    _defaults.clear();
    for (const auto& [key, value] : defaults)
        _defaults.insert(key, TextOf(value));
    done();
}

void JsonConfigSource::FetchAndActivate(Callback<> ended)
{
    // The timer is invalid until the first fetch starts, so that one is not held back.
    const bool isTooSoon = _sinceFetch.isValid() && _sinceFetch.elapsed() < _settings.MinimumFetchInterval.count();
    if (_address.isEmpty() || isTooSoon) {
        ended();
        return;
    }
    // Started before the answer comes, so a failed fetch also counts towards the interval.
    _sinceFetch.start();

    // Whichever comes first, the answer or the time-out, ends the fetch and with it the other.
    auto* fetch = new QObject(this);
    const Callback<const HttpResponse&> finish{fetch, [this, fetch, ended](const HttpResponse& response) {
                                                   Destroy(fetch);
                                                   Activate(response);
                                                   ended();
                                               }};
    QTimer::singleShot(_settings.FetchTimeout, fetch, [finish] { finish({}); });
    Resolve<IHttpClient>().Get(_address, finish);
}

IConfigSource::Values JsonConfigSource::AllValues() const
{
    Values values = _defaults;
    // Later inserts replace equal keys: default "3", shipped "5" and remote "7" give "7".
    values.insert(Load(_shippedFile));
    if (!_address.isEmpty())
        values.insert(_fetched ? *_fetched : Load(_cacheFile));
    return values;
}

void JsonConfigSource::Activate(const HttpResponse& response)
{
    // A failed or unreadable answer leaves the earlier values and the cache file as they were.
    const std::optional<Values> values = response.Ok ? Parse(response.Body) : std::nullopt;
    if (!values) {
        qWarning("No remote values came from %s", qUtf8Printable(_address.host()));
        return;
    }
    _fetched = values;
    std::ignore = Files::WriteAtomically(_cacheFile, response.Body);
}
