// The disk probe against the scripted machine: one record per present disk.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "handle_checks.h"
#include "win/disk_probe.h"
#include "win/nvme.h"
#include "win/sys/layout.h"

namespace veltrimar {
namespace {

namespace layout = sys::layout;
using sys::Answer;
using sys::Bytes;

// The raw bus codes as a descriptor carries them, before bus_kind_from_raw turns them into tags.
constexpr std::uint32_t raw_ata = 3, raw_usb = 7, raw_sata = 11, raw_nvme = 17;

// These notes are compared in full with what the probe reports, so a change of wording there has
// to be repeated here.
const char* const driver_note =
    "O driver deste SSD não entrega o registro de saúde ao Windows (alguns drivers de fabricante "
    "não entregam).";
const char* const permission_note =
    "Sem permissão para ler a saúde deste SSD: abra o Veltrimar como administrador.";
const char* const sata_note =
    "Disco SATA: a saúde (S.M.A.R.T.) ainda não é lida nesta versão; vem na próxima etapa.";
const char* const usb_note =
    "Disco USB: a saúde passa pelo adaptador USB e ainda não é lida nesta versão.";
const char* const no_health_note = "Este disco não informa saúde ao Windows.";

// Base descriptor for most tests. The product does not begin with the vendor, so the expected
// model is both joined by a space: "ATA WDC WD10EZEX".
layout::DeviceDescriptor descriptor(std::uint32_t bus) {
    layout::DeviceDescriptor d;
    d.bus_type = bus;
    d.vendor_id = "ATA";
    d.product_id = "WDC WD10EZEX";
    d.product_revision = "01.01A01";
    d.serial_number = "WD-WCC6Y0000000";
    return d;
}

layout::IdentifyFields identify_fields() {
    layout::IdentifyFields f;
    f.vid = 0x144D;
    f.serial = "S64ANX0T123";
    f.model = "Samsung SSD 980 1TB";
    f.firmware = "2B4QFXO7";
    // A power of two in units of 4096 bytes: 4096 << 5 is the 131072 expected as max_transfer.
    f.mdts = 5;
    f.ver = 0x00010400;
    return f;
}

layout::HealthFields health_fields() {
    layout::HealthFields f;
    // In kelvin: 310 - 273 gives the 37 degrees Celsius expected later.
    f.composite_temp_k = 310;
    f.available_spare = 100;
    f.spare_threshold = 10;
    // The low part comes first, so this reads as 321 hours.
    f.power_on_hours = {321, 0};
    return f;
}

class DiskProbeTest : public ::testing::Test {
protected:
    sys::FakeSys fake;

    // Every test ends with the handle check on the fixture's fake. A test that builds its own
    // FakeSys has to make that check itself.
    void TearDown() override { expect_handles_released(fake); }

