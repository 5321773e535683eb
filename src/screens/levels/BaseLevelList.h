#pragma once

#include "data/levels/LevelData.h"
#include "framework/base/BehaviourHelper.h"
#include "platform/ui/ScrollList.h"

/// Which levels a list keeps.
enum class LevelStateEnum
{
    /// All, or with the hide-solved setting the unsolved ones.
    Undefined,
    /// Started and not solved.
    Start,
    Complete
};

/// The cards of one category of levels. The settings keep where each category's list was scrolled to.
class BaseLevelList : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollList* scroll MEMBER Scroll)
    Q_PROPERTY(QQuickItem* noWorksElement MEMBER NoWorksElement)
    /// Says what would fill the empty list.
    Q_PROPERTY(QString emptyKey MEMBER _emptyKey NOTIFY emptyKeyChanged)
    Q_PROPERTY(bool isTablet READ IsTablet CONSTANT)

public:
    /// Throws std::out_of_range for a category that has no list.
    void Init(LevelTargetEnum levelTarget, bool isUpToFirstLevel, LevelStateEnum levelStateEnum);
    static LevelList PrepareListView(LevelList levels, LevelStateEnum state);
    void SaveLastPosition();

    static bool IsTablet();

Q_SIGNALS:
    void emptyKeyChanged();

protected:
    void Awake() override;

private:
    void ShowLevels();
    void OnItemRefreshFree(QQuickItem* card, int dataIndex);
    void OnSetClickCallback(QQuickItem* card, int dataIndex);
    void OnSetPressCallback(QQuickItem* card, int dataIndex, bool pressed);

    ScrollList* Scroll = nullptr;
    QQuickItem* NoWorksElement = nullptr;
    QString _emptyKey;
    LevelList _levels;
    /// Empty until Init.
    std::optional<LevelStateEnum> _state;
    LevelTargetEnum LevelTarget = LevelTargetEnum::Undefined;
};
