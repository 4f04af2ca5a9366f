/*
 * Sets the whole process to ignore SIGXFSZ, and compiles to an empty function where the platform
 * lacks that signal.
 */
#include "platform/os/FileSizeSignal.h"

#include <csignal>

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
