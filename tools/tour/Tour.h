#pragma once

#include "support/GameHarness.h"

#include <QDir>

#include <map>

/// One walk through a part of the game, from a new installation. The game is not started yet.
class Tour
{
public:
    using Walk = void (*)(Tour&);

    /// Adds a walk to the tour: `const Tour::Leg shop("shop", VisitShop);`
    struct Leg
    {
        Leg(const char* name, Walk walk) { Legs().emplace(name, walk); }
    };

    static std::map<QString, Walk>& Legs();

    Tour(const QDir& out, const QString& leg) : _out(out), _leg(leg) {}

    /// Lets the screen come to rest, saves its picture as LEG-NAME.png and reports its faulty labels.
    void Shoot(const QString& name, double settleSeconds = 0.5);

    GameHarness Game;

private:
    QDir _out;
    QString _leg;
};
