#pragma once

namespace ErrorMessages {

inline constexpr char ErrorNullBaseBoardObject[] = "Null BaseBoardObject, but it is important";

} // namespace ErrorMessages
