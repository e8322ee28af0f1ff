// A field of a table's row that every row must give. It has no default, so a
// row written with designated initializers that leaves it out does not
// compile; read, it is the value itself.
#pragma once

#include <concepts>
#include <utility>

namespace orvane {

template <typename T>
class Required {
 public:
  template <typename From>
    requires std::convertible_to<From, T>
  constexpr Required(From&& value) : value_(std::forward<From>(value)) {}

  constexpr operator T() const { return value_; }

 private:
  T value_;
};

}  // namespace orvane
