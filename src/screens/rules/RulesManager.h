#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/base/SceneInstaller.h"
#include "framework/constants/GameEnums.h"

#include <map>

class Button;

/// One page of the tutorial, in the language that was current when it was made.
struct RulesData
{
    RulesData(GameRulesType type, const LocalizationManager& texts);

    GameRulesType Type;
    /// The white piece that the page shows.
    GameTypeEnum TypePiece;
    QString ChessTexture;
    QString ChessDescription;
    QString ChessTitle;
};

/// Knows the tutorial's pages and which one is open.
class RulesManager : public BehaviourHelper, public IInitializable
{
public:
    static constexpr int FirstPage = 1;
    static constexpr int LastPage = 6;

    void Initialize() override;

    /// The open page's number, which is also its piece's GameRulesType. It is 0 until a page was asked for.
    int CurrentPosition() const { return _currentPosition; }
    /// The same, counted from 0.
    int GetCurrentPosition() const { return _currentPosition - FirstPage; }

    const RulesData& GetCurrentRulesData();
    const RulesData& GetNextRules() { return TurnBy(1); }
    const RulesData& GetPreviousRules() { return TurnBy(-1); }

    Event<> ChangeCurrentPosition;

protected:
    void Awake() override;

private:
    const RulesData& TurnBy(int pages);
    void SetViewButton();

    std::map<GameRulesType, RulesData> _pages;
    int _currentPosition = 0;
    Button* BtnNext = nullptr;
    Button* BtnPrevious = nullptr;
};

/// Binds the RulesManager for the life of the tutorial's scene.
class RulesInstaller : public SceneInstaller
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void InstallBindings(Container& container) override;
};
