#pragma once

#include "framework/base/Singleton.h"
#include "platform/storage/Json.h"

/// Small values under names. A "file name" is a key.
class IUserFile
{
public:
    virtual ~IUserFile() = default;

    virtual void SetString(const QString& fileName, const QString& data) = 0;
    virtual QString GetString(const QString& fileName, const QString& defaultData = {}) const = 0;
    virtual void SetFloat(const QString& fileName, float data) = 0;
    virtual float GetFloat(const QString& fileName, float defaultData = 0) const = 0;
    virtual void SetInt(const QString& fileName, int data) = 0;
    virtual int GetInt(const QString& fileName, int defaultData = 0) const = 0;
    virtual void SetJSONObject(const QString& fileName, const Json::Value& data) = 0;
    /// Nothing when the key is missing or holds no JSON.
    virtual std::optional<Json::Value> GetJSONObject(const QString& fileName) const = 0;
    virtual void Save() = 0;
    virtual void DeleteAll() = 0;
    virtual void Delete(const QString& fileName) = 0;
};

/// Keeps the values in the preferences store.
class UserFilePreferences : public IUserFile
{
public:
    void SetString(const QString& fileName, const QString& data) override;
    QString GetString(const QString& fileName, const QString& defaultData = {}) const override;
    void SetFloat(const QString& fileName, float data) override;
    float GetFloat(const QString& fileName, float defaultData = 0) const override;
    void SetInt(const QString& fileName, int data) override;
    int GetInt(const QString& fileName, int defaultData = 0) const override;
    void SetJSONObject(const QString& fileName, const Json::Value& data) override;
    std::optional<Json::Value> GetJSONObject(const QString& fileName) const override;
    void Save() override;
    void DeleteAll() override;
    void Delete(const QString& fileName) override;
};

/// The same, with every value saved as soon as it is set.
class UserFile : public Singleton<UserFile>, public UserFilePreferences
{
public:
    void SetString(const QString& fileName, const QString& data) override;
    void SetFloat(const QString& fileName, float data) override;
    void SetInt(const QString& fileName, int data) override;
};
