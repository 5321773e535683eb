#pragma once

#include "framework/constants/GameEnums.h"

#include <QString>

/// One piece movement of a match. Castling is two of them, the king's and then the rook's.
struct MessageOnBoard
{
    PlayerType Type = PlayerType::PlayerMove;
    QString Move;     ///< As in "e2-e4"; a promotion or a capture adds nothing.
    QString Time{""}; ///< Always empty.
    GameTypeEnum Piece = GameTypeEnum::WhiteBishop;
    bool Castling = false;                         ///< This is the rook's half of a castling.
    GameTypeEnum BrokenPiece = GameTypeEnum::None; ///< What the movement captured.

    bool operator==(const MessageOnBoard&) const = default;
};
