/*
 * Wraps a button's action in an object with a common Execute call, so that code holding a table of
 * commands can run one without knowing which callback is behind it. Callbacks are taken by value
 * and moved in, so each command owns its own.
 */
#pragma once

#include "platform/engine/Callback.h"

/// What a button does.
class ICommandUI
{
public:
    virtual ~ICommandUI() = default;
    virtual bool CanExecute() const = 0;
    virtual void Execute() = 0;
};

class SimpleActionClickCommand : public ICommandUI
{
public:
    explicit SimpleActionClickCommand(Callback<> callback) : _callback(std::move(callback)) {}

    bool CanExecute() const override { return static_cast<bool>(_callback); }
    void Execute() override { _callback(); }

private:
    Callback<> _callback;
};

/// A command that can tell its callback which level was chosen.
class ActionClickOnMap : public ICommandUI
{
public:
    explicit ActionClickOnMap(Callback<> callback) : _callback(std::move(callback)) {}
    ActionClickOnMap(Callback<int> callbackLevel, int level) : _callbackLevel(std::move(callbackLevel)), _level(level)
    {}

    bool CanExecute() const override { return static_cast<bool>(_callback); }
    bool CanExecuteLevel() const { return static_cast<bool>(_callbackLevel); }
    void Execute() override
    {
        _callback();
        _callbackLevel(_level);
    }

private:
    Callback<> _callback;
    Callback<int> _callbackLevel;
    // Stays 0 when the command is built from a plain callback, since that constructor sets no
    // level.
    int _level = 0;
};
