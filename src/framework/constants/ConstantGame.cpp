/*
 * Keeps the level counts in the container, so they last as long as it does, and the start count in
 * the preferences, where it outlives the run.
 */
#include "framework/constants/ConstantGame.h"

#include "framework/settings/PreferencesWrapper.h"
#include "platform/storage/Preferences.h"

namespace ConstantGame {

namespace {

struct LevelCounts
{
    int BuiltIn = 0;
    int Custom = 0;
};

LevelCounts& Counts()
{
    return Container::Current().Shared<LevelCounts>();
}

} // namespace

int LevelCount()
{
    return Counts().BuiltIn;
}

void SetLevelCount(int count)
{
    Counts().BuiltIn = count;
}

int LevelCustomCount()
{
    return Counts().Custom;
}

void SetLevelCustomCount(int count)
{
    Counts().Custom = count;
}

void SetStartCount()
{
    PreferencesWrapper::Increment(StartCount);
    Preferences::Instance().Save();
}

int GetCountStartGame()
{
    return PreferencesWrapper::GetInt(StartCount);
}

// With a limit of 3, a start count of 3 still gives false and 4 gives true.
bool isNeedShowAds()
{
    return GetCountStartGame() > MaxPlayForADSFullScreen;
}

} // namespace ConstantGame
