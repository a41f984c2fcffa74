// The Linux thread start with its pthread_create replaceable, so tests can read the
// attributes the thread is asked for rather than the stack glibc happens to hand out.
#pragma once

#include <pthread.h>

#include <functional>
#include <optional>
#include <string>

namespace veltrimar {

using ThreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// start_detached_thread, creating the thread through `create`.
std::optional<std::string> start_detached_thread_with(ThreadCreate create, const char* name,
                                                      std::function<void()> body);

}  // namespace veltrimar
