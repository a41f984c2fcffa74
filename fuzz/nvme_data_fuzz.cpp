// Identify Controller data (FUZZ_IDENTIFY) or the SMART / Health log, as the data of a
// well-formed protocol answer, through the disk probe of an NVMe disk.
#include <algorithm>

#include "fuzz_answer.h"
#include "win/disk_probe.h"
#include "win/sys/layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    namespace layout = sys::layout;
#if FUZZ_IDENTIFY
    constexpr std::size_t length = layout::identify_size;
#else
    constexpr std::size_t length = layout::health_log_size;
#endif
    sys::Bytes payload(length, 0);
    std::copy_n(data, std::min(size, length), payload.begin());

    sys::FakeSys fake;
    layout::DeviceDescriptor d;
    d.bus_type = 17;
    d.vendor_id = "NVMe";
    d.product_id = "Disk";
    sys::FakeDisk disk = fake.add_disk(0);
    disk.descriptor(d);
#if FUZZ_IDENTIFY
    disk.identify(payload);
#else
    disk.health_log(payload);
#endif
    DiskProbe probe{&fake, {}, true, 0, 1};
    const auto info = next_disk(probe);
#if FUZZ_IDENTIFY
    if (!info || !info->nvme) std::abort();
#else
    if (!info || !info->health || info->health_note) std::abort();
#endif
    fuzz::require_clean(fake);
    return 0;
}
