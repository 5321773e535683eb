#include "platform/engine/Stage.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Templates.h"
#include "platform/ports/IMemoryProfiler.h"
#include "platform/ui/TintProvider.h"
#include "platform/ui/Viewport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr double PreparedProgress = 0.9;
constexpr double ShortToastSeconds = 2;
constexpr double GiveBackDelay = 1;

/// Makes an item that keeps the size of its parent.
QQuickItem* NewLayer(QQuickItem* parent, qreal depth)
{
    auto* layer = new QQuickItem(parent);
    const auto fit = [layer, parent] { layer->setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, layer, fit);
    QObject::connect(parent, &QQuickItem::heightChanged, layer, fit);
    fit();
    layer->setZ(depth);
    return layer;
}

Routine DestroyAfter(QObject* object, double seconds)
{
    co_await Seconds(seconds);
    Destroy(object);
}

} // namespace

Stage::Stage(QSize windowSize)
    : _window(std::make_unique<QQuickWindow>()), _viewport(&Resolve<Viewport>()),
      _column(qobject_cast<QQuickItem*>(Templates::Instance().Instantiate("Column", _window->contentItem()))),
      _overlay(NewLayer(_column, 1))
{
    Templates& templates = Templates::Instance();
    templates.Engine().addImageProvider(TintProvider::Name, new TintProvider);

    _column->setTransformOrigin(QQuickItem::TopLeft);
    _window->setMinimumSize(Viewport::SmallestColumn);
    _window->resize(windowSize);
    _window->installEventFilter(this);
    connect(_window.get(), &QWindow::widthChanged, this, &Stage::FitColumn);
    connect(_window.get(), &QWindow::heightChanged, this, &Stage::FitColumn);
    connect(_window.get(), &QWindow::activeChanged, this,
            [this] { FrameLoop::Instance().SetFocused(_window->isActive()); });
    connect(_window.get(), &QWindow::windowStateChanged, this, [](Qt::WindowState state) {
        // Opening the window must not use up the launch's resume before the services exist.
        if (FrameLoop& loop = FrameLoop::Instance(); loop.Frame() > 0)
            loop.SetPaused(state == Qt::WindowMinimized);
    });
    FitColumn();

    templates.Instantiate("Ground", _column);
    FrameLoop::Instance().StepEnding.Subscribe(this, &Stage::SwitchScene);
}

Stage::~Stage()
{
    _window->disconnect(this);
    _window->removeEventFilter(this);
    FreeDestroyedObjects();
    // The items go before the window that draws them.
    delete _column;
}

QQuickItem* Stage::UiRoot() const
{
    return _uiRoot;
}

void Stage::LoadScene(const QString& name)
{
    _nextSceneName = name;
}

void Stage::PrepareScene(const QString& name)
{
    Templates::Instance().Preload(name);
}

double Stage::PrepareProgress(const QString& name) const
{
    return Templates::Instance().IsLoaded(name) ? PreparedProgress : 0;
}

void Stage::UnloadScene()
{
    if (!_uiRoot)
        return;
    Destroy(_uiRoot);
    _sceneName.clear();
    SceneUnloaded.Raise();
}

Routine Stage::GiveBackScene()
{
    // Without this a long session keeps the pictures, glyphs and graphics buffers of every screen it has left, and the
    // heap keeps the pages they were freed from. It waits until the new scene stands, so as not to delay it.
    co_await Seconds(GiveBackDelay);
    _window->releaseResources();
    if (auto* memory = TryResolve<IMemoryProfiler>())
        memory->ReturnFreeMemory();
}

void Stage::ShowToast(const QString& text, bool isLong)
{
    const double seconds = isLong ? LongToastSeconds : ShortToastSeconds;
    Destroy(_toast);
    _toast = Templates::Instance().Instantiate("Toast", _overlay, {{"text", text}, {"seconds", seconds}});
    FrameLoop::Instance().StartRoutine(_toast, DestroyAfter(_toast, seconds));
    ToastShown.Raise(text);
}

void Stage::CaptureBackKey(Callback<> handler)
{
    _backKeyCaptors.push_back(std::move(handler));
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
            return false;
        if (!key->isAutoRepeat())
            RunGuarded([this] { PressBack(); });
        return true;
    }
    if (event->type() == QEvent::Close)
        Quit();
    return false;
}

void Stage::FitColumn()
{
    _viewport->Fit(_window->size());
    _column->setScale(_viewport->Scale());
    _column->setSize(_viewport->ColumnSize());
    _column->setPosition(-_viewport->WindowRect().topLeft() * _viewport->Scale());
}

void Stage::SwitchScene()
{
    if (_uiRoot && std::exchange(_isSceneHeld, false))
        _uiRoot->setOpacity(1);
    if (_nextSceneName.isEmpty())
        return;
    const QString name = std::exchange(_nextSceneName, {});
    if (_uiRoot)
        FrameLoop::Instance().StartRoutine(this, GiveBackScene());
    UnloadScene();
    _sceneName = name;
    _uiRoot = NewLayer(_column, 0);
    // Its components start and fill it in the next step. Until then it would show its templates as they stand, so it
    // is laid out as usual but not drawn.
    _uiRoot->setOpacity(0);
    _isSceneHeld = true;
    if (!Templates::Instance().Instantiate(name, _uiRoot))
        qCritical("There is no scene named %s", qPrintable(name));
    SceneLoaded.Raise();
}

void Stage::PressBack()
{
    std::erase_if(_backKeyCaptors, [](const Callback<>& captor) { return !captor; });
    if (_backKeyCaptors.empty())
        BackPressed.Raise();
    else
        _backKeyCaptors.back()();
}
