/*
 * Checks the catalogue of board and piece themes, the rules for choosing one, and the scene
 * objects that draw the choice. The manager keeps one chosen id for boards and one for pieces; a
 * locked id becomes 0, and buying a theme both unlocks and chooses it. Pictures, 3D pieces and
 * list items are built from short QML texts, so the tests see a change of theme arrive through the
 * same bindings and listeners as in the game.
 */
#include "data/user/UserStorage.h"
#include "gameplay/board/PieceGeometry.h"
#include "gameplay/board/meshes/Mesh.h"
#include "gameplay/themes/LoadGamePiece.h"
#include "gameplay/themes/ThemeItem.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/GameHarness.h"

#include <QFile>
#include <QJSValue>
#include <QQmlComponent>

#include <gtest/gtest.h>

namespace {

constexpr int FreeTheme = 1;
constexpr int PremiumBoard = 5;
constexpr int PremiumPieces = 2;
// An id that the catalogue does not have, used to see how a choice without a theme behind it is
// handled.
constexpr int UnknownTheme = 99;

class ThemesTest : public testing::Test
{
protected:
    ThemesTest() { game.Start(); }

    static ThemesManager& Themes() { return ThemesManager::Instance(); }

    static QObject* Show(const QByteArray& qml)
    {
        QQmlComponent source(&Templates::Instance().Engine());
        // The imports are added here so that each test writes only its own objects. The result is
        // placed under the overlay root.
        source.setData("import QtQuick\nimport Tavrin.Gameplay\n" + qml, {});
        return Templates::Instance().Instantiate(source, Stage::Instance().OverlayRoot());
    }

