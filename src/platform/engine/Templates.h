#pragma once

#include "platform/engine/Component.h"

#include <QHash>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;
class QQmlEngine;

/// Makes scene objects from QML files. The template with the resource path "Prefabs/UI/Popups/PopupShop" is the file
/// PopupShopTemplate.qml, in whichever room it lies.
class Templates : public SingleInstance<Templates>
{
public:
    Templates();
    ~Templates();

    QQmlEngine& Engine() { return *_engine; }

    /// Makes a copy of the template under `parent` and wakes its components. Null when there is no such template.
    QObject* Instantiate(const QString& path, QObject* parent, const QVariantMap& properties = {});
    /// The same for a template that another one holds inline.
    QObject* Instantiate(QQmlComponent& source, QObject* parent, const QVariantMap& properties = {});

    /// Makes a copy and answers the T on its root object.
    template <class T, class Source>
    T* Instantiate(Source&& source, QObject* parent, const QVariantMap& properties = {})
    {
        return GetComponent<T>(Instantiate(std::forward<Source>(source), parent, properties));
    }

    /// The compiled template, compiled now if it is not yet. Null when there is no such template. The engine owns it,
    /// and compiles it anew when it was asked for while a background compilation was still under way.
    QQmlComponent* Load(const QString& path);

    /// Starts compiling a template on a background thread.
    void Preload(const QString& path);
    bool IsLoaded(const QString& path) const;

    /// Wakes a component that a template declares, once the whole copy that it is part of stands.
    void WakeWhenBuilt(Component* component);

private:
    QUrl UrlOf(const QString& path) const;

    std::unique_ptr<QQmlEngine> _engine;
    QHash<QString, QUrl> _urls;
    QHash<QUrl, QQmlComponent*> _compiled;
    std::vector<Ref<Component>>* _waiting = nullptr;
};
