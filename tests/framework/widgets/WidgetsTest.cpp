/*
 * Shows widgets from snippets of QML and checks them as a player would see them, by tapping,
 * holding and letting time pass. Where a widget depends on a service, a fake is bound in the
 * container before the widget is shown, then changed and its event raised by hand. The later tests
 * compare scales and positions with values worked out from the size of the fake device.
 */
#include "framework/base/ITextSource.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/widgets/ISignInState.h"
#include "framework/widgets/ImageWaiter.h"
#include "framework/widgets/ScaleHelpers.h"
#include "framework/widgets/UIFade.h"
#include "framework/widgets/UILongClickButton.h"
#include "framework/widgets/UIPingPong.h"
#include "framework/widgets/UISwitcher.h"
#include "platform/ui/ScrollView.h"
#include "support/WidgetTest.h"

namespace {

using Widgets = WidgetTest;

// Puts the language before the key, so an expected text such as "de:a" shows both which key was
// asked for and when.
struct PrefixedTexts : ITextSource
{
    QString GetString(const QString& key) const override { return Language + ':' + key; }

    QString Language = "en";
};

struct SignIn : ISignInState
{
    bool IsLogin() const override { return IsSignedIn; }

    bool IsSignedIn = false;
};

TEST_F(Widgets, KeysFollowTheLanguageButATextThatWasSetStays)
{
    auto& texts = Container::Current().Bind<PrefixedTexts, ITextSource>();
    Show(R"(Column {
        TextLabel { objectName: "Keyed"; key: "a" }
        TextLabel { objectName: "Plain"; text: "b" }
        Label { objectName: "Automatic"; text: "c"; UILabelTranslate {} }
        TextButton { objectName: "Renamed"; key: "Cancel" } })");
    EXPECT_EQ(game.TextOf("Renamed"), "en:Cancel");
    // Setting a text ends the tie to the key, so the language change below must not bring "Cancel"
    // back.
    game.Get("Renamed").setProperty("text", "Quit");

    texts.Language = "de";
    // Changing the language alone tells nobody. The labels ask again when this event is raised.
    texts.LockitUpdated.Raise();
    EXPECT_EQ(game.TextOf("Keyed"), "de:a");
    EXPECT_EQ(game.TextOf("Plain"), "b");
    // The translating child takes the label's own text "c" as the key.
    EXPECT_EQ(game.TextOf("Automatic"), "de:c");
    EXPECT_EQ(game.TextOf("Renamed"), "Quit");
}

TEST_F(Widgets, ALabelShrinksBeforeItIsCutAndSaysWhenItIs)
{
    // The flag tells whether the text is expected to be cut. The first three fit by shrinking or
    // wrapping, while the last two have too little room even then.
    const std::pair<const char*, bool> cases[] = {
        {R"(width: 130; text: "Geschwindigkeitsbegrenzung")", false},
        {R"(width: 200; maxLines: 2; text: "A very long text that has to go into the room of two lines only")", false},
        {R"(width: 120; height: 30; text: "Erledigte Aufgaben in allen Listen ausblenden")", false},
        {R"(width: 40; text: "Geschwindigkeitsbegrenzung")", true},
        {R"(width: 60; height: 14; text: "Far too many words for so small a box")", true}};
    for (const auto& [layout, isCut] : cases)
        EXPECT_EQ(Show("TextLabel {" + QByteArray(layout) + '}')->property("cut").toBool(), isCut) << layout;
}

TEST_F(Widgets, ALongPressFiresOnceAndAShortOneNever)
{
    auto& button = Show<UILongClickButton>("CardButton { id: card; UILongClickButton { area: card } }");
    int fired = 0;
    button.Init({&owner, [&] { ++fired; }});
    game.Hold(*button.Item(), 0.9);
    // Two presses of 0.9 s must not add up to one long press, so the time held starts again with
    // each press.
    game.Hold(*button.Item(), 0.9);
    EXPECT_EQ(fired, 0);
    game.Hold(*button.Item(), 3);
    // The button stays down well after the action has fired, and it must not fire again during the
    // same press.
    EXPECT_EQ(fired, 1);
}

TEST_F(Widgets, ASwitchAsksItsFirstOwnerAndThenSlides)
{
    auto& switcher = Show<UISwitcher>("SwitchRow {}");
    const auto* knob = switcher.property("pointer").value<QQuickItem*>();
    switcher.UpdateState(false, true, {&owner, [&] { switcher.UpdateState(!switcher.Value); }});
    // The second call may set the state, but the action of the first owner stays. If it were
    // replaced, the tap below would fail the test.
    switcher.UpdateState(false, true, {&owner, [] { FAIL(); }});
    EXPECT_EQ(knob->x(), -switcher.Distance);

    game.Tap(*switcher.Item());
    EXPECT_TRUE(switcher.Value);
    // The value changes at once while the knob is still on its way from -Distance to +Distance.
    EXPECT_LT(std::abs(knob->x()), switcher.Distance);
    game.Wait(0.1);
    EXPECT_NEAR(knob->x(), switcher.Distance, 1e-6);
    EXPECT_EQ(switcher.property("background").value<QQuickItem*>()->property("color"), switcher.property("onColor"));
}

