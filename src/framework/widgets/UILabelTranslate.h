#pragma once

#include "platform/engine/Component.h"

/// Keeps the text of its label or button in the player's language.
class UILabelTranslate : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether the text that the object has at its first frame is a key.
    Q_PROPERTY(bool autoTranslate MEMBER m_autoTranslate)
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY keyChanged)

public:
    using Component::Component;

    const QString& Key() const { return key; }
    /// Shows the text of this key at once. An empty key leaves the text to someone else.
    void SetKey(const QString& value);
    void LockitUpdated();

Q_SIGNALS:
    void keyChanged();

protected:
    void Awake() override;
    void Start() override;

private:
    void Translate();

    bool m_autoTranslate = true;
    QString key;
    QString _translation;
    bool _isAwake = false;
    bool _isFollowing = false;
};
