#pragma once

#include <QString>

#include <exception>

/// The development log. It is silent unless the settings file turns development on.
namespace DebugLogger {

/// Begins each of its lines.
inline constexpr char Prefix[] = " [Tavrin] ";

bool IsDevelopmentBuild();

void Log(const QString& message);
void LogWarning(const QString& message);
void LogError(const QString& message);
void LogException(const std::exception& exception);

} // namespace DebugLogger
