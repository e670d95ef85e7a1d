// A file system with no room left for one more extended attribute, for saves whose copy of the
// old file's attributes fails as on a full disk (ENOSPC from fsetxattr). It is a tmpfs of a few
// inodes, mounted on a folder for as long as the object lives: since Linux 6.6 a tmpfs charges
// its user and trusted attributes to the room its inodes take (1 KiB an inode), so once it is
// filled up but for one file, a new file can still be made but not given an attribute of more
// than that 1 KiB. Only the superuser can mount it.
//
//   SmallFileSystem small(folder);
//   if (!small.Mounted()) QSKIP(...);
//   ... the old file, with an attribute of 1500 bytes ...
//   STEP(small.LeaveRoomForOneFile());
#pragma once

#include <QString>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

class SmallFileSystem {
public:
    // An attribute this large no longer fits once LeaveRoomForOneFile has run.
    static constexpr std::size_t kAttributeTooLarge = 1500;

    explicit SmallFileSystem(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                         "nr_inodes=64,size=4m,mode=0755") == 0;
        if (!mounted_)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFileSystem() {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    QString Error() const { return error_; }

    // Fills the file system with empty files until no more can be made, then removes one: room
    // for one more file, and for attributes of less than 1 KiB beside it. Call it through STEP.
    void LeaveRoomForOneFile() {
        const std::filesystem::path ballast = folder_ / ".ballast";
        std::filesystem::create_directory(ballast);
        int made = 0;
        for (;; ++made) {
            std::ofstream file(ballast / std::to_string(made));
            if (!file)
                break;
        }
        QVERIFY2(made > 0 && made < 64, qPrintable(QString::number(made)));
        QVERIFY(std::filesystem::remove(ballast / "0"));
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    QString error_;
};
