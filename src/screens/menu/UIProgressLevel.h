/*
 * Declares a panel whose scroll view and labels are set from QML, while the figures come from
 * SetContentView.
 */
#pragma once

#include "framework/base/HelpSubscribe.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

/// The solved levels of each category, as in "3/10".
class UIProgressLevel : public HelpSubscribe
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollView* scroll MEMBER scroll)
    Q_PROPERTY(Label* hystoryProgress MEMBER HystoryProgress)
    Q_PROPERTY(Label* freeProgress MEMBER FreeProgress)
    Q_PROPERTY(Label* otherProgressLight MEMBER OtherProgressLight)
    Q_PROPERTY(Label* otherProgressMedium MEMBER OtherProgressMedium)
    Q_PROPERTY(Label* otherProgressHard MEMBER OtherProgressHard)

public:
    // Listens to nothing, so no signal refreshes the figures.
    void Subscribe() override {}
    // Takes a snapshot of the counts: the labels keep their text until the next call.
    void SetContentView();

protected:
    void Init() override;

private:
    ScrollView* scroll = nullptr;
    Label* HystoryProgress = nullptr;
    Label* FreeProgress = nullptr;
    Label* OtherProgressLight = nullptr;
    Label* OtherProgressMedium = nullptr;
    Label* OtherProgressHard = nullptr;
};
