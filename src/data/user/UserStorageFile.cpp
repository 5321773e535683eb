#include "data/Saturate.h"
#include "data/files/AppPath.h"
#include "data/files/SaveJson.h"
#include "data/user/IThemeChoice.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "platform/ports/IClock.h"

#include <QLocale>

namespace {

constexpr const char* EnergyKey = "UserEnergyBoost";
constexpr const char* EnergyTimerKey = "UserEnergyTimer";
// The blanks at the end of these two are part of the format.
constexpr const char* BoardThemeKey = "UserThemesBoardId ";
constexpr const char* PieceThemeKey = "UserThemesPieceId ";
constexpr const char* CountNewLevelKey = "JSONUserUserCountNewLevel";
constexpr const char* CoinsKey = "JSONUserCoinsCount";
constexpr const char* KeyCountKey = "JSONUserKeyCount";
constexpr const char* DailyScoreKey = "JSONUserKeyDailyScore";
constexpr const char* UnlockedBoardsKey = "JSONUserUnlockBoardThemes";
constexpr const char* UnlockedPiecesKey = "JSONUserUnlockPieceThemes";
constexpr const char* DailyIdsKey = "JSONUserCompleteDaily";
constexpr const char* DailyDatesKey = "JSONUserCompleteDailyDates";

/// Written the same on every device, so that a change of language loses nothing.
constexpr const char* TimePattern = "MM/dd/yyyy HH:mm:ss";
/// The pattern that is written, then the general patterns of the cultures that older files were written under.
constexpr const char* ReadTimePatterns[] = {TimePattern,          "M/d/yyyy h:mm:ss AP", "d.M.yyyy H:mm:ss",
                                            "d/M/yyyy H:mm:ss",   "d/M/yyyy h:mm:ss AP", "yyyy/M/d H:mm:ss",
                                            "yyyy-MM-dd H:mm:ss", "d-M-yyyy H:mm:ss",    "yyyy-MM-dd h:mm:ss AP"};

/// Invalid when no pattern fits. A text that fits two, as "10/05/2024" does, is read in the one that gives a time
/// that has come: an older file may have been written day first.
QDateTime ParseTime(const QString& text, const QDateTime& now)
{
    QDateTime ahead;
    for (const char* pattern : ReadTimePatterns) {
        const QDateTime time = QLocale::c().toDateTime(text, pattern);
        if (time.isValid() && time <= now)
            return time;
        if (!ahead.isValid())
            ahead = time;
    }
    return ahead;
}

std::string ListText(const QList<int>& numbers)
{
    return SaveJson::Output(std::vector(numbers.begin(), numbers.end())).dump();
}

/// Reads the values one by one, so that a bad one costs no other.
class StateReader
{
public:
    explicit StateReader(const SaveJson::Input& data) : _data(data) {}

    std::optional<int> Number(const char* key)
    {
        return Read<int>(key, [](const SaveJson::Input& json) {
            if (!json.is_number())
                throw SaveJson::Error("a number was expected");
            // The format takes its numbers through single precision.
            constexpr double Limit = std::numeric_limits<unsigned>::max();
            return Saturate(static_cast<qint64>(static_cast<float>(std::clamp(json.get<double>(), -Limit, Limit))));
        });
    }

    std::optional<QString> Text(const char* key) { return Read<QString>(key, TextOf); }

    std::optional<QList<int>> List(const char* key)
    {
        return Read<QList<int>>(key, [](const SaveJson::Input& json) {
            const SaveJson::Input list = SaveJson::Parse(TextOf(json));
            QList<int> numbers;
            for (const SaveJson::Input& item : SaveJson::Array(list))
                SaveJson::Read(item, numbers.emplace_back());
            return numbers;
        });
    }

    bool HasReadAll() const { return _hasReadAll; }

private:
    static QString TextOf(const SaveJson::Input& json)
    {
        QString text;
        SaveJson::Read(json, text);
        return text;
    }

    template <typename T>
    std::optional<T> Read(const char* key, auto convert)
    {
        try {
            if (const SaveJson::Input* json = SaveJson::Find(_data, key))
                return convert(*json);
        } catch (const SaveJson::Error& error) {
            DebugLogger::Log(QString("%1: %2").arg(key, error.what()));
            _hasReadAll = false;
        }
        return std::nullopt;
    }

    const SaveJson::Input& _data;
    bool _hasReadAll = true;
};

} // namespace

QString UserStorage::StorageFilePath() const
{
    return AppPath::SavesPath() + AppPath::UserDataFile;
}

SaveJson::Output UserStorage::GetState() const
{
    const auto* themes = TryResolve<IThemeChoice>();
    SaveJson::Output state{{EnergyKey, _energy},
                           {EnergyTimerKey, QLocale::c().toString(EnergyRestoringStartTime, TimePattern).toStdString()},
                           {BoardThemeKey, themes ? themes->ThemesBoardId() : 0},
                           {PieceThemeKey, themes ? themes->ThemesPieceId() : 0},
                           {CountNewLevelKey, _countNewLevel},
                           {CoinsKey, _coins},
                           {KeyCountKey, _keyCount},
                           {DailyScoreKey, _dailyScore},
                           {UnlockedBoardsKey, ListText(_unlockedBoards)},
                           {UnlockedPiecesKey, ListText(_unlockedPieces)},
                           {DailyIdsKey, ListText(_dailies.Ids)}};
    if (_dailies.Dates)
        state[DailyDatesKey] = ListText(*_dailies.Dates);
    return state;
}

bool UserStorage::RestoreState(const SaveJson::Input& data)
{
    StateReader file(data);
    _dailyScore = file.Number(DailyScoreKey).value_or(_dailyScore);
    if (const auto energy = file.Number(EnergyKey))
        SetEnergy(*energy);
    // A time in an unknown pattern only starts the restore period anew.
    if (const QDateTime time = ParseTime(file.Text(EnergyTimerKey).value_or(""), Resolve<IClock>().Now());
        time.isValid())
        EnergyRestoringStartTime = time;
    _countNewLevel = file.Number(CountNewLevelKey).value_or(_countNewLevel);
    _coins = file.Number(CoinsKey).value_or(_coins);
    _keyCount = file.Number(KeyCountKey).value_or(_keyCount);
    _dailies = {file.List(DailyIdsKey).value_or(_dailies.Ids), file.List(DailyDatesKey)};

    // Unlocks come first: choosing a theme that is still locked falls back to theme 0.
    _unlockedBoards = file.List(UnlockedBoardsKey).value_or(_unlockedBoards);
    _unlockedPieces = file.List(UnlockedPiecesKey).value_or(_unlockedPieces);
    if (auto* themes = TryResolve<IThemeChoice>()) {
        if (const auto id = file.Number(BoardThemeKey))
            themes->SetThemesBoardId(*id);
        if (const auto id = file.Number(PieceThemeKey))
            themes->SetThemesPieceId(*id);
    }
    return file.HasReadAll();
}
