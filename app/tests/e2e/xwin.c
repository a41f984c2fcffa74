/* A tiny X11 helper for the end-to-end tests.
 *   xwin find TEXT SECONDS   prints the id of the first mapped top-level window whose
 *                            _NET_WM_NAME or WM_NAME contains TEXT, waiting up to SECONDS
 *   xwin icon ID             prints the sizes of the images in _NET_WM_ICON ("256x256 ...")
 *   xwin close ID            asks the window to close, as a window manager does
 *                            (a WM_DELETE_WINDOW ClientMessage)
 *   xwin wiggle ID SECONDS   moves the pointer over the window 100 times a second
 *   xwin resources TEXT      sets the X resources (e.g. "Xft.dpi: 192") and stays
 *                            connected until killed: the server drops them on its
 *                            reset when its last client leaves
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

static char* window_name(Display* d, Window w) {
    Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success && data) {
        return (char*)data;
    }
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) return name;
    return NULL;
}

/* Depth-first: under Wine the program's window may sit below a frame window. */
static Window search(Display* d, Window w, const char* text, int depth) {
    XWindowAttributes attrs;
    if (XGetWindowAttributes(d, w, &attrs) && attrs.map_state == IsViewable) {
        char* name = window_name(d, w);
        int match = name && strstr(name, text);
        if (name) XFree(name);
        if (match) return w;
    }
    if (depth >= 3) return 0;
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = search(d, children[i], text, depth + 1);
    if (children) XFree(children);
    return found;
}

static int find(Display* d, const char* text, double seconds) {
    struct timespec start, now, pause = {0, 2 * 1000 * 1000};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        Window w = search(d, DefaultRootWindow(d), text, 0);
        if (w) {
            printf("0x%lx\n", (unsigned long)w);
            return 0;
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        if ((now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9 > seconds) break;
        nanosleep(&pause, NULL);
    }
    fprintf(stderr, "xwin: no window named \"%s\"\n", text);
    return 1;
}

static int icon(Display* d, Window w) {
    Atom prop = XInternAtom(d, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, prop, 0, 1L << 24, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success || !data || format != 32) {
        fprintf(stderr, "xwin: no _NET_WM_ICON\n");
        return 1;
    }
    const unsigned long* v = (const unsigned long*)data; /* format 32 comes as longs */
    unsigned long i = 0;
    while (i + 2 <= count) {
        unsigned long width = v[i], height = v[i + 1];
        printf("%s%lux%lu", i ? " " : "", width, height);
        i += 2 + width * height;
    }
    printf("\n");
    XFree(data);
    return 0;
}

static int close_window(Display* d, Window w) {
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    return 0;
}

static int wiggle(Display* d, Window w, double seconds) {
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(d, w, &attrs)) return 1;
    struct timespec pause = {0, 10 * 1000 * 1000};
    for (long i = 0; i < (long)(seconds * 100); ++i) {
        /* A slow circle over the left part of the page, where the text is. */
        double a = i * 0.05;
        int x = attrs.width / 4 + (int)(attrs.width / 6 * cos(a));
        int y = attrs.height / 2 + (int)(attrs.height / 4 * sin(a));
        XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
        XFlush(d);
        nanosleep(&pause, NULL);
    }
    return 0;
}

static int hold_resources(Display* d, const char* text) {
    XChangeProperty(d, DefaultRootWindow(d), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    (const unsigned char*)text, (int)strlen(text));
    XSync(d, False);
    for (;;) pause();
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: xwin find TEXT SECONDS | icon ID | close ID | wiggle ID SECONDS |"
                        " resources TEXT\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xwin: cannot open the display\n");
        return 2;
    }
    int rc = 2;
    if (strcmp(argv[1], "find") == 0) {
        rc = find(d, argv[2], argc > 3 ? atof(argv[3]) : 10.0);
    } else if (strcmp(argv[1], "icon") == 0) {
        rc = icon(d, (Window)strtoul(argv[2], NULL, 0));
    } else if (strcmp(argv[1], "wiggle") == 0) {
        rc = wiggle(d, (Window)strtoul(argv[2], NULL, 0), argc > 3 ? atof(argv[3]) : 5.0);
    } else if (strcmp(argv[1], "resources") == 0) {
        rc = hold_resources(d, argv[2]);
    } else if (strcmp(argv[1], "close") == 0) {
        rc = close_window(d, (Window)strtoul(argv[2], NULL, 0));
    }
    XCloseDisplay(d);
    return rc;
}
