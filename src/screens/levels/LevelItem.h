#pragma once

#include "framework/widgets/UILongClickButton.h"
#include "gameplay/diagram/UIBoard.h"
#include "platform/ui/Label.h"
#include "screens/levels/UIStarListItem.h"

/// One card of a level list. A tap leads into the level, and a long press offers to forget its saved game.
class LevelItem : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* title MEMBER _title)
    /// The second line.
    Q_PROPERTY(Label* players MEMBER _players)
    Q_PROPERTY(QQuickItem* solvedSprite MEMBER _solvedSprite)
    Q_PROPERTY(Sprite* spriteIcon MEMBER _spriteIcon)
    Q_PROPERTY(UIStarListItem* starItem MEMBER starItem)
    Q_PROPERTY(UIBoard* uiPiece MEMBER _uiPiece)
    Q_PROPERTY(QQuickItem* lock MEMBER _lock)
    Q_PROPERTY(QQuickItem* newLevel MEMBER newLevel)
    Q_PROPERTY(Sprite* textureBlur MEMBER textureBlur)
    Q_PROPERTY(UILongClickButton* longClickButton MEMBER _longClickButton)

public:
    /// Runs each time that the list gives the card another level.
    void Initialize(const LevelData& level, bool isNew);
    void OnClickLevel(int index);
    void OnPressLevel(int index, bool pressed);

protected:
    void Awake() override;

private:
    void ShowBlur();
    /// Shows the saved game's position, or else the level's, and answers whether there is a saved game.
    bool InitUIBoard();
    void SetText();
    void OfferUnlock();
    static void TellOfMissingKeys();
    void OnLongClickLevel();

    Label* _title = nullptr;
    Label* _players = nullptr;
    QQuickItem* _solvedSprite = nullptr;
    Sprite* _spriteIcon = nullptr;
    UIStarListItem* starItem = nullptr;
    UIBoard* _uiPiece = nullptr;
    QQuickItem* _lock = nullptr;
    QQuickItem* newLevel = nullptr;
    Sprite* textureBlur = nullptr;
    UILongClickButton* _longClickButton = nullptr;

    LevelData _leveldata;
    /// Whether the card shows a started or a solved game.
    bool _isWin = false;
    bool _isLock = false;
};
