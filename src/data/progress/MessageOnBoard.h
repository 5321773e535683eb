#pragma once

#include "framework/constants/GameEnums.h"

#include <QString>

/// One piece movement of a match. Castling is two of them, the king's and then the rook's.
///
/// What moved, and how, is fixed when it is made; only what it captured and its castling mark are set later.
class MessageOnBoard
{
public:
    /// `move` is as in "e2-e4": a promotion or a capture adds nothing. `time` is always empty.
    MessageOnBoard(PlayerType type = PlayerType::PlayerMove, QString move = {}, QString time = "",
                   GameTypeEnum piece = GameTypeEnum::WhiteBishop, bool castling = false)
        : Castling(castling), _type(type), _move(std::move(move)), _time(std::move(time)), _piece(piece)
    {}

    PlayerType Type() const { return _type; }
    const QString& Move() const { return _move; }
    const QString& Time() const { return _time; }
    GameTypeEnum Piece() const { return _piece; }

    bool operator==(const MessageOnBoard&) const = default;

    bool Castling = false;                         ///< This is the rook's half of a castling.
    GameTypeEnum BrokenPiece = GameTypeEnum::None; ///< What the movement captured.

private:
    PlayerType _type;
    QString _move;
    QString _time;
    GameTypeEnum _piece;
};
