/*
 * Opens popups over the Rules scene and checks how they stack, share a backdrop, answer the back
 * key and hold up a scene change. The fixture starts the game and waits for Rules before each
 * test. Open then puts up a dialog at a chosen depth whose buttons write into a common string, so
 * the order of the answers shows which dialog reacted.
 */
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "platform/engine/Stage.h"
#include "platform/ui/Label.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

struct Request : NavigationArgs
{
    explicit Request(bool asyncLoad) : NavigationArgs(::SceneType::Rules, "Rules", asyncLoad) {}
};

class Popups : public testing::Test
{
protected:
    Popups()
    {
        game.Start();
        NavigationService::Instance().Navigate(Request(false));
        game.WaitForScene("Rules");
    }

    static UIManager& Manager() { return UIManager::Instance(); }
    static QString Scene() { return Stage::Instance().ActiveSceneName(); }

    /// A dialog whose OK button notes its name and closes it.
    PopupDialog* Open(const QString& name, qreal depth = 60)
    {
        auto* dialog = Manager().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
        // The manager picks the top popup by depth, so the depth is set before the first step.
        dialog->Item()->setZ(depth);
        const Callback<> accept(dialog, [this, dialog, name] {
            answers += name;
            dialog->ClosePopup();
        });
        // The cancel action only notes the answer. Unlike the accept action it does not close the
        // dialog, which lets a test see that the button alone leaves the popup open.
        dialog->Initilized("Text", name, "Keep", "Wipe", accept, {dialog, [this] { answers += "cancel"; }}, false);
        // One step starts the fade without finishing it, so a new dialog is still less than half
        // opaque when this returns.
        game.Step();
        return dialog;
    }

    // Declared before the game and therefore destroyed after it, because the callbacks of dialogs
    // that are still open write here.
    QString answers;
    GameHarness game;
};

} // namespace

TEST_F(Popups, FadeInOverOneBackdropAndBlockWhatIsUnderThem)
{
    const QPoint nextPage = GameHarness::CentreOf(game.Get("BtnNext"));
    const PopupDialog* first = Open("a");
    EXPECT_LT(first->Item()->opacity(), 0.5);
    game.Wait(0.25);
    EXPECT_EQ(first->Item()->opacity(), 1);
    EXPECT_DOUBLE_EQ(game.Get("DarkAlpha").opacity(), 0.86);

    Open("b", 70);
    EXPECT_EQ(game.FindAll("DarkAlpha").size(), 1);
    // Taps the point noted before any popup was open. The page must stay on Queen, since the
    // dialogs catch the tap.
    game.TapAt(nextPage);
    EXPECT_EQ(game.TextOf("PieceTitle"), "Queen");

    game.Tap("BtnOk");
    EXPECT_EQ(answers, "b");
    // The backdrop is shared, so it has to outlast the upper dialog and go with the last one.
    EXPECT_TRUE(game.IsShown("DarkAlpha"));
    game.Tap("BtnOk");
    EXPECT_EQ(answers, "ba");
    EXPECT_FALSE(game.IsShown("DarkAlpha"));

    game.TapAt(nextPage);
    EXPECT_EQ(game.TextOf("PieceTitle"), "Rook");
}

TEST_F(Popups, TheTopOneIsTheLastThatLiesDeeperThanTheFirst)
{
    PopupDialog* first = Open("a", 20);
    Open("shallow", 10);
    EXPECT_EQ(Manager().GetTopPopup(), first);

    Open("deepest", 40);
    PopupDialog* last = Open("c", 30);
    // The first popup has depth 20, and the later ones 10, 40 and 30. The last one deeper than 20
    // wins, so the answer is 30 and not the deepest at 40.
    EXPECT_EQ(Manager().GetTopPopup(), last);

    last->CloseWithDarkAlpha();
    EXPECT_FALSE(game.IsShown("DarkAlpha"));
}

