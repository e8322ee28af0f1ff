// The guide's ordered lists (the play queue, the CD roots) count from 1.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orvane {

template <typename T>
class OneBasedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  OneBasedList() = default;
  OneBasedList(std::initializer_list<T> items) : items_(items) {}

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  // index runs from 1 to Count().
  const T& Item(int32_t index) const {
    assert(index >= 1 && index <= Count() && "list index out of range");
    return items_[static_cast<size_t>(index - 1)];
  }
  void Add(T item) { items_.push_back(std::move(item)); }
  void Remove(int32_t index) {
    assert(index >= 1 && index <= Count() && "list index out of range");
    items_.erase(items_.begin() + (index - 1));
  }
  // Moves the item at index to position 1.
  void MoveToFront(int32_t index) {
    assert(index >= 1 && index <= Count() && "list index out of range");
    T item = std::move(items_[static_cast<size_t>(index - 1)]);
    items_.erase(items_.begin() + (index - 1));
    items_.insert(items_.begin(), std::move(item));
  }
  void Clear() { items_.clear(); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const OneBasedList&) const = default;

 private:
  std::vector<T> items_;
};

}  // namespace orvane
