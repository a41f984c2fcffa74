/*
 * Checks how raw bus codes become tags and display names, and which disks count as external. Both
 * tests are tables that go through bus_kind_from_raw, the first on to the two name functions and
 * the second on to is_external. The expected names are the exact Portuguese texts shown to the
 * user.
 */
#include "bus.h"

#include <gtest/gtest.h>

namespace veltrimar {
namespace {

// Codes without a tag of their own become Other, and their name carries the number as a signed
// value, so 0xFFFFFFFF reads -1. Codes 14 and 15 share a name but keep separate tags.
TEST(BusKind, MapsEveryRawCodeToItsName) {
    struct Case {
        std::uint32_t raw;
        BusTag tag;
        const char* name;
        const char* short_name;
    };
    const Case cases[] = {
        {0, BusTag::Unknown, "Não informada", "Não informada"},
        {1, BusTag::Scsi, "SCSI", "SCSI"},
        {2, BusTag::Atapi, "ATAPI", "ATAPI"},
        {3, BusTag::Ata, "ATA", "ATA"},
        {4, BusTag::FireWire, "FireWire", "FireWire"},
        {5, BusTag::Other, "Outra (5)", "Outra (5)"},
        {6, BusTag::Other, "Outra (6)", "Outra (6)"},
        {7, BusTag::Usb, "USB", "USB"},
        {8, BusTag::Raid, "RAID", "RAID"},
        {9, BusTag::Other, "Outra (9)", "Outra (9)"},
        {10, BusTag::Sas, "SAS", "SAS"},
        {11, BusTag::Sata, "SATA", "SATA"},
        {12, BusTag::Sd, "Leitor de cartão SD", "Cartão SD"},
        {13, BusTag::Mmc, "Cartão MMC", "Cartão MMC"},
        {14, BusTag::Virtual, "Disco virtual", "Disco virtual"},
        {15, BusTag::FileBackedVirtual, "Disco virtual", "Disco virtual"},
        {16, BusTag::Spaces, "Espaços de Armazenamento", "Espaços de Armazenamento"},
        {17, BusTag::Nvme, "NVMe (PCI Express)", "NVMe"},
        {18, BusTag::Other, "Outra (18)", "Outra (18)"},
        {0xFFFFFFFFu, BusTag::Other, "Outra (-1)", "Outra (-1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const BusKind bus = bus_kind_from_raw(c.raw);
        EXPECT_EQ(bus.tag, c.tag);
        // The raw code must survive even under Other, because the name is built from it.
        EXPECT_EQ(bus.raw, c.raw);
        EXPECT_EQ(bus_kind_name(bus), c.name);
        EXPECT_EQ(bus_short_name(bus), c.short_name);
    }
}

// FireWire, USB, SD and MMC are external even with fixed media. For the other buses here the
// removable flag decides, as the two rows for code 0 show.
TEST(BusKind, ExternalByBusOrRemovableMedia) {
    struct Case {
        std::uint32_t raw;
        bool removable;
        bool external;
    };
    const Case cases[] = {
        {11, true, true},    // removable SATA
        {7, false, true},    // fixed USB
        {17, false, false},  // fixed NVMe
        {4, false, true},  {12, false, true}, {13, false, true},
        {3, false, false}, {0, false, false}, {0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        DiskInfo disk;
        disk.bus = bus_kind_from_raw(c.raw);
        disk.removable = c.removable;
        EXPECT_EQ(is_external(disk), c.external);
    }
}

}  // namespace
}  // namespace veltrimar
