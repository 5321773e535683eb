#pragma once

#include <QUrl>

/// The flags of the language list.
namespace LockitConfig {

/// The flag of exactly this locale code, or an empty address.
QUrl GetTexture(const QString& code);

} // namespace LockitConfig
