/*
 * Declares a QML component that announces its frame colour through frameColorChanged, while its
 * Sprite is assigned from QML and stays null until then.
 */
#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Sprite.h"

/// Keeps a picture showing the chosen board theme.
class LoadGameBoard : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sprite* spriteRenderer MEMBER _spriteRenderer)
    Q_PROPERTY(QColor frameColor MEMBER _frameColor NOTIFY frameColorChanged)

Q_SIGNALS:
    void frameColorChanged();

protected:
    void Awake() override;

private:
    void Refresh();

    Sprite* _spriteRenderer = nullptr;
    QColor _frameColor;
};
