/*
 * Checks when a badge marks something as new and when opening that thing clears it. SetViewBadge
 * records the opening, and badges already on screen must follow at once.
 */
#include "framework/widgets/UIBadge.h"

#include "framework/settings/PreferencesWrapper.h"
#include "framework/widgets/IOpenLevels.h"
#include "support/WidgetTest.h"

namespace {

using UIBadgeTest = WidgetTest;
using enum UIBadge::BadgeType;

struct OpenLevels : IOpenLevels
{
    bool HasOpenedALevel() const override { return Any; }

    bool Any = false;
};

TEST_F(UIBadgeTest, TheSettingsStayNewUntilEverythingInThemWasOpened)
{
    const QQuickItem* badge = Show("Badge { type: UIBadge.Settings }");
    // The badge is checked before each opening, so it must survive the first three and vanish
    // after the fourth.
    for (const auto type : {Settings, ThemesBoard, ThemesPiece, Login}) {
        EXPECT_TRUE(badge->isVisible());
        UIBadge::SetViewBadge(type);
    }
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(PreferencesWrapper::GetInt("_badge_ThemesPiece"), 2147483647);
}

TEST_F(UIBadgeTest, TheCalendarIsNewEachDayUntilItIsOpened)
{
    for (int day = 0; day < 2; ++day) {
        const QQuickItem* badge = Show("Badge { type: UIBadge.Calendar }");
        EXPECT_TRUE(badge->isVisible());
        UIBadge::SetViewBadge(Calendar);
        EXPECT_FALSE(badge->isVisible());
        // A full day later the date has changed, so the second round must find a new badge visible
        // again.
        game.Clock.Advance(24 * 60 * 60);
    }
}

TEST_F(UIBadgeTest, MyWorksIsNotNewBeforeThereAreAny)
{
    auto& levels = Container::Current().Bind<OpenLevels, IOpenLevels>();
    EXPECT_FALSE(UIBadge::IsMyWorks());
    // The fake is bound by reference, so this change reaches the badge's next question.
    levels.Any = true;
    EXPECT_TRUE(UIBadge::IsMyWorks());
    UIBadge::SetViewBadge(MyWorks);
    EXPECT_FALSE(UIBadge::IsMyWorks());
}

} // namespace
