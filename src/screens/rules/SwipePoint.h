#pragma once

#include "framework/base/HelpSubscribe.h"

/// Colours the tutorial's page dots: the children of its scene object that are named "0" to "5".
class SwipePoint : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Subscribe() override;

protected:
    void Init() override {}

private:
    void UpdatePoints();
};
