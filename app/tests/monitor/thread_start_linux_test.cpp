#include "monitor/thread_start_linux.h"

#include <pthread.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <memory>
#include <string>
#include <system_error>

#include "monitor/thread_start.h"

namespace veltrimar {
namespace {

// What the thread was asked for. glibc may hand a new thread a larger cached stack
// than it asked for, so the request is read here, at creation.
struct Requested {
    std::size_t stack_bytes = 0;
    int detach_state = -1;
    int calls = 0;
};
Requested requested;

int recording_create(pthread_t* thread, const pthread_attr_t* attr, void* (*entry)(void*),
                     void* arg) {
    ++requested.calls;
    pthread_attr_getstacksize(attr, &requested.stack_bytes);
    pthread_attr_getdetachstate(attr, &requested.detach_state);
    return pthread_create(thread, attr, entry, arg);
}

int refusing_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) {
    return EAGAIN;
}

struct Seen {
    std::string name;
    std::size_t stack_bytes = 0;
    int detach_state = -1;
};

TEST(ThreadStart, NamedDetachedWithATwoMebibyteStack) {
    requested = {};
    // Shared: the thread may still be inside set_value when get() returns.
    auto seen = std::make_shared<std::promise<Seen>>();
    auto result = seen->get_future();
    const auto error = start_detached_thread_with(recording_create, monitor_thread_name, [seen] {
        Seen s;
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        s.name = name;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstacksize(&attr, &s.stack_bytes);
            pthread_attr_getdetachstate(&attr, &s.detach_state);
            pthread_attr_destroy(&attr);
        }
        seen->set_value(s);
    });
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(requested.calls, 1);
    EXPECT_EQ(requested.stack_bytes, 2u * 1024 * 1024);
    EXPECT_EQ(requested.detach_state, PTHREAD_CREATE_DETACHED);

    const Seen s = result.get();
    EXPECT_EQ(s.name, "veltrimar-monit");  // the 15 bytes Linux keeps
    EXPECT_GE(s.stack_bytes, 2u * 1024 * 1024);
    EXPECT_EQ(s.detach_state, PTHREAD_CREATE_DETACHED);
}

TEST(ThreadStart, ARefusedThreadGivesTheSystemsTextAndNeverRunsTheBody) {
    auto ran = std::make_shared<bool>(false);
    const auto error =
        start_detached_thread_with(refusing_create, monitor_thread_name, [ran] { *ran = true; });
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, std::system_category().message(EAGAIN));
    EXPECT_FALSE(*ran);
    EXPECT_EQ(ran.use_count(), 1);  // the body and its captures were released
}

}  // namespace
}  // namespace veltrimar
