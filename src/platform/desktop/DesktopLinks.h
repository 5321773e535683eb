#pragma once

#include "platform/ports/ILinks.h"

/// The link of the command line, and those that come later. Each of those brings the window forward.
class DesktopLinks : public QObject, public ILinks
{
public:
    explicit DesktopLinks(QString launchLink);

    QString LaunchLink() const override { return _launchLink; }

private:
    QString _launchLink;
};
