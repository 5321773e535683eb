#pragma once

#include "framework/navigation/NavigationArgs.h"
#include "gameplay/match/GameConfig.h"

/// The request for the game scene, with either a level or a whole configuration to play.
class GameNavigationArgs : public NavigationArgs
{
public:
    static constexpr auto GameSceneName = "Game";

    /// Without a level the scene plays the first of the catalogue.
    explicit GameNavigationArgs(bool isNeedShowInter = false)
        : NavigationArgs(::SceneType::Game, GameSceneName), IsNeedShowInter(isNeedShowInter)
    {}
    explicit GameNavigationArgs(::LevelData levelData, bool isNeedShowInter = false)
        : NavigationArgs(::SceneType::Game, GameSceneName, true), LevelData(std::move(levelData)),
          IsNeedShowInter(isNeedShowInter)
    {}
    explicit GameNavigationArgs(::GameConfig gameConfig, bool isNeedShowInter = false)
        : NavigationArgs(::SceneType::Game, GameSceneName, true), GameConfig(std::move(gameConfig)),
          IsNeedShowInter(isNeedShowInter)
    {}

    std::optional<::LevelData> LevelData;
    std::optional<::GameConfig> GameConfig;
    bool IsNeedShowInter;
};
