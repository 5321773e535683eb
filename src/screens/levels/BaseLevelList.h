#pragma once

#include "data/levels/LevelData.h"
#include "framework/base/BehaviourHelper.h"
#include "platform/ui/ScrollIndicator.h"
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

/// A scrolling list of level cards, as a page of the menu holds it.
class ILevelList
{
public:
    virtual ~ILevelList() = default;

    /// Shows the levels of a category that are in a state. Throws std::out_of_range for a category that has no list.
    virtual void Init(LevelTargetEnum levelTarget, bool isUpToFirstLevel, LevelStateEnum levelStateEnum) = 0;
    /// A tap on the card that shows the level at `dataIndex`.
    virtual void OnSetClickCallback(QQuickItem* card, int dataIndex) = 0;
    /// Gives a recycled card the level at `dataIndex`.
    virtual void OnItemRefreshFree(QQuickItem* card, int dataIndex) = 0;
    /// Remembers how far the list is scrolled.
    virtual void SaveLastPosition() = 0;
    /// The levels that a state keeps, in their order.
    virtual LevelList PrepareListView(LevelList levels, LevelStateEnum state) const = 0;
};

/// The cards of one category of levels. The settings keep where each category's list was scrolled to.
class BaseLevelList : public BehaviourHelper, public ILevelList
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollView* scroll MEMBER Scroll)
    Q_PROPERTY(ScrollList* scrollListWrapper MEMBER ScrollListWrapper)
    Q_PROPERTY(ScrollIndicator* scrollBar MEMBER ScrollBar)
    Q_PROPERTY(QQuickItem* noWorksElement MEMBER NoWorksElement)
    /// Says what would fill the empty list.
    Q_PROPERTY(QString emptyKey MEMBER _emptyKey NOTIFY emptyKeyChanged)
    Q_PROPERTY(bool isTablet READ IsTablet CONSTANT)

public:
    void Init(LevelTargetEnum levelTarget, bool isUpToFirstLevel, LevelStateEnum levelStateEnum) override;
    void OnSetClickCallback(QQuickItem* card, int dataIndex) override;
    void OnItemRefreshFree(QQuickItem* card, int dataIndex) override;
    void SaveLastPosition() override;
    LevelList PrepareListView(LevelList levels, LevelStateEnum state) const override;

    static bool IsTablet();

Q_SIGNALS:
    void emptyKeyChanged();

protected:
    void Awake() override;

private:
    void ShowLevels();
    void OnSetPressCallback(QQuickItem* card, int dataIndex, bool pressed);

    ScrollView* Scroll = nullptr;
    /// Makes the cards in sight, and asks for their levels.
    ScrollList* ScrollListWrapper = nullptr;
    /// Its value is the position that the settings keep.
    ScrollIndicator* ScrollBar = nullptr;
    QQuickItem* NoWorksElement = nullptr;
    QString _emptyKey;
    /// The levels shown, as the state keeps them.
    LevelList LevelData;
    /// Empty until Init.
    std::optional<LevelStateEnum> _state;
    LevelTargetEnum LevelTarget = LevelTargetEnum::Undefined;
};
