/*
 * Gives match tests a running game and a way to put any position on the board. Construction starts
 * the harness and clears the screen; Open then builds a scene, starts a match in it from a level
 * and gathers its results, and Leave takes the match, the scene and the popups down again. Moves
 * go through the board helper, which works on the same harness, so simulated time and the match
 * stay in step.
 */
#pragma once

#include "data/progress/LevelsStorage.h"
#include "framework/popups/UIManager.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/MatchPlayer.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

/// A match on a bare board, in which the test may play the engine's side too.
class MatchFixture : public testing::Test
{
protected:
    static constexpr int White = 1;
    static constexpr int Black = -1;
    /// White mates with a1a8.
    static constexpr char BackRank[] = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";

    MatchFixture() { Launch(); }

    /// Starts the game, and clears the menu away.
    void Launch()
    {
        game.Start();
        Leave();
        for (QQuickItem* item : Stage::Instance().UiRoot()->childItems())
            Destroy(item);
    }

    static LevelData Level(const QString& fen, int side = White) { return MatchPlayer::CustomLevel(fen, side); }
    static GameManager& Match() { return Resolve<GameManager>(); }
    static LevelProgress& Record() { return *LevelsStorage::Instance().ProgressOf(Match().LevelData()); }
    static QuorinScriptObject& Driver() { return *BoardPlayer::View().findChild<QuorinScriptObject*>(); }

    void Open(const LevelData& level)
    {
        // The old match has to be gone before a new scene is built, which is why a test may call
        // Open several times.
        Leave();
        _scene = MakeScene();
        GameManager::Create(_scene)->Initialization(GameConfig(level, level.IsCustom));
        // Emptied after Leave, so that nothing the previous match reported while quitting counts
        // for the new one.
        results.clear();
        Match().gameComplete.Subscribe(&Match(), [this](bool isWin) { results.push_back(isWin); });
        game.Step();
    }

    /// A game scene with a board and the rows of captures, but no match.
    static QObject* MakeScene()
    {
        QQmlComponent scene(&Templates::Instance().Engine());
        scene.setData(Scene, {});
        return Templates::Instance().Instantiate(scene, Stage::Instance().UiRoot());
    }

    void Leave()
    {
        // The match quits while its scene still exists; the scene goes next and the popups last.
        if (GameManager::Instance())
            Match().OnMatchQuit();
        Destroy(_scene);
        while (PopupBase* popup = UIManager::Instance().GetTopPopup())
            UIManager::Instance().RemoveElement(popup, true);
    }

    void Undo()
    {
        Match().MoveBack();
        game.Step();
    }

    static BoardPlayer::Position PiecesInRules()
    {
        return BoardPlayer::PiecesOf(QString::fromStdString(Match().chessEngine.GetCurrentFEN()));
    }

    GameHarness game;
    // Members are built in the order of their declaration, so the harness must stay above the
    // helper that refers to it.
    MatchPlayer board{game};
    std::vector<bool> results;

private:
    static constexpr char Scene[] = R"(
        import QtQuick
        import Tavrin.Gameplay
        Item {
            anchors.fill: parent
            Board3DTemplate {}
            Row { objectName: "EnemyChess" }
            Row { objectName: "PlayerChess" }
            Spinner { objectName: "WaiterRoot" }
        })";

    Ref<QObject> _scene;
};
