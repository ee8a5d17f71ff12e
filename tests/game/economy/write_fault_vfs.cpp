/*
 * Puts a layer between SQLite and its default file system that counts writes and, from a chosen
 * one on, fails them or ends the process. FaultAtWrite installs the layer once and arms it; Open
 * then gives each file a method table whose xWrite is Write, while its other calls go to the real
 * file. A connection keeps the file system it was opened with, so a database must be opened after
 * the first FaultAtWrite for its writes to count.
 */
#include "tests/game/economy/write_fault_vfs.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Tycoon::Testing {
namespace {

struct FaultState {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs shim{};
    int nth = 0;
    int seen = 0;
    WriteFault fault = WriteFault::kFail;
    bool active = false;
};

// SQLite keeps the address of `shim` once it is registered, so the state must last until the
// process ends.
FaultState& State() {
    static FaultState state;
    return state;
}

// A file of the real VFS, followed in memory by the real file's own state.
struct ShimFile {
    // Must stay first: SQLite holds a pointer to this base, and Shim casts it back.
    sqlite3_file base;
    sqlite3_io_methods methods;
    // The real file lies directly behind this struct, in the room that Install adds to szOsFile.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* Shim(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FaultState& s = State();
    // With `nth` 3, writes 1 and 2 pass and the third and later ones fault. Nothing is counted
    // while inactive.
    if (s.active && ++s.seen >= s.nth) {
        if (s.fault == WriteFault::kKill) {
            _exit(kKilledStatus);
        }
        return SQLITE_IOERR_WRITE;
    }
    sqlite3_file* real = Shim(file)->Real();
    return real->pMethods->xWrite(real, data, amount, offset);
}

// Calls the real file's method `Method` with the same arguments.
template <auto Method, typename... Args>
auto Forward(sqlite3_file* file, Args... args) {
    sqlite3_file* real = Shim(file)->Real();
    return (real->pMethods->*Method)(real, args...);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile* shim = Shim(file);
    sqlite3_vfs* real = State().real;
    std::memset(shim->Real(), 0, static_cast<std::size_t>(real->szOsFile));
    const int rc = real->xOpen(real, name, shim->Real(), flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so it stays null when the
    // real file has no methods to close.
    if (shim->Real()->pMethods == nullptr) {
        file->pMethods = nullptr;
        return rc;
    }
    shim->methods = *shim->Real()->pMethods;
    using Io = sqlite3_io_methods;
    Io& m = shim->methods;
    m.xClose = Forward<&Io::xClose>;
    m.xRead = Forward<&Io::xRead>;
    m.xWrite = Write;
    m.xTruncate = Forward<&Io::xTruncate>;
    m.xSync = Forward<&Io::xSync>;
    m.xFileSize = Forward<&Io::xFileSize>;
    m.xLock = Forward<&Io::xLock>;
    m.xUnlock = Forward<&Io::xUnlock>;
    m.xCheckReservedLock = Forward<&Io::xCheckReservedLock>;
    m.xFileControl = Forward<&Io::xFileControl>;
    m.xSectorSize = Forward<&Io::xSectorSize>;
    m.xDeviceCharacteristics = Forward<&Io::xDeviceCharacteristics>;
    if (m.iVersion >= 2) {
        m.xShmMap = Forward<&Io::xShmMap>;
        m.xShmLock = Forward<&Io::xShmLock>;
        m.xShmBarrier = Forward<&Io::xShmBarrier>;
        m.xShmUnmap = Forward<&Io::xShmUnmap>;
    }
    // Memory-mapped reads would hand the real file's pages past the shim.
    m.iVersion = std::min(m.iVersion, 2);
    file->pMethods = &shim->methods;
    return rc;
}

void Install() {
    FaultState& s = State();
    // A second pass would find the shim as the default and make it its own `real`, and Open would
    // call itself without end.
    if (s.real != nullptr) {
        return;
    }
    s.real = sqlite3_vfs_find(nullptr);
    // The copy brings the real functions for deleting, access checks and the like, so only opening
    // needs a wrapper.
    s.shim = *s.real;
    s.shim.zName = "write-fault";
    s.shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + s.real->szOsFile;
    s.shim.xOpen = Open;
    sqlite3_vfs_register(&s.shim, 1);
}

}  // namespace

void FaultAtWrite(int nth, WriteFault fault) {
    Install();
    FaultState& s = State();
    s.nth = nth;
    s.seen = 0;
    s.fault = fault;
    s.active = true;
}

void StopWriteFaults() {
    // The count is kept, so WritesSeen still answers after the stop.
    State().active = false;
}

int WritesSeen() {
    return State().seen;
}

}  // namespace Tycoon::Testing
