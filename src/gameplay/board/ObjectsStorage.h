#pragma once

#include "gameplay/board/BaseBoardObject.h"

namespace Configurator {

/// Tells the object its type and colour. Throws std::out_of_range for ChessCell, ChessBoard and None.
void SetConfiguration(BaseBoardObject& baseObject, GameTypeEnum objectType);

} // namespace Configurator

/// The board objects that were made for the running match.
class ObjectsStorage
{
public:
    static ObjectsStorage& Instance() { return Container::Current().Shared<ObjectsStorage>(); }

    /// Configures and registers the BaseBoardObject of a scene object. Throws std::invalid_argument without one.
    void InitBaseBoardObject(QObject* object, GameTypeEnum type);
    void DestroyAllObjects();

    /// Counts those that were destroyed one by one too.
    int GetCount() const { return static_cast<int>(_objectsStorageList.size()); }

private:
    std::vector<Ref<BaseBoardObject>> _objectsStorageList;
};
