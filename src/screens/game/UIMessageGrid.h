#pragma once

#include "data/progress/MessageOnBoard.h"
#include "framework/base/HelpSubscribe.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

/// One movement in the live move list.
class UIMessageGame : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* labelIndex MEMBER Labelindex)
    Q_PROPERTY(Label* labelMove MEMBER Labelmove)
    Q_PROPERTY(Sprite* spritePiece MEMBER SpritePiece)

public:
    /// `index` counts the turns of both sides from 1. The first of each pair shows the pair's number.
    void Init(int index, const MessageOnBoard& item);
    void SetCheck() { Labelmove->SetText(Labelmove->Text() + '+'); }
    void SetCheckMat() { Labelmove->SetText(Labelmove->Text() + '#'); }
    /// The movement that the row shows.
    const MessageOnBoard& GetItem() const { return _item; }

    /// The name of a piece's picture in the list, by GameTypeEnum; empty for a value that is no piece.
    static QString SpriteName(GameTypeEnum piece);

private:
    /// The chosen piece set's picture of the moving piece's name.
    void SetSpritePiece();

    Label* Labelindex = nullptr;
    Label* Labelmove = nullptr;
    Sprite* SpritePiece = nullptr;
    MessageOnBoard _item;
};

/// The live move list of the game screen. It sits on the row that holds the entries, and hides it under a popup.
class UIMessageGrid : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollView* scroll MEMBER _scroll)

public:
    void Subscribe() override;
    /// Leaves the record and the popups at once, though its subscriptions would end with it anyway.
    void Unsubscribe() override;

protected:
    void Init() override { StartRoutine(FollowRecord()); }

private:
    Routine FollowRecord();
    /// Adds and removes rows at the end until there is one for each entry of the record.
    void Refresh();
    void MarkLastRow(void (UIMessageGame::*mark)());

    ScrollView* _scroll = nullptr;
    std::vector<UIMessageGame*> _rows;
};
