/*
 * Scripts a FakeSys with the answers of a Windows machine that has five disks. script_machine sets
 * the process-wide answers and volumes C and D, then calls one function per disk, which adds the
 * disk, its counters and, for disks 2 to 4, its volumes. Volumes and disks are tied only by the
 * disk number: extents({2}) refers to add_disk(2), so the two have to change together. A query
 * left without an answer is part of the script too, as with the health log of disk 1.
 */
#include "machine.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace veltrimar::preview {

namespace {

namespace layout = sys::layout;

constexpr std::uint32_t raw_usb = 7, raw_sata = 11, raw_sd = 12, raw_nvme = 17;
// Added to Celsius values for the identify and health log fields, which hold Kelvin: 41 becomes
// 314. The temperature() answers take plain Celsius instead.
constexpr std::uint16_t kelvin = 273;
constexpr int ticks = 600;

// A null vendor or serial leaves that field at its default, for disks that report none. product
// has no such check, so callers must pass one.
layout::DeviceDescriptor descriptor(std::uint32_t bus, const char* vendor, const char* product,
                                    const char* serial, bool removable = false) {
    layout::DeviceDescriptor d;
    d.bus_type = bus;
    d.removable = removable;
    if (vendor != nullptr) d.vendor_id = vendor;
    d.product_id = product;
    d.product_revision = "1.0";
    if (serial != nullptr) d.serial_number = serial;
    return d;
}

// Cumulative counters that grow by the given rates (bytes per tick).
void counters(sys::FakeDisk disk, std::int64_t read_rate, std::int64_t write_rate) {
    for (std::int64_t i = 0; i < ticks; ++i) {
        // A little variation so the speeds move.
        const std::int64_t wobble = (i % 5) * read_rate / 10;
        // The totals must not fall from one sample to the next. With a read rate of 85,000,000 the
        // wobble climbs by 8,500,000 for four ticks, a step of 93,500,000, then drops back to 0,
        // which still leaves a step of 51,000,000. Writes repeat every three ticks, with steps of
        // 9/8, 9/8 and 6/8 of their rate.
        disk.performance(i * read_rate + wobble, i * write_rate + (i % 3) * write_rate / 8);
    }
}

// Disk 0 answers both the identify and the health log query, and is the only one with an adapter
// answer.
void system_nvme(sys::FakeSys& m) {
    layout::IdentifyFields id;
    id.vid = 0x144D;
    id.serial = "S69ENF0R812345X";
    id.model = "Samsung SSD 980 PRO 1TB";
    id.firmware = "5B2QGXA7";
    id.mdts = 9;
    id.ver = 0x00010400;
    id.npss = 4;
    id.wctemp = 82 + kelvin;
    id.cctemp = 85 + kelvin;
    id.hmpre = 0;
    id.oncs = 0x5F;
    id.vwc = 1;
    layout::HealthFields h;
    h.composite_temp_k = 41 + kelvin;
    h.available_spare = 100;
    h.spare_threshold = 10;
    h.percentage_used = 3;
    // NVMe counts data units of 512,000 bytes, so 48,000,000 units are about 24.6 TB read.
    h.data_units_read.low = 48'000'000;
    h.data_units_written.low = 36'500'000;
    h.host_read_commands.low = 912'345'678;
    h.host_write_commands.low = 745'678'901;
    h.busy_minutes.low = 2'140;
    h.power_cycles.low = 1'284;
    h.power_on_hours.low = 6'512;
    h.unsafe_shutdowns.low = 37;
    h.sensors_k = {41 + kelvin, 47 + kelvin};
    sys::FakeDisk disk = m.add_disk(0)
                             .descriptor(descriptor(raw_nvme, nullptr, "Samsung SSD 980 PRO 1TB",
                                                    "0025_3852_1234_5678."))
                             .geometry(1'000'204'886'016)
                             .seek_penalty(false)
                             .trim(true)
                             .write_cache(1)
                             .adapter(131'072)
                             .alignment(512, 512)
                             .identify(id)
                             .health_log(h);
    counters(disk, 85'000'000, 12'400'000);
}

// Disk 1 gives its temperature limits twice, in Celsius through temperature() and in Kelvin in the
// identify data. Keep the pairs equal: a warning at 80 is a wctemp of 353.
void refused_nvme(sys::FakeSys& m) {
    layout::IdentifyFields id;
    id.vid = 0x15B7;
    id.serial = "22517F800123";
    id.model = "WD_BLACK SN770 2TB";
    id.firmware = "731030WD";
    id.mdts = 7;
    id.ver = 0x00010400;
    id.npss = 5;
    id.wctemp = 80 + kelvin;
    id.cctemp = 84 + kelvin;
    id.hmpre = 16'384;
    id.hmmin = 4'096;
    id.oncs = 0x5F;
    sys::FakeDisk disk = m.add_disk(1)
                             .descriptor(descriptor(raw_nvme, nullptr, "WD_BLACK SN770 2TB",
                                                    "E823_8FA6_BF53_0001."))
                             .geometry(2'000'398'934'016)
                             .seek_penalty(false)
                             .trim(true)
                             .write_cache(1)
                             .alignment(512, 512)
                             .temperature({.critical = 84, .warning = 80, .temperatures = {44}})
                             .identify(id);
    // No health log answer: the driver refuses it to a process that is not elevated.
    counters(disk, 3'200'000, 41'000'000);
}

// The one disk scripted with a seek penalty. Three volumes lie on it, so one disk has to be
// matched with several drive letters.
void sata_hdd(sys::FakeSys& m) {
    sys::FakeDisk disk = m.add_disk(2)
                             .descriptor(descriptor(raw_sata, nullptr, "ST2000DM008-2FR102",
                                                    "ZFL1ABCD"))
                             .geometry(2'000'398'934'016)
                             .seek_penalty(true)
                             .write_cache(1)
                             .alignment(512, 4096)
                             .temperature({.critical = 0, .warning = 0, .temperatures = {38}});
    counters(disk, 1'500'000, 600'000);
    // free_space takes the free bytes first, then the total. E and F together total
    // 2,000,000,000,000 bytes, just within the geometry above.
    m.add_volume('E').extents({2}).info(u"Backup", u"NTFS").free_space(612'000'000'000, 1'200'000'000'000);
    m.add_volume('F').extents({2}).info(u"Fotos", u"NTFS").free_space(95'000'000'000, 800'000'000'000);
    // Locked by BitLocker: Windows gives neither its texts nor its sizes.
    m.add_volume('K').extents({2}).info_refused().free_space_refused();
}

// Its read rate is 0, which also makes the read wobble 0, so only the write speed moves. The
// volume label mixes Latin, Cyrillic and symbols to exercise the conversion from UTF-16 and the
// choice of glyphs.
void usb_stick(sys::FakeSys& m) {
    sys::FakeDisk disk =
        m.add_disk(3)
            // Newer SanDisk sticks report a 40-digit serial.
            .descriptor(descriptor(raw_usb, "SanDisk", "Ultra Fit",
                                   "0401a5f3c1d8e07b9a62c4f1e85d3b0a7c9e2f41", true))
            .geometry(61'530'439'680)
            .temperature({.critical = 0, .warning = 0, .temperatures = {31}});
    counters(disk, 0, 9'800'000);
    m.add_volume('G')
        .drive_type(sys::drive_removable)
        .extents({3})
        .info(u"Łódź €uro Диск ™", u"exFAT")
        .free_space(40'100'000'000, 61'500'000'000);
}

// The null serial leaves serial_number unset, and there is no temperature() call. Here the write
// counter stands still and only reads grow.
void sd_card(sys::FakeSys& m) {
    sys::FakeDisk disk = m.add_disk(4)
                             .descriptor(descriptor(raw_sd, "Generic", "SD/MMC", nullptr, true))
                             .geometry(31'914'983'424);
    counters(disk, 600'000, 0);
    m.add_volume('H')
        .drive_type(sys::drive_removable)
        .extents({4})
        .info(u"", u"FAT32")
        .free_space(30'200'000'000, 31'900'000'000);
}

// The host's equivalents of the Windows fonts, as the Linux platform layer gives them,
// so that the preview draws bold text as the program does.
void fonts(sys::FakeSys& m) {
    const std::pair<const char*, const char*> files[] = {
        {"segoeui.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"seguisb.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"seguisym.ttf", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"},
    };
    for (const auto& [name, host] : files) {
        std::ifstream in(host, std::ios::binary);
        // A font the host lacks gets no entry in m.files, and the others are still loaded.
        if (!in) continue;
        // The key has to lie under the windows_directory that script_machine sets.
        // istreambuf_iterator copies the bytes as they are, where istream_iterator would skip
        // those that look like white space and spoil the font.
        m.files[std::string("C:\\Windows\\Fonts\\") + name] =
            sys::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

}  // namespace

void script_machine(sys::FakeSys& m) {
    m.windows_directory = u"C:\\Windows";
    m.executable = u"C:\\Program Files\\Veltrimar\\veltrimar.exe";
    // Not elevated; the relaunch "fails" so that a click keeps the preview open.
    m.token_information[sys::token_elevation_class] = sys::Answer::of({0, 0, 0, 0});
    // ShellExecute reports success with a value above 32, so 5 counts as a failure.
    m.shell_execute_result = 5;
    fonts(m);
    // C and D name disks 0 and 1 before system_nvme and refused_nvme add them; the number alone
    // makes the link.
    m.add_volume('C').extents({0}).info(u"Windows", u"NTFS").free_space(412'000'000'000, 999'000'000'000);
    m.add_volume('D')
        .extents({1})
        .info(u"Jogos, Vídeos e Projetos de 2024", u"NTFS")
        .free_space(820'000'000'000, 2'000'000'000'000);
    system_nvme(m);
    refused_nvme(m);
    sata_hdd(m);
    usb_stick(m);
    sd_card(m);
}

}  // namespace veltrimar::preview
