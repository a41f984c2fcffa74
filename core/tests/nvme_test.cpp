// The protocol-specific NVMe queries against the scripted machine.
#include <gtest/gtest.h>

#include "handle_checks.h"
#include "win/handle.h"
#include "win/nvme.h"
#include "win/sys/layout.h"
#include "win/text.h"

namespace veltrimar {
namespace {

namespace layout = sys::layout;
using sys::Answer;
using sys::Bytes;

// Scripts a fake device's answers by property and data type, sends the NVMe queries through a real
// handle wrapper, then checks both the returned data and the recorded calls. One group of tests
// covers the raw protocol query: its buffer layout, and which answer descriptors it accepts. The
// other covers the full report, in which Identify is asked of the adapter and then, failing that,
// of the device, while the health log is asked of the device alone. Answers must be scripted
// before the query runs.
constexpr std::uint32_t adapter_protocol = layout::storage_adapter_protocol_specific_property;
constexpr std::uint32_t device_protocol = layout::storage_device_protocol_specific_property;
constexpr std::uint32_t identify_type = layout::nvme_data_type_identify;
constexpr std::uint32_t log_type = layout::nvme_data_type_log_page;

// Stepping by 7 modulo 256 makes any 256 consecutive bytes distinct (1, 8, 15 and so on), so data
// copied from a slightly wrong offset does not compare equal.
Bytes pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

layout::IdentifyFields sample_identify() {
    layout::IdentifyFields f;
    f.vid = 0x144D;
    f.serial = "S64ANX0T";
    f.model = "Samsung SSD 980 1TB";
    f.firmware = "2B4QFXO7";
    f.mdts = 9;
    f.ver = 0x00010400;
    return f;
}

layout::HealthFields sample_health() {
    layout::HealthFields f;
    f.composite_temp_k = 310;
    f.available_spare = 100;
    // Low half first, then high half.
    f.power_on_hours = {1234, 0};
    return f;
}

class NvmeQueryTest : public ::testing::Test {
protected:
    static constexpr const char* path = "\\\\.\\PhysicalDrive0";
    sys::FakeSys fake;
    // The reference is bound from fake, which therefore has to be declared first.
    sys::FakeDevice& device = fake.add_device(path);

    // Runs after each test body, by which time the helpers' UniqueHandles have gone out of scope,
    // so a handle still open here was leaked.
    void TearDown() override { expect_handles_released(fake); }

