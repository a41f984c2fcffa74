/*
 * Builds the fake machines the Linux tests run on, by writing sysfs attributes, device nodes,
 * links and a mountinfo into a FakeTree. A machine adds its disks and their attributes first, then
 * the partitions, the nodes and labels, and at the end the mounts that tie device numbers to mount
 * points. The two machines with an NVMe subsystem share helpers for the namespace head and its
 * controllers. Names, device numbers and link targets must agree across these steps, since readers
 * follow them from one place to another. Tests expect the exact sizes, temperatures and texts
 * given here, so a changed value has to be changed there as well.
 */
#include "machines.h"

#include <string>

namespace veltrimar::sys::testing {

namespace {

// Builds the SCSI serial number page: page code 0x80 in byte 1 and the length in bytes 2 and 3,
// high byte first. The high byte is fixed at zero, so the serial must stay below 256 characters. "
// WD-WCC6Y0123456" has 20, which gives a length byte of 0x14.
std::string vpd_page(const std::string& serial) {
    // A list of characters keeps the zero bytes. Built from a string literal, the header would end
    // at its first zero.
    std::string page = {'\0', '\x80', '\0', static_cast<char>(serial.size())};
    return page + serial;
}

// The machine's own lines stay in front and the pseudo mounts follow. The loop ends at the null
// entry that closes pseudo_mounts.
std::vector<std::string> with_pseudo(std::vector<std::string> lines) {
    for (const char* const* p = pseudo_mounts; *p; ++p) lines.push_back(*p);
    return lines;
}

// The QEMU controller nvme<index> at PCI slot <index + 2> in nvme-subsys0, with the hidden
// path of namespace 1 through it.
void subsystem_controller(FakeTree& t, int index, const std::string& serial,
                          const std::string& stat) {
    const std::string n = std::to_string(index);
    // The table has two entries, so index must be 0 or 1. Index 1 gives nvme1 in slot 03.0, with
    // cntlid 1, device 246:1 and the path nvme0c1n1.
    const std::string ctrl = nvme_subsystem_controllers[index];
    // The trailing blanks imitate how sysfs pads this field, so readers have to trim them.
    t.file("sys/" + ctrl + "/model", "QEMU NVMe Ctrl                          \n");
    t.file("sys/" + ctrl + "/serial", serial + "\n");
    t.file("sys/" + ctrl + "/firmware_rev", "7.2.22  \n");
    t.file("sys/" + ctrl + "/state", "live\n");
    t.file("sys/" + ctrl + "/cntlid", n + "\n");
    t.file("sys/" + ctrl + "/transport", "pcie\n");
    t.file("sys/" + ctrl + "/dev", "246:" + n + "\n");
    t.file("sys/" + ctrl + "/hwmon" + n + "/name", "nvme\n");
    t.file("sys/" + ctrl + "/hwmon" + n + "/temp1_input", "49850\n");
    t.file("sys/" + ctrl + "/hwmon" + n + "/temp1_max", "69850\n");
    t.file("sys/" + ctrl + "/hwmon" + n + "/temp1_crit", "99850\n");
    // The controller is reachable by its class and from its subsystem, and both links lead to the
    // same directory.
    t.link("sys/class/nvme/nvme" + n, "sys/" + ctrl);
    t.link("sys/" + std::string(nvme_subsystem_dir) + "/nvme" + n, "sys/" + ctrl);
    t.node("nvme" + n);

    // The path belongs to head nvme0n1 but lies below its controller. It is hidden and has an
    // empty device number, and no node is made for it, so it cannot be mounted or opened by
    // itself.
    DiskSpec path{"nvme0c" + n + "n1", ctrl + "/nvme0c" + n + "n1", ctrl, "", 524288};
    path.hidden = true;
    path.queue["discard_max_bytes"] = "2147483136";
    path.queue["write_cache"] = "write back";
    path.queue["max_hw_sectors_kb"] = "512";
    // The I/O counts are set here, on the path, while subsystem_head sets none for the head.
    path.stat = stat;
    t.disk(path);
}

// The head nvme0n1 of namespace 1, below the subsystem.
DiskSpec subsystem_head(FakeTree& t, const std::string& serial, const std::string& dev) {
    // The head's parent is the virtual subsystem directory, so going up from the disk meets no PCI
    // device and no hwmon. Those are found through the controllers linked into the subsystem. Here
    // the serial is written without the padding that the callers give the controllers.
    const std::string subsys = nvme_subsystem_dir;
    t.file("sys/" + subsys + "/model", "QEMU NVMe Ctrl                          \n");
    t.file("sys/" + subsys + "/serial", serial + "\n");
    t.file("sys/" + subsys + "/firmware_rev", "7.2.22  \n");
    t.file("sys/" + subsys + "/subsysnqn", "nqn.2019-08.org.qemu:" + serial + "\n");
    t.file("sys/" + subsys + "/subsystype", "nvm\n");
    t.file("sys/" + subsys + "/iopolicy", "numa\n");
    t.link("sys/class/nvme-subsystem/nvme-subsys0", "sys/" + subsys);
    DiskSpec head{"nvme0n1", subsys + "/nvme0n1", subsys, dev, 524288};
    head.queue["discard_max_bytes"] = "2147483136";
    head.queue["write_cache"] = "write back";
    head.queue["max_hw_sectors_kb"] = "512";
    t.disk(head);
    // Returned so that the caller can put partitions below head.place.
    return head;
}

// Gives a machine a root disk outside NVMe, so that the namespace can be mounted as a second
// volume.
void virtio_root(FakeTree& t) {
    const std::string dev = "devices/pci0000:00/0000:00:01.0/virtio0";
    DiskSpec vda{"vda", dev + "/block/vda", dev, "254:0", 524288};
    vda.queue["rotational"] = "1";
    vda.queue["write_cache"] = "write back";
    vda.queue["max_hw_sectors_kb"] = "2147483647";
    vda.queue["discard_max_bytes"] = "2147483136";
    vda.stat = "107 1 8346 47 2 0 8 7 0 64 61 0 0 0 0 2 5";
    t.disk(vda);
    // A virtio device has a hexadecimal id here, not a readable name as a SCSI disk does.
    t.file("sys/" + dev + "/vendor", "0x1af4\n");
    t.node("vda");
}

}  // namespace

// Paths are relative to sys/, which the users of the table put in front. The position is the
// controller's index.
const char* const nvme_subsystem_controllers[2] = {"devices/pci0000:00/0000:00:02.0/nvme/nvme0",
                                                   "devices/pci0000:00/0000:00:03.0/nvme/nvme1"};
const char* const nvme_subsystem_dir = "devices/virtual/nvme-subsystem/nvme-subsys0";

// All of these have major number 0, so none belongs to a block device, not even the NFS share with
// its real storage. The closing null is what stops with_pseudo.
const char* const pseudo_mounts[] = {
    "22 28 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw",
    "23 28 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw",
    "24 28 0:5 / /dev rw,nosuid,relatime shared:8 - devtmpfs udev rw,size=8000000k",
    "26 24 0:23 / /dev/shm rw,nosuid,nodev shared:9 - tmpfs tmpfs rw",
    "27 28 0:25 / /run rw,nosuid,nodev,noexec,relatime shared:5 - tmpfs tmpfs rw,size=1600000k",
    "40 28 0:35 / /mnt/nas rw,relatime shared:30 - nfs4 nas:/export rw,vers=4.2",
    nullptr,
};

void nvme_laptop(FakeTree& t) {
    const std::string pci = "devices/pci0000:00/0000:00:06.0";
    const std::string ctrl = pci + "/nvme/nvme0";
    DiskSpec nvme{"nvme0n1", ctrl + "/nvme0n1", ctrl, "259:0", 1953525168};
    nvme.queue["discard_max_bytes"] = "2199023255040";
    nvme.queue["write_cache"] = "write back";
    nvme.queue["max_hw_sectors_kb"] = "128";
    // The third and seventh numbers, 2000000 and 3000000, are the sectors read and written that
    // the counter test multiplies by 512.
    nvme.stat = "5000 10 2000000 900 7000 20 3000000 1200 0 800 2100 0 0 0 0 0 0";
    t.disk(nvme);
    t.file("sys/" + ctrl + "/model", "Samsung SSD 980 1TB                     \n");
    t.file("sys/" + ctrl + "/serial", "S649NX0R123456      \n");
    t.file("sys/" + ctrl + "/firmware_rev", "1B4QFXO7\n");
    t.file("sys/" + ctrl + "/hwmon2/name", "nvme\n");
    // Chosen just below a whole degree: rounding gives 37, while cutting off the fraction would
    // give 36. The two limits below work the same way.
    t.file("sys/" + ctrl + "/hwmon2/temp1_input", "36850\n");
    t.file("sys/" + ctrl + "/hwmon2/temp1_max", "84850\n");
    t.file("sys/" + ctrl + "/hwmon2/temp1_crit", "87850\n");
    t.link("sys/class/nvme/nvme0", "sys/" + ctrl);
    t.partition(nvme.place, "nvme0n1p1", "259:1", 2048, 1048576);
    // Starts where the first partition ends, 2048 + 1048576 = 1050624. The extent test expects
    // this start and length in bytes.
    t.partition(nvme.place, "nvme0n1p2", "259:2", 1050624, 1952474511);

    const std::string usb_dev = "devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host0/target0:0:0/0:0:0:0";
    DiskSpec stick{"sda", usb_dev + "/block/sda", usb_dev, "8:0", 60062500};
    // Makes E: a removable drive. The flag belongs to the disk, and the partition sda1 has to
    // inherit it.
    stick.removable = true;
    stick.queue["rotational"] = "1";
    stick.queue["max_hw_sectors_kb"] = "120";
    t.disk(stick);
    t.file("sys/" + usb_dev + "/vendor", "SanDisk \n");
    t.file("sys/" + usb_dev + "/model", "Ultra           \n");
    t.file("sys/" + usb_dev + "/rev", "1.00\n");
    t.partition(stick.place, "sda1", "8:1", 2048, 60060452);

    t.node("nvme0n1p1");
    t.node("nvme0n1p2");
    t.node("sda1");
    t.link("dev/disk/by-label/STICK", "dev/sda1");
    // Device 259:2 appears twice, as the root and as a bound directory of it. The second line must
    // not produce another letter.
    t.mountinfo(with_pseudo({
        "28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro",
        "31 28 259:1 / /boot/efi rw,relatime shared:10 - vfat /dev/nvme0n1p1 rw,fmask=0077",
        "50 28 259:2 /home/user/shared /srv/shared rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw",
        "60 27 8:1 / /media/user/STICK rw,nosuid,nodev,relatime shared:40 - vfat /dev/sda1 rw",
    }));
}

void sata_desktop(FakeTree& t) {
    const std::string dev = "devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0";
    DiskSpec hdd{"sda", dev + "/block/sda", dev, "8:0", 1953525168};
    hdd.queue["rotational"] = "1";
    hdd.queue["max_hw_sectors_kb"] = "32767";
    // Larger than the 512-byte logical block, so a mix-up of the two sizes shows in the scan.
    hdd.queue["physical_block_size"] = "4096";
    hdd.stat = "120 5 4096 10 60 3 2048 9 0 20 19 0 0 0 0 0 0";
    t.disk(hdd);
    t.file("sys/" + dev + "/vendor", "ATA     \n");
    t.file("sys/" + dev + "/model", "WDC WD10EZEX-08W\n");
    t.file("sys/" + dev + "/rev", "1A01\n");
    // This serial is binary data with a header, whereas the NVMe controller offers plain text.
    t.file("sys/" + dev + "/vpd_pg80", vpd_page("     WD-WCC6Y0123456"));
    // The sensor lies one level deeper than on the laptop, in hwmon/hwmon3 and not directly in
    // hwmon2, so both layouts get covered. No max or crit file is written.
    t.file("sys/" + dev + "/hwmon/hwmon3/temp1_input", "31000\n");
    t.partition(hdd.place, "sda1", "8:1", 2048, 976762880);
    // Starts right after sda1 at 2048 + 976762880 and runs to the last sector of the disk.
    t.partition(hdd.place, "sda2", "8:2", 976764928, 976760240);

    t.node("sda1");
    t.node("sda2");
    // udev writes a blank as \x20 and a slash as \x2f, which a file name could not contain. The
    // mountinfo below uses a different escape, octal \040, so the two need separate decoding.
    t.link("dev/disk/by-label/home\\x20data", "dev/sda1");
    t.link("dev/disk/by-label/Win\\x2fData", "dev/sda2");
    // The root comes as /dev/root: found by its device number.
    t.mountinfo(with_pseudo({
        "28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/root rw",
        "35 28 8:2 / /mnt/win\\040data rw,relatime shared:20 - ntfs3 /dev/sda2 rw,uid=1000",
    }));
}

// One NVMe disk holds the root, and a logical volume on a RAID of two SATA partitions holds /srv.
// The order of building follows the stack upward, because each slaves link needs the path of the
// layer below.
void mirror_server(FakeTree& t) {
    const std::string pci = "devices/pci0000:00/0000:00:1d.0/0000:3d:00.0";
    DiskSpec nvme{"nvme0n1", pci + "/nvme/nvme0/nvme0n1", pci + "/nvme/nvme0", "259:0", 500118192};
    t.disk(nvme);
    t.partition(nvme.place, "nvme0n1p1", "259:1", 2048, 500116144);
    t.file("sys/" + nvme.device + "/model", "WD Blue SN570 500GB\n");

    std::string members[2];
    for (int i = 0; i < 2; ++i) {
        // Host numbers begin at 2 and minor numbers advance by 16 per disk. For i = 0 this gives
        // host2, sdb at 8:16 and sdb1 at 8:17, and for i = 1 host3, sdc at 8:32 and sdc1 at 8:33.
        const std::string n = std::to_string(i + 2);
        const std::string name = i == 0 ? "sdb" : "sdc";
        const std::string dev = "devices/pci0000:00/0000:00:17.0/ata" + n + "/host" + n + "/target" +
                                n + ":0:0/" + n + ":0:0:0";
        DiskSpec disk{name, dev + "/block/" + name, dev, "8:" + std::to_string(16 * (i + 1)),
                      3907029168};
        disk.queue["rotational"] = "1";
        t.disk(disk);
        t.file("sys/" + dev + "/vendor", "ATA     \n");
        t.file("sys/" + dev + "/model", "ST2000DM008-2FR1\n");
        t.partition(disk.place, name + "1", "8:" + std::to_string(16 * (i + 1) + 1), 2048, 3907027120);
        // Kept for the slaves links of md0, which point at the partitions and not at the whole
        // disks.
        members[i] = disk.place + "/" + name + "1";
    }
    DiskSpec md{"md0", "devices/virtual/block/md0", "", "9:0", 3906762752};
    t.disk(md);
    t.link("sys/devices/virtual/block/md0/slaves/sdb1", "sys/" + members[0]);
    t.link("sys/devices/virtual/block/md0/slaves/sdc1", "sys/" + members[1]);
    // Added after md0, yet the scan gives dm-0 number 3 and md0 number 4, so numbers do not follow
    // the order of creation.
    DiskSpec lvm{"dm-0", "devices/virtual/block/dm-0", "", "253:0", 3906760704};
    t.disk(lvm);
    t.link("sys/devices/virtual/block/dm-0/slaves/md0", "sys/devices/virtual/block/md0");

    t.node("nvme0n1p1");
    t.node("dm-0");
    // mountinfo names the volume by this link, while sysfs knows it as dm-0.
    t.link("dev/mapper/vg-srv", "dev/dm-0");
    t.link("dev/disk/by-label/srv", "dev/dm-0");
    t.mountinfo(with_pseudo({
        "28 1 259:1 / / rw,relatime shared:1 - xfs /dev/nvme0n1p1 rw",
        "36 28 253:0 / /srv rw,relatime shared:21 - ext4 /dev/mapper/vg-srv rw",
    }));
}

// A machine with no physical disk and a root that is an overlay. loop1 has zero sectors, like a
// loop device with nothing attached, and just loop0 gets a node and a mount.
void loop_only(FakeTree& t) {
    for (const char* name : {"loop0", "loop1", "zram0"}) {
        const std::string n = name;
        // substr(4) cuts off "loop", so loop1 becomes 7:1.
        DiskSpec spec{n, "devices/virtual/block/" + n, "", n == "zram0" ? "252:0" : "7:" + n.substr(4),
                      n == "loop1" ? 0u : 131072u};
        t.disk(spec);
    }
    t.node("loop0");
    t.mountinfo(with_pseudo({
        "28 1 0:30 / / rw,relatime - overlay overlay rw,lowerdir=/l,upperdir=/u,workdir=/w",
        "41 28 7:0 / /snap/core/1 ro,nodev,relatime shared:31 - squashfs /dev/loop0 ro",
    }));
}

void virtio_vm(FakeTree& t) {
    const std::string dev = "devices/pci0000:00/0000:00:02.0/virtio1";
    DiskSpec vda{"vda", dev + "/block/vda", dev, "254:0", 536870912};
    vda.queue["rotational"] = "1";
    vda.queue["write_cache"] = "write back";
    vda.queue["max_hw_sectors_kb"] = "2147483647";
    vda.queue["discard_max_bytes"] = "1073741824";
    vda.queue["physical_block_size"] = "4096";
    t.disk(vda);
    t.file("sys/" + dev + "/vendor", "0x1af4\n");
    // Lies with the block device and not with its parent, and ends without a newline, so a reader
    // must cope with both.
    t.file("sys/" + vda.place + "/serial", "10486126639616617475");
    t.node("vda");
    t.mountinfo(with_pseudo({"32 2 254:0 / / rw,relatime - ext4 /dev/vda rw,discard"}));
}

// One namespace reached through two controllers, mounted whole without a partition. The two paths
// carry different counts, 12432 + 2048 = 14480 sectors read and 4096 + 1024 = 5120 written, so a
// sum can be told from either path alone.
void nvme_shared_namespace(FakeTree& t) {
    virtio_root(t);
    subsystem_head(t, "VELT-MP", "259:2");
    subsystem_controller(t, 0, "VELT-MP             ",
                         "153 0 12432 50 4 0 4096 4 0 64 55 0 0 0 0 0 0");
    subsystem_controller(t, 1, "VELT-MP             ",
                         "40 0 2048 9 2 0 1024 1 0 12 10 0 0 0 0 0 0");
    t.node("nvme0n1");
    t.link("dev/disk/by-label/NVMEDATA", "dev/nvme0n1");
    t.mountinfo(with_pseudo({
        "29 1 254:0 / / rw,relatime - ext4 /dev/vda rw",
        "30 29 259:2 / /mnt/nvme rw,relatime - ext4 /dev/nvme0n1 rw",
    }));
}

// The same layout with a single controller, where the root lies on a partition of the head.
void nvme_single_subsystem(FakeTree& t) {
    const DiskSpec head = subsystem_head(t, "VELT-ONE", "259:1");
    subsystem_controller(t, 0, "VELT-ONE            ",
                         "153 0 12432 50 4 0 4096 4 0 64 55 0 0 0 0 0 0");
    // Here 259:2 is the partition, while in nvme_shared_namespace it is the head itself. The
    // partition ends at 2048 + 522207 = 524255, inside the 524288 sectors of the head.
    t.partition(head.place, "nvme0n1p1", "259:2", 2048, 522207);
    t.node("nvme0n1");
    t.node("nvme0n1p1");
    t.mountinfo(with_pseudo({"28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p1 rw"}));
}

}  // namespace veltrimar::sys::testing
