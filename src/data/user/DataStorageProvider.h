#pragma once

#include "platform/engine/Component.h"

#include <nlohmann/json_fwd.hpp>

/// A component that keeps its state as one JSON object in one scrambled file.
class DataStorageProvider : public Component
{
public:
    /// Does nothing before the file has been read, whose content it would replace. A failure is told to the player,
    /// and the state is written again at the next save or pause.
    void Save();
    void Load() { RestoreState(); }

    /// The state was loaded.
    bool IsComplete = false;
    /// Takes whether the device was online.
    Event<bool> CompleteLoad;

protected:
    /// Tells whoever follows CompleteLoad that the state was loaded.
    void OnCompleteLoad(bool result) { CompleteLoad.Raise(result); }
    void OnApplicationPause(bool paused) override;

    /// Makes the file's folder, and takes the state from the file.
    virtual void Initialize();
    /// Takes the state from the file. Without a sound file, the state so far is written; a damaged one is kept aside.
    virtual void RestoreState();

    virtual QString StorageFilePath() const = 0;
    virtual nlohmann::ordered_json GetState() const = 0;
    /// Takes every value of the object that it can read, and answers whether nothing of worth was left behind.
    virtual bool RestoreState(const nlohmann::json& data) = 0;

private:
    /// Answers whether the file can stay as it is.
    bool ReadFile(const QString& path);

    bool _isUnsaved = false;
};
