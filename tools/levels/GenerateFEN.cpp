#include "levels/GenerateFEN.h"

#include "data/files/AppPath.h"
#include "data/files/SaveJson.h"
#include "data/progress/LevelProgress.h"
#include "levels/LevelContainer.h"
#include "levels/LevelFiles.h"

#include <ostream>

namespace {

constexpr unsigned LockedPercent = 40;
constexpr int OpenLevelsPerMerge = 3;

constexpr const char* NewPackFile = "Levels_new.bin";

bool HasPosition(const LevelList& levels, const QString& fen)
{
    return std::ranges::count(levels, fen, &LevelData::FEN) > 0;
}

} // namespace

GenerateFEN::GenerateFEN(const QString& folder, unsigned seed, std::ostream& log)
    : _folder(folder), _random(seed), _log(log)
{}

void GenerateFEN::GeneratedLevelContainer()
{
    if (lines.isEmpty())
        throw BuilderError("no positions are collected: put collect before this step");

    levels.emplace();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (steps[i] == LEVEL_TYPE)
            levels->push_back(PuzzleRecord(lines[i], LEVEL_TYPE, static_cast<int>(levels->size())));
    }
    Log("Complete");
}

void GenerateFEN::LoadMasterLevels()
{
    levelsBuild = ReadPack(_folder.filePath(AppPath::LevelsFile()));
}

void GenerateFEN::LoadSlaveLevels()
{
    levels = ReadLevelsJson(_folder.filePath("Levels_master.level"));
}

void GenerateFEN::Merge()
{
    LevelList& pack = Pack();
    int taken = 0;
    for (LevelData& level : WorkingList()) {
        level.Title = level.Description = "";
        if (HasPosition(pack, level.FEN))
            continue;

        level.LevelNumber = static_cast<int>(pack.size());
        level.LevelType = PuzzleCategory(LEVEL_TYPE);
        if (++taken > OpenLevelsPerMerge && SetRandomPreminum())
            level.Lock = true;
        pack.insert(pack.begin(), level);
        Log(QString("Add Level = %1 is Lock = %2").arg(level.LevelNumber).arg(level.Lock ? "True" : "False"));
    }
}

void GenerateFEN::SetPremium(int countPremium)
{
    for (LevelData& level : WorkingList()) {
        if (level.LevelNumber > countPremium && SetRandomPreminum()) {
            level.Lock = true;
            Log(QString("Add Level premium= %1").arg(level.LevelNumber));
        }
    }
}

bool GenerateFEN::SetRandomPreminum()
{
    return _random() % 100 < LockedPercent;
}

void GenerateFEN::FindNotSavedGame(const QString& savesFolder)
{
    LevelList source = ReadPack(_folder.filePath("Levels_old.bin"));
    if (!Directory::Exists(savesFolder))
        throw FileError(savesFolder, "there is no such folder");

    for (const QString& path : Directory::GetFiles(savesFolder, "*.save")) {
        try {
            AddSolvedLevel(source, path);
        } catch (const FileError& error) {
            Log(error.what());
        }
    }
    WriteStream(_folder.filePath(AppPath::LevelsFile()), source);
}

void GenerateFEN::AddSolvedLevel(LevelList& pack, const QString& savePath)
{
    QString fault;
    const auto progress = LevelProgress::FromJson(File::ReadAllText(savePath), &fault);
    if (!progress)
        throw FileError(savePath, fault);

    const LevelData& saved = *progress->LevelData;
    if (!progress->IsFinished() || HasPosition(pack, saved.FEN)) {
        Log("Level exist or not finished ");
        return;
    }
    if (const auto unplayable = LevelPack::FindFault(saved.FEN))
        throw FileError(savePath, *unplayable);

    // The count is the first free number, whether or not the pack has its newest level in front.
    LevelData level = PuzzleRecord(saved.FEN, LEVEL_TYPE, static_cast<int>(pack.size()));
    level.LevelType = saved.LevelType;
    pack.insert(pack.begin(), level);
    Log(QString("Add %1 Save count = %2").arg(level.LevelNumber).arg(pack.size()));
}

