/*
 * Turns a navigation request into a running match: the configuration is worked out, reported to
 * analytics and handed to a new GameManager made on the scene object. Leaving tells the match that
 * it was quit and drops the scene's hold on the back button.
 */
#include "screens/game/GameScene.h"

#include "data/levels/LevelManager.h"
#include "framework/constants/ConstantGame.h"
#include "framework/navigation/BackButtonManager.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

GameConfig ConfigOf(const NavigationArgs* args)
{
    // Null arguments, or arguments of another type, give a null request. A full configuration
    // comes first, then bare level data, then the catalogue's first level.
    const auto* request = dynamic_cast<const GameNavigationArgs*>(args);
    if (request && request->GameConfig)
        return *request->GameConfig;
    // A request that names no level is taken as one of another kind.
    return {request && request->LevelData ? *request->LevelData : LevelManager::Instance().LevelListAll.at(0), false};
}

} // namespace

void GameScene::OnNavigatedTo(const NavigationArgs* args)
{
    ConstantGame::SetStartCount();
    const GameConfig config = ConfigOf(args);
    const LevelData& level = config.LevelData;
    AnalyticsManager::Instance().StartGame(level.LevelType, level.LevelNumber, level.CurrentLevelNumber, level.IsCustom,
                                           level.FEN);
    GameManager::Create(SceneObject())->Initialization(config);
}

void GameScene::OnNavigatedFrom()
{
    // The match may already be gone when the scene is left.
    if (GameManager* match = GameManager::Instance())
        match->OnMatchQuit();
    BackButtonManager->BackButtonAction.Unsubscribe(this);
}

#include "moc_GameScene.cpp"
