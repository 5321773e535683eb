/*
 * Checks the things that lie on the board: squares and their marks, pieces with their pictures and
 * animations, the registries that create, find and destroy them, and the meshes of the 3D sets.
 * The fixture starts the game, because templates and scene roots come from it, and keeps a
 * registry of its own beside the game's single one. Its pieces are made from a template,
 * configured with a type and then initialised; animations move on as a test steps or waits. The
 * last tests need no running game and look at plain configuration and mesh data.
 */
#include "framework/constants/Strings.h"
#include "gameplay/board/BasePiece.h"
#include "gameplay/board/BasePlane.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/board/ChessStorageManager.h"
#include "gameplay/board/ObjectsStorage.h"
#include "gameplay/board/PoolManager.h"
#include "gameplay/board/meshes/PieceSets.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace {

using View = BasePlane::TypeViewPlane;
using testing::ElementsAre;
using testing::IsEmpty;

class BoardObjectsTest : public testing::Test
{
protected:
    BoardObjectsTest() { game.Start(); }

    static QObject* Make(const QString& path)
    {
        return Templates::Instance().Instantiate(path, Stage::Instance().OverlayRoot());
    }

    // The type is given before Init, so Init finds it set. A type that is no piece, such as
    // ChessCell, makes this throw.
    BasePiece* MakePiece(GameTypeEnum type)
    {
        QObject* object = Make("Prefabs/BoardPiece");
        storage.InitBaseBoardObject(object, type);
        auto* piece = GetComponent<BasePiece>(object);
        piece->Init();
        return piece;
    }

    static std::vector<QQuickItem*> ShownMarks(const BasePlane& plane)
    {
        std::vector marks{plane.hint, plane.select, plane.hintPiece, plane.ckeck, plane.help};
        std::erase_if(marks, [](const QQuickItem* mark) { return !mark->isVisible(); });
        return marks;
    }

    GameHarness game;
    ObjectsStorage storage;
};

TEST_F(BoardObjectsTest, ASquareShowsOneMarkAndRemembersIt)
{
    BasePlane& plane = *Make("Prefabs/BoardSquare")->findChild<BasePlane*>();

    // The flag chooses the tint of one and the same sprite: false gives green, true red.
    plane.SetView(View::HintPiece, false);
    EXPECT_EQ(plane.spriteCheck->Tint(), QColor(8, 178, 0));
    plane.SetView(View::HintPiece, true);
    EXPECT_EQ(plane.spriteCheck->Tint(), QColor(Qt::red));
    EXPECT_THAT(ShownMarks(plane), ElementsAre(plane.hintPiece));

    // This view is remembered without showing a mark, so the type must be read from TypeView and
    // not from what is visible.
    plane.SetView(View::Hint, true);
    EXPECT_THAT(ShownMarks(plane), IsEmpty());
    EXPECT_EQ(plane.TypeView, View::Hint);

    // With a colour instead of a flag, Help borrows the hintPiece mark and tints it; the plane's
    // own help mark stays hidden.
    plane.SetView(View::Help, QColor(Qt::blue));
    EXPECT_THAT(ShownMarks(plane), ElementsAre(plane.hintPiece));
    EXPECT_EQ(plane.spriteCheck->Tint(), QColor(Qt::blue));
    EXPECT_THROW(plane.SetView(static_cast<View>(5), false), std::out_of_range);

    plane.ClearView();
    EXPECT_THAT(ShownMarks(plane), IsEmpty());
    EXPECT_FALSE(plane.TypeView || plane.ColorView);
}

TEST_F(BoardObjectsTest, APieceFollowsTheThemeAndComesBackToItsSizeAfterAPulse)
{
    EXPECT_EQ(MakePiece(GameTypeEnum::WhiteKnight)->SpriteScale(), QVector3D(0.8F, 0.8F, 0.8F));
    BasePiece* bishop = MakePiece(GameTypeEnum::BlackBishop);
    EXPECT_EQ(bishop->GetPieceColor(), GameTypeColor::Black);

    // The bishop was made before the theme changes, so its picture has to be swapped in place.
    ThemesManager::Instance().SetThemesPieceId(1);
    EXPECT_EQ(bishop->spritePiece->Source(), AssetUrl("pieces/modern/b-bishop.svg"));

    bishop->PlayPulseAnimation();
    game.Wait(0.25);
    // Height is measured, because the black bishop's picture is mirrored and its x scale is
    // negative. After 0.25 seconds it stands near 0.9, up from 0.8.
    EXPECT_NEAR(bishop->SpriteScale().y(), 0.9, 0.01);
    game.Wait(0.4);
    EXPECT_EQ(bishop->SpriteScale(), QVector3D(-0.8F, 0.8F, 0.8F));
}

