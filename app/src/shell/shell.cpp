#include "shell/shell.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <GLFW/glfw3.h>

#include "shell/commands.h"
#include "shell/draw_hash.h"
#include "shell/font_texture.h"
#include "shell/key_taps.h"
#include "shell/repaint_gate.h"
#include "shell/window_scale.h"
#include "ui/context.h"
#include "ui/fonts.h"
#include "ui/ui.h"

namespace veltrimar::shell {

namespace {

// Frames drawn after input so that hover states, clicks and tooltips settle; a tooltip
// shows on the second hovered frame.
constexpr int settle_frames = 2;
// The loop never draws faster than this, whatever asks for frames.
constexpr double min_frame_interval = 1.0 / 60.0;
// page_fill, rgb(30, 30, 32): the colour behind the page.
constexpr float clear_rgb[3] = {30.0f / 255.0f, 30.0f / 255.0f, 32.0f / 255.0f};

// GLFW's last error as "GLFW error 0x10008: text", and whether it concerns the context.
struct GlfwError {
    std::string text;
    bool context = false;
};

GlfwError last_glfw_error() {
    const char* text = nullptr;
    const int code = glfwGetError(&text);
    if (code == GLFW_NO_ERROR) return {"no GLFW error reported"};
    char head[32];
    std::snprintf(head, sizeof head, "GLFW error 0x%05X", static_cast<unsigned>(code));
    return {text ? std::string(head) + ": " + text : std::string(head),
            code == GLFW_VERSION_UNAVAILABLE || code == GLFW_API_UNAVAILABLE};
}

class Repaint final : public GuiContext {
public:
    explicit Repaint(float scale) : scale_(scale) {}

    void request_repaint(const char* /*file*/, int /*line*/) override { gate.request(); }
    float content_scale() const override { return scale_.load(std::memory_order_relaxed); }
    void set_content_scale(float scale) { scale_.store(scale, std::memory_order_relaxed); }

