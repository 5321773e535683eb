#pragma once

#include "framework/widgets/UIFade.h"
#include "platform/ui/Button.h"
#include "screens/menu/UIInfoPanel.h"
#include "screens/menu/UIMenuButton.h"

class BaseLevelList;

/// The menu's tabs and the page under them. Only the page in sight exists. The settings keep the page, and the
/// sub-page of every page. The container has it for as long as the menu stands.
class UIMenuButtons : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnSettings MEMBER btnSettings)
    Q_PROPERTY(Label* title MEMBER _title)
    Q_PROPERTY(QQuickItem* livelListParent MEMBER livelListParent)
    Q_PROPERTY(UIFade* fade MEMBER fade)
    Q_PROPERTY(UIInfoPanel* infoPanel MEMBER infoPanel)
    /// The daily buttons, and the row of sub-tabs. Some pages need their room. The editor's page hides the daily
    /// buttons and keeps its sub-tabs: were the row of sub-tabs hidden there, the player's own games could not be
    /// reached.
    Q_PROPERTY(QQuickItem* panelUIBtn MEMBER panelUIBtn)
    Q_PROPERTY(QQuickItem* panelScrollMenu MEMBER panelScrollMenu)

public:
    void Subscribe() override;
    /// Switches to a page from outside the tabs.
    void OpenMenu(MenuPage page, SubMenuPage subPage);

protected:
    void Init() override;

private:
    void LoadPages();
    void OnCheckListener(const UIMenuButton& tab);
    void ShowCurrentPage();
    void SetButtonsState(MenuPage page, SubMenuPage subPage);
    void SetView(MenuPage page, SubMenuPage subPage);
    /// The title again, in the language now chosen.
    void ReInit();
    void UpdateLockit(MenuPage page, SubMenuPage subPage);

    Button* btnSettings = nullptr;
    Label* _title = nullptr;
    QQuickItem* livelListParent = nullptr;
    UIFade* fade = nullptr;
    UIInfoPanel* infoPanel = nullptr;
    QQuickItem* panelUIBtn = nullptr;
    QQuickItem* panelScrollMenu = nullptr;

    std::vector<Ref<UIMenuButton>> buttons;
    Ref<QObject> curretListObject;
    Ref<BaseLevelList> levelList;
    MenuPage _menuPage = MenuPage::Library;
    std::map<MenuPage, SubMenuPage> _subMenuPage;
    bool _isUpToFirstLevel = false;
};
