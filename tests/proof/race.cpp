// First calls from many threads at once, for ThreadSanitizer to watch.
#include <vorn.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

int main() {
  constexpr int count = 16;
  std::barrier start(count);
  std::atomic<int> right = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      right += i % 2 ? exp(1) == 0x1.5bf0a8b145769p1 : __libm_expf(1) == 0x1.5bf0a8p1f;
    });
  threads.clear();
  return right == count ? 0 : 1;
}