    std::optional<DiskInfo> probe(std::uint32_t number = 0, bool elevated = false,
                                  std::span<const VolumeRecord> volumes = {}) {
        // The range ends right after number, so next_disk tries this one disk and gives none if it
        // is skipped, without moving on to another.
        DiskProbe p{&fake, volumes, elevated, number, number + 1};
        return next_disk(p);
    }
    // A disk with every property answered.
    sys::FakeDisk full_disk(std::uint32_t number, const layout::DeviceDescriptor& desc) {
        sys::FakeDisk d = fake.add_disk(number);
        // Cache value 2 means enabled. The temperature data is critical limit, warning limit and
        // list of readings, in that order.
        d.descriptor(desc)
            .geometry(1'000'204'886'016)
            .seek_penalty(true)
            .trim(false)
            .write_cache(2)
            .adapter(0x20000)
            .alignment(512, 4096)
            .temperature({70, 60, {41}});
        // Tests go on scripting through the returned object, for example with identify and
        // health_log, and the settings still reach the fake's disk.
        return d;
    }
    sys::FakeDisk full_disk(std::uint32_t number, std::uint32_t bus) {
        return full_disk(number, descriptor(bus));
    }
    // The descriptor is all a disk needs to be listed.
    sys::FakeDisk bare_disk(std::uint32_t number, Answer descriptor_answer) {
        // Everything but the descriptor stays unscripted and is refused, so a test can add the one
        // answer it is about.
        sys::FakeDisk d = fake.add_disk(number);
        d.descriptor(std::move(descriptor_answer));
        return d;
    }
    sys::FakeDisk bare_disk(std::uint32_t number = 0, std::uint32_t bus = raw_sata) {
        return bare_disk(number, Answer::of(layout::device_descriptor(descriptor(bus))));
    }
};

// The full record of a SATA disk when each query is answered. Health stays absent, with a note in
// its place, and without volumes passed in the list is empty.
TEST_F(DiskProbeTest, ReadsEveryPropertyOfASataDisk) {
    full_disk(0, raw_sata);
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->number, 0u);
    EXPECT_EQ(disk->model, "ATA WDC WD10EZEX");
    EXPECT_EQ(disk->vendor_id, "ATA");
    EXPECT_EQ(disk->firmware, "01.01A01");
    EXPECT_EQ(disk->serial, "WD-WCC6Y0000000");
    EXPECT_EQ(disk->bus, (BusKind{BusTag::Sata, raw_sata}));
    EXPECT_FALSE(disk->removable);
    EXPECT_EQ(disk->size_bytes, 1'000'204'886'016u);
    // Comparing the optional with a bool checks presence and value at once. EXPECT_TRUE on it
    // would test presence only and pass for a stored false.
    EXPECT_EQ(disk->seek_penalty, true);
    EXPECT_EQ(disk->trim, false);
    EXPECT_EQ(disk->write_cache, CacheState::Enabled);
    EXPECT_EQ(disk->max_transfer, 0x20000u);
    EXPECT_EQ(disk->logical_sector, 512u);
    EXPECT_EQ(disk->physical_sector, 4096u);
    EXPECT_EQ(disk->device_temp_c, 41);
    EXPECT_EQ(disk->device_warning_c, 60);
    EXPECT_EQ(disk->device_critical_c, 70);
    EXPECT_FALSE(disk->nvme);
    EXPECT_FALSE(disk->health);
    EXPECT_EQ(disk->health_note, sata_note);
    EXPECT_TRUE(disk->volumes.empty());
}

// Fixes the number, order and shape of the queries. A new property in the probe needs its id added
// to the list below, at the place where it is asked.
TEST_F(DiskProbeTest, AsksEachPropertyOnceWithAFreshBuffer) {
    full_disk(0, raw_sata);
    ASSERT_TRUE(probe());
    const auto calls = fake.calls_of("DeviceIoControl");
    // Property ids in the order they are asked; nullopt stands for the geometry call, which is a
    // control code of its own and has no property id.
    const std::optional<std::uint32_t> want[] = {0, std::nullopt, 7, 8, 4, 1, 6, 52};
    ASSERT_EQ(calls.size(), std::size(want));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const sys::Call& c = calls[i];
        EXPECT_TRUE(c.out_zeroed) << i;
        // The query must sit in a buffer apart from the answer's, or the output could not be all
        // zero on entry.
        EXPECT_FALSE(c.in_is_out) << i;
        if (!want[i]) {
            EXPECT_EQ(c.code, sys::ioctl_disk_get_drive_geometry_ex);
            EXPECT_EQ(c.in_size, 0u);
            EXPECT_EQ(c.out_size, 256u);
            continue;
        }
        EXPECT_EQ(c.code, sys::ioctl_storage_query_property) << i;
        EXPECT_EQ(c.property_id, want[i]) << i;
        EXPECT_EQ(c.in_size, 12u) << i;
        // An assertion that stops the test, because the reads at offsets 4 and 8 below need all 12
        // bytes.
        ASSERT_EQ(c.in.size(), 12u) << i;
        EXPECT_EQ(layout::get_u32(c.in, 4), 0u) << "PropertyStandardQuery";
        EXPECT_EQ(layout::get_u32(c.in, 8), 0u) << "AdditionalParameters";
        EXPECT_EQ(c.out_size, 4096u) << i;
    }
    const auto opens = fake.calls_of("CreateFileW");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].path, "\\\\.\\PhysicalDrive0");
    // Opening with no access rights is what lets an ordinary user list the disks.
    EXPECT_EQ(opens[0].access, 0u);
}

// Only the descriptor is required for a record. The size has no absent state and falls back to 0,
// the cache to Unknown, and the rest to empty optionals.
TEST_F(DiskProbeTest, ADescriptorAloneGivesARecordWithEverythingElseAbsent) {
    bare_disk();
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->size_bytes, 0u);
    EXPECT_FALSE(disk->seek_penalty);
    EXPECT_FALSE(disk->trim);
    EXPECT_EQ(disk->write_cache, CacheState::Unknown);
    EXPECT_FALSE(disk->max_transfer);
    EXPECT_FALSE(disk->logical_sector);
    EXPECT_FALSE(disk->physical_sector);
    EXPECT_FALSE(disk->device_temp_c);
    EXPECT_FALSE(disk->device_warning_c);
    EXPECT_FALSE(disk->device_critical_c);
}

// Four ways to be skipped: a null handle, the invalid handle, a device that refuses its
// descriptor, and a failed call that still filled the buffer.
TEST_F(DiskProbeTest, SkipsWhatDoesNotOpenOrAnswerItsDescriptor) {
    fake.refuse_open(sys::FakeSys::physical_drive_path(0), sys::null_handle);
    fake.refuse_open(sys::FakeSys::physical_drive_path(1), sys::invalid_handle);
    fake.add_disk(2);  // opens, refuses every query
    Answer refused = Answer::of(layout::device_descriptor(descriptor(raw_sata)));
    refused.success = false;  // bytes in the buffer, but the call failed
    bare_disk(3, refused);
    bare_disk(4, raw_sata);
    DiskProbe p{&fake, {}, false, 0, 64};
    const auto disk = next_disk(p);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->number, 4u);
    // next already points behind the disk just returned, so the following call goes on from there
    // without trying disk 4 again.
    EXPECT_EQ(p.next, 5u);
    EXPECT_EQ(next_disk(p), std::nullopt);
    EXPECT_EQ(p.next, 64u);
    // Numbers are tried once each, in ascending order.
    const auto opens = fake.calls_of("CreateFileW");
    // The first call opened 0 to 4 and the second 5 to 63, together 64; a skipped number is not
    // tried twice.
    ASSERT_EQ(opens.size(), 64u);
    for (std::uint32_t n = 0; n < 64; ++n) EXPECT_EQ(opens[n].path, sys::FakeSys::physical_drive_path(n));
}

