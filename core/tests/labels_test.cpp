/*
 * Pins the texts and temperatures that the card derives from a DiskInfo or an NvmeIdentity. Most
 * of these functions choose between several sources that may each be absent, so the tests walk
 * through present, absent and conflicting values to fix which source wins. Optional fields matter
 * throughout: a missing answer is a case of its own, not the same as false or zero.
 */
#include "labels.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bus.h"

namespace veltrimar {
namespace {

// Raw bus numbers as Windows reports them in STORAGE_BUS_TYPE. The tests pass them through
// bus_kind_from_raw, so a mistake in that mapping shows up here as a wrong label.
constexpr std::uint32_t kSas = 10;
constexpr std::uint32_t kRaid = 8;
constexpr std::uint32_t kUsb = 7;
constexpr std::uint32_t kSata = 11;
constexpr std::uint32_t kNvme = 17;
constexpr std::uint32_t kUnknown = 0;

// Leaving seek_penalty out stands for a drive that gave no answer, which the labels treat
// differently from false.
DiskInfo on_bus(std::uint32_t raw, std::optional<bool> seek_penalty = std::nullopt) {
    DiskInfo d;
    d.bus = bus_kind_from_raw(raw);
    d.seek_penalty = seek_penalty;
    return d;
}

TEST(DisplayName, ModelOrDiskNumber) {
    DiskInfo d;
    d.number = 3;
    EXPECT_EQ(display_name(d), "Disco 3");
    d.number = 12345;
    EXPECT_EQ(display_name(d), "Disco 12345");
    // The model comes back untouched, with the spaces at both ends; trimming or cutting here would
    // fail the comparison.
    d.model = "  A very long model name that the card will cut, not this function  ";
    EXPECT_EQ(display_name(d), d.model);
}

TEST(SystemDiskLabel, SolidStateOrNvme) {
    struct Case {
        std::uint32_t bus;
        std::optional<bool> seek_penalty;
        const char* label;
    };
    // NVMe is enough for the SSD label, even against a reported seek penalty of true. On another
    // bus only an explicit false earns it, so SATA without an answer stays a plain disk.
    const Case cases[] = {
        {kNvme, std::nullopt, "SSD do sistema"}, {kNvme, true, "SSD do sistema"},
        {kNvme, false, "SSD do sistema"},        {kSata, false, "SSD do sistema"},
        {kUsb, false, "SSD do sistema"},         {kSata, std::nullopt, "Disco do sistema"},
        {kSata, true, "Disco do sistema"},       {kUnknown, std::nullopt, "Disco do sistema"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bus << " " << c.seek_penalty.value_or(-1));
        EXPECT_EQ(system_disk_label(on_bus(c.bus, c.seek_penalty)), c.label);
    }
}

TEST(DiskTypeLabel, BySeekPenaltyThenBus) {
    struct Case {
        std::uint32_t bus;
        std::optional<bool> seek_penalty;
        const char* label;
    };
    // Here the seek penalty comes first: true gives HD even on NVMe, unlike system_disk_label.
    // With false the bus only picks the wording, and SAS and RAID get the bare "SSD". With no
    // answer, NVMe alone still settles the type.
    const Case cases[] = {
        {kNvme, true, "HD (disco giratório)"},
        {kSata, true, "HD (disco giratório)"},
        {kUsb, false, "SSD (USB)"},
        {kSata, false, "SSD SATA"},
        {kNvme, false, "SSD NVMe"},
        {kSas, false, "SSD"},
        {kRaid, false, "SSD"},
        {kNvme, std::nullopt, "SSD NVMe"},
        {kUsb, std::nullopt, "Não informado"},
        {kSata, std::nullopt, "Não informado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bus << " " << c.seek_penalty.value_or(-1));
        EXPECT_EQ(disk_type_label(on_bus(c.bus, c.seek_penalty)), c.label);
    }
}

TEST(VendorName, MakerTableThenDescriptorText) {
    struct Case {
        std::optional<std::uint16_t> pci_id;  // absent: no NVMe identity
        std::optional<std::string> vendor_id;
        const char* name;
    };
    // An identifier found in the table wins. Otherwise the descriptor text is used, unless it is
    // exactly NVMe, ATA, USB, SCSI or Generic, which name an interface or nothing useful. That
    // match respects case and spaces, so "ata" and "ATA " pass through as they are, and an empty
    // text is returned empty.
    const Case cases[] = {
        {0x144D, "NVMe", "Samsung"},
        {0x144D, "WDC", "Samsung"},  // the table wins over the descriptor
        {0x025E, std::nullopt, "Solidigm"},
        {0x8086, std::nullopt, "Intel"},
        {0x1344, std::nullopt, "Micron / Crucial"},
        {0x1234, "NVMe", "Não informado"},
        {0x1234, "Acme", "Acme"},
        {0x0000, std::nullopt, "Não informado"},
        {std::nullopt, "ATA", "Não informado"},
        {std::nullopt, "USB", "Não informado"},
        {std::nullopt, "SCSI", "Não informado"},
        {std::nullopt, "Generic", "Não informado"},
        {std::nullopt, "WDC", "WDC"},
        {std::nullopt, "ata", "ata"},
        {std::nullopt, "NVME", "NVME"},
        {std::nullopt, "ATA ", "ATA "},
        {std::nullopt, "", ""},
        {std::nullopt, std::nullopt, "Não informado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pci_id.value_or(0xFFFF) << " " << c.vendor_id.value_or("(none)"));
        DiskInfo d;
        // The identity is created only when the case has an identifier, so the other rows exercise
        // a disk without any NVMe data.
        if (c.pci_id) {
            d.nvme.emplace();
            d.nvme->pci_vendor_id = *c.pci_id;
        }
        d.vendor_id = c.vendor_id;
        EXPECT_EQ(vendor_name(d), c.name);
    }
}

TEST(VendorName, EveryMakerOfTheTable) {
    const std::pair<std::uint16_t, const char*> makers[] = {
        {0x025E, "Solidigm"},       {0x106B, "Apple"},
        {0x10EC, "Realtek"},        {0x1179, "Toshiba"},
        {0x126F, "Silicon Motion"}, {0x1344, "Micron / Crucial"},
        {0x144D, "Samsung"},        {0x15B7, "Western Digital / SanDisk"},
        {0x1987, "Phison"},         {0x1B4B, "Marvell"},
        {0x1BB1, "Seagate"},        {0x1C5C, "SK hynix"},
        {0x1CC1, "ADATA"},          {0x1E0F, "Kioxia"},
        {0x2646, "Kingston"},       {0x8086, "Intel"},
    };
    for (const auto& [id, name] : makers) {
        DiskInfo d;
        d.nvme.emplace();
        d.nvme->pci_vendor_id = id;
        EXPECT_EQ(vendor_name(d), name);
        // No two makers hold neighbouring identifiers, so each id + 1 must miss the table. With no
        // vendor_id set either, nothing is left to name the maker. An entry added next to an
        // existing one would break this check.
        d.nvme->pci_vendor_id = static_cast<std::uint16_t>(id + 1);
        EXPECT_EQ(vendor_name(d), "Não informado") << id + 1;
    }
}

TEST(HmbNote, PreferredBufferSizeOrNone) {
    NvmeIdentity id;
    // 67108864 bytes are 64 MiB, but the note counts in decimal megabytes with a decimal comma:
    // 67.108864 becomes 67,1 MB. The minimum of 1 byte must not appear.
    id.hmb_preferred_bytes = 67108864;
    id.hmb_min_bytes = 1;
    EXPECT_EQ(hmb_note(id),
              "Provavelmente sem DRAM própria: o SSD pede 67,1 MB da memória do computador "
              "(Host Memory Buffer).");
    // The minimum is still 1 here, so the preferred size alone decides which note is given.
    id.hmb_preferred_bytes = 0;
    EXPECT_EQ(hmb_note(id),
              "Não informado pelo fabricante. O SSD não pede memória do computador (Host Memory "
              "Buffer), o que costuma indicar DRAM própria ou controlador integrado, mas não é "
              "garantia.");
}

TEST(DiskTemperature, HealthLogFirstThenDeviceProperty) {
    DiskInfo d;
    EXPECT_EQ(disk_temperature(d), std::nullopt);
    d.device_temp_c = 41;
    EXPECT_EQ(disk_temperature(d), 41);
    d.health.emplace();
    EXPECT_EQ(disk_temperature(d), 41);  // a log without a composite temperature
    d.health->temperature_c = 38;
    EXPECT_EQ(disk_temperature(d), 38);
    // The health log's value does not depend on the device property being there.
    d.device_temp_c.reset();
    EXPECT_EQ(disk_temperature(d), 38);
}

TEST(TemperatureLimits, EachFromIdentityOrDeviceProperty) {
    DiskInfo d;
    EXPECT_EQ(warning_limit(d), std::nullopt);
    EXPECT_EQ(critical_limit(d), std::nullopt);

    d.device_warning_c = 65;
    d.device_critical_c = 80;
    EXPECT_EQ(warning_limit(d), 65);
    EXPECT_EQ(critical_limit(d), 80);

    // An identity that states no limits must not hide the device's own figures.
    d.nvme.emplace();
    EXPECT_EQ(warning_limit(d), 65);
    EXPECT_EQ(critical_limit(d), 80);

    // Each limit is chosen on its own: the warning now comes from the identity (70) while the
    // critical one still comes from the device (80).
    d.nvme->warning_temp_c = 70;
    EXPECT_EQ(warning_limit(d), 70);
    EXPECT_EQ(critical_limit(d), 80);

    d.nvme->critical_temp_c = 85;
    d.device_warning_c.reset();
    d.device_critical_c.reset();
    EXPECT_EQ(warning_limit(d), 70);
    EXPECT_EQ(critical_limit(d), 85);
}

}  // namespace
}  // namespace veltrimar