TEST_F(BoardObjectsTest, APulseStartsFromTheSizeThatThePictureHasAndComesBackToIt)
{
    BasePiece* knight = MakePiece(GameTypeEnum::WhiteKnight);
    // The fade-in lasts 0.25 seconds and is over after 0.3, leaving the picture at 0.9.
    knight->StartRoutine(knight->FadeInRoutine(0.25));
    game.Wait(0.3);
    const QVector3D swollen(0.9F, 0.9F, 0.9F);
    ASSERT_EQ(knight->SpriteScale(), swollen);

    knight->PlayPulseAnimation();
    // 0.9 is also the size that the test above measures in mid-pulse, so a pulse from here has
    // nowhere to grow. One that first fell back to 0.8 would be off by 0.1 and show in some frame.
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        EXPECT_NEAR(knight->SpriteScale().x(), 0.9, 1e-4) << frame;
    }
    EXPECT_EQ(knight->SpriteScale(), swollen);
}

TEST_F(BoardObjectsTest, ACapturedPiecePlaysItsEffectAndGoesAfterASecond)
{
    // The Ref turns false when the piece is destroyed, which a plain pointer could not tell. After
    // 0.9 seconds the piece is still there with its effect; after 1.1 it is gone.
    const Ref<BasePiece> piece = MakePiece(GameTypeEnum::WhitePawn);
    piece->DestroyBaseObject();
    game.Wait(0.9);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->destroyAnimation->isVisible() && !piece->spritePiece->isVisible());

    game.Wait(0.2);
    EXPECT_FALSE(piece);
}

TEST_F(BoardObjectsTest, TheRegistryRefusesWhatIsNoBoardObjectAndDestroysTheRest)
{
    EXPECT_THAT([&] { storage.InitBaseBoardObject(Stage::Instance().OverlayRoot(), GameTypeEnum::BlackRook); },
                testing::ThrowsMessage<std::invalid_argument>("BlackRookNull BaseBoardObject, but it is important"));
    EXPECT_THROW(MakePiece(GameTypeEnum::ChessCell), std::out_of_range);
    EXPECT_EQ(MakePiece(static_cast<GameTypeEnum>(18))->GetTypePiece(), GameTypeEnum::None);

    const Ref<BasePiece> kept = MakePiece(GameTypeEnum::WhitePawn);
    Destroy(MakePiece(GameTypeEnum::BlackPawn)->SceneObject());
    game.Step();
    EXPECT_EQ(storage.GetCount(), 2);

    storage.DestroyAllObjects();
    // No frame runs in between, so the piece must be gone by the time DestroyAllObjects returns.
    EXPECT_FALSE(kept);
    EXPECT_EQ(storage.GetCount(), 0);
}

TEST_F(BoardObjectsTest, TheRegistryFindsTheLivingObjectsOfAType)
{
    const Ref<BasePiece> first = MakePiece(GameTypeEnum::WhiteKnight);
    const Ref<BasePiece> second = MakePiece(GameTypeEnum::WhiteKnight);
    MakePiece(GameTypeEnum::BlackKnight);
    // One that is registered as it is stays unconfigured.
    QObject* unconfigured = Make("Prefabs/BoardPiece");
    // Registering alone gives no type, so the piece is found under None below.
    storage.AddBoardObject(unconfigured);
    EXPECT_THROW(storage.AddBoardObject(Stage::Instance().OverlayRoot()), std::invalid_argument);

    EXPECT_THAT(storage.GetListOfObjectsByType(GameTypeEnum::WhiteKnight), ElementsAre(first, second));
    EXPECT_THAT(storage.GetListOfObjectsByType(GameTypeEnum::None), ElementsAre(GetComponent<BasePiece>(unconfigured)));
    Destroy(first->SceneObject());
    game.Step();
    EXPECT_EQ(storage.GetObjectByType(GameTypeEnum::WhiteKnight), second);
    EXPECT_EQ(storage.GetObjectByType(GameTypeEnum::WhiteQueen), nullptr);
    EXPECT_EQ(storage.GetCount(), 4);
    storage.DestroyAllObjects();
}