// Buses 14 and 15 are left out, but 16, Storage Spaces, is listed although it is no single
// physical device either. Numbers 3, 4, 6 and 7 do not exist and are passed over in the same way.
TEST_F(DiskProbeTest, VirtualDisksAreSkippedAndTheScanGoesOn) {
    bare_disk(0, 14);
    bare_disk(1, 15);
    bare_disk(2, raw_sata);
    bare_disk(5, 16);
    DiskProbe p{&fake, {}, false, 0, 8};
    auto disk = next_disk(p);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->number, 2u);
    EXPECT_EQ(p.next, 3u);
    disk = next_disk(p);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->number, 5u);
    EXPECT_EQ(disk->bus.tag, BusTag::Spaces);
    EXPECT_EQ(next_disk(p), std::nullopt);
    EXPECT_EQ(p.next, 8u);
    // Asking again after the end gives none again, and needs no reset or special care from the
    // caller.
    EXPECT_EQ(next_disk(p), std::nullopt);
    // A virtual disk gets no query after its descriptor; the others get all eight.
    EXPECT_EQ(fake.calls_of("DeviceIoControl").size(), 1u + 1u + 8u + 8u);
}

// With next equal to the end not even an open may be logged, although disk 0 exists.
TEST_F(DiskProbeTest, AnEmptyRangeTriesNothing) {
    bare_disk(0);
    DiskProbe p{&fake, {}, false, 5, 5};
    EXPECT_EQ(next_disk(p), std::nullopt);
    EXPECT_TRUE(fake.log().empty());
}

// The fixed part of a descriptor, with its four strings packed into the first
// bytes so that every one of them lies inside even a short answer.
Bytes packed_descriptor() {
    Bytes b(40, 0);
    const char head[] = "xVD\0PR\0R\0S";  // vendor at 1, product at 4, revision at 7, serial at 9
    // The length leaves out the literal's own closing NUL, so exactly bytes 0 to 9 are written and
    // byte 10 is free for the flag.
    std::memcpy(b.data(), head, sizeof head - 1);
    b[10] = 1;  // RemovableMedia; also ends the serial as a non-printable byte
    // The string offsets lie at 12, 16, 20 and 24 and the bus code at 28, which makes the fixed
    // part end at byte 32.
    layout::put_u32(b, 12, 1);
    layout::put_u32(b, 16, 4);
    layout::put_u32(b, 20, 7);
    layout::put_u32(b, 24, 9);
    layout::put_u32(b, 28, raw_sata);
    return b;
}

// A field counts only when its last byte was returned. The removable flag at byte 10 needs 11
// bytes, the vendor offset at 12 to 15 needs 16, and the bus at 28 to 31 needs 32. The rows sit on
// both sides of each of these limits.
TEST_F(DiskProbeTest, AShortDescriptorGivesOnlyTheFieldsItCovers) {
    struct Case {
        std::uint32_t n;
        bool removable, vendor, product, revision, serial, sata;
    };
    const Case cases[] = {
        {0, false, false, false, false, false, false},
        {10, false, false, false, false, false, false},
        {11, true, false, false, false, false, false},
        {15, true, false, false, false, false, false},
        {16, true, true, false, false, false, false},
        {19, true, true, false, false, false, false},
        {20, true, true, true, false, false, false},
        {23, true, true, true, false, false, false},
        {24, true, true, true, true, false, false},
        {27, true, true, true, true, false, false},
        {28, true, true, true, true, true, false},
        {31, true, true, true, true, true, false},
        {32, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // The byte count doubles as the disk number, so each row gets a disk of its own. The
        // buffer still holds the whole descriptor; only the reported count is short.
        fake.add_disk(c.n).descriptor(Answer::of(packed_descriptor()).with_returned(c.n));
        const auto disk = probe(c.n);
        ASSERT_TRUE(disk) << c.n;
        EXPECT_EQ(disk->removable, c.removable) << c.n;
        EXPECT_EQ(disk->vendor_id, c.vendor ? std::optional<std::string>("VD") : std::nullopt) << c.n;
        EXPECT_EQ(disk->firmware, c.revision ? std::optional<std::string>("R") : std::nullopt) << c.n;
        EXPECT_EQ(disk->serial, c.serial ? std::optional<std::string>("S") : std::nullopt) << c.n;
        // The product is never present without the vendor in these rows, because its offset comes
        // later in the descriptor.
        const std::string model = c.vendor && c.product ? "VD PR" : c.vendor ? "VD" : "";
        EXPECT_EQ(disk->model, model) << c.n;
        EXPECT_EQ(disk->bus, (c.sata ? BusKind{BusTag::Sata, raw_sata} : BusKind{})) << c.n;
        // Without a readable bus the probe cannot tell SATA from anything else, so the general
        // note is expected.
        EXPECT_EQ(disk->health_note, c.sata ? sata_note : no_health_note) << c.n;
    }
}

// A 24-byte descriptor of NVMe bytes: no bus, so no NVMe queries.
TEST_F(DiskProbeTest, AShortNvmeDescriptorAsksNoProtocolData) {
    Bytes b = packed_descriptor();
    // The offset field at 20 to 23 is covered by the answer but the text it points to is not, so
    // the firmware must be absent, not read from beyond the count.
    layout::put_u32(b, 20, 30);  // revision beyond the 24 bytes
    layout::put_u32(b, 28, raw_nvme);
    fake.add_disk(0).descriptor(Answer::of(b).with_returned(24)).identify(identify_fields()).health_log(
        health_fields());
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->bus.tag, BusTag::Unknown);
    EXPECT_EQ(disk->vendor_id, "VD");
    EXPECT_EQ(disk->model, "VD PR");
    EXPECT_FALSE(disk->firmware);
    EXPECT_FALSE(disk->serial);
    EXPECT_FALSE(disk->nvme);
    EXPECT_FALSE(disk->health);
    EXPECT_EQ(disk->health_note, no_health_note);
    // data_type is set only for protocol queries, so an empty one in every call shows that neither
    // identity nor health log was asked for.
    for (const sys::Call& c : fake.calls_of("DeviceIoControl")) EXPECT_FALSE(c.data_type);
}

