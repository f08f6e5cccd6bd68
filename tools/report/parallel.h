#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace vorn::test {

// Calls work(i) for each i below count, on all cores.
template <class Work>
void in_parallel(std::size_t count, const Work& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> threads(std::thread::hardware_concurrency());
  for (std::jthread& thread : threads)
    thread = std::jthread([&] {
      for (std::size_t i = next++; i < count; i = next++) work(i);
    });
}

}  // namespace vorn::test
