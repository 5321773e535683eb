/*
 * Writes solved and total counts into five labels, one for each level category, and puts the list
 * back at its start on Init.
 */
#include "screens/menu/UIProgressLevel.h"

#include "screens/menu/SolvedShare.h"

void UIProgressLevel::SetContentView()
{
    const std::pair<Label*, LevelTargetEnum> labels[] = {{HystoryProgress, LevelTargetEnum::Custom},
                                                         {FreeProgress, LevelTargetEnum::Free},
                                                         {OtherProgressLight, LevelTargetEnum::OtherLight},
                                                         {OtherProgressMedium, LevelTargetEnum::OtherMedium},
                                                         {OtherProgressHard, LevelTargetEnum::OtherHard}};
    for (const auto& [label, type] : labels) {
        const SolvedShare share = SolvedShare::Of(type);
        // The share is written as "3/10" for 3 solved of 10; a label that the scene leaves unset
        // is passed over.
        if (label)
            label->SetText(QString("%1/%2").arg(share.Solved).arg(share.Total));
    }
}

void UIProgressLevel::Init()
{
    if (scroll)
        scroll->SetPosition(0);
}

#include "moc_UIProgressLevel.cpp"
