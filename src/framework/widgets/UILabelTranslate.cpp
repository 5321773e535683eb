#include "framework/widgets/UILabelTranslate.h"

#include "framework/base/ITextSource.h"

void UILabelTranslate::SetKey(const QString& value)
{
    if (std::exchange(key, value) == value)
        return;
    Q_EMIT keyChanged();
    if (_isAwake)
        Translate();
}

void UILabelTranslate::LockitUpdated()
{
    // A template's key may be only a default, as on the dialog's buttons: a text that was set since then stays.
    if (m_autoTranslate || SceneObject()->property("text") == _translation)
        Translate();
}

void UILabelTranslate::Awake()
{
    _isAwake = true;
    Translate();
}

void UILabelTranslate::Start()
{
    if (m_autoTranslate && key.isEmpty())
        SetKey(SceneObject()->property("text").toString());
}

void UILabelTranslate::Translate()
{
    if (key.isEmpty())
        return;
    auto* texts = TryResolve<ITextSource>();
    if (texts && !std::exchange(_isFollowing, true))
        texts->LockitUpdated.Subscribe(this, &UILabelTranslate::LockitUpdated);
    _translation = texts ? texts->GetString(key) : key;
    SceneObject()->setProperty("text", _translation);
}

#include "moc_UILabelTranslate.cpp"
