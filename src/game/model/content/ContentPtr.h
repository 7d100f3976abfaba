#pragma once

#include <memory>

namespace tarrowind {

/// A pointer to an entry of the game's content that keeps alive the edition of the content holding it, so that it
/// stays good while newer content is installed. Whatever keeps a pointer or a reference into the content past the
/// call that looked it up keeps one of these, made by `GameContent::hold`; copying one costs an atomic count.
template <class T>
using ContentPtr = std::shared_ptr<const T>;

} // namespace tarrowind
