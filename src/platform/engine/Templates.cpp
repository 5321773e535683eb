/*
 * Indexes the QML files in the resources by short name, compiles them on demand and builds copies
 * of them. A build gathers the components that report through WakeWhenBuilt and wakes them once
 * the object tree is complete. Compiled templates are kept by URL, so a finished Preload serves a
 * later Load.
 */
#include "platform/engine/Templates.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

const QString ModulesRoot = ":/qml";
const QString TemplateSuffix = "Template.qml";

} // namespace

Templates::Templates() : _engine(std::make_unique<QQmlEngine>())
{
    _engine->addImportPath(ModulesRoot);
    for (QDirIterator files(ModulesRoot, {"*" + TemplateSuffix}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = files.next();
        // "PopupShopTemplate.qml" loses 12 characters and is filed as "PopupShop". Of two files
        // with the same name, the one found later replaces the other.
        _urls.insert(files.fileName().chopped(TemplateSuffix.size()), QUrl("qrc" + file));
    }
}

Templates::~Templates()
{
    // Objects and compiled templates go while the engine still exists; as a member, it is
    // destroyed after this body.
    FreeDestroyedObjects();
    qDeleteAll(_compiled);
}

QObject* Templates::Instantiate(const QString& path, QObject* parent, const QVariantMap& properties)
{
    QQmlComponent* compiled = Load(path);
    return compiled ? Instantiate(*compiled, parent, properties) : nullptr;
}

QQmlComponent* Templates::Load(const QString& path)
{
    const QUrl url = UrlOf(path);
    if (url.isEmpty())
        return nullptr;

    QQmlComponent*& compiled = _compiled[url];
    if (!compiled || compiled->isLoading()) {
        // Asking again without the background flag waits for a compilation that is under way.
        delete compiled;
        compiled = new QQmlComponent(_engine.get(), url, _engine.get());
    }
    return compiled;
}

QObject* Templates::Instantiate(QQmlComponent& source, QObject* parent, const QVariantMap& properties)
{
    std::vector<Ref<Component>> components;
    auto* const outer = std::exchange(_waiting, &components);
    QQmlContext* context = source.creationContext() ? source.creationContext() : _engine->rootContext();
    QObject* object = source.isReady() ? source.beginCreate(context) : nullptr;
    if (object) {
        // Done between beginCreate and completeCreate, so that completion handlers already find
        // the parent and the properties in place.
        SetParent(object, parent);
        source.setInitialProperties(object, properties);
        source.completeCreate();
    }
    // Put back before the waking: a component made during Wake could otherwise be added to the
    // list that the loop below walks.
    _waiting = outer;

    if (source.isError())
        qCritical().noquote() << source.errorString();
    for (const Ref<Component>& component : components) {
        // An earlier Wake may have destroyed this component, in which case the Ref reads as null.
        if (component)
            component->Wake();
    }
    return object;
}

void Templates::Preload(const QString& path)
{
    const QUrl url = UrlOf(path);
    if (!url.isEmpty() && !_compiled.contains(url))
        _compiled.insert(url, new QQmlComponent(_engine.get(), url, QQmlComponent::Asynchronous, _engine.get()));
}

bool Templates::IsLoaded(const QString& path) const
{
    const QQmlComponent* compiled = _compiled.value(UrlOf(path));
    // A template that failed to compile counts as loaded too.
    return compiled && !compiled->isLoading();
}

void Templates::WakeWhenBuilt(Component* component)
{
    if (_waiting)
        _waiting->emplace_back(component);
    else
        component->Wake();
}

QUrl Templates::UrlOf(const QString& path) const
{
    return _urls.value(path.section('/', -1));
}
