/*
 * Builds the visible board from a few templates in the scene. The square planes are cloned between
 * those of a8 and h1, then the piece templates are shifted to h1, because PiecePosition measures
 * from there. Position2Board clones a template for each entry of the rules position, and the
 * templates are hidden afterwards. Planes and pieces are named by the square of the rules, while
 * only a piece's place goes through AsSeen, so lookups by name work alike for both colours.
 */
#include "framework/constants/Helpers.h"
#include "gameplay/board/BasePiece.h"
#include "gameplay/board/BoardNames.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"

using Rules::BoardSide;
using Rules::Square;

namespace {

// Eight squares in a line have seven steps between their centres.
constexpr int Steps = BoardSide - 1;
constexpr Square A8{BoardSide, 1};
constexpr Square H1{1, BoardSide};

// Scale the step between the marker rooks into the step between two pieces.
constexpr float FileFactor = 0.944F;
constexpr float RankFactor = 1.04F;
constexpr float HeightFactor = -0.6F;

constexpr double PulseDelay = 0.5;

constexpr char BlackMarker[] = "black_rook_scaled_a8";
constexpr char WhiteMarker[] = "white_rook_scaled_h1";

struct PieceTemplate
{
    const char* Word;
    const char* Home;
};

constexpr std::array<PieceTemplate, 8> PieceTemplates{{{"bishop", "f1"},
                                                       {"queen", "d1"},
                                                       {"king", "e1"},
                                                       {"knight", "g1"},
                                                       {"oponents_knight", "g3"},
                                                       {"pawn", "h2"},
                                                       {"rook", "h1"},
                                                       {BoardNames::SelectionMarker, "e1"}}};

/// What a step is multiplied by to go so many files and ranks on a board that may slope.
QVector3D Across(float files, float ranks)
{
    // The height follows the straight distance: 3 files and 4 ranks give (3, 5, 4).
    return {files, std::hypot(files, ranks), ranks};
}

// The direction is lost, so the result fits only a step that itself points from `from` to `to`.
// Both uses keep to this with the a8-to-h1 step: one starts at a8, the other ends at h1, as g3 to
// h1 gives 1 file and 2 ranks.
QVector3D Across(Square from, Square to)
{
    return Across(float(std::abs(to.File - from.File)), float(std::abs(to.Rank - from.Rank)));
}

} // namespace

// Half a turn of the board: e2 becomes d7, and a second call gives e2 back.
Square GameManager::Revert_at(Square square)
{
    return {BoardSide + 1 - square.Rank, BoardSide + 1 - square.File};
}

Square GameManager::AsSeen(Square square) const
{
    return _side < 0 ? Revert_at(square) : square;
}

GameTypeEnum GameManager::PieceLongType(char piece, char colour)
{
    // In the order of GameTypeEnum.
    constexpr std::string_view Letters = "BKNpQR";
    const std::size_t kind = Letters.find(piece);
    if (kind == std::string_view::npos)
        return GameTypeEnum::None;
    // The six white kinds come first and the black ones follow, so a white N gives 2 and a black N
    // gives 8.
    return static_cast<GameTypeEnum>(colour == Rules::White ? kind : kind + Letters.size());
}

void GameManager::PlanesOnBoard()
{
    const BoardNode* corner = _board->Find(BoardNames::Plane(A8));
    const QVector3D step = (_board->Find(BoardNames::Plane(H1))->Place() - corner->Place()) / Steps;
    for (int file = 1; file <= BoardSide; ++file) {
        for (int rank = BoardSide; rank >= 1; --rank) {
            const Square square{rank, file};
            const QString name = BoardNames::Plane(square);
            const bool isTemplate = square == A8 || square == H1;
            BoardNode* plane = isTemplate
                                   ? _board->Find(name)
                                   : corner->Clone(_board->SquareLayer, corner->Place() + step * Across(A8, square));
            if (!isTemplate) {
                plane->setObjectName(name);
                // Only the clones are listed, since OnMatchQuit destroys what is in the list; the
                // a8 and h1 planes stay in the scene.
                _clonedPlanes.emplace_back(plane);
            }
            hint[name] = plane->findChild<BasePlane*>();
        }
    }
}

