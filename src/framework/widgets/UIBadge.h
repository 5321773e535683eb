#pragma once

#include "framework/base/BehaviourHelper.h"

#include <QQuickItem>

#include <array>

/// The "new" marker of a menu entry that the player has not opened yet.
class UIBadge : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BadgeType currentType MEMBER currentType)
    Q_PROPERTY(QQuickItem* badge MEMBER badge)

public:
    /// The names are part of the preference keys.
    enum class BadgeType
    {
        Create,
        Settings,
        Login,
        ThemesBoard,
        ThemesPiece,
        MyWorks,
        Calendar
    };
    Q_ENUM(BadgeType)

    using BehaviourHelper::BehaviourHelper;

    /// Notes that the player has opened this entry.
    static void SetViewBadge(BadgeType type);
    /// Shows or hides this marker.
    void SetViewBadge();

    static bool IsCreate();
    /// Also true while an entry inside the settings is new.
    static bool IsSettings();
    static bool IsLogin();
    static bool IsThemesBoard();
    static bool IsThemesPiece();
    static bool IsMyWorks();
    /// The calendar is new again every day.
    static bool IsCalendar();

protected:
    void Start() override;

private:
    /// The test of each badge type, in the order of BadgeType.
    static const std::array<bool (*)(), static_cast<std::size_t>(BadgeType::Calendar) + 1> _checkFunc;

    BadgeType currentType = BadgeType::Create;
    QQuickItem* badge = nullptr;
};
