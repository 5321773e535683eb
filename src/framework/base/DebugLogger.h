#pragma once

#include <QString>

#include <exception>

class QObject;

/// The development log. It is silent unless the settings file turns development on.
///
/// A line may name the object that it is about, its context: the log's category then names that object's class, and
/// its name when it has one, as in "UserStorage(Wallet)".
namespace DebugLogger {

/// Begins each of its lines.
inline constexpr char Prefix[] = " [Tavrin] ";

bool IsDevelopmentBuild();

void Log(const QString& message, const QObject* context = nullptr);
void LogWarning(const QString& message, const QObject* context = nullptr);
void LogError(const QString& message, const QObject* context = nullptr);
void LogException(const std::exception& exception, const QObject* context = nullptr);

} // namespace DebugLogger
