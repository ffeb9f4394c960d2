#pragma once

// How the transactions of this process start. Qt's Firebird driver starts
// every transaction with an empty parameter block, the engine's defaults:
// a snapshot that writes and waits without end for another desk's lock. The
// start is taken over where the driver calls the client library (every
// program exports that entry point, see common/CMakeLists.txt):
// - a write waits for a lock at most `sperrWartezeit` seconds, then fails as a
//   lock conflict, which the desk answers with its retry question;
// - a read of its own (a list, a lookup) reads committed work, read-only, so it
//   sees what other desks committed at once and holds back no garbage collection;
// - the results server reads only: every transaction of it is read-only, and
//   the database itself refuses a write, whatever statement reaches it.
namespace TransaktionsStart {

inline constexpr int sperrWartezeit = 5;

// From now on every transaction of the process only reads.
void nurLesen();
bool liestNur();

// While one lives, a transaction this thread starts is a read of its own.
class Lesend
{
public:
    Lesend();
    ~Lesend();
    Lesend(const Lesend&) = delete;
    Lesend& operator=(const Lesend&) = delete;

private:
    bool m_vorher;
};

} // namespace TransaktionsStart
