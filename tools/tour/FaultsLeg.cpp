#include "Tour.h"
#include "data/levels/LevelManager.h"
#include "platform/engine/Stage.h"
#include "platform/storage/Files.h"
#include "services/localization/LocalizationManager.h"
#include "support/MatchPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    if (!Files::WriteAtomically(path, bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// Lets the game start from a copy of its shipped folder in which the file `name` is cut short, or missing when `keep`
/// is 0. The copy must outlive the game.
void ShipDamaged(GameHarness& game, const QTemporaryDir& copy, const QString& name, qsizetype keep)
{
    const QDir original(game.Options.Folders.Shipped);
    for (const QString& other : original.entryList(QDir::Files)) {
        if (other != name)
            QFile::link(original.filePath(other), copy.filePath(other));
    }
    if (keep > 0)
        Write(copy.filePath(name), Files::Read(original.filePath(name)).value().left(keep));
    game.Options.Folders.Shipped = copy.path();
}

/// What the window says when the daily puzzles cannot be read, and when saves fail.
void VisitFaults(Tour& tour)
{
    GameHarness& game = tour.Game;
    static const QTemporaryDir shipped;
    constexpr qsizetype CutDailyBytes = 5000;
    ShipDamaged(game, shipped, "daily.bin", CutDailyBytes);
    game.Start();
    game.Tap("BtnDailyPuzzle");
    tour.Shoot("daily");
    game.Tap("BtnOk");

    // A full disk is hard to come by here; its words stand where the others will.
    for (const char* key : {"save_failed_progress_full", "save_failed_wallet_full", "save_failed_settings_full"}) {
        Stage::Instance().ShowToast(LocalizationManager::Instance().GetString(key), /*isLong=*/true);
        tour.Shoot(QString(key).replace('_', '-'));
    }

    // A plain file where the saves folder should be.
    const QString saves = game.DataPath("Saves");
    QDir().rename(saves, game.DataPath("Saves.kept"));
    Write(saves, "not a folder");
    MatchPlayer player(game);
    player.Open(LevelManager::Instance().LevelListOtherLight.front());
    player.Win();
    tour.Shoot("unsaved-win");
    game.Tap("PopupWinLose/BtnClose");
    game.WaitForScene("Riddles");
    tour.Shoot("unsaved-wallet");
    // The questions on leaving, once the notice has gone.
    constexpr double ToastSeconds = 4;
    game.Wait(ToastSeconds);
    game.PressBack();
    tour.Shoot("unsaved-quit");
    game.PressBack();
    player.Open(LevelManager::Instance().LevelListOtherLight.at(1));
    game.Tap("BtnBack");
    tour.Shoot("unsaved-leave");
}

/// What the splash says when the puzzles cannot be read.
void VisitDamagedPack(Tour& tour)
{
    static const QTemporaryDir shipped;
    ShipDamaged(tour.Game, shipped, "Levels.bin", 0);
    tour.Game.Launch();
    tour.Game.WaitUntil([&tour] { return tour.Game.IsShown("PackFault"); });
    tour.Shoot("damaged");
}

const Tour::Leg faults("faults", VisitFaults);
const Tour::Leg pack("pack", VisitDamagedPack);

} // namespace