    RepaintGate gate{&glfwPostEmptyEvent};

private:
    std::atomic<float> scale_;
};

struct GlfwSession {
    bool ok = glfwInit() == GLFW_TRUE;
    ~GlfwSession() {
        if (ok) glfwTerminate();
    }
};

struct WindowDeleter {
    void operator()(GLFWwindow* w) const { glfwDestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<GLFWwindow, WindowDeleter>;

struct ShutRepaints {
    Repaint& repaint;
    ~ShutRepaints() { repaint.gate.shut(); }
};

struct ImGuiSession {
    ImGuiSession() { ImGui::CreateContext(); }
    ~ImGuiSession() { ImGui::DestroyContext(); }
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;
};

// The modifier flags as the GLFW backend derives them from the keys' state, with the
// modifier bits `mods` (GLFW_MOD_*) added.
void update_modifiers(ImGuiIO& io, int mods) {
    io.KeyCtrl = io.KeysDown[GLFW_KEY_LEFT_CONTROL] || io.KeysDown[GLFW_KEY_RIGHT_CONTROL] ||
                 (mods & GLFW_MOD_CONTROL) != 0;
    io.KeyShift = io.KeysDown[GLFW_KEY_LEFT_SHIFT] || io.KeysDown[GLFW_KEY_RIGHT_SHIFT] ||
                  (mods & GLFW_MOD_SHIFT) != 0;
    io.KeyAlt = io.KeysDown[GLFW_KEY_LEFT_ALT] || io.KeysDown[GLFW_KEY_RIGHT_ALT] ||
                (mods & GLFW_MOD_ALT) != 0;
}

template <void (*Shutdown)()>
struct BackendGuard {
    bool ok;
    ~BackendGuard() {
        if (ok) Shutdown();
    }
};

// Everything the callbacks and the loop share; reached through the window's user pointer.
struct Loop final : WindowCommands {
    GLFWwindow* window = nullptr;
    App* app = nullptr;
    bool input = false;
    bool in_frame = false;
    bool scale_changed = false;
    // The window's size in points as of the last frame, before any change of scale.
    float width_points = 0.0f;
    float height_points = 0.0f;
    // Re-derives everything drawn at the monitor's scale; outside ImGui's frame only.
    std::function<void()> follow_scale;
    // Builds in the characters that texts asked for; outside ImGui's frame only.
    std::function<void()> add_glyphs;
    bool redrawing_for_glyphs = false;
    bool drawn = false;  // a frame has reached the screen
    std::uint64_t last_shown = 0;  // fingerprint of what the screen shows
    KeyTaps taps;

    void close_window() override { glfwSetWindowShouldClose(window, GLFW_TRUE); }

    void remember_size_in_points() {
        int w = 0;
        int h = 0;
        glfwGetWindowSize(window, &w, &h);
        const float scale = ui::content_scale();
        if (w <= 0 || h <= 0 || !(scale > 0.0f)) return;
        width_points = static_cast<float>(w) / scale;
        height_points = static_cast<float>(h) / scale;
    }

    // Runs one frame and renders it unless the screen already shows exactly that
    // (`damaged`: it must be drawn again). True when the frame asks for another.
    bool draw_frame(bool damaged = false) {
        in_frame = true;
        if (std::exchange(scale_changed, false) && follow_scale) follow_scale();
        if (ui::fonts_lack_glyphs() && add_glyphs) add_glyphs();
        remember_size_in_points();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGuiIO& io = ImGui::GetIO();
        update_modifiers(io, taps.hold(io.KeysDown));
        ImGui::NewFrame();
        ui::run_frame([this](ui::Ui& root) { app->update_ui(root); });
        const bool animating = ui::frame_wants_redraw();
        ImGui::Render();
        taps.release(io.KeysDown);
        update_modifiers(io, 0);
        if (ui::fonts_lack_glyphs() && add_glyphs && !redrawing_for_glyphs) {
            // Its texts hold characters the atlas lacks: not shown, drawn again with them.
            in_frame = false;
            redrawing_for_glyphs = true;
            const bool again = draw_frame(damaged);
            redrawing_for_glyphs = false;
            return again;
        }
        int width = 0;
        int height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        const std::uint64_t shown = draw_data_hash(*ImGui::GetDrawData()) ^
                                    (static_cast<std::uint64_t>(width) << 32) ^
                                    static_cast<std::uint64_t>(height);
        if (!damaged && drawn && shown == last_shown) {
            in_frame = false;
            return animating;
        }
        last_shown = shown;
        glViewport(0, 0, width, height);
        glClearColor(clear_rgb[0], clear_rgb[1], clear_rgb[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);
        in_frame = false;
        drawn = true;
        return animating;
    }
};

Loop& loop_of(GLFWwindow* window) { return *static_cast<Loop*>(glfwGetWindowUserPointer(window)); }
void mark_input(GLFWwindow* window) { loop_of(window).input = true; }

// Installed before the ImGui backend, which chains to them.
void install_input_callbacks(GLFWwindow* window) {
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double, double) { mark_input(w); });
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int, int, int) { mark_input(w); });
    glfwSetScrollCallback(window, [](GLFWwindow* w, double, double) { mark_input(w); });
    glfwSetKeyCallback(window, [](GLFWwindow* w, int key, int, int action, int mods) {
        loop_of(w).taps.on_key(key, action, mods);
        mark_input(w);
    });
    glfwSetCharCallback(window, [](GLFWwindow* w, unsigned) { mark_input(w); });
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int) { mark_input(w); });
    glfwSetCursorEnterCallback(window, [](GLFWwindow* w, int) { mark_input(w); });
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int, int) { mark_input(w); });
    // Windows has already resized the window to keep its size in points.
    glfwSetWindowContentScaleCallback(window, [](GLFWwindow* w, float, float) {
        loop_of(w).scale_changed = true;
        mark_input(w);
    });
    // Damaged contents are redrawn at once: on Windows the loop does not run while the
    // user drags the window's border.
    glfwSetWindowRefreshCallback(window, [](GLFWwindow* w) {
        Loop& loop = loop_of(w);
        if (loop.app && !loop.in_frame) loop.draw_frame(true);
    });
}

void run_loop(Loop& loop, Repaint& repaint) {
    int pending = 1 + settle_frames;
    bool animating = false;
    double next_allowed = 0.0;
    while (!glfwWindowShouldClose(loop.window)) {
        if (pending == 0 && !animating) {
            glfwWaitEvents();
        } else {
            const double wait = next_allowed - glfwGetTime();
            if (wait > 0.0) {
                glfwWaitEventsTimeout(wait);
            } else {
                glfwPollEvents();
            }
        }
        if (std::exchange(loop.input, false)) pending = std::max(pending, 1 + settle_frames);
        if (repaint.gate.take_pending()) pending = std::max(pending, 1);
        if (glfwWindowShouldClose(loop.window)) break;
        if (glfwGetWindowAttrib(loop.window, GLFW_ICONIFIED)) {
            // Nothing to see; restoring the window damages it, which redraws it.
            pending = 0;
            animating = false;
            continue;
        }
        const double now = glfwGetTime();
        if ((pending == 0 && !animating) || now < next_allowed) continue;
        if (pending > 0) --pending;
        next_allowed = now + min_frame_interval;
        animating = loop.draw_frame();
    }
}

}  // namespace

std::string Error::debug_description() const {
    const char* name = "Init";
    switch (kind) {
        case Kind::Init: name = "Init"; break;
        case Kind::Window: name = "Window"; break;
        case Kind::GraphicsContext: name = "GraphicsContext"; break;
        case Kind::Backend: name = "Backend"; break;
    }
    return std::string(name) + "(\"" + detail + "\")";
}

