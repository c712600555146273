#include "Drives.h"
#include "MountTable.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

TEST(Drives, OnlyFileSystemsThatHoldRealFilesAreDrives)
{
    const QByteArray mounts =
        "/dev/sda2 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "devtmpfs /dev devtmpfs rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "/dev/sda1 /boot/efi vfat rw 0 0\n"
        "/dev/sdb1 /media/user/My\\040Films ext4 rw 0 0\n"
        "server:/export /mnt/nfs nfs4 rw 0 0\n"
        "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
        "/dev/sda1 /boot/efi vfat rw 0 0\n";
    EXPECT_EQ(RealFileSystemMounts(mounts),
              (QStringList{"/", "/boot/efi", "/media/user/My Films", "/mnt/nfs"}));
}

TEST(Drives, AFolderLiesOnTheLongestDriveAboveIt)
{
    const QStringList drives{"/", "/media/usb", "/media/usb2"};
    const struct {
        const char* Folder;
        const char* Drive;
    } cases[] = {
        {"/", "/"},
        {"/home/user", "/"},
        {"/media/usb", "/media/usb"},
        {"/media/usb/films", "/media/usb"},
        {"/media/usb2/films", "/media/usb2"},
        {"/media/usbstick", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder);
        EXPECT_EQ(DriveOf(c.Folder, drives), c.Drive);
    }
    EXPECT_EQ(DriveOf("C:/films", {"C:/", "D:/"}), "C:/");
}

}  // namespace
}  // namespace cuesmith
