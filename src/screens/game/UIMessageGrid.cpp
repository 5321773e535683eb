#include "screens/game/UIMessageGrid.h"

#include "framework/constants/Strings.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"

namespace {

/// By GameTypeEnum. The white bishop's picture has always had a name of its own.
const std::array<QString, 12> SpriteNames{"var",      "w-king", "w-knight", "w-pawn", "w-queen", "w-rook",
                                          "b-bishop", "b-king", "b-knight", "b-pawn", "b-queen", "b-rook"};

} // namespace

void UIMessageGame::Init(int index, const MessageOnBoard& item)
{
    _item = item;
    if (index % 2 == 1 && !item.Castling)
        Labelindex->SetText(QString("%1.").arg((index + 1) / 2));
    Labelmove->SetText(item.Move());
    SetSpritePiece();
    ThemesManager::Instance().OnChangeThemesPieces.Subscribe(this, &UIMessageGame::SetSpritePiece);
}

QString UIMessageGame::SpriteName(GameTypeEnum piece)
{
    const auto index = static_cast<std::size_t>(piece);
    return index < SpriteNames.size() ? SpriteNames[index] : QString();
}

void UIMessageGame::SetSpritePiece()
{
    const QString name = SpriteName(_item.Piece());
    const auto pieces = ThemesManager::Instance().GetPiecesTexture();
    const auto drawn =
        std::ranges::find(pieces, name, [](const ThemesConfig::Piece& piece) { return SpriteName(piece.Type); });
    SpritePiece->SetSource(name.isEmpty() || drawn == pieces.end() ? QUrl() : drawn->Sprite);
}

void UIMessageGrid::Subscribe()
{
    const auto followPopups = [this] { SetActive(!UIManager->IsOpenedPopups()); };
    UIManager->PopupOpened.Subscribe(this, followPopups);
    UIManager->PopupClosed.Subscribe(this, followPopups);
}

void UIMessageGrid::Unsubscribe()
{
    UIManager->PopupOpened.Unsubscribe(this);
    UIManager->PopupClosed.Unsubscribe(this);
    // The record may go first, as when the match is left.
    if (MatchManager* record = MatchManager::Instance()) {
        record->EventMovePiece.Unsubscribe(this);
        record->EventTakeBackMove.Unsubscribe(this);
        record->CheckMove.Unsubscribe(this);
        record->CheckmateMove.Unsubscribe(this);
    }
}

Routine UIMessageGrid::FollowRecord()
{
    co_await Until([] { return MatchManager::Instance(); });
    MatchManager& record = *MatchManager::Instance();
    record.EventMovePiece.Subscribe(this, &UIMessageGrid::Refresh);
    record.EventTakeBackMove.Subscribe(this, &UIMessageGrid::Refresh);
    record.CheckMove.Subscribe(this, [this] { MarkLastRow(&UIMessageGame::SetCheck); });
    record.CheckmateMove.Subscribe(this, [this] { MarkLastRow(&UIMessageGame::SetCheckMat); });
    Refresh();
}

void UIMessageGrid::Refresh()
{
    const LevelProgress::Moves* moves = MatchManager::Instance()->GetAllEveryBodyMove();
    if (!moves)
        return;
    for (; _rows.size() > moves->size(); _rows.pop_back())
        Destroy(_rows.back()->SceneObject());

    // Each entry gets its row, those of a resumed game too: the record announces only its newest entry, and a list
    // that followed the announcements alone would lose every move played before the game was left.
    std::size_t entries = 0;
    // Rows are numbered by turns rather than by entries: the rook's half of a castling is no turn of its own, and
    // counting it would shift every number after the first castling.
    int turns = 0;
    for (const auto& [number, move] : *moves) {
        turns += move.Castling ? 0 : 1;
        if (++entries <= _rows.size())
            continue;
        _rows.push_back(Templates::Instance().Instantiate<UIMessageGame>(Strings::PathMessItem, SceneObject(),
                                                                         {{"objectName", move.Move()}}));
        _rows.back()->Init(turns, move);
    }
    // The list rests at its newest move: turned back to its start, it would hide the move just played once it is
    // longer than its view.
    _scroll->SetPosition(1);
}

void UIMessageGrid::MarkLastRow(void (UIMessageGame::*mark)())
{
    if (!_rows.empty())
        std::invoke(mark, _rows.back());
}

#include "moc_UIMessageGrid.cpp"
