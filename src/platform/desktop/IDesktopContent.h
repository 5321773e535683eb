#pragma once

#include <QStringList>
#include <QUrl>

#include <vector>

/// What the desktop's ad card and games service show, in the player's language. On a phone the services bring their
/// own.
class IDesktopContent
{
public:
    struct Tip
    {
        QString Title;
        QString Text;
        QUrl Picture;
    };

    struct Achievement
    {
        QString Id;
        QString Title;
        QString Description;
        /// A file of assets/icons, without its extension.
        QString Icon;
        int Steps = 1;
    };

    virtual ~IDesktopContent() = default;
    virtual QString Text(const QString& key, const QStringList& values = {}) const = 0;
    /// Any number from 0 up is good: the tips go round.
    virtual Tip TipAt(int number) const = 0;
    virtual std::vector<Achievement> Achievements() const = 0;
};
