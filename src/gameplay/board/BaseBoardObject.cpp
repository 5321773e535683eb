/*
 * Swaps a dying piece for its capture effect and destroys the object a second later.
 */
#include "gameplay/board/BaseBoardObject.h"

#include "framework/constants/Helpers.h"

namespace {
constexpr double DestroyDelay = 1;
}

void BaseBoardObject::DestroyBaseObject(QObject* object, GameTypeEnum type)
{
    const bool isPiece = Helpers::GetSpriteColor(type) != GameTypeColor::None;
    if (isPiece && destroyAnimation) {
        if (spritePiece)
            spritePiece->setVisible(false);
        destroyAnimation->setVisible(true);
    }
    // A Ref, since the object may be gone before the delay is over.
    Invoke(DestroyDelay, [doomed = Ref(object)] { Destroy(doomed); });
}

#include "moc_BaseBoardObject.cpp"