std::optional<Error> run(const std::string& app_name, const WindowOptions& options,
                         const AppCreator& creator) {
    GlfwSession glfw;
    if (!glfw.ok) return Error{Error::Kind::Init, "cannot start GLFW: " + last_glfw_error().text};

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, app_name.c_str());
    WindowPtr window(glfwCreateWindow(static_cast<int>(std::lround(options.inner_width)),
                                      static_cast<int>(std::lround(options.inner_height)),
                                      options.title.c_str(), nullptr, nullptr));
    if (!window) {
        const GlfwError error = last_glfw_error();
        return Error{error.context ? Error::Kind::GraphicsContext : Error::Kind::Window,
                     "cannot create the window: " + error.text};
    }
    glfwMakeContextCurrent(window.get());
    if (glfwGetCurrentContext() != window.get()) {
        return Error{Error::Kind::GraphicsContext,
                     "cannot use the OpenGL context: " + last_glfw_error().text};
    }
    glfwSwapInterval(1);
    // The first thing the user sees is the page colour, not uninitialised pixels.
    glClearColor(clear_rgb[0], clear_rgb[1], clear_rgb[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window.get());

    float scale_x = 1.0f;
    float scale_y = 1.0f;
    glfwGetWindowContentScale(window.get(), &scale_x, &scale_y);
    const auto set_min_size = [&window, &options](float x, float y) {
        if (const std::optional<PixelSize> min = min_inner_pixels(options, x, y))
            glfwSetWindowSizeLimits(window.get(), min->width, min->height, GLFW_DONT_CARE, GLFW_DONT_CARE);
    };
    set_min_size(scale_x, scale_y);
    if (const auto& icon = options.icon; icon && icon->width > 0 && icon->height > 0 &&
                                         icon->rgba.size() >= std::size_t{4} * icon->width * icon->height) {
        GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                        const_cast<unsigned char*>(icon->rgba.data())};
        glfwSetWindowIcon(window.get(), 1, &image);
    }

    auto repaint = std::make_shared<Repaint>(scale_x);
    ShutRepaints shut{*repaint};

    Loop loop;
    loop.window = window.get();
    glfwSetWindowUserPointer(window.get(), &loop);
    install_input_callbacks(window.get());

    ImGuiSession imgui;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is saved or restored between runs
    io.LogFilename = nullptr;
    // Tab, the arrow keys, Space and Enter move the focus between widgets and activate them.
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    install_window_commands(&loop);
    BackendGuard<ImGui_ImplGlfw_Shutdown> platform{ImGui_ImplGlfw_InitForOpenGL(window.get(), true)};
    if (!platform.ok) return Error{Error::Kind::Backend, "cannot attach ImGui to the window"};
    BackendGuard<ImGui_ImplOpenGL3_Shutdown> renderer{ImGui_ImplOpenGL3_Init("#version 130")};
    if (!renderer.ok) return Error{Error::Kind::Backend, "cannot start the ImGui OpenGL renderer"};
    // Shaders and buffers now (with the toolkit's small default atlas), so that the
    // backend never converts the program's atlas to RGBA.
    if (!ImGui_ImplOpenGL3_CreateDeviceObjects())
        return Error{Error::Kind::Backend, "cannot create the ImGui OpenGL objects"};

    std::unique_ptr<App> app = creator(CreationContext{repaint});
    if (!app) return Error{Error::Kind::Backend, "the application creator returned nothing"};
    const ImGuiStyle style_in_points = ImGui::GetStyle();
    ImGui::GetStyle() = scaled_style(style_in_points, scale_x);
    std::optional<FontTexture> font_texture;
    font_texture.emplace();
    loop.follow_scale = [&] {
        float x = 1.0f;
        float y = 1.0f;
        glfwGetWindowContentScale(window.get(), &x, &y);
        set_min_size(x, y);
        repaint->set_content_scale(x);
        if (x == ui::content_scale()) return;
        int w = 0;
        int h = 0;
        glfwGetWindowSize(window.get(), &w, &h);
        if (const auto size = size_keeping_points({w, h}, loop.width_points, loop.height_points, x))
            glfwSetWindowSize(window.get(), size->width, size->height);
        ui::set_content_scale(x);
        font_texture.reset();
        ui::rescale_fonts(x);
        font_texture.emplace();
        ImGui::GetStyle() = scaled_style(style_in_points, x);
    };
    loop.add_glyphs = [&] {
        font_texture.reset();
        ui::add_lacking_glyphs();
        font_texture.emplace();
    };
    loop.app = app.get();

    run_loop(loop, *repaint);

    loop.app = nullptr;
    app.reset();
    return std::nullopt;
}

}  // namespace veltrimar::shell