    std::optional<Bytes> protocol_data(std::uint32_t property, std::uint32_t type,
                                       std::uint32_t request, std::uint32_t length) {
        // Access 0 asks for neither read nor write; the two 3s are shared read and write, and open
        // existing. The handle stays open until the query has returned its result.
        const UniqueHandle h(fake, fake.create_file(to_utf16z(path).c_str(), 0, 3, 3));
        return query_nvme_protocol_data(fake, h.get(), property, type, request, length);
    }
    NvmeReport report() {
        const UniqueHandle h(fake, fake.create_file(to_utf16z(path).c_str(), 0, 3, 3));
        return query_nvme(fake, h.get());
    }
    std::vector<sys::Call> queries() const { return fake.calls_of("DeviceIoControl"); }
};

TEST_F(NvmeQueryTest, SendsOneBufferAsQueryAndAnswer) {
    const Bytes data = pattern(512);
    device.on_protocol(device_protocol, log_type, Answer::of(layout::protocol_data_answer(log_type, 2, data)));
    EXPECT_EQ(protocol_data(device_protocol, log_type, 2, 512), data);

    const auto calls = queries();
    ASSERT_EQ(calls.size(), 1u);
    const sys::Call& c = calls[0];
    EXPECT_EQ(c.code, sys::ioctl_storage_query_property);
    // 560 is a 48-byte header plus the 512 bytes requested. The same buffer carries the query in
    // and the answer out, so both sizes must match.
    EXPECT_EQ(c.in_size, 560u);
    EXPECT_EQ(c.out_size, 560u);
    EXPECT_TRUE(c.in_is_out);
    ASSERT_EQ(c.in.size(), 560u);
    // In order: property, query type, protocol (3 is NVMe), data type, request value, sub-value,
    // data offset and data length. The offset counts from byte 8, where the protocol-specific part
    // starts, so 40 puts the data at byte 48.
    const std::uint32_t header[] = {device_protocol, 0, 3, log_type, 2, 0, 40, 512};
    for (std::size_t i = 0; i < std::size(header); ++i) {
        EXPECT_EQ(layout::get_u32(c.in, 4 * i), header[i]) << "field at " << 4 * i;
    }
    // ASSERT stops at the first stray byte instead of reporting up to 528 of them.
    for (std::size_t i = 32; i < c.in.size(); ++i) ASSERT_EQ(c.in[i], 0) << "byte " << i;
}

// Each case edits one field of a well-formed answer's descriptor.
TEST_F(NvmeQueryTest, AcceptsOnlyAWellFormedDescriptor) {
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        bool accepted;
    };
    // The edited offsets are 0 for version, 4 for size, 24 for data offset and 28 for data length.
    // Offset 40 just fits, since 8 + 40 + 512 = 560, and 41 would need 561. The far offset catches
    // 32-bit arithmetic: 0xFFFFFFF0 + 8 + 512 wraps to 504, which would seem to fit. A length
    // above the request is accepted, but 512 bytes are still what is copied.
    const Case cases[] = {
        {"version 48", 0, 48, true},
        {"version 47", 0, 47, false},
        {"version 49", 0, 49, false},
        {"version 0", 0, 0, false},
        {"size 0", 4, 0, false},
        {"size 47", 4, 47, false},
        {"size 49", 4, 49, false},
        {"length one short", 28, 511, false},
        {"length exact", 28, 512, true},
        {"length larger", 28, 0xFFFFFFFF, true},
        {"offset 40", 24, 40, true},
        {"offset 41", 24, 41, false},
        {"offset far past the end", 24, 0xFFFFFFF0, false},
    };
    const Bytes data = pattern(512);
    for (const Case& c : cases) {
        Bytes answer = layout::protocol_data_answer(log_type, 2, data);
        layout::put_u32(answer, c.at, c.value);
        // Every case scripts the same property and data type, so the previous case's answer is
        // cleared first.
        device.clear(sys::ioctl_storage_query_property, device_protocol, log_type)
            .on_protocol(device_protocol, log_type, Answer::of(answer));
        const auto got = protocol_data(device_protocol, log_type, 2, 512);
        EXPECT_EQ(got.has_value(), c.accepted) << c.name;
        if (got) {
            EXPECT_EQ(*got, data) << c.name;
        }
    }
}

// The data is taken from where the descriptor says it is, never past the buffer.
TEST_F(NvmeQueryTest, CopiesFromTheReturnedOffset) {
    // Offsets below 40 point back into the header and are still honoured. With 39 the result is
    // the last header byte followed by the first 511 data bytes, which is why the expected value
    // is cut from the whole answer and not from the pattern.
    for (const std::uint32_t offset : {0u, 1u, 24u, 39u}) {
        Bytes answer = layout::protocol_data_answer(log_type, 2, pattern(512));
        layout::put_u32(answer, 24, offset);
        device.clear(sys::ioctl_storage_query_property, device_protocol, log_type)
            .on_protocol(device_protocol, log_type, Answer::of(answer));
        const auto got = protocol_data(device_protocol, log_type, 2, 512);
        ASSERT_TRUE(got) << offset;
        ASSERT_EQ(got->size(), 512u);
        const Bytes want(answer.begin() + 8 + offset, answer.begin() + 8 + offset + 512);
        EXPECT_EQ(*got, want) << offset;
    }
}

TEST_F(NvmeQueryTest, IgnoresTheReturnedByteCount) {
    const Bytes data = pattern(512);
    const Answer good = Answer::of(layout::protocol_data_answer(log_type, 2, data));
    // The counts cover nothing, the header alone, one byte short, exact and absurdly large. The
    // descriptor's own fields decide acceptance, so the result must be the same for all of them.
    for (const std::uint32_t returned : {0u, 48u, 559u, 560u, 0xFFFFFFFFu}) {
        device.clear(sys::ioctl_storage_query_property, device_protocol, log_type)
            .on_protocol(device_protocol, log_type, good.with_returned(returned));
        EXPECT_EQ(protocol_data(device_protocol, log_type, 2, 512), data) << returned;
    }
    // A header alone leaves the zero-filled data area as the answer.
    device.clear(sys::ioctl_storage_query_property, device_protocol, log_type)
        .on_protocol(device_protocol, log_type, good.truncated(48));
    EXPECT_EQ(protocol_data(device_protocol, log_type, 2, 512), Bytes(512, 0));
}

TEST_F(NvmeQueryTest, AFailedCallIsNoAnswerWhateverTheBuffer) {
    Answer failed = Answer::of(layout::protocol_data_answer(log_type, 2, pattern(512)));
    // The buffer still holds a descriptor that would pass every check, so the refusal can come
    // from nothing but the call's return value.
    failed.success = false;
    device.on_protocol(device_protocol, log_type, failed);
    EXPECT_EQ(protocol_data(device_protocol, log_type, 2, 512), std::nullopt);
}

TEST_F(NvmeQueryTest, AnAnswerLargerThanTheBufferIsCut) {
    const Bytes big = pattern(4096);
    device.on_protocol(device_protocol, log_type,
                       Answer::of(layout::protocol_data_answer(log_type, 2, big)));
    const auto got = protocol_data(device_protocol, log_type, 2, 512);
    ASSERT_TRUE(got);
    // The 560-byte buffer has room for the header and the first 512 data bytes, and the answer is
    // cut there instead of being refused.
    EXPECT_EQ(*got, Bytes(big.begin(), big.begin() + 512));
}

TEST_F(NvmeQueryTest, ReportsIdentityAndHealth) {
    const Bytes identify = layout::nvme_identify_controller(sample_identify());
    const Bytes log = layout::nvme_health_log(sample_health());
    device.on_protocol(adapter_protocol, identify_type,
                       Answer::of(layout::protocol_data_answer(identify_type, 1, identify)));
    device.on_protocol(device_protocol, log_type, Answer::of(layout::protocol_data_answer(log_type, 2, log)));

    const NvmeReport got = report();
    ASSERT_TRUE(got.identity);
    // Comparing with the parser's own output checks that the bytes arrive intact; the literal
    // values that follow catch a mistake the two sides would share. The fixed-size span requires
    // the vector to hold exactly 4096 bytes.
    EXPECT_EQ(*got.identity, parse_identify(std::span<const std::uint8_t, 4096>(identify)));
    EXPECT_EQ(got.identity->model, "Samsung SSD 980 1TB");
    EXPECT_EQ(got.identity->max_transfer, 4096u << 9);
    ASSERT_TRUE(got.health);
    EXPECT_EQ(*got.health, parse_health_log(std::span<const std::uint8_t, 512>(log)));
    EXPECT_EQ(got.health->temperature_c, 37);
    EXPECT_EQ(got.health->power_on_hours, 1234u);

    const auto calls = queries();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].property_id, adapter_protocol);
    EXPECT_EQ(calls[0].data_type, identify_type);
    EXPECT_EQ(calls[0].in_size, 4096u + 48);
    // Offset 16 of the query is the request value, which selects the structure or log page wanted.
    EXPECT_EQ(layout::get_u32(calls[0].in, 16), 1u);  // CNS: Identify Controller
    EXPECT_EQ(calls[1].property_id, device_protocol);
    EXPECT_EQ(calls[1].data_type, log_type);
    EXPECT_EQ(calls[1].in_size, 512u + 48);
    EXPECT_EQ(layout::get_u32(calls[1].in, 16), 2u);  // SMART / Health Information
}

