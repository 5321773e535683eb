#pragma once

#include "framework/base/HelpSubscribe.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

/// One tab of the menu, on its button: a main tab, or a sub-tab that shows how much of its list is solved.
class UIMenuButton : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MenuPage menuPage MEMBER menuPage)
    /// UnDefined for a main tab.
    Q_PROPERTY(SubMenuPage subMenuPage MEMBER subMenuPage)
    /// Shown while the tab's page is.
    Q_PROPERTY(QQuickItem* contentButton MEMBER contentButton)
    Q_PROPERTY(ProgressBar* slidertexture MEMBER slidertexture)
    Q_PROPERTY(Label* slidertext MEMBER slidertext)
    /// The template takes its colours from this.
    Q_PROPERTY(bool selected MEMBER _isSelected NOTIFY selectedChanged)

public:
    /// The numbers of both are stored, and the names are reported.
    enum class MenuPage
    {
        Library,
        MyWorks,
        Custom,
        Settings,
        Daily
    };
    Q_ENUM(MenuPage)

    enum class SubMenuPage
    {
        UnDefined,
        LibraryLight,
        LibraryMedium,
        LibraryHard,
        LibraryFree,
        MyWorksAll,
        MyWorksLight,
        MyWorksMedium,
        MyWorksHard,
        MyWorkFree,
        CustomCreate,
        CustomMyWorks,
        MyWorksInProgress
    };
    Q_ENUM(SubMenuPage)

    void Subscribe() override;
    void SetViewButton(MenuPage page, SubMenuPage subPage);
    void SetViewProgress();

    MenuPage menuPage = MenuPage::Library;
    SubMenuPage subMenuPage = SubMenuPage::UnDefined;

Q_SIGNALS:
    void selectedChanged();

protected:
    void Init() override {}

private:
    QQuickItem* contentButton = nullptr;
    ProgressBar* slidertexture = nullptr;
    Label* slidertext = nullptr;
    bool _isSelected = false;
};

using MenuPage = UIMenuButton::MenuPage;
using SubMenuPage = UIMenuButton::SubMenuPage;
