/*
 * Brings cloud saves into the game and sends the score and level list back. After a successful
 * sync the levels are reread first, then the progress, and only then are the score and list sent,
 * so both reflect what was just loaded. Without a cloud service, posting and sending are skipped.
 */
#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/progress/ICloudSaves.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"

void LevelsStorage::SetNewAllScore()
{
    auto* cloud = TryResolve<ICloudSaves>();
    if (cloud && cloud->IsLogin()) {
        cloud->PostUserScore(Score(), {this, [](const QString& text) { DebugLogger::Log(text); }},
                             {this, [](const QString& text) { DebugLogger::LogError(text); }});
    }
}

void LevelsStorage::SyncFromCloud()
{
    const auto onAnswer = [this](bool isSynced) {
        if (!isSynced)
            return;
        AppPath::LoadLevels();
        // Handed over as a callback, not called here, so that progress is reloaded against the
        // reread levels.
        LevelManager::Instance().Initialized({this, &LevelsStorage::ReloadAfterSync});
    };
    Resolve<ICloudSaves>().LoadSaveGame({this, onAnswer});
}

void LevelsStorage::ReloadAfterSync()
{
    DebugLogger::Log("[SyncCloud] Start update list");
    Load();
    SetNewAllScore();
    DebugLogger::Log("[SyncCloud] Try Save list game ");
    SendList();
}

void LevelsStorage::SendList()
{
    if (auto* cloud = TryResolve<ICloudSaves>())
        cloud->SendListGame(LogUpload(AppPath::LevelListFile));
}

Callback<bool> LevelsStorage::LogUpload(const QString& fileName)
{
    // The name is captured by value, since the answer may come after the caller's string is gone.
    return {this, [fileName](bool success) {
                DebugLogger::Log("[SyncCloud] Save game = " + fileName + " is " + (success ? "True" : "False"));
            }};
}
