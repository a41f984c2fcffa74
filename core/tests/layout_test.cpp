/*
 * Checks the builders of raw answers shaped like the Windows storage structures and the NVMe
 * pages, along with the readers of property queries. Each builder's bytes are read back at offsets
 * written out as numbers, so a field that moves fails here instead of misleading tests that feed
 * on these buffers. Sizes and paddings are checked where the layout fixes them.
 */
#include "win/sys/layout.h"

#include <gtest/gtest.h>

#include <cstring>

namespace veltrimar::sys::layout {
namespace {

// Reads up to the first NUL, so offset must lie inside b and a terminator must follow it.
std::string c_string_at(const Bytes& b, std::uint32_t offset) {
    return std::string(reinterpret_cast<const char*>(b.data() + offset));
}

TEST(Layout, DeviceDescriptorPlacesFieldsAndStrings) {
    const Bytes b = device_descriptor({.device_type = 0,
                                       .removable = true,
                                       .bus_type = 17,
                                       .vendor_id = "Samsung",
                                       .product_id = "SSD 980",
                                       .product_revision = std::nullopt,
                                       .serial_number = "S123"});
    EXPECT_EQ(b[10], 1);
    EXPECT_EQ(get_u32(b, 28), 17u);
    EXPECT_EQ(get_u32(b, 4), b.size());
    EXPECT_EQ(c_string_at(b, get_u32(b, 12)), "Samsung");
    EXPECT_EQ(c_string_at(b, get_u32(b, 16)), "SSD 980");
    // An absent string is marked by offset 0, not by an offset to an empty string.
    EXPECT_EQ(get_u32(b, 20), 0u);
    EXPECT_EQ(c_string_at(b, get_u32(b, 24)), "S123");
    // Strings must start beyond the fixed fields, whose last one checked, the bus type, ends at
    // byte 32.
    EXPECT_GE(get_u32(b, 12), 36u);
    EXPECT_EQ(b.back(), 0);
}

TEST(Layout, FixedOffsetsOfTheSmallDescriptors) {
    EXPECT_EQ(get_u32(adapter_descriptor(0x20000), 8), 0x20000u);
    const Bytes a = access_alignment_descriptor(512, 4096);
    EXPECT_EQ(get_u32(a, 16), 512u);
    EXPECT_EQ(get_u32(a, 20), 4096u);
    EXPECT_EQ(seek_penalty_descriptor(true)[8], 1);
    EXPECT_EQ(trim_descriptor(true)[8], 1);
    const Bytes w = write_cache_property(2);
    EXPECT_GE(w.size(), 16u);
    EXPECT_EQ(get_u32(w, 12), 2u);
    const Bytes g = disk_geometry_ex(-5);
    EXPECT_EQ(g.size(), 32u);
    // The size is a signed 64-bit value, copied with memcpy because get_u32 would see only half of
    // it. A negative number shows that the upper half is written too.
    std::int64_t size = 0;
    std::memcpy(&size, g.data() + 24, 8);
    EXPECT_EQ(size, -5);
    const Bytes p = disk_performance(7, 9);
    EXPECT_EQ(p.size(), 88u);
    // Both counters are 64 bits wide; get_u32 sees their low halves, enough for 7 and 9.
    EXPECT_EQ(get_u32(p, 0), 7u);
    EXPECT_EQ(get_u32(p, 8), 9u);
}

TEST(Layout, TemperatureEntries) {
    const Bytes t =
        temperature_descriptor({.critical = 85, .warning = -2, .temperatures = {41, 50}});
    // These fields are 16 bits wide, so the mask drops the neighbour that get_u32 reads along with
    // them. For the warning, the cast turns 0xFFFE back into -2.
    EXPECT_EQ(get_u32(t, 8) & 0xFFFF, 85u);
    EXPECT_EQ(static_cast<std::int16_t>(get_u32(t, 10) & 0xFFFF), -2);
    EXPECT_EQ(get_u32(t, 12) & 0xFFFF, 2u);
    // Entries are 16 bytes apart from byte 24, with the temperature 2 bytes in: 24 + 2 = 26, then
    // 26 + 16 = 42.
    EXPECT_EQ(get_u32(t, 26) & 0xFFFF, 41u);
    EXPECT_EQ(get_u32(t, 42) & 0xFFFF, 50u);
}

TEST(Layout, VolumeDiskExtents) {
    const std::uint32_t disks[] = {3, 1};
    const Bytes e = volume_disk_extents(disks);
    // An 8-byte head holds the count, then each extent takes 24 bytes, so the second disk number
    // sits at 8 + 24 = 32.
    EXPECT_EQ(e.size(), 8u + 2 * 24);
    EXPECT_EQ(get_u32(e, 0), 2u);
    EXPECT_EQ(get_u32(e, 8), 3u);
    EXPECT_EQ(get_u32(e, 32), 1u);
}

TEST(Layout, ProtocolAnswerAndQueryReadBack) {
    const Bytes data(512, 0xAB);
    const Bytes a = protocol_data_answer(nvme_data_type_log_page, 2, data);
    ASSERT_EQ(a.size(), 48u + 512);
    EXPECT_EQ(get_u32(a, 0), 48u);
    EXPECT_EQ(get_u32(a, 4), 48u);
    EXPECT_EQ(get_u32(a, 8), protocol_type_nvme);
    EXPECT_EQ(get_u32(a, 12), nvme_data_type_log_page);
    EXPECT_EQ(get_u32(a, 16), 2u);
    // The data offset is counted from the protocol part at byte 8, not from the start of the
    // buffer: 8 + 40 = 48, where the first data byte is checked below.
    EXPECT_EQ(get_u32(a, 24), 40u);
    EXPECT_EQ(get_u32(a, 28), 512u);
    EXPECT_EQ(a[48], 0xAB);

    // Query and answer keep the protocol fields in the same places, so the answer can serve as
    // input to both readers. The property id is read from bytes 0 to 3, where an answer holds its
    // 48.
    const auto q = read_property_query(a);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->property_id, 48u);
    const auto p = read_protocol_query(a);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->data_type, nvme_data_type_log_page);
    EXPECT_EQ(p->request_value, 2u);
    EXPECT_EQ(p->data_length, 512u);
    // The length field ends at byte 32 and the property head at byte 8; one byte fewer must be
    // refused, not read past the end.
    EXPECT_FALSE(read_protocol_query(std::span(a).first(31)));
    EXPECT_FALSE(read_property_query(std::span(a).first(7)));
}

