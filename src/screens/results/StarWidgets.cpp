/*
 * Shows a level's three stars, in one widget as already earned and in the other as the running
 * match stands. Both take their move limits from MovesForStar and look up their parts by number.
 */
#include "screens/results/StarWidgets.h"

#include "gameplay/match/MatchManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"

namespace {

constexpr int StarCount = 3;

template <class T = QQuickItem>
T& PartOfStar(const Component& widget, const QString& name, int star)
{
    return *FindByName<T>(widget.SceneObject(), name.arg(star));
}

double MovesForStar(const LevelData& level, int star)
{
    // Stars holds percentages of PlayerMove and star counts from 1: 40 moves at 50 percent give
    // 20.
    return static_cast<double>(level.PlayerMove) * level.Stars[star - 1] / 100;
}

} // namespace

void UIStar::Init(const LevelData& level)
{
    // A count above three is shown as no stars at all.
    const int earned = level.Star <= StarCount ? level.Star : 0;
    for (int star = 1; star <= StarCount; ++star) {
        const QString moves = QString::number(static_cast<qint64>(MovesForStar(level, star)));
        PartOfStar<Label>(*this, "LabelStar%1", star).SetText(level.IsCustom ? QString() : moves);
        PartOfStar(*this, "Star%1", star).setVisible(star <= earned);
        PartOfStar(*this, "Star%1Bg", star).setVisible(star > earned);
    }
}

void UIStarGame::Update()
{
    const MatchManager* match = MatchManager::Instance();
    // The range test relies on the order of the enum's values.
    if (!match || !_levelData || _levelData->LevelType < LevelTargetEnum::Free ||
        _levelData->LevelType > LevelTargetEnum::Custom)
        return;

    bool isEarned = false;
    // Runs from the third star down, so an earned star also lights those below it.
    for (int star = StarCount; star > 0; --star) {
        isEarned = isEarned || match->PlayerMove() < MovesForStar(*_levelData, star);
        PartOfStar(*this, "Star%1", star).setVisible(isEarned);
    }
}

#include "moc_StarWidgets.cpp"
