#pragma once

#include "framework/popups/PopupBase.h"
#include "framework/widgets/UISwitcher.h"
#include "platform/ui/Label.h"

#include <QQmlComponent>

/// One language of the list.
class UILockitItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* nameLockit MEMBER nameLockit)
    Q_PROPERTY(UISwitcher* switcher MEMBER switcher)
    Q_PROPERTY(Sprite* flag MEMBER flag)

public:
    /// Without a `texture` the template's flag stays.
    void Init(const QString& lockit, bool isActive, const QUrl& texture, const Callback<const QString&>& onClick);
    /// Slides the switch on if this is that language, and off if not.
    void SetVisibleSwitch(const QString& lockit) { switcher->UpdateState(lockit == _lockit); }

private:
    Label* nameLockit = nullptr;
    UISwitcher* switcher = nullptr;
    Sprite* flag = nullptr;
    QString _lockit;
};

/// The list of languages. A tap changes the game's language at once.
class PopupLockit : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* item MEMBER item)
    Q_PROPERTY(QQuickItem* grid MEMBER grid)

protected:
    void FillUIElementsInfo() override;

private:
    void OnClickItem(const QString& locale);

    QQmlComponent* item = nullptr;
    QQuickItem* grid = nullptr;
    std::vector<UILockitItem*> _items;
};
