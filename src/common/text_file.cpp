// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace morvanex {
namespace {

namespace fs = std::filesystem;

// A chain of links longer than this is a loop (the system's own limit is of this order).
constexpr int kMaxLinkHops = 40;

SaveOutcome refused(std::string reason) {
    return {false, std::move(reason)};
}

std::string system_text(int error) {
    return std::strerror(error);
}

std::string reason_for(int error, const std::string& path, const std::string& folder) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case ENAMETOOLONG:
            return "the name is too long";
        case EROFS:
            return path + " is read-only";
        case EACCES:
        case EPERM:
            return "the folder " + folder + " cannot be written to";
        case ENOENT:
        case ENOTDIR:
            return "the folder " + folder + " does not exist";
        default:
            return system_text(error);
    }
}

// The file a path names once its symbolic links are followed; the path itself when it is no
// link. A link may point to a file that does not exist yet: that file is created.
std::optional<fs::path> followed(const fs::path& path) {
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
        const fs::path target = fs::read_symlink(current, error);
        if (error) return std::nullopt;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return std::nullopt;
}

// The permissions a new file gets: what the user's file-creation mask allows of rw-rw-rw-.
mode_t new_file_mode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
        }
    }
    return 0644;
}

bool write_all(int fd, std::string_view text, int& error) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SaveOutcome save_text_file(const std::string& path, std::string_view contents) {
    // Past a file-size limit the system stops the program with SIGXFSZ unless it is ignored;
    // ignored, the write fails with EFBIG and the user hears that the disk is full.
    static std::once_flag ignore_size_signal;
    std::call_once(ignore_size_signal, [] { std::signal(SIGXFSZ, SIG_IGN); });

    if (path.empty()) return refused("no file name was given");
    const std::optional<fs::path> resolved = followed(fs::path(path));
    if (!resolved) return refused(path + " is a link that leads nowhere");
    const fs::path target = *resolved;
    const fs::path folder_path = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string folder = folder_path.string();

    mode_t mode = new_file_mode();
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) return refused(path + " is a folder");
        if (!S_ISREG(existing.st_mode)) return refused(path + " is not a plain file");
        // Made read-only on purpose: refused even for a user whom the system would let write.
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            return refused(path + " is read-only");
        }
        mode = existing.st_mode & 07777;
    } else if (errno == ENAMETOOLONG) {
        return refused("the name is too long");
    }

    // A short name, so that a destination name near the system's limit still has a neighbour.
    std::string temp = (folder_path / ".mvx-XXXXXX").string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return refused(reason_for(errno, path, folder));

    int error = 0;
    bool ok = write_all(fd, contents, error);
    if (ok && ::fchmod(fd, mode) != 0) ok = false, error = errno;
    // The user's file stays the user's when an administrator saves over it. Anyone else may
    // not give a file away; theirs is then owned by its writer, as any file they save.
    if (ok && exists && ::geteuid() == 0 && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        ok = false, error = errno;
    }
    if (ok && ::fsync(fd) != 0) ok = false, error = errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        return refused(reason_for(error, path, folder));
    }
    return {true, {}};
}

}  // namespace morvanex
