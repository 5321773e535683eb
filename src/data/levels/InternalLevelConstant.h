#pragma once

/// The number of levels in a pack, as a record. The running game asks ConstantGame::LevelCount.
struct InternalLevelConstant
{
    int LevelCount = 0;
};
