/*
 * Holds fixed error texts, the last being a second name for the one before it.
 */
#pragma once

namespace ErrorMessages {

inline constexpr char ErrorNullBaseBoardObject[] = "Null BaseBoardObject, but it is important";
inline constexpr char ErrorInitGameManager[] = "Null GameManager, but it is important";
inline constexpr auto& ErrorInitObjectsStorage = ErrorInitGameManager;

} // namespace ErrorMessages