// With 31 bytes the bus code is incomplete and the disk is listed as unknown; with 32 it reads as
// 14 and the disk is dropped.
TEST_F(DiskProbeTest, VirtualBusNeedsTheWholeFixedPart) {
    Bytes b = packed_descriptor();
    layout::put_u32(b, 28, 14);
    fake.add_disk(0).descriptor(Answer::of(b).with_returned(31));
    fake.add_disk(1).descriptor(Answer::of(b).with_returned(32));
    EXPECT_TRUE(probe(0));
    EXPECT_FALSE(probe(1));
}

TEST_F(DiskProbeTest, DescriptorStringsStayInsideTheAnswer) {
    struct Case {
        const char* name;
        std::uint32_t vendor_offset;
        std::uint32_t returned;
        std::optional<std::string> want;
    };
    // "ABCDEF" without a NUL at 4090 runs to the end of the 4096-byte buffer.
    const Case cases[] = {
        {"to the end of the buffer", 4090, 4096, "ABCDEF"},
        {"count beyond the buffer", 4090, 0xFFFFFFFF, "ABCDEF"},
        {"cut by the count", 4090, 4093, "ABC"},
        {"last byte", 4090, 4091, "A"},
        {"offset at the count", 4090, 4090, std::nullopt},
        {"offset past the buffer", 5000, 0xFFFFFFFF, std::nullopt},
        {"offset far away", 0xFFFFFFFF, 0xFFFFFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        Bytes b = layout::device_descriptor(descriptor(raw_sata));
        // Padded to the full size of the probe's buffer, so that the text written at 4090 occupies
        // its very last six bytes.
        b.resize(4096, 0);
        layout::put_u32(b, 12, c.vendor_offset);
        std::memcpy(b.data() + 4090, "ABCDEF", 6);
        sys::FakeSys local;
        // The count may claim more than the buffer holds and must then be cut to 4096. At 4093
        // only bytes 4090 to 4092 are left, which gives "ABC".
        local.add_disk(0).descriptor(Answer::of(b).with_returned(c.returned));
        DiskProbe p{&local, {}, false, 0, 1};
        const auto disk = next_disk(p);
        ASSERT_TRUE(disk) << c.name;
        EXPECT_EQ(disk->vendor_id, c.want) << c.name;
        // This machine is local to the row, so the fixture's TearDown does not see it.
        expect_handles_released(local);
    }
}

// Tests the string reader directly. Its order of work shows in offset 8: the text runs to the NUL
// at 14, 0x80 and 0x1f become spaces, and trimming then leaves "Z q". A result that is blank after
// that counts as absent.
TEST(DescriptorString, Rules) {
    const std::uint8_t b[] = {'h', 'e', 'a', 'd', ' ', 'A', 'b', '\0', 'Z', 0x80, 'q', 0x1f,
                              ' ', ' ', '\0', ' ', '\t', 0x7f};
    struct Case {
        std::size_t usable;
        std::uint32_t offset;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {sizeof b, 0, std::nullopt},       // offset 0 means none
        {sizeof b, 1, "ead Ab"},           // up to the NUL
        {sizeof b, 4, "Ab"},               // trimmed
        {sizeof b, 8, "Z q"},              // bytes outside 32..126 become spaces
        {sizeof b, 12, std::nullopt},      // only blanks
        {sizeof b, 15, std::nullopt},      // blanks to the end, no NUL
        {sizeof b, 18, std::nullopt},      // offset at the length
        {sizeof b, 1000, std::nullopt},
        {6, 1, "ead A"},                   // no NUL within the usable length
        {5, 5, std::nullopt},
        {1000, 8, "Z q"},                  // a usable length beyond the bytes is cut to them
        {1000, 17, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(descriptor_string(b, c.usable, c.offset), c.want) << c.usable << " " << c.offset;
    }
}

// The vendor is left out when the product already begins with it, otherwise both are joined by a
// space. The test is one-sided: a vendor that begins with the product is still joined.
TEST_F(DiskProbeTest, ModelMerge) {
    struct Case {
        std::optional<std::string> vendor, product;
        std::string want;
    };
    const Case cases[] = {
        {"Samsung", "Samsung SSD 980", "Samsung SSD 980"},
        {"ATA", "WDC WD10", "ATA WDC WD10"},
        {"samsung", "Samsung SSD", "samsung Samsung SSD"},  // the prefix test counts case
        {"Samsung SSD 980", "Samsung", "Samsung SSD 980 Samsung"},
        {std::nullopt, "WDC WD10", "WDC WD10"},
        {"ATA", std::nullopt, "ATA"},
        {std::nullopt, std::nullopt, ""},
        {"  \x01  ", "  Kingston ", "Kingston"},  // a blank vendor is absent
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        layout::DeviceDescriptor d;
        d.bus_type = raw_sata;
        d.vendor_id = c.vendor;
        d.product_id = c.product;
        fake.add_disk(n).descriptor(d);
        // The number moves on in the same expression, so each row probes the disk that was added
        // just above.
        const auto disk = probe(n++);
        ASSERT_TRUE(disk);
        EXPECT_EQ(disk->model, c.want) << c.want;
    }
}

// The size ends at byte 32, so a count of 31 gives 0. Zero and negative sizes also give 0, which
// keeps a signed -1 from turning into a huge unsigned size; INT64_MAX passes unchanged.
TEST_F(DiskProbeTest, Geometry) {
    struct Case {
        Answer answer;
        std::uint64_t want;
    };
    Answer failed = Answer::of(layout::disk_geometry_ex(4096));
    // The bytes of a good answer stay in place, so only the failed status can explain the 0.
    failed.success = false;
    const Case cases[] = {
        {Answer::of(layout::disk_geometry_ex(4096)), 4096},
        {Answer::of(layout::disk_geometry_ex(4096)).with_returned(32), 4096},
        {Answer::of(layout::disk_geometry_ex(4096)).with_returned(31), 0},
        {Answer::of(layout::disk_geometry_ex(4096)).with_returned(0xFFFFFFFF), 4096},
        {Answer::of(layout::disk_geometry_ex(INT64_MAX)), static_cast<std::uint64_t>(INT64_MAX)},
        {Answer::of(layout::disk_geometry_ex(0)), 0},
        {Answer::of(layout::disk_geometry_ex(-1)), 0},
        {Answer::of(layout::disk_geometry_ex(INT64_MIN)), 0},
        {failed, 0},
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        bare_disk(n).device().on(sys::ioctl_disk_get_drive_geometry_ex, c.answer);
        const auto disk = probe(n);
        ASSERT_TRUE(disk) << n;
        EXPECT_EQ(disk->size_bytes, c.want) << n;
        ++n;
    }
}

// Byte 8 of a small descriptor, answered with a given returned count.
Answer flag_answer(std::uint8_t value, std::uint32_t returned) {
    // The buffer is always 16 bytes long; the returned count is set apart from it, so a row can
    // claim less or more than was written.
    Bytes b(16, 0);
    b[8] = value;
    return Answer::of(b).with_returned(returned);
}

// The flag is byte 8, so 9 returned bytes are the least that count. Any nonzero value is true,
// 0x80 included, and a short answer is absent rather than false.
TEST_F(DiskProbeTest, SeekPenaltyAndTrim) {
    struct Case {
        std::uint8_t value;
        std::uint32_t returned;
        std::optional<bool> seek, trim;
    };
    const Case cases[] = {
        {1, 8, std::nullopt, std::nullopt},
        {1, 9, true, true},
        {0, 9, false, false},
        {0x80, 12, true, true},
        {1, 0xFFFFFFFF, true, true},
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        bare_disk(n).device()
            .on_property(7, flag_answer(c.value, c.returned))
            .on_property(8, flag_answer(c.value, c.returned));
        const auto disk = probe(n++);
        ASSERT_TRUE(disk);
        EXPECT_EQ(disk->seek_penalty, c.seek) << c.returned;
        EXPECT_EQ(disk->trim, c.trim) << c.returned;
    }
}

// Only 2 and 1 have a meaning here; 0 and 3 are both Unknown. The value ends at byte 16, so 15
// returned bytes are not enough even for a 2.
TEST_F(DiskProbeTest, WriteCache) {
    struct Case {
        std::uint32_t value;
        std::optional<std::uint32_t> returned;
        CacheState want;
    };
    const Case cases[] = {
        {2, std::nullopt, CacheState::Enabled}, {1, std::nullopt, CacheState::Disabled},
        {0, std::nullopt, CacheState::Unknown}, {3, std::nullopt, CacheState::Unknown},
        {2, 15, CacheState::Unknown},           {2, 16, CacheState::Enabled},
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        Answer a = Answer::of(layout::write_cache_property(c.value));
        // Rows without a count keep the one that Answer::of sets.
        if (c.returned) a = a.with_returned(*c.returned);
        bare_disk(n).device().on_property(4, a);
        const auto disk = probe(n++);
        ASSERT_TRUE(disk);
        EXPECT_EQ(disk->write_cache, c.want) << c.value;
    }
}

// 0 and 0xFFFFFFFF stand for no usable limit and give none, while 0xFFFFFFFE is taken as it is.
// The field ends at byte 12, so 11 bytes give none as well.
TEST_F(DiskProbeTest, AdapterMaximumTransfer) {
    struct Case {
        std::uint32_t value;
        std::uint32_t returned;
        std::optional<std::uint64_t> want;
    };
    const Case cases[] = {
        {0x20000, 12, 0x20000},     {0x20000, 11, std::nullopt}, {0, 32, std::nullopt},
        {0xFFFFFFFF, 32, std::nullopt}, {0xFFFFFFFE, 32, 0xFFFFFFFEu},
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        bare_disk(n).device().on_property(
            1, Answer::of(layout::adapter_descriptor(c.value)).with_returned(c.returned));
        const auto disk = probe(n++);
        ASSERT_TRUE(disk);
        EXPECT_EQ(disk->max_transfer, c.want) << c.value << " " << c.returned;
    }
}

// The logical size ends at byte 20 and the physical at 24, and each is judged alone: with 20 to 23
// bytes only the logical one is there. A zero is absent, and a zero logical size does not take the
// physical one with it.
TEST_F(DiskProbeTest, SectorSizes) {
    struct Case {
        std::uint32_t logical, physical, returned;
        std::optional<std::uint32_t> want_logical, want_physical;
    };
    const Case cases[] = {
        {512, 4096, 19, std::nullopt, std::nullopt}, {512, 4096, 20, 512, std::nullopt},
        {512, 4096, 23, 512, std::nullopt},          {512, 4096, 24, 512, 4096},
        {0, 0, 28, std::nullopt, std::nullopt},      {0, 4096, 28, std::nullopt, 4096},
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        bare_disk(n).device().on_property(
            6, Answer::of(layout::access_alignment_descriptor(c.logical, c.physical))
                   .with_returned(c.returned));
        const auto disk = probe(n++);
        ASSERT_TRUE(disk);
        EXPECT_EQ(disk->logical_sector, c.want_logical) << c.returned;
        EXPECT_EQ(disk->physical_sector, c.want_physical) << c.returned;
    }
}

// The limits count only when positive. The reading must lie above -40 and below 150, so -39 and
// 149 pass while -40 and 150 do not. By length, the critical limit needs 10 bytes, the warning 12
// and the first reading 28.
TEST_F(DiskProbeTest, Temperatures) {
    using T = std::optional<std::int32_t>;
    struct Case {
        layout::TemperatureData data;
        std::optional<std::uint32_t> returned;
        T critical, warning, temp;
    };
    const Case cases[] = {
        {{70, 60, {41}}, std::nullopt, 70, 60, 41},
        {{70, 60, {41}}, 9, {}, {}, {}},
        {{70, 60, {41}}, 10, 70, {}, {}},
        {{70, 60, {41}}, 11, 70, {}, {}},
        {{70, 60, {41}}, 12, 70, 60, {}},
        {{70, 60, {41}}, 16, 70, 60, {}},
        {{70, 60, {41}}, 27, 70, 60, {}},
        {{70, 60, {41}}, 28, 70, 60, 41},
        {{70, 60, {}}, 40, 70, 60, {}},  // InfoCount 0
        {{0, -5, {0}}, std::nullopt, {}, {}, {}},
        {{-1, 1, {-40}}, std::nullopt, {}, 1, {}},
        {{1, 0, {-39}}, std::nullopt, 1, {}, -39},
        {{0, 0, {149}}, std::nullopt, {}, {}, 149},
        {{0, 0, {150}}, std::nullopt, {}, {}, {}},
        {{0, 0, {-32768}}, std::nullopt, {}, {}, {}},
        {{0, 0, {-3, 55}}, std::nullopt, {}, {}, -3},  // only the first entry counts
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        Answer a = Answer::of(layout::temperature_descriptor(c.data));
        if (c.returned) a = a.with_returned(*c.returned);
        bare_disk(n).device().on_property(52, a);
        const auto disk = probe(n);
        ASSERT_TRUE(disk);
        // The trace uses the row number, as several rows share the same data and differ only in
        // the count.
        EXPECT_EQ(disk->device_critical_c, c.critical) << "case " << n;
        EXPECT_EQ(disk->device_warning_c, c.warning) << "case " << n;
        EXPECT_EQ(disk->device_temp_c, c.temp) << "case " << n;
        ++n;
    }
}

// Failed calls leave their fields absent even when the buffer holds an answer.
TEST_F(DiskProbeTest, FailedPropertyCallsAreIgnored) {
    // The success flag is cleared after the answer is built, so the buffer still holds values that
    // would be accepted from a successful call.
    auto failed = [](Bytes b) {
        Answer a = Answer::of(std::move(b));
        a.success = false;
        return a;
    };
    bare_disk().device()
        .on_property(7, failed(layout::seek_penalty_descriptor(true)))
        .on_property(8, failed(layout::trim_descriptor(true)))
        .on_property(4, failed(layout::write_cache_property(2)))
        .on_property(1, failed(layout::adapter_descriptor(4096)))
        .on_property(6, failed(layout::access_alignment_descriptor(512, 512)))
        .on_property(52, failed(layout::temperature_descriptor({70, 60, {40}})));
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_FALSE(disk->seek_penalty);
    EXPECT_FALSE(disk->trim);
    EXPECT_EQ(disk->write_cache, CacheState::Unknown);
    EXPECT_FALSE(disk->max_transfer);
    EXPECT_FALSE(disk->logical_sector);
    EXPECT_FALSE(disk->device_temp_c);
    EXPECT_FALSE(disk->device_warning_c);
    EXPECT_FALSE(disk->device_critical_c);
}

// Descriptor and identity disagree on firmware and serial, so the expected values show that the
// identity wins. The descriptor carries no vendor, and the identity does not supply one.
TEST_F(DiskProbeTest, NvmeDiskTakesItsIdentityAndHealth) {
    layout::DeviceDescriptor d;
    d.bus_type = raw_nvme;
    d.product_id = "Samsung SSD 980 1TB";
    d.product_revision = "DESCREV";
    d.serial_number = "0025_38B2_1111";
    full_disk(0, d).identify(identify_fields()).health_log(health_fields());
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->bus, (BusKind{BusTag::Nvme, raw_nvme}));
    ASSERT_TRUE(disk->nvme);
    EXPECT_EQ(disk->nvme->pci_vendor_id, 0x144D);
    EXPECT_EQ(disk->model, "Samsung SSD 980 1TB");
    EXPECT_EQ(disk->firmware, "2B4QFXO7");
    EXPECT_EQ(disk->serial, "S64ANX0T123");
    EXPECT_FALSE(disk->vendor_id);
    EXPECT_EQ(disk->max_transfer, 131072u);  // the identity's, not the adapter's
    ASSERT_TRUE(disk->health);
    EXPECT_EQ(disk->health->temperature_c, 37);
    EXPECT_EQ(disk->health->power_on_hours, 321u);
    EXPECT_FALSE(disk->health_note);
    // The first handle already gave the health log, so no second open may follow.
    EXPECT_EQ(fake.calls_of("CreateFileW").size(), 1u);
}

// Each text falls back on its own rule: empty, only spaces, or only NULs all count as no text, and
// the descriptor's value is used.
TEST_F(DiskProbeTest, EmptyIdentityTextsFallBackToTheDescriptor) {
    layout::IdentifyFields f = identify_fields();
    f.model = "";
    f.firmware = "        ";
    // The length is given because a string built from the bare literal would end at the first NUL
    // and be empty.
    f.serial = std::string("\0\0\0", 3);
    f.mdts = 0;
    full_disk(0, raw_nvme).identify(f).health_log(health_fields());
    const auto disk = probe();
    ASSERT_TRUE(disk);
    ASSERT_TRUE(disk->nvme);
    // The identity record keeps its own empty model; only the disk's summary field falls back.
    EXPECT_EQ(disk->nvme->model, "");
    EXPECT_EQ(disk->model, "ATA WDC WD10EZEX");
    EXPECT_EQ(disk->firmware, "01.01A01");
    EXPECT_EQ(disk->serial, "WD-WCC6Y0000000");
    EXPECT_EQ(disk->max_transfer, 0x20000u);  // no MDTS: the adapter's
}

// With no identity and the adapter's 0xFFFFFFFF there is no source left for the limit. The health
// log is still read, so it does not depend on the identity.
TEST_F(DiskProbeTest, NoIdentityAndAnUnusableAdapterGiveNoMaximumTransfer) {
    bare_disk(0, raw_nvme).adapter(0xFFFFFFFF).health_log(health_fields());
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_FALSE(disk->nvme);
    EXPECT_FALSE(disk->max_transfer);
    EXPECT_TRUE(disk->health);
}

TEST_F(DiskProbeTest, TheLogRefusedWithoutRightsIsAskedAgainReadWrite) {
    // The second argument of health_log is the access a handle needs to be given the log. The
    // first handle is opened with none and is refused; the second is opened for reading and
    // writing.
    full_disk(0, raw_nvme).identify(identify_fields()).health_log(health_fields(), read_write_access);
    const auto disk = probe();
    ASSERT_TRUE(disk);
    ASSERT_TRUE(disk->health);
    EXPECT_EQ(disk->health->power_on_hours, 321u);
    EXPECT_FALSE(disk->health_note);
    ASSERT_TRUE(disk->nvme);
    EXPECT_EQ(disk->nvme->model, "Samsung SSD 980 1TB");

    const auto opens = fake.calls_of("CreateFileW");
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].access, 0u);
    EXPECT_EQ(opens[1].access, read_write_access);
    // The retry must go to the same disk, with only the access changed.
    EXPECT_EQ(opens[1].path, opens[0].path);
}

