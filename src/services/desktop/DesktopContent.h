#pragma once

#include "platform/desktop/IDesktopContent.h"

/// This game's chess tips and achievements, for the desktop's ad card and games service.
class DesktopContent : public IDesktopContent
{
public:
    QString Text(const QString& key, const QStringList& values = {}) const override;
    Tip TipAt(int number) const override;
    std::vector<Achievement> Achievements() const override;
};
