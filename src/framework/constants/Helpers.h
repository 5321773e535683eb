#pragma once

#include "framework/constants/GameEnums.h"

#include <QDateTime>
#include <QString>

class ChessEngine;

/// Small answers that many screens and boards need.
namespace Helpers {

/// "w-bishop" to "b-rook"; empty for what is not a piece.
QString GetSpriteName(GameTypeEnum type);
GameTypeColor GetSpriteColor(GameTypeEnum type);
/// The white kind of a black piece. Any other kind stays as it is.
GameTypeEnum GetWhiteSpriteName(GameTypeEnum type);
/// The name of a piece's scene object. The player's knights and the opponent's differ, as they face different ways.
QString GetPieceString(const ChessEngine& rules, GameTypeEnum type);
/// Throws std::out_of_range, naming "color" or "piece", unless the two make a piece.
GameTypeEnum GetGameRulesType(GameTypeColor color, GameRulesType piece);

/// The seconds to wait before the engine's move is played, given the seconds that its search took.
double CalculatePause(double time, TimeType timeType, double secondsPerMove);

/// Checks a position in the editor's own form, which has a slash after every rank, for its shape and both kings.
bool CheckFENValid(const QString& fen);
/// Black when the second field is "b", otherwise White.
GameTypeColor GetColorFirstMove(const QString& fen);

/// Whether the screen's smaller side is at least 600 density-independent pixels. The first answer stands.
bool IsTablet();

/// Reads ISO 8601 or the general form of the device's language. Anything else gives the smallest date with
/// `isMinValue`, and the present time without it.
QDateTime TryParseDateTime(const QString& text, bool isMinValue);

} // namespace Helpers
