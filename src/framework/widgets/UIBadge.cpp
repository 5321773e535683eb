#include "framework/widgets/UIBadge.h"

#include "framework/settings/PreferencesWrapper.h"
#include "framework/widgets/IOpenLevels.h"
#include "platform/ports/IClock.h"

#include <QMetaEnum>

namespace {

constexpr auto CalendarDayKey = "_calendar_day_of_year";

/// In the order of BadgeType.
constexpr std::array Tests{&UIBadge::IsCreate,      &UIBadge::IsSettings, &UIBadge::IsLogin,   &UIBadge::IsThemesBoard,
                           &UIBadge::IsThemesPiece, &UIBadge::IsMyWorks,  &UIBadge::IsCalendar};

struct BadgeUpdates : Event<>
{};

Event<>& UpdateBadge()
{
    return Container::Current().Shared<BadgeUpdates>();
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
    UpdateBadge().Raise();
}

void UIBadge::SetViewBadge()
{
    badge->setVisible(Tests.at(static_cast<size_t>(currentType))());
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
