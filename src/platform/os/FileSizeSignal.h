#pragma once
// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ, whose default ends the
// program on the spot with nothing said. Ignored, the write fails with EFBIG instead, as on a full
// disk, and the store, log and analytics take their logged paths for a failed write.
void IgnoreFileSizeSignal();