TEST_F(NvmeQueryTest, IdentifyFallsBackToTheDeviceProperty) {
    const Bytes identify = layout::nvme_identify_controller(sample_identify());
    device.on_protocol(device_protocol, identify_type,
                       Answer::of(layout::protocol_data_answer(identify_type, 1, identify)));
    const NvmeReport got = report();
    ASSERT_TRUE(got.identity);
    EXPECT_EQ(got.identity->serial, "S64ANX0T");
    EXPECT_FALSE(got.health);

    const auto calls = queries();
    // Adapter Identify, device Identify, then the log: a failed first attempt costs one extra
    // call, and the missing health answer does not discard the identity.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].property_id, adapter_protocol);
    EXPECT_EQ(calls[1].property_id, device_protocol);
    EXPECT_EQ(calls[1].data_type, identify_type);
    EXPECT_EQ(calls[2].data_type, log_type);
}

// A malformed adapter answer counts as none; so does a short Identify.
TEST_F(NvmeQueryTest, AMalformedAdapterAnswerFallsBackToo) {
    Bytes bad = layout::protocol_data_answer(identify_type, 1, pattern(4096));
    // The size field must be 48, so 40 spoils the adapter's answer. The device's answer is well
    // formed but carries 4095 bytes, one fewer than asked, so it is refused as well.
    layout::put_u32(bad, 4, 40);
    device.on_protocol(adapter_protocol, identify_type, Answer::of(bad));
    device.on_protocol(device_protocol, identify_type,
                       Answer::of(layout::protocol_data_answer(identify_type, 1, pattern(4095))));
    const NvmeReport got = report();
    EXPECT_FALSE(got.identity);
    // The third call is the health log, still asked after both Identify attempts have failed.
    EXPECT_EQ(queries().size(), 3u);
}

TEST_F(NvmeQueryTest, TheLogIsAskedOfTheDeviceOnlyAndWhateverTheIdentity) {
    device.on_protocol(adapter_protocol, log_type,
                       Answer::of(layout::protocol_data_answer(log_type, 2, pattern(512))));
    // The log scripted on the adapter property must go unused, leaving the report empty.
    EXPECT_EQ(report(), NvmeReport{});
    for (const sys::Call& c : queries()) {
        if (c.data_type == log_type) {
            EXPECT_EQ(c.property_id, device_protocol);
        }
    }

    fake.clear_log();
    device.on_protocol(device_protocol, log_type,
                       Answer::of(layout::protocol_data_answer(log_type, 2, pattern(512))));
    const NvmeReport got = report();
    EXPECT_FALSE(got.identity);
    // Arbitrary pattern bytes are enough for a health record, since the log's contents are not
    // validated, and the missing identity does not suppress it.
    EXPECT_TRUE(got.health);
}

}  // namespace
}  // namespace veltrimar
