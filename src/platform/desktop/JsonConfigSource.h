#pragma once

#include "platform/ports/IConfigSource.h"

#include <QElapsedTimer>
#include <QUrl>

struct HttpResponse;

/// Remote values as one JSON object. What the address last served lies over the shipped object, and that over the
/// defaults. A member that is no string stands for its own JSON text.
class JsonConfigSource : public QObject, public IConfigSource
{
public:
    /// With an empty address only the shipped file is used. `cacheFile` keeps the served object between runs.
    JsonConfigSource(QUrl address, QString shippedFile, QString cacheFile);

    void SetSettings(const Settings& settings) override { _settings = settings; }
    void SetDefaults(const Defaults& defaults, Callback<> done) override;
    void FetchAndActivate(Callback<> ended) override;
    Values AllValues() const override;

private:
    void Activate(const HttpResponse& response);

    QUrl _address;
    QString _shippedFile;
    QString _cacheFile;
    Settings _settings;
    Values _defaults;
    std::optional<Values> _fetched;
    QElapsedTimer _sinceFetch;
};
