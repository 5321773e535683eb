#pragma once

#include "framework/constants/GameEnums.h"

#include <QString>

#include <map>

/// The names of resources.
namespace Strings {

/// The template of each piece.
inline const std::map<GameTypeEnum, QString> UriResourceDictionaryPiece{
    {GameTypeEnum::WhiteBishop, "Prefabs/White/Bishop_White"}, {GameTypeEnum::WhiteKing, "Prefabs/White/King_White"},
    {GameTypeEnum::WhiteKnight, "Prefabs/White/Knight_White"}, {GameTypeEnum::WhitePawn, "Prefabs/White/Pawn_White"},
    {GameTypeEnum::WhiteQueen, "Prefabs/White/Queen_White"},   {GameTypeEnum::WhiteRook, "Prefabs/White/Rook_White"},
    {GameTypeEnum::BlackBishop, "Prefabs/Black/Bishop_Black"}, {GameTypeEnum::BlackKing, "Prefabs/Black/King_Black"},
    {GameTypeEnum::BlackKnight, "Prefabs/Black/Knight_Black"}, {GameTypeEnum::BlackPawn, "Prefabs/Black/Pawn_Black"},
    {GameTypeEnum::BlackQueen, "Prefabs/Black/Queen_Black"},   {GameTypeEnum::BlackRook, "Prefabs/Black/Rook_Black"},
};

/// The templates of a square and of the board.
inline const std::map<GameTypeEnum, QString> UriResourceDictionaryOtherObject{
    {GameTypeEnum::ChessCell, "Prefabs/Cell"},
    {GameTypeEnum::ChessBoard, "Prefabs/ChessBoard"},
};

/// Empty, as no square has a template of its own.
inline const std::map<GameCells, QString> UriResourceDictionaryCells;

/// The text key of each piece's description in the tutorial.
inline const std::map<GameRulesType, QString> RulesPieceDescription{
    {GameRulesType::Bishop, "GameRulesType.Bishop"}, {GameRulesType::King, "GameRulesType.King"},
    {GameRulesType::Knight, "GameRulesType.Knight"}, {GameRulesType::Pawn, "GameRulesType.Pawn"},
    {GameRulesType::Queen, "GameRulesType.Queen"},   {GameRulesType::Rook, "GameRulesType.Rook"},
};

/// The sprite of each piece in the tutorial.
inline const std::map<GameRulesType, QString> PieceWhiteTexture{
    {GameRulesType::Bishop, "w-bishop"}, {GameRulesType::King, "w-king"},   {GameRulesType::Knight, "w-knight"},
    {GameRulesType::Pawn, "w-pawn"},     {GameRulesType::Queen, "w-queen"}, {GameRulesType::Rook, "w-rook"},
};

inline const std::map<GameRulesType, QString> PieceBlackSprite{
    {GameRulesType::Bishop, "b-bishop"}, {GameRulesType::King, "b-king"},   {GameRulesType::Knight, "b-knight"},
    {GameRulesType::Pawn, "b-pawn"},     {GameRulesType::Queen, "b-queen"}, {GameRulesType::Rook, "b-rook"},
};

// The templates of a level card, a leaderboard row, a row of the move history and a move message.
inline constexpr char PathLevelItem[] = "Prefabs/UI/ListView/UITaskItemPlay";
inline constexpr char PathStatItem[] = "Prefabs/UI/Stats/UIStatsItem";
inline constexpr char PathStatMove[] = "Prefabs/UI/Stats/UIMoveItem";
inline constexpr char PathMessItem[] = "Prefabs/UI/Game/UIMoveProgress";

} // namespace Strings
