// The real window over a scripted machine, for screenshots of the whole page.
//   veltrimar_preview [WIDTH HEIGHT]   inner size in points (default 1240 × 860)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app.h"
#include "icon.h"
#include "machine.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    using namespace veltrimar;
    shell::WindowOptions options;
    options.title = "Veltrimar — Saúde e velocidade";
    options.app_id = "Veltrimar";
    options.inner_width = argc == 3 ? std::strtof(argv[1], nullptr) : 1240.0f;
    options.inner_height = argc == 3 ? std::strtof(argv[2], nullptr) : 860.0f;
    options.min_inner_width = 920.0f;
    options.min_inner_height = 620.0f;
    options.icon = decode_icon(stored_icon_png());

    // The monitor thread is never stopped, so the machine it uses is never destroyed.
    sys::FakeSys& machine = *std::make_unique<sys::FakeSys>().release();
    preview::script_machine(machine);
    // One line per full scan on standard output, for the keyboard test; a full scan
    // begins by listing the drive letters.
    std::thread([&machine] {
        std::size_t seen = 0;
        for (;;) {
            const std::size_t scans = machine.calls_of("GetLogicalDrives").size();
            while (seen < scans)
                std::printf("full scan %zu\n", ++seen);
            std::fflush(stdout);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }).detach();
    const auto creator = [&machine](const shell::CreationContext& context) -> std::unique_ptr<shell::App> {
        return create_app_with(context, machine);
    };
    if (auto error = shell::run("Veltrimar", options, creator)) {
        std::fprintf(stderr, "Error: %s\n", error->debug_description().c_str());
        return 1;
    }
    return 0;
}
