#pragma once

#include "framework/navigation/UIBase.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

class GameManager;
struct RulesData;

/// The tutorial's screen: a piece, how it moves, and a position in which the engine plays it against itself.
class UiBaseRules : public UIBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* pieceTexture MEMBER _PieceTexture)
    Q_PROPERTY(Label* pieceTitle MEMBER _PieceTitle)
    Q_PROPERTY(Label* pieceDiscription MEMBER _PieceDiscription)
    Q_PROPERTY(ScrollView* scrollView MEMBER _scrollView)
    Q_PROPERTY(QQuickItem* boardParent MEMBER _boardParent)

public:
    void Back() override;

protected:
    void InitUIHandlers() override;
    /// The tutorial reports no scene and opens no links.
    void FillUIElementsInfo() override {}

private:
    /// Turn the page; the page change redraws the screen.
    void BtnNext();
    void BtnPrevious();
    void ChangeRules();
    /// Shows the page of `_currentRules`: its piece in the chosen set, its texts, and its demonstration from the start.
    void Redraw();
    void StartDemonstration(const RulesData& page);

    Sprite* _PieceTexture = nullptr;
    Label* _PieceTitle = nullptr;
    Label* _PieceDiscription = nullptr;
    ScrollView* _scrollView = nullptr;
    QQuickItem* _boardParent = nullptr;
    /// Null before the first page.
    const RulesData* _currentRules = nullptr;
    Ref<QObject> _board;
    Ref<GameManager> _gameManager;
};
