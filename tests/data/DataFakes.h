/*
 * Replaces the remote services that the data classes talk to with objects a test can fill, inspect
 * and answer. Nothing here calls back on its own: requests and the sync callback are stored until
 * the test invokes them, and cloud calls become lines of text. The theme fake is the exception in
 * that it consults the live UserStorage, so it needs a running game.
 */
#pragma once

#include "data/IRemoteValues.h"
#include "data/files/IDataServer.h"
#include "data/progress/ICloudSaves.h"
#include "data/user/IThemeChoice.h"
#include "data/user/UserStorage.h"

#include <QHash>

#include <stdexcept>
#include <string>

// Stand-ins for the rooms below the data room.

struct TuningValues : IRemoteValues
{
    // A key missing from the table gives 0, the default of QHash.
    int GetValueInt(const QString& key) const override { return Values.value(key); }

    QHash<QString, int> Values{{"default_hint_count", 15},       {"start_hint_count", 15},
                               {"start_coin_count", 50},         {"start_key_count", 3},
                               {"energy_restore_seconds", 3600}, {"add_new_level_count", 2}};
};

/// Keeps the newest request for each file, for the test to answer.
struct ManualDataServer : IDataServer
{
    struct Request
    {
        bool Force = false;
        QDateTime Since;
        Handler Answer;
    };

    void GetLevelInfo(const QString& fileName, bool force, Handler handler, const QDateTime& lastTime) override
    {
        // Comes first, so that a refused request leaves no entry behind and an earlier one stays
        // as it was.
        Refuse();
        Requests[fileName] = {force, lastTime, handler};
    }

    void GetOneLangLockit(const QString& fileName, bool force, Handler handler) override
    {
        Refuse();
        // Shares the table with the level files, with an invalid date in place of a last time.
        Requests[fileName] = {force, {}, handler};
    }

    void Refuse() const
    {
        if (!Refusal.empty())
            throw std::runtime_error(Refusal);
    }

    QHash<QString, Request> Requests;
    /// When set, a request cannot be made, and throws this.
    std::string Refusal;
};

/// Notes what it is asked, one line a call.
struct RecordingCloud : ICloudSaves
{
    bool IsLogin() const override { return SignedIn; }
    void PostUserScore(qint64 score, Callback<const QString&>, Callback<const QString&>) override
    {
        // Neither callback is kept, so the caller never hears how the post went.
        Calls << QString("score %1").arg(score);
    }
    void SendSaveGame(const RequestInfo& request, Callback<bool>, bool forceUpdateList) override
    {
        // Gives "send 1.save with list" when the list is to be updated too, and "send 1.save"
        // otherwise.
        Calls << "send " + request.fileName + (forceUpdateList ? " with list" : "");
    }
    void SendListGame(Callback<bool>) override { Calls << "send list"; }
    // Kept for the test to call; a later load replaces it.
    void LoadSaveGame(Callback<bool> header) override { SyncAnswer = header; }
    void Delete(const RequestInfo& request, Callback<>) override { Calls << "delete " + request.fileName; }

    bool SignedIn = false;
    QStringList Calls;
    Callback<bool> SyncAnswer;
};

/// Every theme but the first is locked until it is bought.
struct LockedThemes : IThemeChoice
{
    int ThemesBoardId() const override { return Board; }
    int ThemesPieceId() const override { return Pieces; }

    void SetThemesBoardId(int id) override
    {
        // A locked theme falls back to 0, and the event is raised even when the value has not
        // changed.
        Board = UserStorage::Instance().IsUnlockBoardThemes(id) ? id : 0;
        OnChangeThemesBoard.Raise();
    }

    void SetThemesPieceId(int id) override
    {
        Pieces = UserStorage::Instance().IsUnlockPieceThemes(id) ? id : 0;
        OnChangeThemesPieces.Raise();
    }

    int Board = 0;
    int Pieces = 0;
};
