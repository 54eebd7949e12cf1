// tests/support/Fifo.h - a FIFO where a reader expects a file, and a guard against a reader that waits on it.
//
// A reader that opens a FIFO without a writer waits for ever. A test puts a
// FIFO where a file is read and runs the reading through ReturnsWithoutWaiting:
// when the reading has not returned within two seconds, the FIFO is opened
// for writing, which releases the reader, and the result is false, so a
// faulty reader fails the test instead of hanging it.
//
//   ASSERT_TRUE(MakeFifo(root_ + "/C/dot/vnkt_reg.ini"));
//   EXPECT_TRUE(ReturnsWithoutWaiting(root_ + "/C/dot/vnkt_reg.ini", [&] { ... read ... }));
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

/// Creates a FIFO at the host path; false when it cannot.
inline bool MakeFifo(const std::string& hostPath) { return ::mkfifo(hostPath.c_str(), 0644) == 0; }

/// Runs `read`; true when it returned within two seconds without the FIFO at
/// `fifoHostPath` being opened for writing.
inline bool ReturnsWithoutWaiting(const std::string& fifoHostPath, const std::function<void()>& read) {
  std::promise<void> done;
  std::future<void> returned = done.get_future();
  std::thread reader([&] {
    read();
    done.set_value();
  });
  const bool inTime = returned.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  if (!inTime) {
    // The reader waits in the FIFO's open: a writer that comes and goes lets
    // it see an empty file. Repeat until it has returned.
    while (returned.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
      const int fd = ::open(fifoHostPath.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  reader.join();
  return inTime;
}