// The identity is the first handle's when it has one, else the retry's.
TEST_F(DiskProbeTest, IdentityAcrossTheRetry) {
    layout::IdentifyFields second = identify_fields();
    second.model = "From the retry";
    // The reference in the return type matters: a deduced type would be a value, and the answers
    // scripted below would go into a copy instead of the fake's device.
    auto disk_with = [&](std::uint32_t n) -> sys::FakeDevice& {
        return bare_disk(n, raw_nvme).health_log(health_fields(), read_write_access).device();
    };
    // First handle answers Identify, the retry answers another one.
    disk_with(0)
        .on_protocol(49, 1, Answer::of(layout::protocol_data_answer(1, 1, layout::nvme_identify_controller(identify_fields()))))
        .on_protocol(49, 1, Answer::of(layout::protocol_data_answer(1, 1, layout::nvme_identify_controller(second))));
    // Only the retry answers Identify.
    disk_with(1)
        .on_protocol(49, 1, Answer::refused())
        .on_protocol(49, 1, Answer::of(layout::protocol_data_answer(1, 1, layout::nvme_identify_controller(second))));
    // Disk 0 has two answers queued. The first handle takes the first and the retry the second,
    // and the earlier one has to win.
    const auto first = probe(0);
    ASSERT_TRUE(first && first->nvme);
    EXPECT_EQ(first->model, "Samsung SSD 980 1TB");
    const auto retried = probe(1);
    ASSERT_TRUE(retried && retried->nvme);
    EXPECT_EQ(retried->model, "From the retry");
    EXPECT_TRUE(retried->health);
}

