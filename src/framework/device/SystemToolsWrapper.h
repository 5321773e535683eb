#pragma once

#include <QString>

/// The small services of the system that the game runs on.
namespace SystemToolsWrapper {

/// 0 on a system that is not Android.
int GetAndroidApiLevel();
/// The device's language and country, such as "pt-BR".
QString GetLocale();
QString GetBuildNumber();
bool CheckWritePermission();
void Toast(const QString& text, bool isLong);

} // namespace SystemToolsWrapper
