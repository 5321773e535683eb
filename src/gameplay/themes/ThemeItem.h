#pragma once

#include "framework/base/BehaviourHelper.h"
#include "gameplay/themes/ThemesConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <QQmlListProperty>

#include <span>

/// What the items of the two theme lists share: a board picture, a name, a lock, a selection mark and a button.
class ThemeItemBase : public BehaviourHelper
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Sprite* texBoard MEMBER _texBoard)
    Q_PROPERTY(QQuickItem* select MEMBER _select)
    Q_PROPERTY(Button* button MEMBER _button)
    Q_PROPERTY(QQuickItem* objLock MEMBER _objLock)
    Q_PROPERTY(Label* nameThemes MEMBER _nameThemes)

public:
    int Id() const { return _id; }
    void OnClick();

protected:
    void Awake() override;
    void Show(const QUrl& board, const QString& name, int id, bool isPremium);
    void ShowSelected(bool isSelected) { _select->setVisible(isSelected); }
    bool IsPremium() const { return _isPremium; }

    Callback<int> _onClick;

private:
    Sprite* _texBoard = nullptr;
    QQuickItem* _select = nullptr;
    Button* _button = nullptr;
    QQuickItem* _objLock = nullptr;
    Label* _nameThemes = nullptr;
    int _id = 0;
    bool _isPremium = false;
};

/// A board theme in a list.
class ThemeItem : public ThemeItemBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const QUrl& texture, const QString& name, int id, bool isPremium, Callback<int> onClick);
    /// Marks the item when `id` is its own and it is not locked.
    void SetSelect(int id) { ShowSelected(!IsPremium() && id == Id()); }
};

/// A piece theme in a list.
class ThemeItemPieces : public ThemeItemBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* blur MEMBER _blur)
    Q_PROPERTY(QQmlListProperty<Sprite> textures READ Textures)

public:
    /// The pieces fill the template's slots in order. An item keeps the first `onClick` that it is given.
    void Init(std::span<const ThemesConfig::Piece> pieces, const QUrl& boardTexture, const QString& name, int id,
              bool isPremium, bool isBlur, Callback<int> onClick);
    void SetSelect(int id) { ShowSelected(id == Id()); }

private:
    QQmlListProperty<Sprite> Textures() { return {this, &_textures}; }

    QQuickItem* _blur = nullptr;
    QList<Sprite*> _textures;
};
