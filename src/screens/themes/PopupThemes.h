#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/ScrollView.h"

#include <QQmlComponent>

class PopupThemesLock;

/// What the two theme lists share: one item for each theme, and the sale of a locked one.
class PopupThemeList : public PopupBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* item MEMBER _item)
    Q_PROPERTY(QQuickItem* table MEMBER _table)
    Q_PROPERTY(ScrollView* scrollView MEMBER _scrollView)

protected:
    /// Makes the items, fills them and brings the chosen one into view.
    void Build(int count, int chosenId);
    virtual void FillItem(QObject* item, int id) = 0;
    /// Opens the unlock popup. `unlock` runs when the theme has been paid for.
    PopupThemesLock& OfferTheme(const QUrl& texture, bool isPiece, const std::function<void()>& unlock);

    /// Fills every item again, as the chosen theme or the unlocked ones change.
    void Refresh();

private:
    void GoToShop();

    QQmlComponent* _item = nullptr;
    QQuickItem* _table = nullptr;
    ScrollView* _scrollView = nullptr;
    std::vector<QObject*> themeItems;
};

/// The list of board themes.
class PopupThemes : public PopupThemeList
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Close() override;

protected:
    void FillUIElementsInfo() override;
    void FillItem(QObject* item, int id) override;

private:
    void SelectBoardTheme(int id);
    void ThemesManagerOnOnChangeThemesBoard();
};

/// The list of piece themes.
class PopupThemesPiece : public PopupThemeList
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Close() override;

protected:
    void FillUIElementsInfo() override;
    void FillItem(QObject* item, int id) override;

private:
    void SelectPieceTheme(int id);
    void ThemesManagerOnOnChangeThemesPieces();
};