QVector3D GameManager::MarkerStep() const
{
    return (_board->Find(WhiteMarker)->Place() - _board->Find(BlackMarker)->Place()) / Steps;
}

// Runs once for an arrangement, as a second pass would push the templates beyond h1.
void GameManager::TransformVisualAllToH1()
{
    const QVector3D step = MarkerStep();
    for (const auto& [word, home] : PieceTemplates)
        TransformVisualPieceToH1(word, *Rules::c0_convH888(home), step);
}

void GameManager::TransformVisualPieceToH1(const QString& word, Square home, QVector3D step)
{
    if (BoardNode* node = GetSceneObject(word))
        node->SetPlace(node->Place() + step * Across(home, H1));
}

QVector3D GameManager::PiecePosition(const QString& word, Square square) const
{
    const Square seen = AsSeen(square);
    // Counted from h1, where the template stands: e4 is 3 files and 3 ranks away for White, but 4
    // and 4 for Black, who sees it in the place of d5.
    const QVector3D way = Across(float(BoardSide - seen.File) * FileFactor, float(seen.Rank - 1) * RankFactor);
    // The marker step points from a8 to h1, so files and ranks are negated to go back from h1.
    return GetSceneObject(word)->Place() + MarkerStep() * way * QVector3D(-1, HeightFactor, -1);
}

BoardNode* GameManager::GetSceneObject(const QString& word) const
{
    return _board->Find(word.contains("Particle") ? word : "chessboard_min2/" + word);
}

BoardNode* GameManager::PieceOn(Square square) const
{
    // A destroyed piece keeps its name until the frame ends, but has left the layer.
    const QList<QQuickItem*> pieces = _board->PieceLayer->childItems();
    const auto found = std::ranges::find(pieces, BoardNames::Piece(square), &QObject::objectName);
    return found == pieces.end() ? nullptr : qobject_cast<BoardNode*>(*found);
}

void GameManager::Position2Board()
{
    for (const auto& [piece, square] : Rules::ReadEntries(chessEngine.c0_position))
        CreatePiece(PieceLongType(piece.Kind, piece.Colour), square);
}

void GameManager::CreatePiece(GameTypeEnum type, Square square)
{
    const QString word = Helpers::GetPieceString(chessEngine, type);
    BoardNode* piece = GetSceneObject(word)->Clone(_board->PieceLayer, PiecePosition(word, square));
    _storage.InitBaseBoardObject(piece, type);
    GetComponent<BasePiece>(piece)->Init();
    // PieceOn searches by this name, so it holds the square of the rules and not the one seen.
    piece->setObjectName(BoardNames::Piece(square));
    const bool isBlack = Helpers::GetSpriteColor(type) == GameTypeColor::Black;
    // The piece takes its colour from the material of the marker rook on its side, not from the
    // template.
    piece->SetMaterial(_board->Find(isBlack ? BlackMarker : WhiteMarker)->Material());
}

void GameManager::RemovePieces()
{
    // childItems returns its own list, so pieces that leave the layer do not disturb the loop.
    for (QQuickItem* piece : _board->PieceLayer->childItems())
        DestroyObject(qobject_cast<BoardNode*>(piece), true);
}

void GameManager::HideBlankPieces()
{
    for (const PieceTemplate& each : PieceTemplates) {
        if (auto* piece = GetComponent<BasePiece>(GetSceneObject(each.Word)))
            piece->Hide();
    }
}

void GameManager::CreateActiveParticles()
{
    const BoardNode* source = GetSceneObject(BoardNames::SelectionMarker);
    _dragParticleActive = source->Clone(source->parentItem(), source->Place());
    _dragParticleActive->setObjectName("DragParticle_active");
    // Kept in the same storage as the pieces, so OnMatchQuit clears it away with them.
    _storage.InitBaseBoardObject(_dragParticleActive, GameTypeEnum::DragParticle);
}

Routine GameManager::ShowAnimationInit()
{
    co_await Seconds(PulseDelay);
    for (const Ref<BasePiece>& piece : ComponentsUnder<BasePiece>(_board)) {
        // When the engine plays both sides, GetColorYouPiece answers Black, so the black pieces
        // pulse.
        if (piece->GetPieceColor() == GetColorYouPiece())
            piece->PlayPulseAnimation();
    }
}
