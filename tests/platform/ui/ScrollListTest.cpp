/*
 * Drives a list of 50-point rows in a 300-point view, where six entries fit, by position, tap,
 * drag and wheel. The fixture fills the cards through OnRefresh and records clicks, presses and
 * the position at the end of a drag. The tests then read the card that lies at a given height, so
 * they judge what is on the screen and not what the list says of itself.
 */
#include "platform/ui/ScrollList.h"

#include "support/WidgetTest.h"

#include <QQuickWindow>
#include <QTest>

namespace {

class ScrollListTest : public WidgetTest
{
protected:
    ScrollListTest()
        : list(Show<ScrollList>(R"(ScrollList { width: 300; height: 300; rowHeight: 50; spacing: 0
                                                card: CardButton { objectName: "Card" } })"))
    {
        // The prefix is read at the time of filling, so changing it shows whether a card has been
        // filled anew.
        list.OnRefresh = {&owner, [this](QQuickItem* card, int index) {
                              card->setProperty("text", prefix + QString::number(index));
                          }};
        list.OnClick = {&owner, [this](QQuickItem*, int index) { clicks.push_back(index); }};
        list.OnPress = {&owner, [this](QQuickItem*, int, bool pressed) { isHeld = pressed; }};
        list.DragFinished.Subscribe(&owner, [this] { savedPosition = list.Position(); });
    }

    /// The text of the card that lies this many points below the list's top.
    QString TextAt(double y) const
    {
        // Finds the card by where it lies and not by its order among the items. Where no card
        // covers the point, the text is empty.
        for (const QQuickItem* card : game.FindAll("Card")) {
            if (card->contains(card->mapFromItem(&list, {100, y})))
                return card->property("text").toString();
        }
        return {};
    }
    QPoint At(double y) const { return list.mapToScene({100, y}).toPoint(); }

    ScrollList& list;
    QString prefix;
    std::vector<int> clicks;
    bool isHeld = false;
    double savedPosition = -1;
};

TEST_F(ScrollListTest, AFewCardsShowTheRightEntriesAtAnyPosition)
{
    list.Spawn(406);
    // 406 rows are 20300 points long, which leaves 20000 to scroll past the 300 in view. Position
    // 0.5 is thus 10000 points, with row 200 at the top.
    for (const auto& [position, first] : {std::pair{0.5, "200"}, {1.0, "400"}, {0.0, "0"}, {0.25, "100"}}) {
        list.SetPosition(position);
        EXPECT_EQ(TextAt(25), first);
        EXPECT_EQ(TextAt(275).toInt(), QString(first).toInt() + 5);
    }
    // Far fewer items than the 406 entries: the cards are reused.
    EXPECT_LT(ComponentsUnder<QQuickItem>(&list).size(), 100U);

    // The last position was 0.25, so entry 100 is at the top and 125 points down lies the third
    // row, 102.
    game.TapAt(At(125));
    EXPECT_EQ(clicks, std::vector{102});
}

TEST_F(ScrollListTest, APositionSetBeforeTheEntriesExistHolds)
{
    list.SetPosition(1);
    list.Spawn(20);
    // With 100 points in view the end shows entries 18 and 19, so the position of 1 has to hold
    // through both the spawning and the new height.
    list.setHeight(100);
    EXPECT_EQ(TextAt(25), "18");
}

TEST_F(ScrollListTest, SpawningAgainRefillsTheCards)
{
    list.Spawn(50);
    list.SetPosition(1);
    // The prefix grows by one letter a round, so a card left over from the round before would show
    // too few. Six entries just fill the view, and none leave it empty.
    for (const auto& [count, last] : {std::pair{50, "a49"}, {6, "aa5"}, {0, ""}}) {
        prefix += 'a';
        list.Spawn(count);
        EXPECT_EQ(TextAt(275), last);
    }
}

TEST_F(ScrollListTest, ADragScrollsWithoutClickingAndLetsGoOfThePressedCard)
{
    list.Spawn(50);
    game.Drag(At(250), At(50));
    // Lets the list come to rest, so that the position saved at the end of the drag can be
    // compared with the present one.
    game.Wait(3);
    EXPECT_TRUE(clicks.empty());
    // The press may have been reported before the drag began; then its end has to be reported as
    // well.
    EXPECT_FALSE(isHeld);
    EXPECT_GT(list.Offset(), 100);
    EXPECT_EQ(savedPosition, list.Position());
}

TEST_F(ScrollListTest, NotchesOfTheWheelAddUp)
{
    list.Spawn(50);
    for (int notch = 0; notch < 3; ++notch) {
        // An angle of 120 is one notch of a common mouse wheel, and the minus sign scrolls towards
        // the end.
        QWheelEvent wheel(At(100), At(100), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Stage::Instance().Window(), &wheel);
        game.Step();
    }
    game.Wait(1);
    // Each notch is worth 96 points, so three make 288, though only one step passes between them.
    EXPECT_NEAR(list.Offset(), 3 * 96, 1);
    // The wheel has to report its end through DragFinished too, or the saved position would still
    // be -1.
    EXPECT_EQ(savedPosition, list.Position());
}

} // namespace
