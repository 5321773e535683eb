/*
 * Sends saved games and their list to the cloud, and deletes a game through the platform's saved
 * games. Each call asks IsCloudOn, and a caller gets its answer even when the cloud is off.
 * Uploads go through _cloud, while LoadSaveGame leaves the whole exchange to CloudSync.
 */
#include "framework/base/DebugLogger.h"
#include "framework/settings/AppSettings.h"
#include "platform/ports/ISavedGames.h"
#include "services/games/CloudSync.h"
#include "services/games/GameServiceManager.h"
#include "services/games/UnsentSaves.h"

void GameServiceManager::SendSaveGame(const RequestInfo& request, Callback<bool> header, bool forceUpdateList)
{
    // Also in a run whose sign-in has failed, as it does offline.
    if (AppSettings::IsGameServiceAuth())
        UnsentSaves::Add(request.fileName);
    // A signed-in player's file has been noted as unsent by now, so leaving here keeps the note.
    if (!IsCloudOn()) {
        header(false);
        return;
    }

    DebugLogger::Log("[SyncCloud] SendSaveGame");
    if (!forceUpdateList) {
        _cloud.Save(request, header);
        return;
    }
    // A file that the list does not name is found by no other device, so both must arrive.
    const auto afterList = [this, request, header](bool isListSent) {
        _cloud.Save(request, {this, [header, isListSent](bool isSent) { header(isListSent && isSent); }});
    };
    // A list that fails does not stop the game from being sent, but header then gets false.
    SendListGame({this, afterList});
}

void GameServiceManager::SendListGame(Callback<bool> header)
{
    if (IsCloudOn())
        _cloud.Save(_saveGameList, header);
    else
        header(false);
}

void GameServiceManager::LoadSaveGame(Callback<bool> header)
{
    // The same header goes to the sync as well, so it must bear more than one call.
    header(false);
    if (IsCloudOn())
        CloudSync::Start(_cloud, _loadGameList, _saveGameList, header);
}

void GameServiceManager::Delete(const RequestInfo& request, Callback<> header)
{
    if (!IsCloudOn()) {
        header();
        return;
    }

    const auto onOpened = [name = request.fileName, header](bool isOpen) {
        if (isOpen)
            Resolve<ISavedGames>().Delete(name);
        // Runs for a file that could not be opened too, so the caller never waits in vain.
        header();
    };
    Resolve<ISavedGames>().Open(request.fileName, ISavedGames::Source::CacheOrNetwork,
                                ISavedGames::Conflict::LongestPlayTime, {this, onOpened});
}