TEST_F(BoardObjectsTest, TheRegistryCopiesThePieceTemplatesByKind)
{
    PoolManager& pool = PoolManager::Instance();
    for (const auto& [type, path] : Strings::UriResourceDictionaryPiece)
        EXPECT_TRUE(pool.GetInstanceByType(type) && pool.GetInstanceByType(type)->isReady()) << path.toStdString();
    EXPECT_EQ(pool.GetInstanceByType(GameTypeEnum::ChessCell), nullptr);
    EXPECT_TRUE(pool.GetStorageOfInstances().empty());

    // Without a parent the copy goes under UiRoot, and a place given alone does not change that; a
    // parent given as third argument wins.
    BaseBoardObject& bishop = storage.AddBoardObject(GameTypeEnum::WhiteBishop);
    EXPECT_EQ(bishop.SceneObject()->parent(), Stage::Instance().UiRoot());
    auto* queen = qobject_cast<BoardNode*>(
        storage.AddBoardObject(GameTypeEnum::BlackQueen, {3, 0, -6}, Stage::Instance().OverlayRoot()).SceneObject());
    EXPECT_EQ(queen->parentItem(), Stage::Instance().OverlayRoot());
    EXPECT_EQ(queen->Place(), QVector3D(3, 0, -6));
    EXPECT_EQ(queen->Material(), "ebony");
    EXPECT_EQ(qobject_cast<BoardNode*>(storage.AddBoardObject(GameTypeEnum::BlackKnight, {0, 0, 3}).SceneObject())
                  ->parentItem(),
              Stage::Instance().UiRoot());
    EXPECT_THAT(storage.GetListOfObjectsByType(GameTypeEnum::WhiteBishop), ElementsAre(&bishop));
    EXPECT_EQ(bishop.GetPieceColor(), GameTypeColor::White);
    EXPECT_EQ(GetComponent<BaseBoardObject>(queen)->GetPieceColor(), GameTypeColor::Black);

    // A kind without a template makes nothing, and leaves nothing behind.
    const std::size_t objects = ObjectsUnder(Stage::Instance().UiRoot()).size();
    EXPECT_THAT([&] { storage.AddBoardObject(GameTypeEnum::MoveParticle); },
                testing::ThrowsMessage<std::invalid_argument>("MoveParticleNull BaseBoardObject, but it is important"));
    EXPECT_EQ(ObjectsUnder(Stage::Instance().UiRoot()).size(), objects);
    // Bishop, queen and knight are registered; the refused particle is not.
    EXPECT_EQ(storage.GetCount(), 3);
    storage.DestroyAllObjects();
}

TEST_F(BoardObjectsTest, TheSingleRegistryIsEmptyAfterDestroyAllObjectsAndWithEveryNewContainer)
{
    ObjectsStorage& single = ObjectsStorage::Instance();
    EXPECT_EQ(&ObjectsStorage::Instance(), &single);
    const Ref<BasePiece> pawn = GetComponent<BasePiece>(single.AddBoardObject(GameTypeEnum::WhitePawn).SceneObject());
    EXPECT_EQ(ObjectsStorage::Instance().GetCount(), 1);
    // The fixture's registry is apart from the single one, so the pawn does not count here.
    EXPECT_EQ(storage.GetCount(), 0);

    ObjectsStorage::Instance().DestroyAllObjects();
    EXPECT_FALSE(pawn);
    EXPECT_EQ(ObjectsStorage::Instance().GetCount(), 0);

    // The pawn is still registered when the game stops, so a count of 0 afterwards shows that its
    // entry did not outlive the game. The registry is fetched anew, because `single` refers to the
    // one from before the stop.
    ObjectsStorage::Instance().AddBoardObject(GameTypeEnum::BlackPawn);
    game.Stop();
    game.Start();
    EXPECT_EQ(ObjectsStorage::Instance().GetCount(), 0);
}

TEST_F(BoardObjectsTest, TheCellRegistryKeepsOneObjectASquare)
{
    ChessStorageManager& cells = ChessStorageManager::Instance();
    EXPECT_EQ(&cells.Registry(), &ObjectsStorage::Instance());
    EXPECT_EQ(&ChessStorageManager::Instance(), &cells);

    BasePiece* first = MakePiece(GameTypeEnum::WhiteRook);
    BasePiece* second = MakePiece(GameTypeEnum::BlackRook);
    cells.AddChess(GameTypeEnum::WhiteRook, GameCells::A1);
    // AddChess alone leaves the square empty for GetChessFigures; AddoDictionary is what fills it.
    EXPECT_EQ(cells.GetChessFigures(GameCells::A1), nullptr);
    cells.AddoDictionary(GameCells::A1, first);
    cells.AddoDictionary(GameCells::H8, first);
    // A later object replaces the one on the square, while the same object may stand under two
    // squares: `first` is still found on A1.
    cells.AddoDictionary(GameCells::H8, second);
    EXPECT_EQ(cells.GetChessFigures(GameCells::A1), first);
    EXPECT_EQ(cells.GetChessFigures(GameCells::H8), second);
    EXPECT_THROW(cells.GetPositionsFigures(GameTypeEnum::WhiteRook), std::logic_error);

    Destroy(second->SceneObject());
    // A destroyed piece must count as missing at once; no frame is stepped before the lookup.
    EXPECT_EQ(cells.GetChessFigures(GameCells::H8), nullptr);
}

