#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>

/// Ends an object and everything under it. It vanishes at once: destruction hooks run, and its routines, tweens and
/// subscriptions are over. Its memory is freed when the frame ends, so this is safe from inside its own callbacks.
void Destroy(QObject* object);

/// False for null, and for an object that was given to Destroy or lay under one that was.
bool IsAlive(const QObject* object);

/// Frees the memory of what was destroyed. The frame loop calls it when no game code is on the stack.
void FreeDestroyedObjects();

/// A pointer that does not own its object and reads as null once the object is destroyed.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(T* object) : _object(object) {}

    T* Get() const { return IsAlive(_object.data()) ? static_cast<T*>(_object.data()) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const
    {
        Q_ASSERT(Get());
        return Get();
    }

private:
    QPointer<QObject> _object;
};
