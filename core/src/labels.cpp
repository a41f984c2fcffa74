/*
 * Chooses the texts and temperatures shown for a disk when facts may be missing or come from two
 * places. Values from the NVMe log or identity win over the general device answers. A missing text
 * becomes a fixed phrase, while a missing temperature stays an empty optional for the caller to
 * handle.
 */
#include "labels.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "format/format.h"

namespace veltrimar {
namespace {

const char* const kNotReported = "Não informado";

struct Maker {
    std::uint16_t pci_id;
    const char* name;
};

// Sorted by id.
constexpr Maker kMakers[] = {
    {0x025E, "Solidigm"},       {0x106B, "Apple"},
    {0x10EC, "Realtek"},        {0x1179, "Toshiba"},
    {0x126F, "Silicon Motion"}, {0x1344, "Micron / Crucial"},
    {0x144D, "Samsung"},        {0x15B7, "Western Digital / SanDisk"},
    {0x1987, "Phison"},         {0x1B4B, "Marvell"},
    {0x1BB1, "Seagate"},        {0x1C5C, "SK hynix"},
    {0x1CC1, "ADATA"},          {0x1E0F, "Kioxia"},
    {0x2646, "Kingston"},       {0x8086, "Intel"},
};

// Descriptor vendor texts that name a bus or a bridge, not a maker.
constexpr std::string_view kNotMakers[] = {"ATA", "USB", "NVMe", "SCSI", "Generic"};

// The binary search needs kMakers to stay sorted; an entry out of place could make known ids
// unfindable. lower_bound gives the first id not below the one sought, so equality must still be
// checked: 0x1345 lands on 0x144D and yields null.
const char* maker_of(std::uint16_t pci_id) {
    const auto it =
        std::lower_bound(std::begin(kMakers), std::end(kMakers), pci_id,
                         [](const Maker& m, std::uint16_t id) { return m.pci_id < id; });
    return it != std::end(kMakers) && it->pci_id == pci_id ? it->name : nullptr;
}

}  // namespace

std::string display_name(const DiskInfo& disk) {
    if (!disk.model.empty()) return disk.model;
    return "Disco " + std::to_string(disk.number);
}

std::string system_disk_label(const DiskInfo& disk) {
    // An absent seek penalty is not proof of an SSD, so the value must be present and false. An
    // NVMe bus is enough by itself.
    const bool solid_state = disk.seek_penalty.has_value() && !*disk.seek_penalty;
    if (solid_state || disk.bus.tag == BusTag::Nvme) return "SSD do sistema";
    return "Disco do sistema";
}

std::string disk_type_label(const DiskInfo& disk) {
    const BusTag bus = disk.bus.tag;
    // Without a seek penalty answer only the NVMe bus settles the type; a USB or SATA disk could
    // be either kind.
    if (!disk.seek_penalty) return bus == BusTag::Nvme ? "SSD NVMe" : kNotReported;
    if (*disk.seek_penalty) return "HD (disco giratório)";
    switch (bus) {
        case BusTag::Usb: return "SSD (USB)";
        case BusTag::Sata: return "SSD SATA";
        case BusTag::Nvme: return "SSD NVMe";
        default: return "SSD";
    }
}

// The PCI id is tried first. An id outside the table falls through to the descriptor's vendor
// text.
std::string vendor_name(const DiskInfo& disk) {
    if (disk.nvme) {
        if (const char* maker = maker_of(disk.nvme->pci_vendor_id)) return maker;
    }
    if (!disk.vendor_id) return kNotReported;
    const std::string& vendor = *disk.vendor_id;
    // The whole text must match, including case; "ATA" is rejected, but a longer text that
    // contains it is shown as it is.
    if (std::find(std::begin(kNotMakers), std::end(kNotMakers), vendor) != std::end(kNotMakers)) {
        return kNotReported;
    }
    return vendor;
}

std::string hmb_note(const NvmeIdentity& identity) {
    if (identity.hmb_preferred_bytes > 0) {
        return "Provavelmente sem DRAM própria: o SSD pede " +
               format_bytes(static_cast<double>(identity.hmb_preferred_bytes)) +
               " da memória do computador (Host Memory Buffer).";
    }
    return "Não informado pelo fabricante. O SSD não pede memória do computador (Host Memory "
           "Buffer), o que costuma indicar DRAM própria ou controlador integrado, mas não é "
           "garantia.";
}

std::optional<std::int32_t> disk_temperature(const DiskInfo& disk) {
    // Both levels are tested, because a health log can be present without a temperature; the
    // device reading is then used.
    if (disk.health && disk.health->temperature_c) return disk.health->temperature_c;
    return disk.device_temp_c;
}

std::optional<std::int32_t> warning_limit(const DiskInfo& disk) {
    if (disk.nvme && disk.nvme->warning_temp_c) return disk.nvme->warning_temp_c;
    return disk.device_warning_c;
}

std::optional<std::int32_t> critical_limit(const DiskInfo& disk) {
    if (disk.nvme && disk.nvme->critical_temp_c) return disk.nvme->critical_temp_c;
    return disk.device_critical_c;
}

}  // namespace veltrimar