// When no log can be read, the note depends on the bus and, for NVMe, on elevation alone: whether
// the retry opened makes no difference. An elevated user is pointed to the driver, an ordinary one
// to administrator rights.
TEST_F(DiskProbeTest, HealthNotes) {
    struct Case {
        std::uint32_t bus;
        bool elevated;
        bool retry_opens;
        const char* note;
    };
    const Case cases[] = {
        {raw_nvme, true, false, driver_note},
        {raw_nvme, false, false, permission_note},
        {raw_nvme, true, true, driver_note},   // the retry opens but gives no log either
        {raw_nvme, false, true, permission_note},
        {raw_ata, false, false, sata_note},
        {raw_sata, true, false, sata_note},
        {raw_usb, false, false, usb_note},
        {1, false, false, no_health_note},
        {9, false, false, no_health_note},
        {0, true, false, no_health_note},
    };
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        // The log asks for an access that neither of the probe's two opens satisfies, so it is
        // refused on both handles.
        bare_disk(n, c.bus).identify(identify_fields()).health_log(health_fields(), 0x1);
        if (!c.retry_opens) {
            // Only the read-write open is refused; the first open with no access still works and
            // delivers the identity.
            fake.refuse_open(sys::FakeSys::physical_drive_path(n), sys::invalid_handle, read_write_access);
        }
        const auto disk = probe(n, c.elevated);
        ASSERT_TRUE(disk);
        EXPECT_FALSE(disk->health) << n;
        EXPECT_EQ(disk->health_note, c.note) << n;
        // Comparing pointers is enough here, since the rows hold the very constants declared
        // above. Advice about the administrator may appear in that one note only.
        EXPECT_EQ(disk->health_note->find("administrador") != std::string::npos,
                  c.note == permission_note)
            << n;
        // The identity of the first handle is kept.
        EXPECT_EQ(disk->nvme.has_value(), c.bus == raw_nvme) << n;
        ++n;
    }
}

