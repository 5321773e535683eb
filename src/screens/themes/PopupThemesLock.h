#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <QQmlListProperty>

/// Takes the price of a theme in coins. Unlocking the theme is up to its caller.
class PopupThemesLock : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* texture MEMBER _texture)
    Q_PROPERTY(QQuickItem* pieceBlur MEMBER pieceBlur)
    Q_PROPERTY(QQuickItem* boardBlur MEMBER boardBlur)
    Q_PROPERTY(QQmlListProperty<Sprite> pieces READ Pieces)
    Q_PROPERTY(Label* balance MEMBER _balance)
    Q_PROPERTY(Button* btnBuy MEMBER btnBuy)

public:
    /// `action` is told whether the coins sufficed, and is not called when the popup is just closed.
    /// The texture is that of a board theme; for a piece theme it is ignored.
    void Init(const QUrl& texture, Callback<bool> action, bool isPiece);
    /// Shows the pieces of the theme that is for sale.
    void ShowPieces(int themeId);

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override {}

private:
    QQmlListProperty<Sprite> Pieces() { return {this, &_pieces}; }
    int Price() const;
    void OnBtnBuy();

    Sprite* _texture = nullptr;
    QQuickItem* pieceBlur = nullptr;
    QQuickItem* boardBlur = nullptr;
    QList<Sprite*> _pieces;
    Label* _balance = nullptr;
    Button* btnBuy = nullptr;
    Callback<bool> _action;
};
