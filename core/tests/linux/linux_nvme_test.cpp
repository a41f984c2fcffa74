// NVMe Identify and the SMART / Health log through the controller's admin commands.
#include <gtest/gtest.h>

#include "machines.h"
#include "probe_helpers.h"
#include "win/nvme.h"

namespace veltrimar::sys::testing {
namespace {

// Members are initialised in declaration order, so tree and live must stay above sys, whose
// constructor takes both. The constructor body fills the tree after sys exists, so these tests
// also need LinuxSys to find devices added later.
class LinuxNvme : public ::testing::Test {
protected:
    LinuxNvme() { nvme_laptop(tree); }

    // A controller that answers Identify Controller and the SMART / Health log.
    void script_controller() {
        // The pages are built inside the call from identify and health, so a test may change those
        // fields after scripting. An opcode other than 0x06 or 0x02 leaves page empty and is
        // answered with false, as a failed command.
        live.admin = [this](const ScriptedLive::AdminCall& call, std::span<std::uint8_t> data) {
            layout::Bytes page;
            if (call.command.opcode == 0x06) page = layout::nvme_identify_controller(identify);
            if (call.command.opcode == 0x02) page = layout::nvme_health_log(health);
            if (page.empty()) return false;
            // The smaller of the two sizes bounds the copy, so a short data buffer gets the start
            // of the page and is never overrun.
            std::copy_n(page.begin(), std::min(page.size(), data.size()), data.begin());
            return true;
        };
    }

    FakeTree tree;
    ScriptedLive live;
    LinuxSys sys{tree.root(), live};
    layout::IdentifyFields identify{0x144d, "S649NX0R123456", "Samsung SSD 980 1TB", "1B4QFXO7", 9,
                                    0x10400, 4, 358, 361, 0, 0, 0x5f, 1};
    // The named fields are set one by one, and the others keep their defaults. The temperature is
    // in kelvin: 310 - 273 gives the 37 degrees the first test expects.
    layout::HealthFields health = [] {
        layout::HealthFields h;
        h.composite_temp_k = 310;
        h.available_spare = 100;
        h.spare_threshold = 10;
        h.percentage_used = 2;
        h.data_units_read = {1000, 0};
        h.power_on_hours = {1234, 0};
        h.sensors_k = {310, 0, 320};
        return h;
    }();
};

TEST_F(LinuxNvme, QueryNvmeReadsBothStructuresFromTheController) {
    script_controller();
    const Handle h = open_disk(sys, 0);
    const NvmeReport report = query_nvme(sys, h);
    ASSERT_TRUE(report.identity && report.health);
    EXPECT_EQ(*report.identity, parse_identify(std::span<const std::uint8_t, 4096>(
                                    layout::nvme_identify_controller(identify).data(), 4096)));
    EXPECT_EQ(report.identity->model, "Samsung SSD 980 1TB");
    EXPECT_EQ(report.health->temperature_c, 37);
    EXPECT_EQ(report.health->power_on_hours, 1234u);

    // The assert guards the two index accesses below and fixes the order: identify first, then the
    // log.
    ASSERT_EQ(live.admin_calls.size(), 2u);
    const auto& id = live.admin_calls[0];
    EXPECT_EQ(id.device, (tree.root() / "dev/nvme0").string());
    EXPECT_EQ(id.command.opcode, 0x06);
    EXPECT_EQ(id.command.nsid, 0u);
    EXPECT_EQ(id.command.cdw10, 1u);  // CNS: the controller
    EXPECT_EQ(id.length, 4096u);
    const auto& log = live.admin_calls[1];
    EXPECT_EQ(log.command.opcode, 0x02);
    EXPECT_EQ(log.command.nsid, 0xFFFFFFFFu);
    // The dword count sits in the upper half and is stored less one: 512 bytes / 4 = 128 dwords,
    // written as 127.
    EXPECT_EQ(log.command.cdw10, (127u << 16) | 2u);  // 128 dwords of log 2
    EXPECT_EQ(log.length, 512u);
}

TEST_F(LinuxNvme, AnswerIsTheProtocolDataDescriptorWithTheLog) {
    script_controller();
    // The buffer is a 48-byte header followed by the 512-byte log. The 40 at byte 24 is the data
    // offset counted from byte 8, where the protocol part begins, so the log lands at 8 + 40 = 48.
    layout::Bytes buffer(48 + 512);
    layout::put_u32(buffer, 0, 50);
    layout::put_u32(buffer, 8, 3);
    layout::put_u32(buffer, 12, 2);
    layout::put_u32(buffer, 16, 2);
    layout::put_u32(buffer, 24, 40);
    layout::put_u32(buffer, 28, 512);
    std::uint32_t returned = 0;
    // Input and output are one buffer, as the query sends it.
    ASSERT_TRUE(sys.device_io_control(open_disk(sys, 0), ioctl_storage_query_property, buffer.data(),
                                      560, buffer.data(), 560, &returned));
    EXPECT_EQ(returned, 560u);
    EXPECT_EQ(buffer, layout::protocol_data_answer(2, 2, layout::nvme_health_log(health)));
}

TEST_F(LinuxNvme, WithoutRootTheControllerWithholdsBoth) {
    // No script: /dev/nvme0 does not open.
    const NvmeReport report = query_nvme(sys, open_disk(sys, 0));
    EXPECT_FALSE(report.identity);
    EXPECT_FALSE(report.health);
}

// Starts from one request that works and varies it, so a refusal can be traced to the changed
// argument.
TEST_F(LinuxNvme, RefusesWhatTheControllerIsNotAskedFor) {
    script_controller();
    const Handle h = open_disk(sys, 0);
    const auto ask = [&](std::uint32_t protocol, std::uint32_t type, std::uint32_t value,
                         std::uint32_t length, std::uint32_t out_size) {
        layout::Bytes in(48);
        layout::put_u32(in, 0, 49);
        layout::put_u32(in, 8, protocol);
        layout::put_u32(in, 12, type);
        layout::put_u32(in, 16, value);
        layout::put_u32(in, 24, 40);
        layout::put_u32(in, 28, length);
        return control(sys, h, ioctl_storage_query_property, in, out_size).ok;
    };
    // 4144 is the 48-byte header plus the 4096-byte structure, the smallest output that holds
    // both.
    EXPECT_TRUE(ask(3, 1, 1, 4096, 4144));
    EXPECT_FALSE(ask(3, 1, 1, 4096, 4143));  // no room for the data
    EXPECT_FALSE(ask(2, 1, 1, 4096, 4144));  // not the NVMe protocol
    EXPECT_FALSE(ask(3, 1, 0, 4096, 4144));  // a namespace identify
    EXPECT_FALSE(ask(3, 1, 1, 512, 4144));   // shorter than the structure
    // The health log is refused for a length of 0 or 510 even though the output buffer has ample
    // room.
    EXPECT_FALSE(ask(3, 2, 2, 0, 4144));
    EXPECT_FALSE(ask(3, 2, 2, 510, 4144));
    EXPECT_FALSE(ask(3, 3, 0, 512, 4144));
    // The USB stick has no controller to ask.
    EXPECT_FALSE(query_nvme(sys, open_disk(sys, 1)).identity);
    // The single command belongs to the one accepted request. The refused ones must be turned down
    // before anything is sent to the controller.
    EXPECT_EQ(live.admin_calls.size(), 1u);
}

}  // namespace
}  // namespace veltrimar::sys::testing
