// An OS handle that closes itself through the platform layer.
#pragma once

#include <utility>

#include "win/sys/sys.h"

namespace veltrimar {

// Move-only, so one object owns the handle and closes it once. The Sys is held by pointer and must
// outlive this object, because the destructor calls it.
class UniqueHandle {
  public:
    UniqueHandle(sys::Sys& sys, sys::Handle handle) : sys_(&sys), handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept
        : sys_(other.sys_), handle_(std::exchange(other.handle_, sys::null_handle)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            // The old handle must be closed through its own Sys, before both members are
            // overwritten.
            reset();
            sys_ = other.sys_;
            handle_ = std::exchange(other.handle_, sys::null_handle);
        }
        return *this;
    }
    ~UniqueHandle() { reset(); }

    // Windows calls differ in which of the two values they return on failure, so both count as
    // empty.
    bool valid() const { return handle_ != sys::null_handle && handle_ != sys::invalid_handle; }
    sys::Handle get() const { return handle_; }
    void reset() {
        if (valid()) sys_->close_handle(handle_);
        handle_ = sys::null_handle;
    }

  private:
    sys::Sys* sys_;
    sys::Handle handle_;
};

}  // namespace veltrimar
