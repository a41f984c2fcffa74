/*
 * Starts a detached thread with a fixed stack size, passing it a heap-allocated name and body. A
 * failed setup or create call returns its code as the system's text. On success the new thread
 * owns the record.
 */
#include <pthread.h>

#include <memory>
#include <string>
#include <system_error>

#include "thread_start.h"
#include "thread_start_linux.h"

namespace veltrimar {

namespace {

// glibc's default stack follows `ulimit -s` (often 8 MiB); the monitor needs far less.
constexpr std::size_t stack_bytes = 2 * 1024 * 1024;
// Linux thread names hold 15 bytes and a NUL.
constexpr std::size_t name_bytes = 15;

struct Start {
    std::string name;
    std::function<void()> body;
};

void* thread_entry(void* arg) {
    // Taking ownership first means the record is freed on return, once the body has ended.
    const std::unique_ptr<Start> start(static_cast<Start*>(arg));
    pthread_setname_np(pthread_self(), start->name.c_str());
    std::function<void()> body = std::move(start->body);
    body();
    return nullptr;
}

// Pairs init with destroy on every return path, and skips destroy when init failed.
struct Attributes {
    Attributes() : init_error(pthread_attr_init(&attr)) {}
    ~Attributes() {
        if (init_error == 0) pthread_attr_destroy(&attr);
    }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    pthread_attr_t attr{};
    int init_error;
};

// pthread calls return the error number rather than setting errno, so the code is passed in.
std::string error_text(int code) {
    return std::system_category().message(code);
}

}  // namespace

std::optional<std::string> start_detached_thread_with(ThreadCreate create, const char* name,
                                                      std::function<void()> body) {
    Attributes attributes;
    if (attributes.init_error != 0) return error_text(attributes.init_error);
    pthread_attr_t& attr = attributes.attr;
    if (const int rc = pthread_attr_setstacksize(&attr, stack_bytes); rc != 0)
        return error_text(rc);
    if (const int rc = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED); rc != 0) {
        return error_text(rc);
    }

    // Cut because Linux refuses longer names outright: "veltrimar-monitor" has 17 bytes and
    // becomes "veltrimar-monit".
    auto start = std::make_unique<Start>(
        Start{.name = std::string(name).substr(0, name_bytes), .body = std::move(body)});
    pthread_t thread;
    if (const int rc = create(&thread, &attr, thread_entry, start.get()); rc != 0) {
        return error_text(rc);
    }
    // The thread may already have freed the record by now, so the pointer is dropped without being
    // touched.
    static_cast<void>(start.release());  // owned by the thread from here on
    return std::nullopt;
}

std::optional<std::string> start_detached_thread(const char* name, std::function<void()> body) {
    return start_detached_thread_with(pthread_create, name, std::move(body));
}

}  // namespace veltrimar
