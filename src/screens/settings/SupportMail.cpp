/*
 * Builds a mailto link whose body already lists the time, device, app version and session, along
 * with an id that stays the same between mails.
 */
#include "screens/settings/SupportMail.h"

#include "framework/device/SystemToolsWrapper.h"
#include "framework/settings/AppSettings.h"
#include "platform/engine/Container.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IDevice.h"
#include "platform/storage/Configuration.h"

#include <QLocale>
#include <QUuid>

namespace {

constexpr auto ProductName = "Tavrin";
constexpr auto InstallationIdKey = "installation_id";

/// Drawn at random, so that it tells one player's mails apart without telling anything about the machine.
QString InstallationId()
{
    // Drawn only when none is stored, so later mails repeat the first id. Id128 writes it as 32
    // hex digits without braces or hyphens.
    if (!PreferencesWrapper::Exists(InstallationIdKey))
        PreferencesWrapper::SetString(InstallationIdKey, QUuid::createUuid().toString(QUuid::Id128));
    return PreferencesWrapper::GetString(InstallationIdKey);
}

QString Body()
{
    const auto& device = Resolve<IDevice>();
    // One reading serves both date and time, so the two cannot fall on different sides of
    // midnight.
    const QDateTime now = Resolve<IClock>().UtcNow();
    const QString date = QLocale(device.Locale()).toString(now.date(), QLocale::ShortFormat);
    const QStringList lines{
        "\n\n\n\n\n------DO NOT DELETE------",
        "UTC Time: " + date + ' ' + now.time().toString(),
        "OS: " + device.OperatingSystem(),
        "Device Type: " + device.DeviceType(),
        "Device Model: " + device.Model(),
        "Device ID: " + InstallationId(),
        "App Version: " + AppSettings::AppVersion() + '(' + SystemToolsWrapper::GetBuildNumber() + ')',
        "Session ID: " + QString::number(AppSettings::SessionId()),
        "-------------------------",
    };
    return lines.join('\n');
}

} // namespace

QUrl SupportMailLink()
{
    // Subject and body are percent-encoded, so that a line break or an '&' in a device name cannot
    // end the field early. The address is inserted as configured.
    return QUrl::fromEncoded("mailto:" + Resolve<Configuration>().SupportMail.toUtf8() + "?subject=" +
                             QUrl::toPercentEncoding(ProductName) + "&body=" + QUrl::toPercentEncoding(Body()));
}
