#pragma once

#include "data/levels/LevelData.h"
#include "platform/engine/Component.h"

/// A level's stars, each over the number of moves that earns it. Under its item it finds "Star1" to "Star3", their
/// backgrounds "Star1Bg" to "Star3Bg" and the labels "LabelStar1" to "LabelStar3".
class UIStar : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const LevelData& level);
};

/// The stars that the running match would earn now. Under its item it finds "Star1" to "Star3".
class UIStarGame : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const LevelData& level) { _levelData = level; }

protected:
    void Update() override;

private:
    std::optional<LevelData> _levelData;
};
