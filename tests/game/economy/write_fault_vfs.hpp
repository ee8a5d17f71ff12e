#pragma once

namespace Tycoon::Testing {

// What happens at the chosen write to a database file.
enum class WriteFault { kFail, kKill };

// Makes SQLite's default file system stop at the `nth` write (1 = the first) to any
// database or journal file from now on: with kFail that write and every later one fail
// with an I/O error, with kKill the process ends there (_exit(kKilledStatus)) as if
// killed. Writes before it go through. Lasts until StopWriteFaults().
void FaultAtWrite(int nth, WriteFault fault);
void StopWriteFaults();
// Writes made since FaultAtWrite, the faulty one included.
int WritesSeen();

inline constexpr int kKilledStatus = 86;

}  // namespace Tycoon::Testing
