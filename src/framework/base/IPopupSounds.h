/*
 * Declares the interface for playing UI sounds and a free function that plays one without the
 * caller holding that interface; with none registered, it does nothing.
 */
#pragma once

#include "platform/engine/Container.h"

enum class ListUIEffectType
{
    ButtonClick1,
    ButtonClick2,
    ButtonClick3,
    GetReward,
    FlyEffect,
    UndoEffect,
    HintEffect,
    ErrorEffect
};

/// The sounds of buttons and popups.
class IPopupSounds
{
public:
    virtual ~IPopupSounds() = default;
    virtual bool PlayPopupSound(ListUIEffectType effect) = 0;
};

inline void PlayPopupSound(ListUIEffectType effect)
{
    if (auto* sounds = TryResolve<IPopupSounds>())
        sounds->PlayPopupSound(effect);
}
