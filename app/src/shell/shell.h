// The window shell: one native window over GLFW + OpenGL 3 with Dear ImGui, an event
// loop that sleeps until something happens, and repaint requests from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monitor/monitor.h"

namespace ui {
class Ui;
}

namespace veltrimar::shell {

// 8-bit RGBA, not premultiplied, row by row from the top-left corner.
struct IconImage {
    std::vector<std::uint8_t> rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Sizes are in points; the shell converts them with the monitor's content scale.
struct WindowOptions {
    std::string title;
    std::string app_id;  // X11 class and instance name
    float inner_width = 800.0f;
    float inner_height = 600.0f;
    float min_inner_width = 0.0f;
    float min_inner_height = 0.0f;
    std::shared_ptr<const IconImage> icon;
};

// Why the shell could not run the window.
struct Error {
    enum class Kind { Init, Window, GraphicsContext, Backend };
    Kind kind = Kind::Init;
    std::string detail;
    // The kind and the detail, for a log line.
    std::string debug_description() const;
};

// The handle the application keeps of the GUI: repaints from any thread (a no-op
// once the window is gone) and the scale from points to pixels.
class GuiContext : public Repainter {
public:
    // Pixels per point of the window's monitor.
    virtual float content_scale() const = 0;
};

// The creator installs the kit's fonts at the context's scale and leaves the ImGui style
// in points; the shell scales a copy of that style to the monitor. When the window's
// monitor changes scale, the shell follows between two frames: the minimum size, the
// kit's scale, the fonts (from the kit's kept set) and the style.
struct CreationContext {
    std::shared_ptr<GuiContext> gui;
};

// The application as the shell sees it: one operation per drawn frame.
class App {
public:
    virtual ~App() = default;
    // `root` is the kit's area over the whole window.
    virtual void update_ui(ui::Ui& root) = 0;
};

using AppCreator = std::function<std::unique_ptr<App>(const CreationContext&)>;

// Opens the window, calls `creator` once, then `update_ui` for every frame until the
// window is closed. None after a normal close.
[[nodiscard]] std::optional<Error> run(const std::string& app_name, const WindowOptions& options,
                                       const AppCreator& creator);

}  // namespace veltrimar::shell
