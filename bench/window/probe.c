/* LD_PRELOAD probe for bench/window_measure.sh: logs the wall-clock time of window
 * creation, every frame start and buffer swap, and every wake-up request to $PROBE_LOG. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct GLFWwindow GLFWwindow;
typedef struct GLFWmonitor GLFWmonitor;

static void note(const char* what) {
    static int fd = -2;
    if (fd == -2) {
        const char* path = getenv("PROBE_LOG");
        fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }
    if (fd < 0) return;
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    char line[96];
    int n = snprintf(line, sizeof line, "%s %lld.%09ld\n", what, (long long)t.tv_sec, t.tv_nsec);
    if (n > 0) (void)!write(fd, line, (size_t)n);
}

GLFWwindow* glfwCreateWindow(int w, int h, const char* title, GLFWmonitor* m, GLFWwindow* share) {
    static GLFWwindow* (*real)(int, int, const char*, GLFWmonitor*, GLFWwindow*);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "glfwCreateWindow");
    GLFWwindow* window = real(w, h, title, m, share);
    note("window");
    return window;
}

void glfwSwapBuffers(GLFWwindow* window) {
    static void (*real)(GLFWwindow*);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "glfwSwapBuffers");
    real(window);
    note("swap");
}

void glfwPostEmptyEvent(void) {
    static void (*real)(void);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "glfwPostEmptyEvent");
    note("wake");
    real();
}

/* ImGui's GLFW backend asks for the window size at the start of every frame. */
void glfwGetWindowSize(GLFWwindow* window, int* width, int* height) {
    static void (*real)(GLFWwindow*, int*, int*);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "glfwGetWindowSize");
    note("frame");
    real(window, width, height);
}
