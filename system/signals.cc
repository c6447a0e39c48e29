#include "system/signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "system/signal_flags.h"
#include "system/tty_modes.h"

namespace periodos {

namespace {

volatile sig_atomic_t g_break = 0;
// Whether the program was started with SIGPIPE ignored, once its own handling has taken over;
// -1 before.
int g_pipe_ignored = -1;
volatile sig_atomic_t g_terminate = 0;  // the signal number
volatile sig_atomic_t g_suspend = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_news = 0;  // set after each of the flags above

// The signals that stop, resize or continue the program, or that Ctrl-C sends.
constexpr int kEventSignals[] = {SIGINT, SIGTSTP, SIGWINCH, SIGCONT};
// Every signal whose default action ends the program: the run ends, the terminal is given
// back, and then the program ends by the signal after all. The real-time signals join them.
constexpr int kEndingSignals[] = {SIGHUP,  SIGQUIT, SIGTERM,   SIGUSR1,  SIGUSR2,
                                  SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF,  SIGPOLL,
                                  SIGPWR,  SIGSYS,  SIGTRAP,   SIGSTKFLT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// How long anything the program waits for may still hold up its end.
constexpr unsigned kNudgeSeconds = 1;

template <typename Visit>
void ForEachFlagSignal(Visit visit) {
  for (int signal_number : kEventSignals) visit(signal_number);
  for (int signal_number : kEndingSignals) visit(signal_number);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    visit(signal_number);
  }
}

void OnSignal(int signal_number) {
  switch (signal_number) {
    case SIGINT:
      g_break = 1;
      break;
    case SIGTSTP:
      g_suspend = 1;
      g_continued = 0;  // a SIGCONT from now on continues this suspension
      break;
    case SIGWINCH:
      g_resized = 1;
      break;
    case SIGCONT:
      g_continued = 1;
      break;
    default:
      // The first signal that ends the program says how it ends. A wait that began just before
      // it came, and so was not cut short, gives way to the alarm, which comes again each
      // second until the program is gone.
      if (!g_terminate) g_terminate = signal_number;
      alarm(kNudgeSeconds);
  }
  g_news = 1;
}

// The program is going down as the signal says; only the terminal is given back first.
void OnCrash(int signal_number) {
  RestoreTtyAfterCrash();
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
  ForEachFlagSignal([&](int signal_number) { sigaddset(&set, signal_number); });
  return set;
}

bool EventsPending() {
  return g_terminate || g_suspend || g_resized || g_continued;
}

void SuspendSelf() {
  Handle(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  Handle(SIGTSTP, OnSignal);
}

// Terminal output from the background allowed while it lives. Under a parent (sh -c, make,
// timeout) Ctrl-Z stops the parent at once, and its shell may take the terminal back before
// the program has handed back its modes. Setting them from the background would stop the
// program there by SIGTTOU, before it stops itself; `fg` would then only let it finish the
// hand-back and stop once more, for good, while the shell believes the job runs.
class TtyOutputAllowed {
 public:
  TtyOutputAllowed() {
    sigset_t tty_output;
    sigemptyset(&tty_output);
    sigaddset(&tty_output, SIGTTOU);
    sigprocmask(SIG_BLOCK, &tty_output, &before_);
  }
  ~TtyOutputAllowed() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

}  // namespace

void InstallSignalHandlers() {
  g_pipe_ignored = PipeSignalIgnored();
  ForEachFlagSignal([](int signal_number) {
    // A signal the program was started to ignore (as under nohup) stays ignored.
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    if (current.sa_handler != SIG_IGN) Handle(signal_number, OnSignal);
  });
  for (int signal_number : kCrashSignals) Handle(signal_number, OnCrash);
  // A closed pipe and a file-size limit make the write fail instead, which is reported.
  Handle(SIGPIPE, SIG_IGN);
  Handle(SIGXFSZ, SIG_IGN);
}

bool PipeSignalIgnored() {
  if (g_pipe_ignored >= 0) return g_pipe_ignored;
  struct sigaction current {};
  sigaction(SIGPIPE, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

WaitResult WaitReadable(int fd, int64_t timeout_ns) {
  sigset_t blocked = FlagSignalSet();
  sigset_t during_wait;
  sigprocmask(SIG_BLOCK, &blocked, &during_wait);
  if (EventsPending()) {
    sigprocmask(SIG_SETMASK, &during_wait, nullptr);
    return WaitResult::kInterrupted;
  }
  timespec timeout{};
  timespec* limit = nullptr;
  if (timeout_ns >= 0) {
    timeout.tv_sec = timeout_ns / 1'000'000'000;
    timeout.tv_nsec = timeout_ns % 1'000'000'000;
    limit = &timeout;
  }
  pollfd poll_fd{fd, POLLIN, 0};
  int result = ppoll(fd >= 0 ? &poll_fd : nullptr, fd >= 0 ? 1 : 0, limit, &during_wait);
  int error = errno;
  sigprocmask(SIG_SETMASK, &during_wait, nullptr);
  if (result < 0) return error == EINTR ? WaitResult::kInterrupted : WaitResult::kReady;
  return result == 0 ? WaitResult::kTimedOut : WaitResult::kReady;
}

int EndingSignalPending() {
  return g_terminate;
}

SignalInterrupts::SignalInterrupts(SignalHooks hooks)
    : Interrupts(&g_news), hooks_(std::move(hooks)) {}

bool BreakPending() {
  return g_break;
}

bool SignalInterrupts::BreakRequested() {
  return BreakPending();
}

void SignalInterrupts::Service() {
  // Cleared before the flags are read: a signal that comes meanwhile sets it again.
  g_news = 0;
  if (g_break || g_terminate) g_news = 1;
  if (g_terminate) throw Terminated{g_terminate};
  if (g_suspend) {
    g_suspend = 0;
    {
      TtyOutputAllowed from_the_background;
      Call(hooks_.suspend);
    }
    // A job that was continued before it stopped (`fg` came first) must not stop now: nobody
    // would continue it again.
    if (!g_continued) SuspendSelf();
    g_continued = 1;
  }
  if (g_continued) {
    g_continued = 0;
    Call(hooks_.resume);
  }
  if (g_resized) {
    g_resized = 0;
    Call(hooks_.resize);
  }
}

}  // namespace periodos
