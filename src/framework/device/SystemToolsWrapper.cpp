/*
 * Passes questions about the system to the device port, and toasts to the stage. Of the answers,
 * the API level alone is kept, in the container.
 */
#include "framework/device/SystemToolsWrapper.h"

#include "platform/engine/Stage.h"
#include "platform/ports/IDevice.h"

namespace SystemToolsWrapper {

namespace {

struct KnownApiLevel
{
    /// 0 until it has been asked.
    int apiLevel = 0;
};

} // namespace

int GetAndroidApiLevel()
{
    int& level = Container::Current().Shared<KnownApiLevel>().apiLevel;
    // As 0 means not asked yet, a device that answers 0 is asked again at each call.
    if (level == 0)
        level = Resolve<IDevice>().ApiLevel();
    return level;
}

QString GetLocale()
{
    QString locale = Resolve<IDevice>().Locale();
    qInfo("locale: %s", qUtf8Printable(locale));
    return locale;
}

QString GetBuildNumber()
{
    return QString::number(Resolve<IDevice>().BuildNumber());
}

bool CheckWritePermission()
{
    return Resolve<IDevice>().HasPermission(Permission::WriteExternalStorage);
}

void Toast(const QString& text, bool isLong)
{
    Stage::Instance().ShowToast(text, isLong);
}

} // namespace SystemToolsWrapper