    GameHarness game;
};

TEST_F(ThemesTest, EveryPictureOfTheCatalogueIsShipped)
{
    const ThemesConfig config = ThemesConfig::Shipped();
    QList<QUrl> pictures;
    for (const auto& board : config.Boards)
        pictures << board.Texture << board.TextureDefault << board.TextureBlur << board.Sprite;
    for (const auto& theme : config.Pieses) {
        // Six kinds of piece in two colours.
        EXPECT_EQ(theme.Pieces.size(), 12U);
        for (const auto& piece : theme.Pieces)
            pictures << piece.Texture << piece.Sprite;
    }
    for (const QUrl& picture : pictures)
        EXPECT_TRUE(QFile::exists(':' + picture.path())) << picture.path().toStdString();
}

TEST_F(ThemesTest, ChoosingALockedThemeChoosesTheFirstAndStillTellsTheListenersUnlessItIsQuiet)
{
    int changes = 0;
    Themes().OnChangeThemesBoard.Subscribe(&Themes(), [&] { ++changes; });
    Themes().OnChangeThemesPieces.Subscribe(&Themes(), [&] { ++changes; });
    // A free theme is chosen first, so that the later fall to 0 is a visible change and not just
    // the starting value.
    Themes().SetThemesBoardId(FreeTheme);
    Themes().SetThemesPieceId(FreeTheme);

    Themes().SetThemesBoardId(PremiumBoard);
    Themes().SetThemesPieceId(PremiumPieces);

    EXPECT_EQ(Themes().ThemesBoardId(), 0);
    EXPECT_EQ(Themes().ThemesPieceId(), 0);
    // Two free and two locked choices make four notices, so a refused choice also tells its
    // listeners.
    EXPECT_EQ(changes, 4);

    // These overloads take an id and are the quiet way to choose. They apply the same lock, so the
    // premium pieces again become 0, but the count of notices stays at 4.
    Themes().ThemesBoardId(FreeTheme);
    Themes().ThemesPieceId(PremiumPieces);
    EXPECT_EQ(Themes().ThemesBoardId(), FreeTheme);
    EXPECT_EQ(Themes().ThemesPieceId(), 0);
    EXPECT_EQ(changes, 4);
}

TEST_F(ThemesTest, TheChosenThemesTellTheirNames)
{
    Themes().SetThemesBoardId(FreeTheme);
    Themes().SetThemesPieceId(FreeTheme);
    QString board;
    QString pieces;
    QString sprite;
    // The name comes back through the optional pointer while the picture is the return value, so
    // one call gives both.
    EXPECT_EQ(Themes().GetBoardTexture(true, &board), Themes().GetBoardTheme(FreeTheme)->Texture);
    EXPECT_FALSE(Themes().GetBoardSprite(&sprite).isEmpty());
    EXPECT_FALSE(Themes().GetPiecesTexture(&pieces).empty());
    EXPECT_EQ(board, Themes().GetBoardTheme(FreeTheme)->Name);
    EXPECT_EQ(sprite, board);
    EXPECT_EQ(pieces, Themes().GetPiecesTheme()->Name);
}

TEST_F(ThemesTest, AnUnlockedThemeIsSharpAndStaysChosenAfterARestart)
{
    // Copied by value, so that the expected pictures outlive the restart below.
    const ThemesConfig::BoardTheme theme = *Themes().GetBoardTheme(PremiumBoard);
    // With the flag set, a locked board gives its blurred picture. After the purchase the same
    // flag gives the sharp one.
    EXPECT_EQ(Themes().GetBoardTexture(PremiumBoard, true), theme.TextureBlur);

    UserStorage::Instance().SetUnlockBoardThemes(PremiumBoard);
    UserStorage::Instance().SetUnlockPieceThemes(PremiumPieces);
    // No theme is chosen by hand before this, so the ids found after the restart come from the
    // purchases.
    game.Restart();

    EXPECT_EQ(Themes().GetBoardTexture(true), theme.Texture);
    EXPECT_EQ(Themes().ThemesPieceId(), PremiumPieces);
}

TEST_F(ThemesTest, AnUnknownThemeIsNotLockedAndHasNoPicturesOrName)
{
    // The name starts with text in it, so the test can tell a name that was cleared from one that
    // was never touched.
    QString name = "old";
    EXPECT_TRUE(Themes().GetBoardTexture(UnknownTheme, true, &name).isEmpty());
    EXPECT_EQ(name, "");
    EXPECT_FALSE(Themes().GetPiecePremium(UnknownTheme));

    // Unlike a locked id, an unknown one is not replaced by 0, which is why the piece below has no
    // picture.
    Themes().SetThemesPieceId(UnknownTheme);
    EXPECT_TRUE(Themes().GetPiece(GameTypeEnum::WhiteKing).Sprite.isEmpty());
}

TEST_F(ThemesTest, ASinglePieceFollowsTheChosenTheme)
{
    auto* picture = qobject_cast<Sprite*>(Show("Picture { id: p; LoadGamePiece { spriteRenderer: p; type: 8 } }"));
    game.Step();
    EXPECT_EQ(picture->Source(), AssetUrl("pieces/classic/b-knight.svg"));

    Themes().SetThemesPieceId(FreeTheme);
    // The picture changes without another step, as the component listens for the change of theme.
    // A change of its type takes effect at once too.
    EXPECT_EQ(picture->Source(), AssetUrl("pieces/modern/b-knight.svg"));
    GetComponent<LoadGamePiece>(picture)->SetType(static_cast<int>(GameTypeEnum::WhiteKing));
    EXPECT_EQ(picture->Source(), AssetUrl("pieces/modern/w-king.svg"));

    // Neither a set without the piece nor a marker, which no set draws, takes the picture away.
    Themes().SetThemesPieceId(UnknownTheme);
    GetComponent<LoadGamePiece>(picture)->SetType(static_cast<int>(GameTypeEnum::DragParticle));
    EXPECT_EQ(picture->Source(), AssetUrl("pieces/modern/w-king.svg"));
}

TEST_F(ThemesTest, TheCatalogueIsTheResourceOfItsName)
{
    // Created without a parent, so the pointer here owns the object and deletes it.
    const std::unique_ptr<QObject> resource(Templates::Instance().Instantiate(ThemesConfig::ResourceName, nullptr));
    ASSERT_TRUE(resource);
    const ThemesConfig config = ThemesConfig::Shipped();
    // The boards are a script array inside the resource, so their number is read from its length
    // property and compared with the count of the converted catalogue.
    EXPECT_EQ(config.GetBoardsCount(), resource->property("boards").value<QJSValue>().property("length").toInt());
    EXPECT_EQ(config.GetPiecesCount(), 4);
    EXPECT_EQ(config.GetBoardTheme(5)->Name, "Cherry");
    EXPECT_EQ(config.GetBoardTheme(5)->FrameColor, QColor(0x54, 0x26, 0x1b));
    EXPECT_TRUE(config.GetPieceTheme(3)->isPremium);
    // Exact equality works because both sides are the same float; a plain 0.8 would be a double
    // and differ.
    EXPECT_EQ(config.GetPieceTheme(3)->scale, 0.8F);
    EXPECT_FALSE(config.GetPieceTheme(1)->isPremium || config.GetPieceTheme(1)->isBlur);
}

TEST_F(ThemesTest, ThePiecesInTheRoundFollowTheChosenSetToo)
{
    const QObject* board = Show(R"(
        Item {
            LoadGamePieceSet { id: chosen }
            PieceGeometry { objectName: "King"; pieceSet: chosen.name; shape: "king" }
        })");
    auto& king = *board->findChild<PieceGeometry*>("King");
    const auto isGilt = [&] {
        // The raw bytes of the geometry are read as an array of vertices, and their number is the
        // byte size divided by the size of one. This holds only while the geometry is written in
        // exactly the layout of Mesh::Vertex.
        const auto* vertices = reinterpret_cast<const Mesh::Vertex*>(king.vertexData().constData());
        return std::any_of(vertices, vertices + king.vertexData().size() / sizeof(Mesh::Vertex),
                           [](const Mesh::Vertex& vertex) { return vertex.Trim > 0; });
    };
    game.Step();
    // The byte array is a value of its own, so it keeps the classic shape for comparison after the
    // geometry is rebuilt.
    const QByteArray classic = king.vertexData();
    EXPECT_EQ(king.PieceSet(), "classic");
    EXPECT_FALSE(isGilt());

    // Bought in the shop, and so chosen.
    UserStorage::Instance().SetUnlockPieceThemes(PremiumPieces);
    // The QML binding carries the new name to the geometry as soon as the set is chosen, so no
    // step is needed before the check.
    EXPECT_EQ(king.PieceSet(), "royal");
    EXPECT_NE(king.vertexData(), classic);
    EXPECT_TRUE(isGilt());

    // A set that the catalogue no longer has is drawn classic.
    Themes().SetThemesPieceId(UnknownTheme);
    EXPECT_EQ(king.vertexData(), classic);
}

TEST_F(ThemesTest, ListItemsShowTheirThemeAndAnswerATapWithItsId)
{
    // Both kinds of list item sit on one button and share its mark, lock, name and board picture,
    // so whichever is set up last decides what these show.
    QObject* root = Show(R"(Button {
        id: root; objectName: "Item"; width: 100; height: 100
        ThemeItemPieces { button: root; texBoard: board; select: mark; objLock: lock; nameThemes: name; blur: blur
                          textures: [first, second] }
        ThemeItem { texBoard: board; select: mark; objLock: lock; nameThemes: name }
        Picture { id: board } TextLabel { id: name } Item { id: blur }
        Picture { id: first; objectName: "First" } Picture { id: second; objectName: "Second" }
        Item { id: mark; objectName: "Mark" } Item { id: lock; objectName: "Lock" }
    })");
    int tapped = -1;
    // One piece for two picture slots, so that the second slot has to be left empty.
    const auto onePiece = Themes().GetPiecesTexture().first(1);
    auto* pieces = GetComponent<ThemeItemPieces>(root);
    // The id 7 belongs to no chosen theme. It only has to come back from the tap and match the
    // selection on the next line.
    pieces->Init(onePiece, {}, "Royal", 7, true, false, {root, [&](int id) { tapped = id; }});
    pieces->SetSelect(7);
    game.Tap("Item");

    EXPECT_EQ(tapped, 7);
    EXPECT_EQ(FindByName<Sprite>(root, "First")->Source(), onePiece[0].Texture);
    EXPECT_TRUE(FindByName<Sprite>(root, "Second")->Source().isEmpty());
    EXPECT_TRUE(game.IsShown("Item/Lock") && game.IsShown("Item/Mark"));

    auto* board = GetComponent<ThemeItem>(root);
    board->Init({}, "Cherry", 7, true, {});
    // The lock and the id are as before, but the mark that the pieces item has switched on must
    // now disappear.
    board->SetSelect(7);
    EXPECT_FALSE(game.IsShown("Item/Mark")) << "a locked board is never marked";
}

} // namespace
