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

// Every machine's pseudo file systems, which must never become volumes.
extern const char* const pseudo_mounts[];

}  // namespace veltrimar::sys::testing
