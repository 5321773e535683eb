#pragma once

#include <QString>

#include <optional>

struct Stars
{
    QString Star1, Star2, Star3;

    bool operator==(const Stars&) const = default;
};

struct FEN
{
    QString StartPosition;

    bool operator==(const FEN&) const = default;
};

struct MathInfo
{
    QString Players, Title, Description;

    bool operator==(const MathInfo&) const = default;
};

/// A level as an XML file has it. Such files are the sources of a daily list.
struct Level
{
    ::Stars Stars;
    ::FEN FEN;
    ::MathInfo MathInfo;
    QString Boost, PlayerMove, TimeType, TimeToStep, TimeToGame, LevelType, TimeToStrength, PieceColor, WaitMove;
    bool Lock = false;

    QString ToXml() const;
    /// Nothing when the text is not XML with a root element "Level".
    static std::optional<Level> FromXml(const QString& xml);

    bool operator==(const Level&) const = default;
};

/// Makes a Level from the few values that differ between levels, and writes it.
class LevelContainer
{
public:
    LevelContainer(const QString& playerMove, const QString& fen, const QString& timeType, const QString& levelType,
                   const QString& pieceColor, const QString& description, bool isLock);
    /// A copy without the description, saved at once over whatever the file held.
    LevelContainer(const LevelContainer& level, const QString& fileName, bool isLock);
    /// A copy without the description, with its XML generated.
    explicit LevelContainer(const ::Level& level);

    void GenerateXML();
    /// Writes XML as it was last generated. Throws FileError.
    void Save(const QString& fileName);

    /// As last generated.
    QString XML;
    QString PlayerMove;
    QString FEN;
    QString TimeType;
    QString LevelType;
    QString PieceColor;
    QString Description;
    bool IsSave = false;
    bool IsLock = false;
    ::Level Level;

private:
    /// The Level of the values above.
    void BuildLevel();
};
