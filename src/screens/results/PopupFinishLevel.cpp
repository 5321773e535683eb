/*
 * Fills in the score and the level's description together; the energy comes by a separate call.
 */
#include "screens/results/PopupFinishLevel.h"

void PopupFinishLevel::Initialize(int levelNumber, LevelTargetEnum levelTarget, const LevelResult& levelResult)
{
    _leveNumber = levelNumber;
    // Called after the number is stored, so an override can use it.
    UpdateDescription(levelTarget);
    _scores->SetText(QString::number(levelResult.GetScore()));
}

void PopupFinishLevel::UpdateEnergyView(int energy)
{
    _energy->SetText('+' + QString::number(energy));
}

#include "moc_PopupFinishLevel.cpp"
