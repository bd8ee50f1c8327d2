// A named block back to its state at program load, made in place: zeros,
// padding included, then the block's own initialisers.
#pragma once

#include <cstring>
#include <new>
#include <type_traits>

namespace qov {

// As the block's definition sets it at load: its bytes zeroed, then the block
// constructed over them, rather than copied from a kept copy of it.
template <typename Block>
void reload(Block& b) {
  static_assert(std::is_trivially_copyable_v<Block> && std::is_trivially_destructible_v<Block>);
  std::memset(static_cast<void*>(&b), 0, sizeof b);
  ::new (static_cast<void*>(&b)) Block{};
}

}  // namespace qov
