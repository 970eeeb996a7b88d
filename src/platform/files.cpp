#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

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
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}
std::string Errno(const char* step) { return std::string(step) + ": " + std::strerror(errno); }
}  // namespace

bool DataFolder::Set(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        SetError(error, "cannot use data folder " + folder.string() + (ec ? ": " + ec.message() : ""));
        return false;
    }
    Folder() = folder;
    return true;
}

const std::filesystem::path& DataFolder::Path() { return Folder(); }

std::filesystem::path DataFolder::File(std::string_view name) { return Folder() / std::string(name); }

void InjectWriteFaultForTests(WriteFault fault) { PendingFault() = fault; }

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    static std::atomic<unsigned> counter{0};
    const WriteFault fault = PendingFault();
    PendingFault() = WriteFault::None;

    const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const auto temp = folder / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, Errno("create temporary file"));
        return false;
    }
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
    if (::fsync(fd) != 0) return fail(Errno("fsync"));
    if (fault == WriteFault::BeforeRename) {
        errno = EIO;
        return fail(Errno("rename"));
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        SetError(error, Errno("close"));
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string what = Errno("rename");
        ::unlink(temp.c_str());
        SetError(error, what);
        return false;
    }
    // Make the rename itself durable.
    const int dirfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace platform
