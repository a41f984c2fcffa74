/*
 * Translates the raw storage bus number of a disk into a BusTag and gives the Portuguese text
 * shown for it. The raw number travels with the tag in BusKind, so a bus that has no tag of its
 * own can still be told apart by its number. The external test works on the tag first and on the
 * disk's removable flag second.
 */
#include "bus.h"

namespace veltrimar {

// The raw number is the table index, so the order of entries is the mapping: raw 7 gives Usb, raw
// 5 gives Other. Raw 18 lies past the end and becomes Other with 18 kept.
BusKind bus_kind_from_raw(std::uint32_t raw) {
    static constexpr BusTag by_raw[] = {
        BusTag::Unknown, BusTag::Scsi,  BusTag::Atapi, BusTag::Ata,
        BusTag::FireWire, BusTag::Other, BusTag::Other, BusTag::Usb,
        BusTag::Raid,    BusTag::Other, BusTag::Sas,   BusTag::Sata,
        BusTag::Sd,      BusTag::Mmc,   BusTag::Virtual, BusTag::FileBackedVirtual,
        BusTag::Spaces,  BusTag::Nvme,
    };
    if (raw < std::size(by_raw)) return {by_raw[raw], raw};
    return {BusTag::Other, raw};
}

std::string bus_kind_name(const BusKind& bus) {
    switch (bus.tag) {
        case BusTag::Unknown: return "Não informada";
        case BusTag::Scsi: return "SCSI";
        case BusTag::Atapi: return "ATAPI";
        case BusTag::Ata: return "ATA";
        case BusTag::FireWire: return "FireWire";
        case BusTag::Usb: return "USB";
        case BusTag::Raid: return "RAID";
        case BusTag::Sas: return "SAS";
        case BusTag::Sata: return "SATA";
        case BusTag::Sd: return "Leitor de cartão SD";
        case BusTag::Mmc: return "Cartão MMC";
        case BusTag::Virtual:
        case BusTag::FileBackedVirtual: return "Disco virtual";
        case BusTag::Spaces: return "Espaços de Armazenamento";
        case BusTag::Nvme: return "NVMe (PCI Express)";
        case BusTag::Other: break;
    }
    // The raw code is written as a signed 32-bit number.
    return "Outra (" + std::to_string(static_cast<std::int32_t>(bus.raw)) + ")";
}

std::string bus_short_name(const BusKind& bus) {
    if (bus.tag == BusTag::Sd) return "Cartão SD";
    if (bus.tag == BusTag::Nvme) return "NVMe";
    return bus_kind_name(bus);
}

// These four buses count as external whatever the removable flag says; a disk on another bus, such
// as SATA, is external only when that flag is set.
bool is_external(const DiskInfo& disk) {
    switch (disk.bus.tag) {
        case BusTag::FireWire:
        case BusTag::Usb:
        case BusTag::Sd:
        case BusTag::Mmc: return true;
        default: return disk.removable;
    }
}

}  // namespace veltrimar