TEST_F(Popups, ADialogShowsItsCaptionsAndOnlyTheButtonsThatAct)
{
    PopupDialog* dialog = Open("a");
    EXPECT_EQ(game.TextOf("BtnOk"), "Keep");
    EXPECT_EQ(game.TextOf("BtnCancel"), "Wipe");
    game.Tap("BtnCancel");
    EXPECT_EQ(answers, "cancel");
    EXPECT_EQ(Manager().GetTopPopup(), dialog);

    // Filling the same dialog again without a cancel action must take away the button that the
    // first filling showed.
    dialog->Initilized("Text", "Notice", {dialog, &PopupDialog::ClosePopup}, {});
    EXPECT_FALSE(game.IsShown("BtnCancel"));
}

TEST_F(Popups, TheBackKeyClosesThemWithoutTheirActionsAndThenLeavesTheScene)
{
    Open("a");
    Open("b", 70);

    game.PressBack();
    EXPECT_EQ(game.TextOf("DialogTitle"), "a");
    game.PressBack();
    EXPECT_FALSE(Manager().IsOpenedPopups());
    // An empty string proves that the back key ran neither the accept nor the cancel action.
    EXPECT_EQ(answers, "");
    EXPECT_EQ(Scene(), "Rules");

    game.PressBack();
    EXPECT_EQ(Scene(), "Riddles");
}

TEST_F(Popups, AKindWithoutATemplateOpensNothing)
{
    Open("a");

    EXPECT_EQ(Manager().CreateNewUIElement(UiElementType::Tutorial), nullptr);
}

TEST_F(Popups, ABackgroundLoadWaitsBehindAPopupThatIgnoresTheBackKey)
{
    // Turning to the second page makes the reload visible: the scene is Rules before and after,
    // but a fresh one starts at Queen again.
    game.Tap("BtnNext");
    Open("a");
    NavigationService::Instance().Navigate(Request(true));

    game.PressBack();
    game.WaitUntil([&] { return game.TextOf("LoadingProgress") == "100%"; });
    // The load is complete, yet the old scene must still be there for a short while. The change
    // comes within the next 0.1 s and takes the popup and its backdrop along.
    game.Wait(0.15);
    EXPECT_EQ(game.TextOf("PieceTitle"), "Rook");

    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("PieceTitle"), "Queen");
    EXPECT_FALSE(Manager().IsOpenedPopups());
    EXPECT_FALSE(game.IsShown("DarkAlpha"));
    EXPECT_EQ(NavigationService::Instance().CurrentSceneType(), SceneType::Rules);
}

TEST_F(Popups, ANewerRequestReplacesABackgroundLoad)
{
    NavigationService::Instance().Navigate(Request(true));
    NavigationService::Instance().Navigate(RiddlesNavigationArgs());

    game.Wait(1);

    EXPECT_EQ(Scene(), "Riddles");
}

TEST_F(Popups, OnlyOnePauseOpensAndOnlyItsFirstOpeningIsAnnounced)
{
    int opened = 0;
    Manager().PopupOpened.Subscribe(&Manager(), [&](UiElementType) { ++opened; });

    PopupBase* first = Manager().CreateNewUIElement(UiElementType::Pause);
    PopupBase* second = Manager().CreateNewUIElement(UiElementType::Pause);
    game.Step();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Manager().GetTopPopup(), first);
}

TEST(UIManager, LiftsOnlyTheChildrenOfOneTypeAboveADepth)
{
    QQuickItem root;
    auto* label = new Label(&root);
    label->setZ(3);
    auto* plain = new QQuickItem(&root);
    plain->setZ(5);
    auto* nested = new Label(plain);
    nested->setZ(1);

    UIManager::IncreaseDepthInChildrenByType<Label>(&root, 10);

    // Both labels rise by the same 12, from 3 to 15 and from 1 to 13, so their distance is kept.
    // The search passes through the plain item to the nested label but leaves the plain item's own
    // depth alone.
    EXPECT_EQ(label->z(), 15);
    EXPECT_EQ(nested->z(), 13);
    EXPECT_EQ(plain->z(), 5);
}
