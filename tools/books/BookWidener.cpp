/*
 * Turns hand-written opening lines into two books by visiting positions in order of rarity.
 * AddLine records the moves of each line and queues the positions they are played from; Widen then
 * fills one book after the other from that queue. Each visit rates the legal moves with a shallow
 * search, queues the plausible replies, and keeps moves that a deeper search and a material check
 * both accept. The queue, the visited hashes and the line moves are shared by both books, so all
 * lines must be added before Widen is called.
 */
#include "books/BookWidener.h"

#include "books/MaterialSearch.h"
#include "chess/rules/Perft.h"
#include "chess/search/LegalMoves.h"

#include <algorithm>
#include <ostream>

using Search::MoveStructs;

namespace {

/// The half-moves searched after each move to rate it.
constexpr int RatingDepth = 3;

/// The most centipawns that a move may lose and still be played from the books, or still be expected of a player.
constexpr int MostLossOfALineMove = 80;
constexpr int MostLossOfAnEngineMove = 25;
constexpr int MostLossOfAPlayerMove = 90;
constexpr std::size_t MostEngineMoves = 4;

/// The deeper search must agree: no book move scores this many centipawns below level, or below the best move.
constexpr int UnsoundDeficit = 90;

/// A position's rarity grows with each half-move that leads to it; off the lines, also by the move's loss.
constexpr int RarityOfALineMove = 5;
// Leaving the lines costs as much as many line moves: a move that loses 30 adds 80, the same as 16
// half-moves along a line.
constexpr int RarityOfAnotherMove = 50;

ChessEngine GameAfter(const std::string& line)
{
    ChessEngine game;
    game.c0_set_start_position(line);
    return game;
}

// Takes the game by value, so the caller's position stays as it was and can be used for the next
// move.
ChessEngine GameAfter(ChessEngine game, MoveStructs move)
{
    Rules::Play(game, Rules::ListedMove::Parse(move.ToString().value()).value());
    return game;
}

bool Contains(const std::vector<MoveStructs>& moves, MoveStructs move)
{
    return std::ranges::count(moves, move) > 0;
}

} // namespace

Search::Board SearchBoardOf(const ChessEngine& game)
{
    Search::Board board;
    if (!board.ParseFEN(game.GetCurrentFEN()))
        throw std::logic_error("the search engine cannot read " + game.GetCurrentFEN());
    return board;
}

BookWidener::BookWidener(std::ostream& notes) : _notes(notes), _engine(std::make_unique<Search::ChessEngine>())
{
    // Scores must come from a search, not from an opening book.
    _engine->UseBooks = false;
}

void BookWidener::AddLine(const std::string& pgn)
{
    ChessEngine game = GameAfter("");
    game.SetLog([this](const std::string& message) { _notes << message << '\n'; });
    const std::string line = game.c0_get_moves_from_PGN(pgn);
    if (game.c0_errflag || line.empty())
        throw std::runtime_error("cannot read the line " + pgn);

    int rarity = 0;
    for (const std::string_view text : Rules::SplitMoveList(line)) {
        const MoveStructs move = MoveStructs::ParseRegularCAN(text);
        // Keyed by the position before the move, so lines that reach the same position by
        // different orders pool their moves.
        std::vector<MoveStructs>& known = _lineMoves[SearchBoardOf(game).GetHashCode()];
        if (!Contains(known, move))
            known.push_back(move);
        if (known.size() > MostMovesOfABookPosition)
            throw std::runtime_error("too many moves for one position in the line " + pgn);
        // Queued before the move is played, with rarity 0, 5, 10 and so on. The position after a
        // line's last move is not queued here.
        Enqueue(game, rarity);
        game = GameAfter(game, move);
        rarity += RarityOfALineMove;
    }
}

Books BookWidener::Widen()
{
    Books books;
    // The order matters: the first call takes the likeliest positions, and the second goes on with
    // what is left in the same queue.
    books.BuiltIn = FillBook();
    books.Resource = FillBook();
    return books;
}

Book BookWidener::FillBook()
{
    Book book;
    std::size_t moveCount = 0;
    // Moves that may still be added, with the index of their position in the book, sorted by loss
    // over the whole book.
    std::multimap<int, std::pair<std::size_t, MoveStructs>> sparesByLoss;
    while (book.size() < BookPositionCount) {
        const auto draft = VisitNext();
        if (!draft)
            continue;
        for (const auto& [move, loss] : draft->Spares)
            sparesByLoss.insert({loss, {book.size(), move}});
        moveCount += draft->Position.Moves.size();
        book.push_back(draft->Position);
    }

    // Every position has at least one move, so 1714 positions leave room for at most 1041 more.
    // The spares with the smallest loss fill it until the count is exactly right.
    for (auto spare = sparesByLoss.begin(); spare != sparesByLoss.end() && moveCount < BookMoveCount;
         ++spare, ++moveCount)
        book[spare->second.first].Moves.push_back(spare->second.second);
    if (moveCount != BookMoveCount)
        throw std::runtime_error("a book would have " + std::to_string(moveCount) + " moves");
    return book;
}

