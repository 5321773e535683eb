/*
 * Sets the diagram to the running match's position, turned when the player has Black, and leaves
 * it alone without a match.
 */
#include "gameplay/diagram/BoardShot.h"

#include "gameplay/match/GameManager.h"

void BoardShot::PrepareRig()
{
    if (const GameManager* match = GameManager::Instance())
        _board->Init(match->CurrentFEN(), /*isActiveGame=*/true, match->GetColorYouPiece() == GameTypeColor::Black);
}

#include "moc_BoardShot.cpp"
