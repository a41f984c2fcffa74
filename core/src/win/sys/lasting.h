// An object made on first use and never destroyed. The platform layer must outlive the
// detached monitor thread, which may still be inside a query while the process exits
// and runs the destructors of statics.
#pragma once

#include <new>

namespace veltrimar::sys {

template <class T>
class Lasting {
public:
    template <class... Args>
    explicit Lasting(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(static_cast<Args&&>(args)...);
    }
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;
    ~Lasting() = default;  // deliberately leaves T alive

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace veltrimar::sys
