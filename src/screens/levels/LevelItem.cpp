#include "screens/levels/LevelItem.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/progress/ProgressHelpers.h"
#include "framework/base/DebugLogger.h"
#include "framework/navigation/NavigationService.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "gameplay/match/LevelStart.h"
#include "gameplay/themes/ThemesManager.h"
#include "screens/levels/LevelIcon.h"
#include "screens/results/PopupLoadOut.h"
#include "screens/shop/PopupShop.h"
#include "screens/shop/PopupShowLock.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"

namespace {

struct LimitKeys
{
    const char* Word;
    const char* Limit;
};

/// In the order of TimeType. A game without a limit has no such line.
constexpr LimitKeys FreePlayKeys[] = {{"riddles_levelitem_game", "riddles_levelitem_limit_Unlimit"},
                                      {"riddles_levelitem_time", "riddles_levelitem_limit_game"},
                                      {"riddles_levelitem_time", "riddles_levelitem_limit_move"},
                                      {"riddles_levelitem_time", "riddles_levelitem_limit_delay"},
                                      {"riddles_levelitem_time", "riddles_levelitem_limit_bronstein"},
                                      {"riddles_levelitem_time", "riddles_levelitem_limit_fisher"},
                                      {"riddles_levelitem_move", "riddles_levelitem_limit_count"}};

QString Text(const char* key)
{
    return LocalizationManager::Instance().GetString(key);
}

QString FreePlayLine(TimeType type)
{
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(FreePlayKeys))
        return {};
    return Text(FreePlayKeys[index].Word) + ": " + Text(FreePlayKeys[index].Limit);
}

/// A level that asks for the lock keeps it until it is unlocked or has a saved game.
bool ShowsLock(const LevelData& level, const LevelProgress* progress, bool isStarted)
{
    return level.Lock && !(progress && progress->IsUnloked) && !isStarted;
}

} // namespace

void LevelItem::Initialize(const LevelData& level, bool isNew)
{
    _leveldata = level;
    Item()->setObjectName("Level" + QString::number(level.LevelNumber));
    // A custom level's progress is its own: the built-in level with the same number is another level.
    LevelProgressPtr progress = LevelsStorage::Instance().ProgressOf(level);
    if (!progress)
        progress = std::make_shared<LevelProgress>();

    newLevel->setVisible(isNew);
    _isWin = InitUIBoard();
    _isLock = ShowsLock(level, progress.get(), _isWin);

    starItem->Init(*progress);
    _solvedSprite->setVisible(progress->IsFinished());
    _lock->setVisible(_isLock);
    _spriteIcon->SetSource(LevelIconUrl(level.LevelNumber));
    SetText();
}

void LevelItem::OnClickLevel(int /*index*/)
{
    if (UIManager->GetTopPopup())
        return;
    DebugLogger::Log(QString("LevelItem is lock = ") + (_isLock ? "True" : "False"));
    if (_isLock)
        OfferUnlock(_leveldata);
    else
        UIManager->CreateNewUIElement<PopupLoadOut>(UiElementType::PopupLoadOut)->Init(GameConfig(_leveldata, false));
    AnalyticsManager::Instance().SendOpenLevelEvent(newLevel->isVisible());
}

void LevelItem::OnPressLevel(int /*index*/, bool pressed)
{
    if (pressed)
        _longClickButton->OnPressDownButton();
    else
        _longClickButton->Reset();
}

void LevelItem::Awake()
{
    _longClickButton->Init({this, &LevelItem::OnLongClickLevel});
    ThemesManager->OnChangeThemesBoard.Subscribe(this, &LevelItem::ShowBlur);
}

void LevelItem::ShowBlur()
{
    if (const ThemesConfig::BoardTheme* theme = ThemesManager->GetBoardTheme(ThemesManager->ThemesBoardId()))
        textureBlur->SetSource(theme->TextureBlur);
}

bool LevelItem::InitUIBoard()
{
    ShowBlur();
    QString fen;
    const bool isStarted = Helpers::IsExsistProgress(_leveldata.LevelNumber, _leveldata, fen);
    if (isStarted)
        newLevel->setVisible(false);
    _uiPiece->Init(fen, isStarted, _leveldata.PieceColor == static_cast<int>(GameTypeColor::Black));
    return isStarted;
}

