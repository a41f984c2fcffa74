#include <pthread.h>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include "monitor/thread_start.h"

namespace veltrimar {
namespace {

struct Seen {
    std::string name;
    std::size_t stack_bytes = 0;
    int detach_state = -1;
};

TEST(ThreadStart, NamedDetachedWithATwoMebibyteStack) {
    // Shared: the thread may still be inside set_value when get() returns.
    auto seen = std::make_shared<std::promise<Seen>>();
    auto result = seen->get_future();
    const auto error = start_detached_thread(monitor_thread_name, [seen] {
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
    const Seen s = result.get();
    EXPECT_EQ(s.name, "veltrimar-monit");  // the 15 bytes Linux keeps
    EXPECT_EQ(s.stack_bytes, 2u * 1024 * 1024);
    EXPECT_EQ(s.detach_state, PTHREAD_CREATE_DETACHED);
}

}  // namespace
}  // namespace veltrimar
