#include "framework/widgets/UILabelTranslate.h"

#include "framework/base/ITextSource.h"

void UILabelTranslate::SetKey(const QString& key)
{
    if (std::exchange(_key, key) == key)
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
    if (m_autoTranslate && _key.isEmpty())
        SetKey(SceneObject()->property("text").toString());
}

void UILabelTranslate::Translate()
{
    if (_key.isEmpty())
        return;
    auto* texts = TryResolve<ITextSource>();
    if (texts && !std::exchange(_isFollowing, true))
        texts->LockitUpdated.Subscribe(this, &UILabelTranslate::LockitUpdated);
    _translation = texts ? texts->GetString(_key) : _key;
    SceneObject()->setProperty("text", _translation);
}

#include "moc_UILabelTranslate.cpp"