std::optional<BookWidener::Draft> BookWidener::VisitNext()
{
    if (_waiting.empty())
        throw std::runtime_error("the lines lead to too few positions");
    // Takes the position with the lowest rarity. Equal ones leave in the order they were queued,
    // which keeps the result repeatable.
    const auto next = _waiting.extract(_waiting.begin());
    const ChessEngine game = GameAfter(next.mapped());
    Search::Board board = SearchBoardOf(game);
    // The built-in book cannot hold a hash of 0.
    if (board.GetHashCode() == 0 || !_visited.insert(board.GetHashCode()).second)
        return std::nullopt;

    const auto moves = RateMoves(game, board);
    // Replies are queued even if this position ends up without a book move. From rarity 10, a
    // reply that loses 30 is queued at 10 + 50 + 30 = 90.
    for (const auto& [move, loss] : moves) {
        if (loss <= MostLossOfAPlayerMove)
            Enqueue(GameAfter(game, move), next.key() + RarityOfAnotherMove + loss);
    }
    const Draft draft = ChooseMoves(game, board, moves);
    return draft.Position.Moves.empty() ? std::nullopt : std::optional(draft);
}

/// Best first. A book move cannot promote, so promotions are left out.
std::vector<BookWidener::RatedMove> BookWidener::RateMoves(const ChessEngine& game, Search::Board& board)
{
    std::vector<RatedMove> rated;
    for (const MoveStructs move : Search::LegalMoves(board)) {
        // Loss first holds the opponent's score after the move, so the lowest is the best.
        // Subtracting the best then makes it a loss: -40, -15 and 20 become 0, 25 and 60.
        if (!move.promote)
            rated.push_back({move, Score(GameAfter(game, move), RatingDepth)});
    }
    std::ranges::stable_sort(rated, {}, &RatedMove::Loss);
    const int best = rated.empty() ? 0 : rated.front().Loss;
    for (RatedMove& move : rated)
        move.Loss -= best;
    return rated;
}

BookWidener::Draft BookWidener::ChooseMoves(const ChessEngine& game, const Search::Board& board,
                                            const std::vector<RatedMove>& moves)
{
    Draft draft{{game.c0_moveslist, board.GetHashCode()}};
    std::vector<MoveStructs>& chosen = draft.Position.Moves;
    // A score of 30 gives a floor of -60, while -50 counts as 0 and gives -90. A move must score
    // above the floor, not just reach it.
    const int floor = std::max(Score(game, BookProofDepth), 0) - UnsoundDeficit;
    const auto isSound = [&](MoveStructs move) {
        return KeepsMaterial(board, move) && -Score(GameAfter(game, move), BookProofDepth) > floor;
    };

    const auto written = _lineMoves.find(board.GetHashCode());
    for (const auto& [move, loss] : moves) {
        if (written == _lineMoves.end() || !Contains(written->second, move))
            continue;
        if (loss <= MostLossOfALineMove && isSound(move))
            chosen.push_back(move);
        else
            _notes << "left out, as too risky: " << move.ToString().value() << " after " << game.c0_moveslist << '\n';
    }
    // Where a line's move survives, the lines decide alone and the engine adds nothing.
    if (!chosen.empty())
        return draft;

    for (const RatedMove& rated : moves) {
        // Moves are sorted by loss, so the first one over the limit ends the search. One move is
        // chosen and at most three become spares.
        if (rated.Loss > MostLossOfAnEngineMove || chosen.size() + draft.Spares.size() == MostEngineMoves)
            break;
        if (!isSound(rated.Move))
            continue;
        if (chosen.empty())
            chosen.push_back(rated.Move);
        else
            draft.Spares.push_back(rated);
    }
    return draft;
}

/// For the side to move.
int BookWidener::Score(const ChessEngine& game, int depth)
{
    std::optional<std::string> move;
    // The move found is ignored; only the score in the report is wanted.
    _engine->GetNextMove(game.GetCurrentFEN(), "", depth, move);
    return _engine->LastReport().Score;
}

void BookWidener::Enqueue(const ChessEngine& game, int rarity)
{
    // Positions beyond the engine's move limit for opening books are not queued.
    if (SearchBoardOf(game).Moves() <= Search::ChessEngine::Settings_Default_OpeningBookMaxMoveNo)
        _waiting.emplace(rarity, game.c0_moveslist);
}