void LevelItem::SetText()
{
    const LevelData& level = _leveldata;
    switch (level.LevelType) {
    case LevelTargetEnum::Free:
        _title->SetText("A.I." + Text("riddles_levelitem_title_free") + ' ' +
                        QString::number(level.ChessChessStrength));
        _players->SetText(FreePlayLine(level.TimeType));
        break;
    case LevelTargetEnum::OtherLight:
    case LevelTargetEnum::OtherMedium:
    case LevelTargetEnum::OtherHard: {
        const auto number = std::ssize(LevelManager::Instance().ListOf(level.LevelType)) - level.CurrentLevelNumber;
        _title->SetText(Text("riddles_levelitem_title_collect"));
        _players->SetText(Text("riddles_levelitem_desc_collect") + " #" + QString::number(number));
        break;
    }
    case LevelTargetEnum::Custom:
        // The editor saves every position under one placeholder title, which would say nothing to the player and is
        // no text of any language: the card names its kind instead, as the level popups do.
        _title->SetText(Text("riddles_title_custom"));
        _players->SetText(QString("Win for %1 moves").arg(level.PlayerMove));
        break;
    default:
        _title->SetText(level.Title);
        _players->SetText({});
    }
}

bool LevelItem::IsLocked(const LevelData& level)
{
    QString fen;
    const bool isStarted = Helpers::IsExsistProgress(level.LevelNumber, level, fen);
    return ShowsLock(level, LevelsStorage::Instance().ProgressOf(level).get(), isStarted);
}

void LevelItem::OfferUnlock(const LevelData& level)
{
    // The answers belong to the screen and not to a card, which a rebuild of the list would take away.
    ::UIManager& ui = ::UIManager::Instance();
    const auto play = [level](bool isUnlocked) {
        if (!isUnlocked)
            return;
        // On the disk before the keys are taken, and before the game has had time to save it.
        LevelStart::Unlock(level);
        NavigationService::Instance().Navigate(GameNavigationArgs(level));
    };
    const auto payWithKeys = [play](bool isPaid) {
        if (!isPaid)
            TellOfMissingKeys();
        play(isPaid);
    };
    ui.CreateNewUIElement<PopupShowLock>(UiElementType::PopupShowLock)
        ->Init({&ui, payWithKeys}, {&ui, play}, PopupShowLock::TypePopup::Match);
}

void LevelItem::TellOfMissingKeys()
{
    auto* dialog = UIManager::Instance().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    const auto openShop = [dialog] {
        PopupShop::Open(UserStorage::UserBoostType::Key);
        dialog->ClosePopup();
    };
    dialog->Initilized(Text("_shop_no_key_desc"), Text("_shop_no_key_title"), {dialog, openShop}, {});
}

void LevelItem::OnLongClickLevel()
{
    const bool isCustom = _leveldata.IsCustom;
    if (!_isWin && !isCustom)
        return;

    // Either change makes the menu build its page anew, and this card goes with the old one.
    auto* dialog = UIManager->CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    const Callback<> close{dialog, &PopupDialog::ClosePopup};
    const Callback<> reset{dialog, [close, level = _leveldata] {
                               LevelsStorage::Instance().ResetLevelProgress(level);
                               close();
                           }};
    const Callback<> remove{dialog, [close, number = _leveldata.LevelNumber] {
                                LevelsStorage& storage = LevelsStorage::Instance();
                                if (const LevelProgressPtr progress = storage.FindCustomProgress(number))
                                    storage.DeleteCustomLevelProgress(progress);
                                close();
                            }};
    dialog->Initilized(Text("popup_delete_progress"), Text("Warning") + '!',
                       Text(isCustom ? "levels_delete" : "levels_reset"), Text(isCustom ? "levels_reset" : "Cancel"),
                       isCustom ? remove : reset, isCustom ? reset : close, false);
    // The buttons say what they do, not "OK" and "Cancel": for a custom game Cancel, too, takes its moves away. Such a
    // game has both ways to lose it here, and its close button keeps it.
    dialog->MarkDestructive(true, isCustom);
}

#include "moc_LevelItem.cpp"