TEST(Layout, NvmeIdentifyAndHealthLog) {
    const Bytes id = nvme_identify_controller({.vid = 0x144D,
                                               .serial = "S1",
                                               .model = "Model X",
                                               .firmware = "1B2QEXM7",
                                               .mdts = 5,
                                               .ver = 0x10400,
                                               .npss = 4,
                                               .wctemp = 355,
                                               .cctemp = 358,
                                               .hmpre = 8,
                                               .hmmin = 2,
                                               .oncs = 4,
                                               .vwc = 1});
    ASSERT_EQ(id.size(), 4096u);
    // Little-endian: the low byte of 0x144D comes first.
    EXPECT_EQ(id[0], 0x4D);
    // The model field is 40 bytes filled up with spaces, not NULs: 7 letters and 33 spaces.
    EXPECT_EQ(std::string(id.begin() + 24, id.begin() + 64), "Model X" + std::string(33, ' '));
    EXPECT_EQ(id[77], 5);
    EXPECT_EQ(get_u32(id, 80), 0x10400u);
    EXPECT_EQ(id[263], 4);
    EXPECT_EQ(get_u32(id, 266) & 0xFFFF, 355u);
    EXPECT_EQ(get_u32(id, 272), 8u);
    EXPECT_EQ(id[520], 4);
    EXPECT_EQ(id[525], 1);

    HealthFields f;
    f.composite_temp_k = 310;
    // A 128-bit counter given as low and high halves, which land at bytes 128 and 136.
    f.power_on_hours = {5, 1};
    // Sensors are 2 bytes each from byte 200, so index 2 lands at 204.
    f.sensors_k[2] = 300;
    const Bytes h = nvme_health_log(f);
    ASSERT_EQ(h.size(), 512u);
    EXPECT_EQ(get_u32(h, 1) & 0xFFFF, 310u);
    EXPECT_EQ(get_u32(h, 128), 5u);
    EXPECT_EQ(get_u32(h, 136), 1u);
    EXPECT_EQ(get_u32(h, 204) & 0xFFFF, 300u);
}

}  // namespace
}  // namespace veltrimar::sys::layout
