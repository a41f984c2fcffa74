// Commands a view may send to the window it is drawn in. The shell installs itself
// in the GUI context; without a shell (headless tests) a command does nothing.
#pragma once

#include <imgui.h>

namespace veltrimar::shell {

class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    // Ends the event loop as a normal close would.
    virtual void close_window() = 0;
};

inline void install_window_commands(WindowCommands* commands) {
    ImGui::GetIO().UserData = commands;
}

inline void close_window() {
    if (auto* commands = static_cast<WindowCommands*>(ImGui::GetIO().UserData)) {
        commands->close_window();
    }
}

}  // namespace veltrimar::shell
