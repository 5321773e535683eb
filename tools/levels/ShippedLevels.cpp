/*
 * Lines of text are split at their bars, and Line takes the fields off the front one by one to
 * fill level records or the daily list. ReadLines gives each Line a prefix such as "path:12: ", so
 * a fault in a field is reported with its place. The finished lists are then checked again as a
 * whole by Checked, and Build writes them as streams.
 */
#include "levels/ShippedLevels.h"

#include "data/files/AppPath.h"
#include "levels/LevelFiles.h"

#include <QDir>

namespace {

/// By the number of moves to mate, from 1.
constexpr const char* PuzzleFiles[] = {"levels/light.txt", "levels/medium.txt", "levels/hard.txt"};
constexpr const char* FreeFile = "levels/free.txt";
constexpr const char* DailyFile = "daily.txt";

constexpr int MaxStrength = 6;
// A day in seconds, which also serves as the upper end of the move budget.
constexpr int MaxLimit = 24 * 3600;

/// The fields of one line, taken from left to right.
class Line
{
public:
    // The split keeps empty fields, so an empty column is reported at its own place and does not
    // shift the later ones.
    Line(QString place, const QString& text) : _place(std::move(place)), _fields(text.split('|')) {}

    QString Fen()
    {
        const QString fen = Next("a FEN");
        if (const auto fault = LevelPack::FindFault(fen))
            throw BuilderError(_place + *fault);
        return fen;
    }

    /// Whether the field is the second of the two words.
    bool Choice(const QString& no, const QString& yes)
    {
        const QString expected = no + " or " + yes;
        const QString word = Next(expected);
        if (word != no && word != yes)
            Fail(expected);
        return word == yes;
    }

    // Both ends are allowed. Text that is no number, or too large for an int, fails with the same
    // message as a number out of range, such as "expected a strength from 1 to 6".
    int Number(const QString& what, int least, int most)
    {
        const QString expected = QString("%1 from %2 to %3").arg(what).arg(least).arg(most);
        bool isNumber = false;
        const int number = Next(expected).toInt(&isNumber);
        if (!isNumber || number < least || number > most)
            Fail(expected);
        return number;
    }

private:
    // Each call uses up a field, so the callers must ask for the fields in the order of the
    // columns.
    QString Next(const QString& expected)
    {
        if (_fields.isEmpty())
            Fail(expected);
        return _fields.takeFirst().trimmed();
    }

    [[noreturn]] void Fail(const QString& expected) const { throw BuilderError(_place + "expected " + expected); }

    QString _place;
    QStringList _fields;
};

/// Without the blank lines and the comments.
std::vector<Line> ReadLines(const QString& folder, const char* fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    std::vector<Line> lines;
    // The count goes up before blank lines and comments are dropped, so the reported number is the
    // one an editor shows.
    for (int number = 0; const QString& text : File::ReadAllText(path).split('\n')) {
        ++number;
        if (!text.trimmed().isEmpty() && !text.trimmed().startsWith('#'))
            lines.emplace_back(QString("%1:%2: ").arg(path).arg(number), text);
    }
    return lines;
}

// The index is the size of the list before the level is added, so the first level gets 0 and the
// numbering runs on across the files. The returned reference holds until the next level is added,
// which may move the list.
LevelData& AddLevel(LevelList& levels, Line& line, int moves)
{
    LevelData& level = levels.emplace_back(PuzzleRecord(line.Fen(), moves, static_cast<int>(levels.size())));
    level.Title = level.Description = "";
    level.Lock = line.Choice("open", "locked");
    return level;
}

void AddFreeLevel(LevelList& levels, Line& line)
{
    LevelData& level = AddLevel(levels, line, 0);
    level.LevelType = LevelTargetEnum::Free;
    level.PieceColor = qToUnderlying(line.Choice("white", "black") ? GameTypeColor::Black : GameTypeColor::White);
    level.TimeType = static_cast<TimeType>(line.Number("a time control", 0, qToUnderlying(TimeType::UnLimit)));
    level.ChessChessStrength = line.Number("a strength", 1, MaxStrength);
    level.TimeToGame = line.Number("seconds a game", 0, MaxLimit);
    level.TimeToStep = line.Number("seconds a move", 0, MaxLimit);
    level.PlayerMove = line.Number("a move budget", 0, MaxLimit);
}

template <typename T>
T Checked(T content, const QString& name)
{
    if (const auto fault = LevelPack::FindFault(content))
        throw BuilderError(name + ": " + *fault);
    return content;
}

} // namespace

LevelList ShippedLevels::ReadLevels(const QString& contentFolder)
{
    LevelList levels;
    // The place of a file in the list is its number of moves: light.txt gives 1, medium.txt 2 and
    // hard.txt 3.
    for (int moves = 0; const char* fileName : PuzzleFiles) {
        ++moves;
        for (Line& line : ReadLines(contentFolder, fileName))
            AddLevel(levels, line, moves);
    }
    for (Line& line : ReadLines(contentFolder, FreeFile))
        AddFreeLevel(levels, line);
    return Checked(std::move(levels), contentFolder);
}

QStringList ShippedLevels::ReadDailies(const QString& contentFolder)
{
    QStringList fens{""};
    for (Line& line : ReadLines(contentFolder, DailyFile))
        fens.append(line.Fen());
    return Checked(fens, DailyFile);
}

void ShippedLevels::Build(const QString& contentFolder, const QString& outputFolder)
{
    // Both lists are read before the first write, so a fault in daily.txt also leaves the level
    // file as it was.
    const LevelList levels = ReadLevels(contentFolder);
    const QStringList dailies = ReadDailies(contentFolder);
    WriteStream(QDir(outputFolder).filePath(AppPath::LevelsFile()), levels);
    WriteStream(QDir(outputFolder).filePath(AppPath::DailyFile()), dailies);
}
