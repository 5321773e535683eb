#pragma once

// The enumerations that levels, matches and boards share. Level packs and saved games store their values.

/// The kind of a board object. The black pieces follow the white ones in the same order.
enum class GameTypeEnum
{
    WhiteBishop,
    WhiteKing,
    WhiteKnight,
    WhitePawn,
    WhiteQueen,
    WhiteRook,
    BlackBishop,
    BlackKing,
    BlackKnight,
    BlackPawn,
    BlackQueen,
    BlackRook,
    ChessCell,
    ChessBoard,
    MoveParticle,
    DragParticle,
    Plane,
    None
};

/// A piece without its colour.
enum class GameRulesType
{
    Undefined,
    Queen,
    Rook,
    Bishop,
    Knight,
    King,
    Pawn
};

enum class GameTypeColor
{
    Black = -1,
    None = 0,
    White = 1
};

/// Who makes a move.
enum class PlayerType
{
    PlayerMove,
    AiMove
};

/// The time control of a level.
enum class TimeType
{
    LimitTimeAllGame,
    LimitTimeGame,
    LimitTimeMove,
    DelayedControl,
    BronsteinControl,
    FisherControl,
    LimitCountMove,
    UnLimit
};

/// The kind of a recorded move or of a message on the board.
enum class MessType
{
    None,
    Simple,
    /// A capture.
    Broken,
    MoveAI,
    MovePlayer,
    Check,
    CheckmateWin,
    CheckmateLose,
    /// Stalemate.
    Pat,
    MoveBack
};

enum class GameTypeEffect
{
    None,
    Destroy
};

enum class Orientation
{
    Horisontal,
    Vertical
};

// clang-format off
/// The squares, file by file.
enum class GameCells
{
    A1, A2, A3, A4, A5, A6, A7, A8,
    B1, B2, B3, B4, B5, B6, B7, B8,
    C1, C2, C3, C4, C5, C6, C7, C8,
    D1, D2, D3, D4, D5, D6, D7, D8,
    E1, E2, E3, E4, E5, E6, E7, E8,
    F1, F2, F3, F4, F5, F6, F7, F8,
    G1, G2, G3, G4, G5, G6, G7, G8,
    H1, H2, H3, H4, H5, H6, H7, H8,
};
// clang-format on
