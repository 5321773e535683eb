#pragma once

#include "framework/widgets/ISignInState.h"

#include <QString>

/// One save file on its way to or from the cloud.
struct RequestInfo
{
    QString shortPath; ///< The local folder.
    QString fileName;  ///< Also the name of the saved game.
    bool isSaving = false;

    bool operator==(const RequestInfo&) const = default;
};

/// What the progress store asks of the games service: the leaderboard, and cloud copies of the save files.
class ICloudSaves : public ISignInState
{
public:
    virtual void PostUserScore(qint64 score, Callback<const QString&> onSuccess,
                               Callback<const QString&> onFailure) = 0;

    /// Uploads a save file; with `forceUpdateList`, the list of saved levels first.
    virtual void SendSaveGame(const RequestInfo& request, Callback<bool> header, bool forceUpdateList) = 0;
    virtual void SendListGame(Callback<bool> header) = 0;
    /// Fetches what other devices have saved. `header` is given false at once, and true once the save files that were
    /// downloaded have been taken or passed over.
    virtual void LoadSaveGame(Callback<bool> header) = 0;
    virtual void Delete(const RequestInfo& request, Callback<> header) = 0;
};
