// An owned POSIX file descriptor, closed when it goes.
#pragma once

#include <unistd.h>

namespace veltrimar::sys::host {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace veltrimar::sys::host
