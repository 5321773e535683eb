#pragma once

#include "framework/device/CamShot.h"
#include "gameplay/diagram/UIBoard.h"

/// The capture rig of a match: a flat diagram of the position, as the player sees it.
class BoardShot : public CamShot
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIBoard* board MEMBER _board)

protected:
    void PrepareRig() override;

private:
    UIBoard* _board = nullptr;
};
