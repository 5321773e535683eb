/*
 * Packs a navigation request: the default form names the Rules scene and carries a rule number,
 * the other takes its scene from the caller and leaves the number at 0.
 */
#pragma once

#include "framework/navigation/NavigationArgs.h"

/// The request for the rules tutorial.
class RulesNavigationArgs : public NavigationArgs
{
public:
    static constexpr auto RuleSceneName = "Rules";

    explicit RulesNavigationArgs(int ruleNumber = 0)
        : NavigationArgs(::SceneType::Menu, RuleSceneName), RuleNumber(ruleNumber)
    {}
    RulesNavigationArgs(::SceneType sceneType, QString sceneName) : NavigationArgs(sceneType, std::move(sceneName)) {}

    int RuleNumber = 0;
};
