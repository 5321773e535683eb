#pragma once

#include <QStringList>

/// Puts the values in place of "{0}", "{1}" and so on. Braces inside a value, and those without a value, stay.
QString FillPlaceholders(const QString& text, const QStringList& values);

/// The same for texts and numbers: FormatText("{0} of {1}", solved, total).
template <class... Values>
QString FormatText(const QString& text, const Values&... values)
{
    return FillPlaceholders(text, {QString("%1").arg(values)...});
}
