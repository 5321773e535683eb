/*
 * Finds labels that cannot be read properly. One pass over the visible items takes each label with
 * text, works out which part of the window its letters cover, and skips it if nothing readable is
 * left. A label that stays is tested by itself, and then against the labels accepted before it.
 */
#include "support/LabelCheck.h"

#include "platform/engine/Stage.h"
#include "platform/ui/Label.h"
#include "support/GameHarness.h"

#include <QGlyphRun>
#include <QJSValue>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace {

/// Below this a label is on its way in or out.
constexpr qreal ReadableOpacity = 0.5;
/// Letters fill only the middle of their line, so two lines may touch without harm.
constexpr qreal LineMarginPoints = 4;
constexpr int SmallestReadableType = 10;

struct ShownLabel
{
    const Label* Item;
    /// The screen, popup or overlay that it belongs to.
    const QQuickItem* Layer;
    /// What the letters cover, in the window, as far as they are not scrolled out of sight.
    QRectF Ink;
};

// The text item is found by class name, because QQuickText is declared only in Qt's private
// headers. Only direct children are searched. Null means that there is none, and the caller then
// skips the label.
QQuickItem* GlyphsOf(const Label& label)
{
    const QList<QQuickItem*> children = label.childItems();
    const auto text = std::ranges::find_if(children, [](QQuickItem* child) { return child->inherits("QQuickText"); });
    return text == children.end() ? nullptr : *text;
}

QRectF InkOf(const QQuickItem& glyphs)
{
    // A Text's bounding rectangle is that of its laid-out lines.
    const QRectF lines = glyphs.boundingRect().adjusted(1, LineMarginPoints, -1, -LineMarginPoints);
    // A line box no more than 8 high has nothing left once 4 is taken off above and below, and
    // gives an empty rectangle.
    QRectF ink = lines.isValid() ? glyphs.mapRectToScene(lines) : QRectF();
    qreal opacity = 1;
    // Opacity multiplies along the parents: two of them at 0.7 make 0.49, so the label counts as
    // hidden although neither would hide it alone. Every clipping ancestor cuts the rectangle
    // further, until nothing is left of a label scrolled out of sight.
    for (const QQuickItem* item = &glyphs; item; item = item->parentItem()) {
        opacity *= item->opacity();
        if (item->clip())
            ink &= item->mapRectToScene(item->clipRect());
    }
    return opacity < ReadableOpacity ? QRectF() : ink;
}

// Climbs until the parent is one of the stage's two roots. Labels under different top items are
// not compared, so a popup may cover the text of the screen below it.
const QQuickItem* LayerOf(const QQuickItem* item)
{
    const Stage& stage = Stage::Instance();
    while (item->parentItem() && item->parentItem() != stage.UiRoot() && item->parentItem() != stage.OverlayRoot())
        item = item->parentItem();
    return item;
}

// Index 0 is what a font gives for a character it does not have. Simplifying the text turns line
// breaks into spaces, so the single line created here takes all of it.
bool LacksGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text.simplified(), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return std::ranges::any_of(layout.glyphRuns(), [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

bool IsShrunkTooFar(const QQuickItem& glyphs)
{
    const int fitted = glyphs.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    // The size asked for caps the limit: type set at 20 may shrink to 10 but not to 9, while type
    // set at 8 passes at 8 and fails at 7.
    return fitted < std::min(SmallestReadableType, glyphs.property("font").value<QFont>().pixelSize());
}

bool LeavesColumn(const QRectF& ink)
{
    const QQuickItem* column = Stage::Instance().OverlayRoot();
    return !column->mapRectToScene(column->boundingRect()).contains(ink);
}

} // namespace

QStringList FindLabelFaults(const GameHarness& game)
{
    static const QRegularExpression rawText(R"([A-Za-z]_[A-Za-z0-9]|GameRulesType\.|\{\d\})");

    QStringList faults;
    const auto report = [&faults](const Label* label, const QString& fault) {
        faults += '"' + label->Text().simplified() + "\" " + fault;
    };

    std::vector<ShownLabel> shown;
    for (const QQuickItem* item : game.VisibleItems()) {
        const auto* label = qobject_cast<const Label*>(item);
        const QQuickItem* glyphs = label && !label->Text().trimmed().isEmpty() ? GlyphsOf(*label) : nullptr;
        const QRectF ink = glyphs ? InkOf(*glyphs) : QRectF();
        if (ink.isEmpty())
            continue;

        if (label->Text().contains(rawText))
            report(label, "shows a key or a placeholder");
        if (LacksGlyph(label->Text(), glyphs->property("font").value<QFont>()))
            report(label, "lacks a glyph");
        // At most one of these two faults is reported, and being cut comes first.
        if (label->property("cut").toBool() || LeavesColumn(ink))
            report(label, "is cut");
        else if (IsShrunkTooFar(*glyphs))
            report(label, "is too small to read");

        const QQuickItem* layer = LayerOf(label);
        for (const ShownLabel& other : shown) {
            if (other.Layer == layer && other.Ink.intersects(ink))
                report(label, "overlaps \"" + other.Item->Text().simplified() + '"');
        }
        // Added only after the loop, or the label would overlap itself. Each pair is thus met
        // once, at its later label.
        shown.push_back({label, layer, ink});
    }
    return faults;
}
