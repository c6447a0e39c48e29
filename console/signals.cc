/*
 * Turns signals into flags that the program acts on at points of its own choosing, and makes its
 * waits end early when one arrives. The handler only sets a flag; WaitReadable then reports an
 * interruption, and its callers run SignalInterrupts::Service, which ends the run, suspends,
 * resumes or redraws. A crash takes another path: its handler uses the descriptors and modes
 * remembered beforehand to restore the terminal, then lets the signal end the program.
 */
#include "console/signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "console/run_end.h"
#include "console/terminal.h"

namespace periodos {

namespace {

volatile sig_atomic_t g_break = 0;
volatile sig_atomic_t g_terminate = 0;  // the signal number
volatile sig_atomic_t g_suspend = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;

volatile sig_atomic_t g_crash_tty_fd = -1;
volatile sig_atomic_t g_crash_out_fd = -1;
termios g_crash_modes;

constexpr int kFlagSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH, SIGCONT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnSignal(int signal_number) {
  switch (signal_number) {
    case SIGINT:
      g_break = 1;
      break;
    case SIGTSTP:
      g_suspend = 1;
      break;
    case SIGWINCH:
      g_resized = 1;
      break;
    case SIGCONT:
      g_continued = 1;
      break;
    default:
      g_terminate = signal_number;
  }
}

// Only async-signal-safe calls: the program is going down as the signal says.
void OnCrash(int signal_number) {
  static const char kRestore[] = "\x1b[0m\x1b[?25h\r\n";
  if (g_crash_out_fd >= 0) {
    ssize_t ignored = write(g_crash_out_fd, kRestore, sizeof kRestore - 1);
    (void)ignored;
  }
  if (g_crash_tty_fd >= 0) tcsetattr(g_crash_tty_fd, TCSANOW, &g_crash_modes);
  // The signal is blocked while its own handler runs, so the raised one takes effect with the
  // default action once this handler returns.
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);  // no SA_RESTART: waits must wake up
}

sigset_t FlagSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kFlagSignals) sigaddset(&set, signal_number);
  return set;
}

// g_break is left out because Service does not clear it: counted here, it would make
// FdByteSource::Read loop without ever waiting.
bool EventsPending() {
  return g_terminate || g_suspend || g_resized || g_continued;
}

void SuspendSelf() {
  Handle(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  Handle(SIGTSTP, OnSignal);
}

}  // namespace

void InstallSignalHandlers() {
  for (int signal_number : kFlagSignals) {
    // A signal the program was started to ignore (as under nohup) stays ignored.
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    if (current.sa_handler != SIG_IGN) Handle(signal_number, OnSignal);
  }
  for (int signal_number : kCrashSignals) Handle(signal_number, OnCrash);
  Handle(SIGPIPE, SIG_IGN);
}

void RememberModesForCrash(int fd, const termios& modes) {
  g_crash_modes = modes;
  // Set last, as this descriptor is what tells OnCrash that there are modes to put back.
  g_crash_tty_fd = fd;
}

void RememberOutputForCrash(int fd) {
  g_crash_out_fd = fd;
}

WaitResult WaitReadable(int fd, int64_t deadline_ns, Clock& clock) {
  sigset_t blocked = FlagSignalSet();
  sigset_t during_wait;
  // From here on these signals are held back until ppoll restores the old mask as it starts to
  // wait. Otherwise one could arrive after the check and the wait would sleep on.
  sigprocmask(SIG_BLOCK, &blocked, &during_wait);
  if (EventsPending()) {
    sigprocmask(SIG_SETMASK, &during_wait, nullptr);
    return WaitResult::kInterrupted;
  }
  timespec timeout{};
  timespec* limit = nullptr;
  if (deadline_ns != kForever) {
    // The deadline is a point on the clock, so one already past gives a wait of 0. With
    // 1,500,000,000 ns left, the limit is 1 s and 500,000,000 ns.
    int64_t remaining = std::max<int64_t>(0, deadline_ns - clock.Now());
    timeout.tv_sec = remaining / 1'000'000'000;
    timeout.tv_nsec = remaining % 1'000'000'000;
    limit = &timeout;
  }
  pollfd poll_fd{fd, POLLIN, 0};
  int result = ppoll(fd >= 0 ? &poll_fd : nullptr, fd >= 0 ? 1 : 0, limit, &during_wait);
  int error = errno;
  sigprocmask(SIG_SETMASK, &during_wait, nullptr);
  if (result < 0) return error == EINTR ? WaitResult::kInterrupted : WaitResult::kReady;
  return result == 0 ? WaitResult::kTimedOut : WaitResult::kReady;
}

bool SignalInterrupts::BreakRequested() {
  return g_break;
}

void SignalInterrupts::Service() {
  if (g_terminate) throw RunEnded{RunEnded::kSignal, g_terminate};
  if (g_suspend) {
    // Flags are cleared before the work, so that a signal arriving meanwhile is kept for the next
    // call.
    g_suspend = 0;
    display_.Suspend();
    modes_.Restore();
    SuspendSelf();
    // Set by hand so that modes and display come back even if no SIGCONT was handled.
    g_continued = 1;
  }
  if (g_continued) {
    g_continued = 0;
    modes_.EnterRaw();
    display_.Resume();
  }
  if (g_resized) {
    g_resized = 0;
    display_.Resized();
  }
}

int64_t RealClock::Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// May return before `ns`: after an interruption it services the signals and does not wait again.
void RealClock::SleepUntil(int64_t ns) {
  if (WaitReadable(-1, ns, *this) == WaitResult::kInterrupted) interrupts_.Service();
}

int FdByteSource::Read(int64_t deadline_ns) {
  while (position_ == length_) {
    if (ended_) return kEnded;
    WaitResult waited = WaitReadable(fd_, deadline_ns, clock_);
    if (waited == WaitResult::kInterrupted) {
      interrupts_.Service();
      continue;
    }
    if (waited == WaitResult::kTimedOut) return kTimedOut;
    ssize_t count = read(fd_, buffer_, sizeof buffer_);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) {
      // End of input and read errors count alike, and every later call returns kEnded without
      // reading.
      ended_ = true;
      continue;
    }
    position_ = 0;
    length_ = static_cast<size_t>(count);
  }
  return buffer_[position_++];
}

// Drops the bytes already read as well as those queued in the terminal; unread input from a pipe
// stays.
void FdByteSource::Discard() {
  position_ = length_ = 0;
  if (isatty(fd_)) tcflush(fd_, TCIFLUSH);
}

}  // namespace periodos
