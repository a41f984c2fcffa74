/*
 * Checks that report_startup_error writes its text to standard error and shows it in one message
 * box, which FakeSys records instead of opening.
 */
#include "startup_error.h"

#include <gtest/gtest.h>

#include "fake_sys.h"

namespace veltrimar {
namespace {

TEST(StartupError, WritesTheLineAndShowsTheSameTextInAnErrorBox) {
    sys::FakeSys machine;
    testing::internal::CaptureStderr();
    report_startup_error(machine, "GraphicsContext(\"no OpenGL 3.3 — só 1.1\")");
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(written, "Error: GraphicsContext(\"no OpenGL 3.3 — só 1.1\")\n");
    const auto boxes = machine.calls_of("MessageBoxW");
    // Stops here when no box was recorded, since boxes[0] is read next. The box text lacks the
    // newline that ends the written line.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error: GraphicsContext(\"no OpenGL 3.3 — só 1.1\")");
    EXPECT_EQ(boxes[0].caption, "Veltrimar");
    EXPECT_EQ(boxes[0].box_type, sys::mb_ok | sys::mb_iconerror);
    // Pins the number as well, so a wrong value in the sys constants cannot pass unseen.
    EXPECT_EQ(boxes[0].box_type, 0x10u);  // MB_OK | MB_ICONERROR
    EXPECT_EQ(machine.log().size(), 1u);  // nothing but the box
}

TEST(StartupError, ABoxThatCannotBeShownLeavesTheLine) {
    sys::FakeSys machine;
    // MessageBoxW returns 0 when it fails.
    machine.message_box_result = 0;
    testing::internal::CaptureStderr();
    report_startup_error(machine, "Window(\"\")");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Window(\"\")\n");
    EXPECT_EQ(machine.calls_of("MessageBoxW").size(), 1u);
}

}  // namespace
}  // namespace veltrimar