TEST_F(Widgets, AFadeOfATenthTakesTwoFrames)
{
    auto& fade = Show<UIFade>("Rectangle { UIFade {} }");
    const auto alpha = [&] { return fade.Item()->property("color").value<QColor>().alpha(); };
    bool isDone = false;
    fade.StartRoutine(fade.FadeInRoutine(0.1, {&owner, [&] { isDone = true; }}));
    game.Step();
    // The colour is already full after the first frame, but the callback waits for the second.
    EXPECT_EQ(alpha(), 255);
    EXPECT_FALSE(isDone);
    game.Step();
    EXPECT_TRUE(isDone);

    fade.StartRoutine(fade.FadeOutRoutine(0.1));
    game.Step(2);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(Widgets, OverlappingPulsesLeaveTheScaleAsItWas)
{
    auto& pulse = Show<UIPingPong>("Item { UIPingPong { loop: 1; delay: 0; runInAwake: false } }");
    // Each pulse starts before the last one has ended. If a pulse took the scale it found as its
    // resting size, the errors would add up over the five runs and the item would not return to
    // exactly 1.
    for (int run = 0; run < 5; ++run) {
        pulse.Run();
        game.Wait(0.25);
        EXPECT_GT(pulse.Item()->scale(), 1.04);
    }
    game.Wait(1);
    EXPECT_DOUBLE_EQ(pulse.Item()->scale(), 1);
}

TEST_F(Widgets, TheSpinnerStandsInForItsTitleAndTurnsOnlyWhileSeen)
{
    auto& waiter = Show<ImageWaiter>(R"(Item {
        Spinner { waiter.title: title }
        Item { id: title; objectName: "Title" } })");
    const auto* ring = waiter.property("image").value<QQuickItem*>();
    waiter.Show();
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("Title"));
    // The ring stands at -225 degrees after half a second.
    EXPECT_NEAR(ring->rotation(), -360 + 135, 0.01);

    waiter.SetActive(false);
    game.Wait(0.5);
    // The same angle as before shows that the half second spent inactive did not count.
    EXPECT_NEAR(ring->rotation(), -360 + 135, 0.01);
    waiter.Hide();
    EXPECT_TRUE(game.IsShown("Title"));
}

TEST_F(Widgets, TheSignInButtonGoesOnceThePlayerHasSignedIn)
{
    auto& signIn = Container::Current().Bind<SignIn, ISignInState>();
    const QQuickItem* button = Show("Item { UIPulsarBtn {} }");
    // The event comes while the player is still signed out. The button must look at the state and
    // not take the event itself as a success.
    signIn.CompleteAutorization.Raise();
    EXPECT_TRUE(button->isVisible());
    signIn.IsSignedIn = true;
    signIn.CompleteAutorization.Raise();
    EXPECT_FALSE(button->isVisible());
}

TEST_F(Widgets, AScrollViewShowsItsArrowsAndStandsStillUnderAPopup)
{
    game.Stop();
    game.Start();
    auto& view = Show<ScrollView>(R"(Item {
        Item { id: up; objectName: "Up" }
        Item { id: down; objectName: "Down" }
        ScrollView { width: 100; height: 100
            UiScrollEvent { arrowUp: up; arrowDown: down; cellSize: 40 }
            Item { height: 500 } } })");
    // Merely being shown moves the view by this small amount, before anyone scrolls.
    EXPECT_DOUBLE_EQ(view.Offset(), 0.1);
    // The arrows change just past half a cell: with cells of 40, an offset of 20 still shows Down
    // and 21 shows Up. Going back to 0 checks the way back.
    for (const auto& [offset, arrow] : {std::pair{20, "Down"}, {21, "Up"}, {0, "Down"}}) {
        view.SetOffset(offset);
        EXPECT_TRUE(game.IsShown(arrow));
        // Exactly one of the two arrows is shown at a time.
        EXPECT_NE(game.IsShown("Up"), game.IsShown("Down"));
    }

    auto* dialog = UIManager::Instance().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    // Opening the dialog must block scrolling at once, without a step in between.
    EXPECT_FALSE(view.IsScrollEnabled());
    dialog->Close();
    EXPECT_TRUE(view.IsScrollEnabled());
}

TEST_F(Widgets, TheNudgeOfAScrollViewLeavesAHeldPositionAsItIs)
{
    game.Stop();
    game.Start();
    auto& view = Show<ScrollView>(R"(ScrollView { width: 100; height: 100; position: 1
        UiScrollEvent { cellSize: 40 }
        Item { height: 500 } })");
    EXPECT_TRUE(view.IsPositionHeld());
    // Position 1 is the far end: 500 of content less 100 of view gives 400. The 0.1 that an unheld
    // view gets must not be added.
    EXPECT_DOUBLE_EQ(view.Offset(), 400);
}

