#include "framework/base/ITextSource.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/widgets/ISignInState.h"
#include "framework/widgets/ImageWaiter.h"
#include "framework/widgets/UIFade.h"
#include "framework/widgets/UILongClickButton.h"
#include "framework/widgets/UIPingPong.h"
#include "framework/widgets/UISwitcher.h"
#include "platform/ui/ScrollView.h"
#include "support/WidgetTest.h"

namespace {

using Widgets = WidgetTest;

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
    game.Get("Renamed").setProperty("text", "Quit");

    texts.Language = "de";
    texts.LockitUpdated.Raise();
    EXPECT_EQ(game.TextOf("Keyed"), "de:a");
    EXPECT_EQ(game.TextOf("Plain"), "b");
    EXPECT_EQ(game.TextOf("Automatic"), "de:c");
    EXPECT_EQ(game.TextOf("Renamed"), "Quit");
}

TEST_F(Widgets, ALabelShrinksBeforeItIsCutAndSaysWhenItIs)
{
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
    game.Hold(*button.Item(), 0.9);
    EXPECT_EQ(fired, 0);
    game.Hold(*button.Item(), 3);
    EXPECT_EQ(fired, 1);
}

TEST_F(Widgets, ASwitchAsksItsFirstOwnerAndThenSlides)
{
    auto& switcher = Show<UISwitcher>("SwitchRow {}");
    const auto* knob = switcher.property("pointer").value<QQuickItem*>();
    switcher.UpdateState(false, true, {&owner, [&] { switcher.UpdateState(!switcher.Value); }});
    switcher.UpdateState(false, true, {&owner, [] { FAIL(); }});
    EXPECT_EQ(knob->x(), -switcher.Distance);

    game.Tap(*switcher.Item());
    EXPECT_TRUE(switcher.Value);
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
    EXPECT_NEAR(ring->rotation(), -360 + 135, 0.01);

    waiter.SetActive(false);
    game.Wait(0.5);
    EXPECT_NEAR(ring->rotation(), -360 + 135, 0.01);
    waiter.Hide();
    EXPECT_TRUE(game.IsShown("Title"));
}

TEST_F(Widgets, TheSignInButtonGoesOnceThePlayerHasSignedIn)
{
    auto& signIn = Container::Current().Bind<SignIn, ISignInState>();
    const QQuickItem* button = Show("Item { UIPulsarBtn {} }");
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
    for (const auto& [offset, arrow] : {std::pair{20, "Down"}, {21, "Up"}, {0, "Down"}}) {
        view.SetOffset(offset);
        EXPECT_TRUE(game.IsShown(arrow));
        EXPECT_NE(game.IsShown("Up"), game.IsShown("Down"));
    }

    auto* dialog = UIManager::Instance().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    EXPECT_FALSE(view.IsScrollEnabled());
    dialog->Close();
    EXPECT_TRUE(view.IsScrollEnabled());
}

} // namespace