// The disk would answer both protocol queries, so the empty fields show that the bus alone keeps
// the probe from asking.
TEST_F(DiskProbeTest, OnlyNvmeDisksAreAskedForProtocolData) {
    bare_disk(0, raw_sata).identify(identify_fields()).health_log(health_fields());
    const auto disk = probe();
    ASSERT_TRUE(disk);
    EXPECT_FALSE(disk->nvme);
    EXPECT_FALSE(disk->health);
    EXPECT_EQ(fake.calls_of("CreateFileW").size(), 1u);
    for (const sys::Call& c : fake.calls_of("DeviceIoControl")) EXPECT_FALSE(c.data_type);
}

// Nothing of one disk is still open when the next number is tried.
TEST_F(DiskProbeTest, EachDiskIsClosedBeforeTheNextIsOpened) {
    full_disk(0, raw_nvme).identify(identify_fields()).health_log(health_fields(), read_write_access);
    bare_disk(1, 14);
    // With no health log scripted both handles are refused it, so this disk is opened twice just
    // like disk 0.
    full_disk(2, raw_nvme).identify(identify_fields());  // the retry gives no log either
    bare_disk(3, raw_sata);
    DiskProbe p{&fake, {}, false, 0, 5};
    while (next_disk(p)) {
    }
    // The log is replayed in order, and this map holds the handles open at each point of it.
    std::map<sys::Handle, std::string> open;
    for (const sys::Call& c : fake.log()) {
        if (c.function == "CloseHandle") open.erase(c.handle);
        if (c.function != "CreateFileW") continue;
        // A handle still open is allowed only if it belongs to the path being opened, which
        // permits the read-write retry on the same disk but no overlap between two disks.
        for (const auto& [handle, path] : open) EXPECT_EQ(path, c.path) << "opening " << c.path;
        // A failed open yields no handle to track, as for disk 4, which does not exist.
        if (c.handle != sys::null_handle && c.handle != sys::invalid_handle) open[c.handle] = c.path;
    }
    EXPECT_EQ(fake.calls_of("CreateFileW").size(), 7u);  // 0 twice, 1, 2 twice, 3, 4
}

