// The fake machines the stand-in is tested on.
#pragma once

#include "fake_tree.h"

namespace veltrimar::sys::testing {

// nvme0n1 (root on p2, EFI on p1) and a USB stick sda (sda1 "STICK").
void nvme_laptop(FakeTree& tree);
// A SATA disk sda: sda1 is the root ("home data"), sda2 ntfs "Win/Data".
void sata_desktop(FakeTree& tree);
// nvme0n1 root, and /srv on LVM (dm-0) over an md mirror md0 of sdb1 and sdc1.
void mirror_server(FakeTree& tree);
// A container: overlay root, loop0 and loop1 (one mounted), zram0.
void loop_only(FakeTree& tree);
// A virtual machine: one virtio disk vda holding the root.
void virtio_vm(FakeTree& tree);

// Native NVMe multipath, laid out as Linux 6.1 does: namespace 1 shared by controllers
// nvme0 and nvme1 of nvme-subsys0, seen as the head nvme0n1 (ext4 "NVMEDATA" on
// /mnt/nvme, stat all zero) and the hidden paths nvme0c0n1 and nvme0c1n1, which hold the
// I/O; vda holds the root.
void nvme_shared_namespace(FakeTree& tree);
// One controller nvme0 in nvme-subsys0: the head nvme0n1 (root on p1, stat all zero) and
// its one hidden path nvme0c0n1.
void nvme_single_subsystem(FakeTree& tree);
// Under /sys, the controllers of those machines, and their subsystem.
extern const char* const nvme_subsystem_controllers[2];
extern const char* const nvme_subsystem_dir;

// Every machine's pseudo file systems, which must never become volumes.
extern const char* const pseudo_mounts[];

}  // namespace veltrimar::sys::testing