TEST(StrategyConfigurationTest, AConfigurationStartsAsNothingAndItsCloneIsApart)
{
    StrategyConfiguration configuration = Configurator::GetDefaultConfiguration();
    EXPECT_EQ(configuration.ObjectType(), GameTypeEnum::None);
    EXPECT_EQ(configuration.ObjectColor(), GameTypeColor::None);
    configuration.SetObjectType(GameTypeEnum::BlackQueen);
    configuration.SetObjectColor(GameTypeColor::Black);

    StrategyConfiguration clone = configuration.Clone();
    clone.SetObjectType(GameTypeEnum::WhiteQueen);
    EXPECT_EQ(clone.ObjectColor(), GameTypeColor::Black);
    EXPECT_EQ(configuration.ObjectType(), GameTypeEnum::BlackQueen);
    EXPECT_EQ(Configurator::GetBaseConfiguration().ObjectType(), GameTypeEnum::None);
}

std::vector<std::pair<QString, QString>> SetsAndShapes()
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const char* set : {"classic", "modern", "royal", "token"}) {
        for (const char* shape : {"pawn", "rook", "knight", "bishop", "queen", "king"})
            pairs.emplace_back(set, shape);
    }
    return pairs;
}

// No 3D is drawn without a display, so nothing else would notice a piece that is inside out, too wide or slow to draw.
TEST(PieceMeshesTest, EveryPieceOfEverySetFacesOutwardsAndFitsItsSquare)
{
    constexpr std::size_t MostTriangles = 1600;
    // No set's pieces stand taller than the classic king, which the perspective camera keeps in view.
    const Mesh king = PieceSets::Of("classic", "king");
    const float tallest = std::ranges::max(
        king.Vertices | std::views::transform([](const Mesh::Vertex& vertex) { return vertex.Position.y(); }));
    for (const auto& [set, shape] : SetsAndShapes()) {
        SCOPED_TRACE(set.toStdString() + " " + shape.toStdString());
        const Mesh mesh = PieceSets::Of(set, shape);
        float facing = 0;
        float facingAway = 0;
        for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
            const auto corner = [&](std::size_t index) { return mesh.Vertices.at(mesh.Indices[first + index]); };
            const QVector3D place = corner(0).Position;
            // The length of the cross product is twice the triangle's area, so the sums weigh
            // large faces more than slivers. Its direction is compared with the first corner's
            // normal to tell whether the face is turned outwards.
            const QVector3D face = QVector3D::crossProduct(corner(1).Position - place, corner(2).Position - place);
            (QVector3D::dotProduct(face, corner(0).Normal) >= 0 ? facing : facingAway) += face.length();
            // The distance is taken from the upright axis, so the limit of 0.45 holds whichever
            // way the piece is turned.
            ASSERT_LT(std::hypot(place.x(), place.z()), 0.45F);
            ASSERT_GE(place.y(), 0);
            ASSERT_LE(place.y(), tallest);
        }
        // Less than half a percent of the area may face away: with 100 facing rightly, 0.5 is
        // already too much. A mesh without triangles fails as well, since 0 is not less than 0.
        EXPECT_LT(facingAway, facing / 200);
        EXPECT_LT(mesh.Indices.size() / 3, MostTriangles);
    }
}

// The emblem stands out most, so it must have its side's colour; only the disc's upright edge is in the trim colour.
TEST(PieceMeshesTest, ATokensEmblemHasItsSidesColourAndOnlyTheDiscsEdgeIsTrimmed)
{
    constexpr float DiscTop = 0.13F;
    for (const char* shape : {"pawn", "rook", "knight", "bishop", "queen", "king"}) {
        SCOPED_TRACE(shape);
        int trimmed = 0;
        for (const Mesh::Vertex& vertex : PieceSets::Of("token", shape).Vertices) {
            if (vertex.Trim == 0)
                continue;
            ++trimmed;
            ASSERT_LT(vertex.Position.y(), DiscTop);
            // For a normal of length 1 this means less than 30 degrees from level, which rules out
            // flat tops and bases.
            ASSERT_LT(std::abs(vertex.Normal.y()), 0.5F);
        }
        // Without this a token with no trim at all would pass, because the checks above would not
        // run.
        EXPECT_GT(trimmed, 0);
    }
}

} // namespace
