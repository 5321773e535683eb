#include "framework/widgets/UIBadge.h"

#include "framework/settings/PreferencesWrapper.h"
#include "framework/widgets/IOpenLevels.h"
#include "platform/ports/IClock.h"

#include <QMetaEnum>

namespace {

constexpr auto CalendarDayKey = "_calendar_day_of_year";

/// Kept in the container, so that a second application in the same process starts afresh.
struct BadgeUpdates
{
    /// Every marker tests itself again.
    Event<> _updateBadge;
};

Event<>& UpdateBadge()
{
    return Container::Current().Shared<BadgeUpdates>()._updateBadge;
}

QString KeyOf(UIBadge::BadgeType type)
{
    return QString("_badge_") + QMetaEnum::fromType<UIBadge::BadgeType>().valueToKey(static_cast<int>(type));
}

bool IsUnseen(UIBadge::BadgeType type)
{
    return !PreferencesWrapper::Exists(KeyOf(type));
}

int DayOfYear()
{
    return Resolve<IClock>().Today().dayOfYear();
}

} // namespace

void UIBadge::SetViewBadge(BadgeType type)
{
    if (type == BadgeType::Calendar)
        PreferencesWrapper::SetInt(CalendarDayKey, DayOfYear());
    if (IsUnseen(type))
        PreferencesWrapper::SetInt(KeyOf(type), std::numeric_limits<int>::max());
    // At every opening, not only the first: the calendar's marker goes with the day of its last opening, and would
    // otherwise stay shown after the calendar has been opened on a later day.
    UpdateBadge().Raise();
}

const std::array<bool (*)(), static_cast<std::size_t>(UIBadge::BadgeType::Calendar) + 1> UIBadge::_checkFunc{
    &UIBadge::IsCreate,      &UIBadge::IsSettings, &UIBadge::IsLogin,   &UIBadge::IsThemesBoard,
    &UIBadge::IsThemesPiece, &UIBadge::IsMyWorks,  &UIBadge::IsCalendar};

void UIBadge::SetViewBadge()
{
    badge->setVisible(_checkFunc.at(static_cast<size_t>(currentType))());
}

bool UIBadge::IsCreate()
{
    return IsUnseen(BadgeType::Create);
}

bool UIBadge::IsSettings()
{
    return IsThemesBoard() || IsThemesPiece() || IsLogin() || IsUnseen(BadgeType::Settings);
}

bool UIBadge::IsLogin()
{
    return IsUnseen(BadgeType::Login);
}

bool UIBadge::IsThemesBoard()
{
    return IsUnseen(BadgeType::ThemesBoard);
}

bool UIBadge::IsThemesPiece()
{
    return IsUnseen(BadgeType::ThemesPiece);
}

bool UIBadge::IsMyWorks()
{
    return Resolve<IOpenLevels>().HasOpenedALevel() && IsUnseen(BadgeType::MyWorks);
}

bool UIBadge::IsCalendar()
{
    return DayOfYear() != PreferencesWrapper::GetInt(CalendarDayKey);
}

void UIBadge::Start()
{
    SetViewBadge();
    UpdateBadge().Subscribe(this, [this] { SetViewBadge(); });
}

#include "moc_UIBadge.cpp"
