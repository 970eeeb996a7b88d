/*
 * Keeps one process-wide data folder and does whole-file work: atomic writes, size-capped reads,
 * and the search for unused names for new, copied or set-aside files. A write goes through a
 * temporary file whose name carries the process id, and the sweep run by DataFolder::Set parses
 * that same name to find leftovers without a living owner, so the two must agree on the format.
 * The folder and the injected test fault sit in function-local statics without a lock.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

namespace platform {
namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
WriteFault& PendingFault() {
    static WriteFault fault = WriteFault::None;
    return fault;
}
int& FaultyWrites() {
    static int writes = 0;
    return writes;
}
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}
// Reads errno as it stands, so it must run before another call can change it.
std::string Errno(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// The process id in a temporary file name ".<name>.tmp.<pid>.<n>", when the name is one.
std::optional<long> TemporaryFileOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return std::nullopt;
    // The last marker counts, so a target whose own name contains ".tmp." still parses. For
    // ".save.json.tmp.812.3" rest is "812.3", dot is 3 and the owner is 812.
    const auto tmp = name.rfind(".tmp.");
    if (tmp == std::string::npos || tmp == 0) return std::nullopt;
    const std::string rest = name.substr(tmp + 5);
    const auto dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) return std::nullopt;
    // Digits around a single dot: "812.3" passes, "812.3.4" and "812.x" do not, so files with
    // other names are left alone.
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dot && (rest[i] < '0' || rest[i] > '9')) return std::nullopt;
    // Nine digits at most keep the value below 1,000,000,000, so stol cannot overflow even where
    // long has 32 bits.
    if (dot > 9) return std::nullopt;
    return std::stol(rest.substr(0, dot));
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    int removed = 0;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const auto owner = TemporaryFileOwner(it->path().filename().string());
        // is_regular_file follows links, so is_symlink is asked as well: a link is skipped
        // whatever it points to.
        if (!owner || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        // A write in progress belongs to a living process: only a dead writer's file is stale.
        if (*owner == static_cast<long>(::getpid())) continue;
        // Signal 0 delivers nothing; it only tests whether the process exists.
        if (*owner > 0 && ::kill(static_cast<pid_t>(*owner), 0) == 0) continue;
        if (*owner > 0 && errno == EPERM) continue;  // alive, under another user
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool DataFolder::Set(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        SetError(error, "cannot use data folder " + folder.string() + (ec ? ": " + ec.message() : ""));
        return false;
    }
    // Stored only once the folder is known to be usable, so a failed Set keeps the earlier one.
    Folder() = folder;
    // Writes cut short by a crash or a kill leave their temporary files behind.
    RemoveStaleTemporaryFiles(folder);
    return true;
}

const std::filesystem::path& DataFolder::Path() { return Folder(); }

std::filesystem::path DataFolder::File(std::string_view name) { return Folder() / std::string(name); }

void InjectWriteFaultForTests(WriteFault fault, int writes) {
    PendingFault() = fault;
    FaultyWrites() = fault == WriteFault::None ? 0 : writes;
}

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    static std::atomic<unsigned> counter{0};
    const WriteFault fault = PendingFault();
    // The fault was copied above, so the write that uses up the count still fails. With writes = 2
    // the counter goes to 1, then 0, and the third write runs normally.
    if (fault != WriteFault::None && --FaultyWrites() <= 0) PendingFault() = WriteFault::None;

    // A rename replaces a file only within one file system, so the temporary file must share the
    // target's folder; a bare file name means the current one.
    const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string tempName = ".";
    tempName += target.filename().string();
    // The process id keeps processes apart, the counter keeps writes within one process apart.
    tempName += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const auto temp = folder / tempName;
    // O_EXCL refuses a name that already exists, even a link. The target takes on mode 0600
    // through the rename, whatever mode the old file had.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, Errno("create temporary file"));
        return false;
    }
    // Callers build the message before close and unlink run, so neither can disturb the errno it
    // reports.
    auto fail = [&](const std::string& what) {
        ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, what);
        return false;
    };
    std::size_t limit = bytes.size();
    if (fault == WriteFault::HalfWritten) limit = bytes.size() / 2;
    std::size_t done = 0;
    while (done < limit) {
        // write may accept fewer bytes than asked, so done advances by what was taken; after EINTR
        // the same range is tried again.
        const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Errno("write"));
        }
        done += static_cast<std::size_t>(n);
    }
    if (fault == WriteFault::HalfWritten) {
        errno = ENOSPC;
        return fail(Errno("write"));
    }
    // Must come before the rename: otherwise a crash could leave the target's name on data that
    // never reached the disk.
    if (::fsync(fd) != 0) return fail(Errno("fsync"));
    if (fault == WriteFault::BeforeRename) {
        errno = EIO;
        return fail(Errno("rename"));
    }
    // From here on fail must not be used, since it would close fd again when that number may
    // already belong to another file.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        SetError(error, Errno("close"));
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Taken before unlink, which may overwrite errno.
        const std::string what = Errno("rename");
        ::unlink(temp.c_str());
        SetError(error, what);
        return false;
    }
    // Make the rename itself durable.
    const int dirfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target already holds the new bytes, so a folder that cannot be opened does not turn the
    // write into a failure.
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string stem = file.stem().string();
    const std::string ext = file.extension().string();
    for (int n = 1; n < 10000; ++n) {
        auto candidate = file.parent_path() / (stem + ".unreadable-" + std::to_string(n) + ext);
        // exists follows links and reports a dangling one as missing; is_symlink makes that name
        // count as taken too.
        if (std::filesystem::exists(candidate, ec) || std::filesystem::is_symlink(candidate, ec)) continue;
        std::filesystem::rename(file, candidate, ec);
        return ec ? std::filesystem::path() : candidate;
    }
    return {};
}

std::optional<int> FreeFileNumber(const std::filesystem::path& folder, std::string_view prefix, std::string_view extension,
                                  int from) {
    int number = from < 0 ? 0 : from;
    // From 2147483647 the next number tried is 0. A fixed number of tries ends the search in a
    // full folder.
    for (int tries = 0; tries < 100000; ++tries, number = NextFileNumber(number)) {
        std::error_code ec;
        const auto path = folder / (std::string(prefix) + std::to_string(number) + std::string(extension));
        if (!std::filesystem::exists(path, ec) && !std::filesystem::is_symlink(path, ec)) return number;
    }
    return std::nullopt;
}

int NextFileNumber(int used) { return used == std::numeric_limits<int>::max() || used < 0 ? 0 : used + 1; }

std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view tag) {
    std::error_code ec;
    const std::string stem = file.stem().string();
    const std::string ext = file.extension().string();
    for (int n = 1; n < 10000; ++n) {
        // With tag "old", "save.json" becomes "save.old-1.json", or "save.old-2.json" when the
        // first is taken.
        auto candidate = file.parent_path() / (stem + "." + std::string(tag) + "-" + std::to_string(n) + ext);
        if (std::filesystem::exists(candidate, ec) || std::filesystem::is_symlink(candidate, ec)) continue;
        std::filesystem::copy_file(file, candidate, ec);
        return ec ? std::filesystem::path() : candidate;
    }
    return {};
}

std::size_t SizeCap(FileKind kind) {
    switch (kind) {
        // Caps are whole multiples of 1,048,576 bytes, which lets ReadWholeFile shift back by 20
        // for its message.
        case FileKind::Save: return std::size_t{64} << 20;
        case FileKind::Settings: return std::size_t{1} << 20;
        case FileKind::Asset: return std::size_t{16} << 20;
    }
    // A value outside the enum gets a cap that only an empty file meets.
    return 0;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileKind kind, std::string* error) {
    // Non-blocking, so that opening a pipe never waits for a writer; a regular file ignores it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        SetError(error, errno == ENOENT ? "there is no such file" : Errno("open"));
        return std::nullopt;
    }
    // Closes fd on every way out below, early returns included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the open descriptor rather than the path, so type and size belong to the very file that
    // is read.
    if (::fstat(fd, &info) != 0) {
        SetError(error, Errno("stat"));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        SetError(error, S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file");
        return std::nullopt;
    }
    const std::size_t cap = SizeCap(kind);
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > cap) {
        SetError(error, "it is larger than " + std::to_string(cap >> 20) + " MB");
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::string text;
    try {
        text.resize(size);
    } catch (const std::bad_alloc&) {
        SetError(error, "there is not enough memory to read it");
        return std::nullopt;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, text.data() + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, Errno("read"));
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // A file that shrank or grew while it was read is not the file we measured: read nothing.
    char extra = 0;
    // One read past the measured size must report end of file. If 10 bytes were measured, a file
    // cut to 8 leaves done at 8, and one grown to 12 yields an extra byte here.
    if (done != size || ::read(fd, &extra, 1) != 0) {
        SetError(error, "it changed size while it was read");
        return std::nullopt;
    }
    return text;
}

}  // namespace platform
