/*
 * Shows small screens of labels, each with one known fault or none, and checks that the label
 * check reports that fault by its wording.
 */
#include "support/LabelCheck.h"

#include "support/WidgetTest.h"

using LabelCheck = WidgetTest;

// The tour relies on this check in every locale, so it must not go blind.
TEST_F(LabelCheck, FindsEachKindOfFaultAndNothingInASoundScreen)
{
    // An empty fault means that nothing at all may be reported. The same long word is cut at width
    // 30, but at 74 it fits by shrinking too far.
    const std::pair<const char*, const char*> cases[] = {
        {R"(TextLabel { text: "Мат 将死 รุกฆาต كش" } TextLabel { y: 22; text: "Below" })", ""},
        {R"(TextLabel { text: "some_key" })", "shows a key"},
        {R"(TextLabel { text: "\uF8F0" })", "lacks a glyph"},
        {R"(TextLabel { width: 30; maxLines: 1; text: "Donaudampfschiff" })", "is cut"},
        {R"(TextLabel { width: 74; maxLines: 1; text: "Donaudampfschiff" })", "is too small"},
        {R"(TextLabel { x: 340; text: "Past the edge" })", "is cut"},
        {R"(TextLabel { text: "One" } TextLabel { x: 10; text: "Two" })", "overlaps"},
    };
    for (const auto& [labels, fault] : cases) {
        QQuickItem* screen = Show(QByteArray("Item { ") + labels + " }");
        const QString found = FindLabelFaults(game).join('\n');

        EXPECT_TRUE(*fault ? found.contains(fault) : found.isEmpty()) << labels << ": " << found.toStdString();
        // The check searches the whole game, so a screen left standing could add its faults to the
        // next case.
        Destroy(screen);
    }
}
