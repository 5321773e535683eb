#pragma once

#include "chess/model/Board.h"

#include <string>
#include <string_view>

/// The model's texts: FEN, coordinate notation ("e7e8q") and SAN ("exd8=Q+").
namespace ChessModel::Utils {

/// The piece of a FEN letter, or null.
const Piece* GetPieceFromChar(char letter);

/// The queen, rook, bishop or knight of the side to move for its letter in either case; otherwise null.
const Piece* GetPromotionType(bool whiteTurn, char letter);

std::string GetFEN(const Board& board);

/// Nothing unless the FEN is well formed. Whether the position is possible is for `VerifyState` to say.
std::optional<Board> GetFENBoard(std::string_view fen);

/// Whether each side has one king, no pawn stands on the first or last rank, and the waiting side is not in check.
bool VerifyState(const Board& board);

std::uint64_t GetHash(const Board& board);

std::string GetCAN(const Move& move);

/// The legal move with this coordinate notation, or null.
std::shared_ptr<Move> GetCANMove(const Board& board, std::string_view can);

/// The SAN of a move up to its check mark. The board is the one before the move.
std::string GetSANBegin(const Board& board, const Move& move);

/// The check mark, "+" or "#" or none, of the move that led to this board.
std::string GetSANEnd(const Board& board);

/// The number that goes before the next move: "12." for White, "12..." for Black.
std::string GetSANIndex(const Board& board);

/// The legal move with this SAN, or null.
std::shared_ptr<Move> GetSANMove(const Board& board, std::string_view san);

std::string GetNotation(int position);
char GetFileNotation(int file);
char GetRankNotation(int rank);
std::optional<int> GetFile(char letter);
std::optional<int> GetRank(char digit);
std::optional<int> GetPosition(std::string_view notation);

} // namespace ChessModel::Utils
