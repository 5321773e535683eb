#include "Tour.h"

#include "support/LabelCheck.h"

#include <QImage>

#include <cstdio>

// The legs add themselves from constructors of static objects in several files, whose order is not
// fixed. A map inside the function exists from the first call on, whichever file comes first.
std::map<QString, Tour::Walk>& Tour::Legs()
{
    static std::map<QString, Walk> legs;
    return legs;
}

void Tour::Shoot(const QString& name, double settleSeconds)
{
    Game.Wait(settleSeconds);
    const QString path = _out.filePath(_leg + '-' + name + ".png");
    if (!Game.Screenshot().save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::puts(qUtf8Printable(path));
    for (const QString& fault : FindLabelFaults(Game))
        qCritical("%s: %s", qUtf8Printable(name), qUtf8Printable(fault));
}
