/*
 * Walks the text once from left to right and never scans an inserted value again, so with "{1}" as
 * value 0, "{0}" becomes "{1}" and stays so.
 */
#include "services/localization/Placeholders.h"

#include <QRegularExpression>

QString FillPlaceholders(const QString& text, const QStringList& values)
{
    static const QRegularExpression placeholder(R"(\{(\d{1,2})\})");

    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        result += text.sliced(copied, match.capturedStart() - copied);
        result += values.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}
