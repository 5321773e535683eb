#pragma once

#include <functional>

class QObject;

/// Runs `action` in the next frame unless `owner` has gone by then: how a local adapter answers as a remote one would.
void Later(QObject* owner, std::function<void()> action);
