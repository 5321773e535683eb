#pragma once

#include "data/progress/LevelsStorage.h"
#include "framework/popups/UIManager.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/BoardPlayer.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

/// A match on a bare board, in which the test may play the engine's side too.
class MatchFixture : public testing::Test
{
protected:
    static constexpr int White = 1;
    static constexpr int Black = -1;

    MatchFixture() { Launch(); }

    /// Starts the game, and clears the menu away.
    void Launch()
    {
        game.Start();
        Leave();
        for (QQuickItem* item : Stage::Instance().UiRoot()->childItems())
            Destroy(item);
    }

    /// A custom level without a clock, which no other in this test has the number of.
    static LevelData Level(const QString& fen, int side = White)
    {
        return {.LevelNumber = LevelsStorage::Instance().NextCustomLevelNumber(),
                .PlayerMove = 3,
                .PieceColor = side,
                .ChessChessStrength = 1,
                .LevelType = LevelTargetEnum::Custom,
                .TimeType = TimeType::UnLimit,
                .FEN = fen,
                .IsCustom = true};
    }

    static GameManager& Match() { return Resolve<GameManager>(); }
    static LevelProgress& Record() { return *LevelsStorage::Instance().ProgressOf(Match().LevelData()); }
    static QuorinScriptObject& Driver() { return *BoardPlayer::View().findChild<QuorinScriptObject*>(); }

    void Open(const LevelData& level)
    {
        Leave();
        QQmlComponent scene(&Templates::Instance().Engine());
        scene.setData(Scene, {});
        _scene = Templates::Instance().Instantiate(scene, Stage::Instance().UiRoot());
        GameManager::Create(_scene)->Initialization(GameConfig(level, level.IsCustom));
        results.clear();
        Match().gameComplete.Subscribe(&Match(), [this](bool isWin) { results.push_back(isWin); });
        game.Step();
    }

    void Leave()
    {
        if (GameManager::Instance())
            Match().OnMatchQuit();
        Destroy(_scene);
        while (PopupBase* popup = UIManager::Instance().GetTopPopup())
            UIManager::Instance().RemoveElement(popup, true);
    }

    /// Answers in the driver's place, before its pause for thought is over.
    void Reply(const QString& answer)
    {
        game.Wait(0.1);
        Driver().Stop();
        Match().EngineAnswer(answer, false);
        game.WaitUntil([] { return !Match().IsAnimating(); });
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
    BoardPlayer board{game};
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
