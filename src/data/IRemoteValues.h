#pragma once

class QString;

/// The numbers that tune the wallet and the catalogue. The remote configuration provides them.
class IRemoteValues
{
public:
    virtual ~IRemoteValues() = default;

    virtual int GetValueInt(const QString& key) const = 0;
};
