/*
 * Turns bracket markup into HTML: [b] and six hex digits open a tag, [-] and [/b] close one. A
 * stack of closers keeps the tags nested and ends those left open.
 */
#include "platform/ui/Label.h"

#include <QRegularExpression>

namespace {
const QRegularExpression Markup(R"(\[([Bb]|-|/[Bb]|[0-9A-Fa-f]{6})\])");
}

void Label::SetText(const QString& text)
{
    if (std::exchange(_text, text) != text)
        Q_EMIT textChanged();
}

QString Label::StyledText() const
{
    // Escaping comes first, so that the text cannot bring in HTML of its own; it leaves square
    // brackets alone.
    const QString source = _text.toHtmlEscaped().replace('\n', "<br>");
    QString styled;
    QStringList closers;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : Markup.globalMatch(source)) {
        styled += source.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QString tag = match.captured(1).toLower();
        if (tag == "-" || tag == "/b") {
            // Either closer ends the latest tag: in [b]x[ff0000]y[/b]z the colour ends after y,
            // and z is still bold. With nothing open it is dropped.
            styled += closers.isEmpty() ? QString() : closers.takeLast();
        } else if (tag == "b") {
            styled += "<b>";
            closers += "</b>";
        } else {
            styled += "<font color=\"#" + tag + "\">";
            closers += "</font>";
        }
    }
    styled += source.mid(copied);
    while (!closers.isEmpty())
        styled += closers.takeLast();
    return styled;
}

bool Label::IsRightToLeft() const
{
    // The Latin letter of a leading [b] would otherwise decide the direction.
    return QString(_text).remove(Markup).isRightToLeft();
}

void Label::SetColor(const QColor& color)
{
    if (std::exchange(_color, color) != color)
        Q_EMIT colorChanged();
}

#include "moc_Label.cpp"