QString GenerateFEN::DailySourcePath(int number) const
{
    return _folder.filePath(QString("4/ltemp_%1.xml").arg(number));
}

void GenerateFEN::SaveDailySources(int firstNumber)
{
    for (int number = firstNumber; const LevelData& level : WorkingList()) {
        LevelContainer container(QString::number(level.PlayerMove), level.FEN,
                                 QString::number(qToUnderlying(level.TimeType)),
                                 QString::number(qToUnderlying(level.LevelType)), QString::number(level.PieceColor),
                                 level.Description, level.Lock);
        container.GenerateXML();
        container.Save(DailySourcePath(number));
        Log("Wrote " + DailySourcePath(number++));
    }
}

void GenerateFEN::GenerateDailyLevels()
{
    QStringList fens;
    std::optional<int> firstMissing;
    bool hasGap = false;
    for (int number = 0; number < MaxDailySources; ++number) {
        const QString path = DailySourcePath(number);
        std::optional<Level> level;
        try {
            level = Level::FromXml(File::ReadAllText(path));
            if (!level)
                Log(path + " is no level file");
        } catch (const FileError& error) {
            Log(error.what());
        }
        if (level) {
            fens.append(level->FEN.StartPosition);
            hasGap = firstMissing.has_value();
        } else {
            firstMissing = firstMissing.value_or(number);
        }
    }
    if (fens.isEmpty())
        throw BuilderError("there are no daily sources such as " + DailySourcePath(0));

    WriteStream(_folder.filePath(AppPath::DailyFile()), fens);
    File::WriteAllText(_folder.filePath("daily.level"), SaveJson::Dump(std::vector(fens.begin(), fens.end())));
    Log(QString("Wrote a daily list of %1 entries").arg(fens.size()));

    if (hasGap)
        throw BuilderError("a gap at " + DailySourcePath(*firstMissing) + " shifts every later day");
    if (const auto fault = LevelPack::FindFault(fens))
        Log("The game would refuse this list: " + *fault);
}

void GenerateFEN::SaveBIN()
{
    WriteStream(_folder.filePath(NewPackFile), WorkingList());
}

void GenerateFEN::SaveMergeBIN()
{
    levels = Pack();
    SaveBIN();
}

void GenerateFEN::SaveTXT()
{
    WriteLevelsJson(_folder.filePath("Levels_new.level"), WorkingList());
}

void GenerateFEN::UpdateView()
{
    const auto describe = [](const std::optional<LevelList>& list) {
        if (!list || list->empty())
            return QString("no levels");
        const auto [lowest, highest] = std::ranges::minmax(*list, {}, &LevelData::LevelNumber);
        return QString("%1 levels, numbered %2 to %3")
            .arg(list->size())
            .arg(lowest.LevelNumber)
            .arg(highest.LevelNumber);
    };
    if (levelsBuild && !levelsBuild->empty()) {
        const auto [lowest, highest] = std::ranges::minmax(*levelsBuild, {}, &LevelData::LevelNumber);
        index = static_cast<int>(levelsBuild->size());
        indexMin = lowest.LevelNumber;
        indexMax = highest.LevelNumber;
    }
    Log(QString("Collected: %1 positions").arg(lines.size()));
    Log("Working list: " + describe(levels));
    Log("Pack: " + describe(levelsBuild));
}

LevelList& GenerateFEN::WorkingList()
{
    if (!levels)
        throw BuilderError("there is no working list: put load-slave or generate before this step");
    return *levels;
}

LevelList& GenerateFEN::Pack()
{
    if (!levelsBuild)
        throw BuilderError("no pack is loaded: put load-master before this step");
    return *levelsBuild;
}

void GenerateFEN::Log(const QString& line)
{
    _log << line.toStdString() << std::endl;
}