TEST_F(DiskProbeTest, AttachesTheVolumesOfEachDisk) {
    // The leading number is the disk. E: lies on disks 0 and 1 and so has one record for each, in
    // the form scan_volumes produces for a volume over several disks.
    const std::vector<VolumeRecord> volumes = {
        {0, "C:", "Sistema", "NTFS", 500, 100, true},
        {1, "D:", "Dados", "NTFS", 800, 200, false},
        {0, "E:", "Espelho", "ReFS", 900, 300, false},
        {1, "E:", "Espelho", "ReFS", 900, 300, false},
    };
    bare_disk(0);
    bare_disk(1);
    bare_disk(2);
    DiskProbe p{&fake, volumes, false, 0, 3};
    const auto d0 = next_disk(p);
    const auto d1 = next_disk(p);
    const auto d2 = next_disk(p);
    ASSERT_TRUE(d0 && d1 && d2);
    // Each disk takes the records with its own number in the order of the list, and the number
    // itself is dropped. Disk 2 matches none and gets an empty list, not an absent one.
    const std::vector<VolumeInfo> want0 = {{"C:", "Sistema", "NTFS", 500, 100, true},
                                           {"E:", "Espelho", "ReFS", 900, 300, false}};
    const std::vector<VolumeInfo> want1 = {{"D:", "Dados", "NTFS", 800, 200, false},
                                           {"E:", "Espelho", "ReFS", 900, 300, false}};
    EXPECT_EQ(d0->volumes, want0);
    EXPECT_EQ(d1->volumes, want1);
    EXPECT_TRUE(d2->volumes.empty());
}

}  // namespace
}  // namespace veltrimar
