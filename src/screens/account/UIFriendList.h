#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

struct UserData;

/// One row of the leaderboard.
class UIStatsItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* username MEMBER Username)
    Q_PROPERTY(Label* userScore MEMBER UserScore)
    Q_PROPERTY(Label* city MEMBER City)
    Q_PROPERTY(Sprite* avatar MEMBER avatar)

public:
    /// A player without a name or a picture keeps the template's.
    void Init(const UserData& user);

private:
    Label* Username = nullptr;
    Label* UserScore = nullptr;
    /// Not filled: no player's town is known.
    Label* City = nullptr;
    Sprite* avatar = nullptr;
};

/// The games service's leaderboard as a list that any screen can hold.
class UIFriendList : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* grid MEMBER _grid)
    Q_PROPERTY(QQuickItem* arrowUp MEMBER ArrowUp)
    Q_PROPERTY(QQuickItem* arrowDown MEMBER ArrowDown)

protected:
    void Start() override;

private:
    void AddRows(const std::vector<UserData>& users);
    void ShowArrows();

    QQuickItem* _grid = nullptr;
    QQuickItem* ArrowUp = nullptr;
    QQuickItem* ArrowDown = nullptr;
};
