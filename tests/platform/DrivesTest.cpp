/*
 * Tests the choice of drives. DrivesAmong keeps the root first and then only the mounted volumes
 * whose file system type holds real files, each path listed once. AvailableDrives applies this to
 * the volumes of the running system. DriveOf picks, for a folder, the longest drive that contains
 * it as a whole path component.
 */
#include "platform/Drives.h"

#include "tests/qtsupport/QtPrinting.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

TEST(Drives, OnlyFileSystemsThatHoldRealFilesAreDrivesAfterTheRoot)
{
    // The root is kept even though its type is overlay. Kernel and memory file systems and
    // squashfs are dropped, while nfs4 is kept. /boot/efi appears twice but must be listed once.
    const QList<MountedVolume> volumes = {
        {"/", "overlay"},
        {"/proc", "proc"},
        {"/sys", "sysfs"},
        {"/run", "tmpfs"},
        {"/dev", "devtmpfs"},
        {"/sys/fs/cgroup", "cgroup2"},
        {"/boot/efi", "vfat"},
        {"/media/user/My Films", "ext4"},
        {"/mnt/nfs", "nfs4"},
        {"/snap/core/1", "squashfs"},
        {"/boot/efi", "vfat"},
    };
    EXPECT_EQ(DrivesAmong("/", volumes), (QStringList{"/", "/boot/efi", "/media/user/My Films", "/mnt/nfs"}));
    // A drive-letter root such as C:/ counts as the root too, and another FAT32 volume is kept.
    EXPECT_EQ(DrivesAmong("C:/", {{"C:/", "NTFS"}, {"D:/", "FAT32"}}), (QStringList{"C:/", "D:/"}));
}

TEST(Drives, TheAvailableDrivesAreTheMountedVolumesThatHoldRealFiles)
{
    const QStringList drives = AvailableDrives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front(), QDir::rootPath());
    EXPECT_EQ(drives.size(), QSet<QString>(drives.begin(), drives.end()).size()) << "each once";
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QByteArray type = volume.fileSystemType();
        // The root and volumes that are not ready are skipped. Types that are not named below are
        // left unchecked.
        if (volume.rootPath() == QDir::rootPath() || !volume.isReady()) continue;
        SCOPED_TRACE(volume.rootPath().toStdString() + " " + type.toStdString());
        if (type == "proc" || type == "sysfs" || type == "tmpfs" || type == "overlay") {
            EXPECT_FALSE(drives.contains(volume.rootPath()));
        } else if (type.startsWith("ext") || type == "vfat") {
            EXPECT_TRUE(drives.contains(volume.rootPath()));
        }
    }
}

TEST(Drives, AFolderLiesOnTheLongestDriveAboveIt)
{
    // /media/usb and /media/usb2 share a textual prefix, which makes the boundary cases below
    // meaningful.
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
