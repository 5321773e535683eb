/*
 * Forwards reads and writes of keyed values to the shared Preferences instance, so these classes
 * hold no values of their own. The base class leaves saving to its caller, while the derived one
 * follows each string, float or int it sets with Save. JSON travels as UTF-8 text through the
 * string methods.
 */
#include "data/user/UserFile.h"

#include "platform/storage/Preferences.h"

void UserFilePreferences::SetString(const QString& fileName, const QString& data)
{
    Preferences::Instance().SetString(fileName, data);
}

QString UserFilePreferences::GetString(const QString& fileName, const QString& defaultData) const
{
    return Preferences::Instance().GetString(fileName, defaultData);
}

void UserFilePreferences::SetFloat(const QString& fileName, float data)
{
    Preferences::Instance().SetFloat(fileName, data);
}

float UserFilePreferences::GetFloat(const QString& fileName, float defaultData) const
{
    return Preferences::Instance().GetFloat(fileName, defaultData);
}

void UserFilePreferences::SetInt(const QString& fileName, int data)
{
    Preferences::Instance().SetInt(fileName, data);
}

int UserFilePreferences::GetInt(const QString& fileName, int defaultData) const
{
    return Preferences::Instance().GetInt(fileName, defaultData);
}

void UserFilePreferences::SetJSONObject(const QString& fileName, const Json::Value& data)
{
    // This call is virtual: on a UserFile it reaches the override below, so JSON is saved at once
    // without an override of its own.
    SetString(fileName, QString::fromUtf8(Json::Dump(data)));
}

std::optional<Json::Value> UserFilePreferences::GetJSONObject(const QString& fileName) const
{
    return Json::Parse(GetString(fileName).toUtf8());
}

void UserFilePreferences::Save()
{
    Preferences::Instance().Save();
}

void UserFilePreferences::DeleteAll()
{
    Preferences::Instance().DeleteAll();
}

void UserFilePreferences::Delete(const QString& fileName)
{
    Preferences::Instance().DeleteKey(fileName);
}

void UserFile::SetString(const QString& fileName, const QString& data)
{
    // The qualified name picks the base version; an unqualified call would come back here and
    // recurse without end.
    UserFilePreferences::SetString(fileName, data);
    Save();
}

void UserFile::SetFloat(const QString& fileName, float data)
{
    UserFilePreferences::SetFloat(fileName, data);
    Save();
}

void UserFile::SetInt(const QString& fileName, int data)
{
    UserFilePreferences::SetInt(fileName, data);
    Save();
}
