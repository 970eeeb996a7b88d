/*
 * Reports facts about the machine and hands out the link opener and the share sheet. The
 * changeable state sits in function-local statics behind accessors that return references, so
 * setters assign through them, without a lock. An opener or sheet that was set is only borrowed:
 * it has to be replaced or reset to nullptr before it is destroyed.
 */
#include "platform/device.h"

#include <optional>

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {
constexpr const char* kInstallIdFile = "install_id";
constexpr std::size_t kIdBytes = 16;

// Accepts just the form InstallId writes: 32 lowercase hexadecimal digits for 16 bytes.
bool LooksLikeId(const std::string& text) {
    if (text.size() != kIdBytes * 2) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

Device::Screen& ScreenInfo() {
    static Device::Screen screen;
    return screen;
}

ILinkOpener*& CurrentOpener() {
    static ILinkOpener* opener = nullptr;
    return opener;
}

IShareSheet*& CurrentShareSheet() {
    static IShareSheet* sheet = nullptr;
    return sheet;
}
}  // namespace

std::string Device::InstallId() {
    static std::string cached;
    static std::filesystem::path cachedFolder;
    // The cached id counts only for the folder it came from; after a change of data folder the
    // file is read again.
    if (!cached.empty() && cachedFolder == DataFolder::Path()) return cached;
    const auto file = DataFolder::File(kInstallIdFile);
    if (auto stored = ReadWholeFile(file)) {
        while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) stored->pop_back();
        // A stored text of another form is passed over, and the new id below overwrites it.
        if (LooksLikeId(*stored)) {
            cached = *stored;
            cachedFolder = DataFolder::Path();
            return cached;
        }
    }
    std::string id = HexEncode(SecureRandomBytes(kIdBytes));
    std::string error;
    // A failed write is only logged; the id still serves from the cache while the folder stays the
    // same.
    if (!WriteFileAtomic(file, id + "\n", &error)) Log::Warning("cannot keep the install id: " + error);
    cached = id;
    cachedFolder = DataFolder::Path();
    return cached;
}

std::string Device::OperatingSystem() {
    struct utsname u {};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

namespace {
std::optional<std::uint64_t>& MemoryOverride() {
    static std::optional<std::uint64_t> megabytes;
    return megabytes;
}
}  // namespace

void Device::SetMemoryMegabytesForTests(std::optional<std::uint64_t> megabytes) { MemoryOverride() = megabytes; }

std::uint64_t Device::MemoryMegabytes() {
    // Tests for presence, not value, so an override of 0 is honoured.
    if (MemoryOverride()) return *MemoryOverride();
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying: 2097152 pages of 4096 bytes give 8192.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) / (1024u * 1024u);
}

const Device::Screen& Device::GetScreen() { return ScreenInfo(); }
void Device::SetScreen(const Screen& screen) { ScreenInfo() = screen; }

ILinkOpener& Links::Get() {
    if (ILinkOpener* o = CurrentOpener()) return *o;
    // Built on the first call with no opener set and then kept, so its record grows across calls.
    static RecordingLinkOpener headless;
    return headless;
}

void Links::Set(ILinkOpener* opener) { CurrentOpener() = opener; }

IShareSheet& ShareSheet::Get() {
    if (IShareSheet* s = CurrentShareSheet()) return *s;
    static RecordingShareSheet headless;
    return headless;
}

void ShareSheet::Set(IShareSheet* sheet) { CurrentShareSheet() = sheet; }

}  // namespace platform
