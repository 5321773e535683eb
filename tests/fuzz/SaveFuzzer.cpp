/*
 * Runs three readers of saved data on mutated text: one level's save, a list of saves and the user
 * file. Each reader takes what parses, writes it out again and demands that its own output can be
 * read. Text that is refused at the first reading is no failure. The seeds come from a launched
 * data room and from a handwritten user file, and the three targets share one set of tokens.
 */
#include "data/DataRoom.h"
#include "data/files/SaveJson.h"
#include "fuzz/Fuzzer.h"

#include <QCoreApplication>

namespace {

void ReadSave(const std::string& text)
{
    if (const auto progress = LevelProgress::FromJson(QString::fromStdString(text)))
        Fuzz::Check(LevelProgress::FromJson(progress->ToJson()).has_value(), "a save can be saved and read again");
}

void ReadList(const std::string& text)
{
    if (const auto items = LevelListItem::ListFromJson(QString::fromStdString(text))) {
        const auto again = LevelListItem::ListFromJson(LevelListItem::ListToJson(*items));
        // Only the number of items is compared, so a changed field inside an item does not fail
        // here.
        Fuzz::Check(again && again->size() == items->size(), "a list can be saved and read again");
    }
}

/// Reads and writes its state without the disk.
struct UnstoredUser : UserStorage
{
    using UserStorage::GetState;
    using UserStorage::RestoreState;
};

void ReadUserFile(const std::string& text)
{
    UnstoredUser user;
    try {
        // Latin-1 turns each byte into one character, and the explicit size keeps zero bytes, so
        // no input is cut short or replaced on its way to the parser.
        user.RestoreState(SaveJson::Object(SaveJson::Parse(QString::fromLatin1(text.data(), std::ssize(text)))));
    } catch (const SaveJson::Error&) {
        return;
    }
    // These changes run on whatever state the input left behind, so odd values in a restored state
    // go through the daily, coin and energy code before it is written.
    user.SetDailyComplete({2024, 5, 15});
    user.ModifyBoostType(UserStorage::UserBoostType::Coins, -1);
    user.ModifyEnergy(1, false);
    // This stands outside the try block on purpose: a SaveJson::Error about our own output must
    // not pass for bad input.
    Fuzz::Check(user.RestoreState(SaveJson::Parse(SaveJson::Dump(user.GetState()))), "a state that we wrote is sound");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    DataRoom room;
    room.Launch();
    // The choice of a theme would save the room's own user.
    Resolve<IThemeChoice>().OnChangeThemesBoard.Clear();
    Resolve<IThemeChoice>().OnChangeThemesPieces.Clear();

    const LevelProgressPtr progress = room.Play(MakeLevel(0), 10);
    // Puts a broken piece into the seed, so that the level save to be mutated has an entry there.
    progress->_playerBrokenPiece[1] = GameTypeEnum::BlackPawn;
    const std::string list = LevelListItem::ListToJson({{1, false, WhiteMateFen}, {0, true, {}}}).toStdString();
    // The lists are JSON text inside JSON strings, such as "[1,3]", so reading them takes a second
    // parse within the first.
    const std::string user =
        R"({"UserEnergyBoost":9,"UserEnergyTimer":"05/14/2024 23:30:05","UserThemesBoardId ":3,"JSONUserCoinsCount":1,)"
        R"("JSONUserUnlockBoardThemes":"[1,3]","JSONUserCompleteDaily":"[2026]","JSONUserCompleteDailyDates":"[2024002]"})";
    const std::vector<std::string> tokens{"null",
                                          "true",
                                          "[]",
                                          "{}",
                                          "\"\"",
                                          "[[",
                                          "{\"a\":",
                                          ",",
                                          "-",
                                          "1e38",
                                          "1e400",
                                          ".5",
                                          "\\u0000",
                                          "\\ud800",
                                          "\xff",
                                          "2147483647",
                                          "99999999999999999999"};

    return Fuzz::Run(argc, argv,
                     {{"level save", {progress->ToJson().toStdString()}, tokens, ReadSave},
                      {"list of saves", {list}, tokens, ReadList},
                      {"user file", {user}, tokens, ReadUserFile}});
}