// A phone of 1080 by 1920 pixels has a room of 540 by 960, as the fake device has.
TEST_F(Widgets, TheScaleHelpersFollowTheShapeOfAPhone)
{
    // The plain helper takes the smaller of width / 443 and height / 623. At 443 by 700 the width
    // gives 1, and at 443 by 312 the height gives about 0.5. The object and scroll helpers
    // subtract from 2, so 1920 / 1900 becomes about 0.989 and 1280 / 2000 becomes 1.36.
    const std::pair<const char*, double> cases[] = {
        {"width: 443; height: 700; ScaleHelper {}", 1},
        {"width: 443; height: 312; ScaleHelper {}", 312 / 623.0},
        // Margins count on either side of the anchor: 397 + 20 + 23 wide, so still decided by the width.
        {"anchors { fill: parent; leftMargin: -20; rightMargin: 23; topMargin: 40 } ScaleHelper {}", 440 / 443.0},
        {"width: 443; height: 312; ScaleHelper { runOnlyOnce: true }", 1},
        {"ObjectScaleHelper {}", 2 - 1080 * (960 / 540.0) / 1900},
        {"ScrollScaleHelper {}", 2 - 720 * (960 / 540.0) / 2000},
        {"ScrollScaleHelper { isCustomGame: true }", 2 - 720 * (960 / 540.0) / 2000}};
    for (const auto& [helper, scale] : cases) {
        // The room gives the anchored case its size: filling a width of 400 with margins of -20
        // and 23 makes the item 397 wide.
        const QQuickItem* room =
            Show("Item { width: 400; height: 700; Item { objectName: \"Scaled\"; " + QByteArray(helper) + " } }");
        EXPECT_NEAR(room->childItems().at(0)->scale(), scale, 1e-6) << helper;
    }

    QQuickItem* scene = Show(R"(import QtQuick3D
        Item { OrthographicCamera { id: lens; objectName: "Lens" } CameraScaleHelper { mainCamera: lens } })");
    EXPECT_NEAR(ComponentsUnder<CameraScaleHelper>(scene).at(0)->OrthographicSize(), 8.98, 0.005);
    // The camera's magnification is pixels per unit, so half the view's height of 960 divided by
    // it must give the same size that the helper reports.
    EXPECT_NEAR(960 / 2 / FindByName(scene, "Lens")->property("verticalMagnification").toDouble(), 8.98, 0.005);
}

TEST_F(Widgets, OnATabletTheScaleHelpersTakeTheTabletsMeasures)
{
    // The screen is changed before any widget is shown, so the helpers meet the tablet's shape
    // from the start.
    game.Device.Screen = {768, 1024};
    const std::pair<const char*, double> cases[] = {{"ObjectScaleHelper {}", 2 - 768 * (1024 / 768.0) / 1000},
                                                    {"ScrollScaleHelper {}", 2 - 768 * (1024 / 768.0) / 1400},
                                                    {"ScrollScaleHelper { isCustomGame: true }", 1}};
    for (const auto& [helper, scale] : cases)
        EXPECT_NEAR(Show("Item {" + QByteArray(helper) + '}')->scale(), scale, 1e-6) << helper;
    // The ratio and the width multiply back to the height, so this is 1024 / 110, about 9.31.
    EXPECT_NEAR(Show<CameraScaleHelper>("Item { CameraScaleHelper {} }").OrthographicSize(), 1024 / 768.0 * 768 / 110,
                1e-6);
}

TEST_F(Widgets, AnAnchoredNodeStandsSoManyPixelsAboveTheFootOfTheView)
{
    // Without a camera it stays where it is.
    QQuickItem* alone = Show(R"(import QtQuick3D
        View3D { Node { objectName: "Alone"; z: 4; AnchorMultiResolution { pixelInsetY: 96 } } })");
    // The modified insets must have no effect here, so the node keeps the z of 4 that it was
    // declared with.
    EXPECT_EQ(FindByName(alone, "Alone")->property("position").value<QVector3D>(), QVector3D(0, 0, 4));
    Destroy(alone);
    game.Step();

    // 48 pixels to a unit: the foot of the view is 10 units below the camera, the inset 2 above it.
    QQuickItem* anchored = Show(R"(import QtQuick3D
        View3D {
            OrthographicCamera { y: 7; verticalMagnification: 48 }
            Node { objectName: "Anchored"; AnchorMultiResolution { pixelInsetY: 96; yTransform: 3 } } })");
    // The height ends up in z: yTransform 3, camera height 7 and inset 2, less the 10 down to the
    // foot, give 2.
    EXPECT_EQ(FindByName(anchored, "Anchored")->property("position").value<QVector3D>(),
              QVector3D(-3125, 5000, 3 + 7 + 2 - 10));
}

} // namespace
